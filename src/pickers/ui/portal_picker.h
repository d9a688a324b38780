#pragma once

#include "pickers/desktop_picker.h"
#include "pickers/desktop_picture.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <optional>

class QDBusPendingCallWatcher;

/// The desktop portal (org.freedesktop.portal.Desktop on the session bus) as a DesktopPicker: first
/// org.freedesktop.portal.Screenshot.Screenshot for a picture of the desktop; where that is missing or
/// refused, PickColor (the desktop's own one-pixel picker). Every call is asynchronous, the request's
/// Response signal is subscribed before the call (the portal may answer before the call returns), and a
/// request that stays unanswered is closed after its time-out.
class PortalPicker : public DesktopPicker
{
  Q_OBJECT

public:
  /// How long a screenshot may take (the desktop may first ask the user for permission), and how long
  /// the user may take in the desktop's own picker.
  static constexpr int DefaultScreenshotTimeoutMs = 30000;
  static constexpr int DefaultPickColorTimeoutMs = 180000;

  explicit PortalPicker(QDBusConnection connection = QDBusConnection::sessionBus(),
                        QObject* parent = nullptr);
  ~PortalPicker() override;

  void Begin() override;
  void Abandon() override;

  void SetTimeouts(int screenshotMs, int pickColorMs);
  /// Where the portal's own screenshots lie (PortalScreenshotPlaces::OfThisSession() unless set): a
  /// screenshot read from there is deleted once read, when MayDeletePortalScreenshot allows.
  void SetScreenshotPlaces(PortalScreenshotPlaces places);

private slots:
  void OnResponse(uint response, const QVariantMap& results);

private:
  enum class Stage
  {
    Idle,
    Screenshot,
    PickColor,
  };

  enum class Problem
  {
    NoPortal,   ///< nobody owns the portal's name
    NoSuchCall, ///< the portal lacks the call
    Refused,    ///< the call was made and failed
  };

  void Request(Stage stage);
  void OnCallFinished(QDBusPendingCallWatcher* watcher, unsigned generation);
  void Listen(const QString& path);
  void StopListening();
  void OnTimeout();
  void Finish(DesktopPickAnswer answer);
  void FinishWithPicture(const QVariantMap& results);
  void FinishWithColor(const QVariantMap& results);
  void FallBackOrFail(const QString& reason, Problem problem);

  QDBusConnection Connection;
  Stage Current = Stage::Idle;
  unsigned Generation = 0;
  QString ListenedPath;
  QString ScreenshotProblem;
  bool ScreenshotMissing = false;
  QTimer Timeout;
  /// When the screenshot was asked for: a file older than that is not the portal's answer to it.
  QDateTime ScreenshotRequested;
  std::optional<PortalScreenshotPlaces> ScreenshotPlaces;
  int ScreenshotTimeoutMs = DefaultScreenshotTimeoutMs;
  int PickColorTimeoutMs = DefaultPickColorTimeoutMs;
};
