#pragma once

#include "color/color_types.h"
#include "color/color_views.h"

#include <QWidget>
#include <array>

class ChannelEditorTab;
class ColorSwatch;
class QTabWidget;

/// The left part of the main window: the main color box `icShow` with the four adjustment previews in
/// its corners (`cE`, `cF`, `cD`, `cB`, each with a tool tip of its adjustment and its color's name) and
/// the channel editors, one tab per color model. It shows the
/// values of a refresh and reports what the user asked for; the color rules of the fields and step
/// buttons are the core's.
class MainColorPanel : public QWidget
{
  Q_OBJECT

public:
  explicit MainColorPanel(QWidget* parent = nullptr);

  /// The refresh's steps, in the order the window runs them: the sliders of every model, then the
  /// DEC and HEX fields, then the main color box and its corners.
  void ShowSliders(const ColorViewValues& values);
  void ShowFields(const ColorViewValues& values);
  void ShowSwatches(const ColorViewValues& values);

  ColorSwatch* MainColorBox() const { return icShow; }
  /// The main color box and the four corners, for the window's swatch gestures.
  std::array<ColorSwatch*, 5> Swatches() const { return {icShow, cB, cD, cE, cF}; }
  QTabWidget* Tabs() const { return ChannelTabs; }

signals:
  /// An edit of a field, a slider or a step button gives this color.
  void ColorEdited(ColorRef color);
  /// A color drag was dropped on the main color box.
  void ColorDropped(ColorRef color);

private:
  ChannelEditorTab* EditorOf(ChannelSpace space) const;
  void ConnectEditor(ChannelEditorTab* editor);

  ColorSwatch* icShow = nullptr;
  ColorSwatch* cB = nullptr;
  ColorSwatch* cD = nullptr;
  ColorSwatch* cE = nullptr;
  ColorSwatch* cF = nullptr;
  QTabWidget* ChannelTabs = nullptr;
  std::array<ChannelEditorTab*, 5> Editors{};
};
