#pragma once

#include <QImage>
#include <QRect>
#include <vector>

class QScreen;

/// The photograph of one screen: its pixels at the screen's full device resolution, where it sits on the
/// desktop (logical pixels) and how many device pixels make one logical pixel.
struct ScreenPhotograph
{
  QImage Picture; ///< device pixels, Format_RGB32, devicePixelRatio set
  QRect Geometry; ///< logical pixels on the virtual desktop
  double DevicePixelRatio = 1.0;
};

/// Copies the contents of the screens. The screen color picker takes its photographs through this, so
/// tests and benchmarks can hand it known pictures instead of the real desktop.
class ScreenGrabber
{
public:
  virtual ~ScreenGrabber() = default;
  /// One photograph per screen, the primary screen first; empty when the screens cannot be copied
  /// (a desktop that refuses direct copies).
  virtual std::vector<ScreenPhotograph> GrabScreens() = 0;
};

/// The real desktop: QScreen::grabWindow(0) on every screen.
class QtScreenGrabber : public ScreenGrabber
{
public:
  std::vector<ScreenPhotograph> GrabScreens() override;

protected:
  /// The pixels of `screen` at its device resolution; a null image when they cannot be copied.
  virtual QImage GrabScreen(QScreen* screen);
};

/// Hands over the same photographs on every call (tests, benchmarks).
class FixedScreenGrabber : public ScreenGrabber
{
public:
  explicit FixedScreenGrabber(std::vector<ScreenPhotograph> photographs);
  std::vector<ScreenPhotograph> GrabScreens() override;
  /// How many times the picker asked for photographs.
  int Calls() const { return CallCount; }

private:
  std::vector<ScreenPhotograph> Photographs;
  int CallCount = 0;
};
