#include "pickers/ui/portal_picker.h"

#include "pickers/desktop_picture.h"
#include "settings/regular_file.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QRandomGenerator>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Response codes of a portal request.
constexpr uint ResponseSuccess = 0;
constexpr uint ResponseCancelled = 1;

bool MeansNoPortal(const QDBusError& error)
{
  return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::NoServer ||
         error.type() == QDBusError::Disconnected;
}

bool MeansNoSuchCall(const QDBusError& error)
{
  return error.type() == QDBusError::UnknownMethod || error.type() == QDBusError::UnknownInterface ||
         error.type() == QDBusError::UnknownObject || error.type() == QDBusError::InvalidArgs ||
         error.type() == QDBusError::NotSupported;
}

QString NoPortalMessage()
{
  return PortalPicker::tr(
      "This desktop does not let programs copy the screen, and no desktop portal "
      "(org.freedesktop.portal.Desktop on the session bus) is running to ask it for a screenshot. "
      "Install xdg-desktop-portal with the portal backend of your desktop to pick colors from the screen.");
}

} // namespace

PortalPicker::PortalPicker(QDBusConnection connection, QObject* parent)
    : DesktopPicker(parent), Connection(std::move(connection))
{
  Timeout.setSingleShot(true);
  connect(&Timeout, &QTimer::timeout, this, &PortalPicker::OnTimeout);
}

PortalPicker::~PortalPicker()
{
  Abandon();
}

void PortalPicker::SetTimeouts(int screenshotMs, int pickColorMs)
{
  ScreenshotTimeoutMs = screenshotMs;
  PickColorTimeoutMs = pickColorMs;
}

void PortalPicker::SetScreenshotPlaces(PortalScreenshotPlaces places)
{
  ScreenshotPlaces = std::move(places);
}

void PortalPicker::Begin()
{
  Abandon();
  ScreenshotProblem.clear();
  if (!Connection.isConnected()) {
    Finish({DesktopPickAnswer::Kind::Unavailable,
            {},
            0,
            tr("This desktop does not let programs copy the screen, and there is no session "
               "bus (D-Bus) on which to ask the desktop portal for a screenshot.")});
    return;
  }
  Request(Stage::Screenshot);
}

void PortalPicker::Abandon()
{
  if (Current == Stage::Idle)
    return;
  // A dialog the desktop may be showing for this request goes away with it.
  if (!ListenedPath.isEmpty() && Connection.isConnected())
    Connection.asyncCall(QDBusMessage::createMethodCall(PortalService, ListenedPath, RequestInterface,
                                                        QStringLiteral("Close")));
  StopListening();
  Timeout.stop();
  Current = Stage::Idle;
  ++Generation;
}

void PortalPicker::Request(Stage stage)
{
  StopListening();
  Current = stage;
  const unsigned generation = ++Generation;
  const QString token =
      QStringLiteral("pigmentra%1_%2").arg(generation).arg(QRandomGenerator::global()->generate());
  // The portal may send the response before the call's reply arrives, so the subscription comes first.
  Listen(PortalRequestPath(Connection.baseService(), token));

  QVariantMap options{{QStringLiteral("handle_token"), token}};
  if (stage == Stage::Screenshot) {
    ScreenshotRequested = QDateTime::currentDateTime();
    options.insert(QStringLiteral("interactive"), false);
    options.insert(QStringLiteral("modal"), true);
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      PortalService, PortalPath, ScreenshotInterface,
      stage == Stage::Screenshot ? QStringLiteral("Screenshot") : QStringLiteral("PickColor"));
  // No parent window: the picker's own windows are not on the screen while the desktop is asked.
  call << QString() << options;
  const int timeout = stage == Stage::Screenshot ? ScreenshotTimeoutMs : PickColorTimeoutMs;
  auto* watcher = new QDBusPendingCallWatcher(Connection.asyncCall(call, timeout), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, generation](QDBusPendingCallWatcher* finished) { OnCallFinished(finished, generation); });
  Timeout.start(timeout);
}

void PortalPicker::OnCallFinished(QDBusPendingCallWatcher* watcher, unsigned generation)
{
  watcher->deleteLater();
  if (generation != Generation || Current == Stage::Idle)
    return;
  const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
  if (reply.isError()) {
    const QDBusError error = reply.error();
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout) {
      OnTimeout();
      return;
    }
    const Problem problem = MeansNoPortal(error)     ? Problem::NoPortal
                            : MeansNoSuchCall(error) ? Problem::NoSuchCall
                                                     : Problem::Refused;
    FallBackOrFail(error.message().isEmpty() ? error.name() : error.message(), problem);
    return;
  }
  // Portals older than the handle token answer on a path of their own choosing.
  const QString handle = reply.value().path();
  if (!handle.isEmpty() && handle != ListenedPath)
    Listen(handle);
}

void PortalPicker::Listen(const QString& path)
{
  StopListening();
  if (Connection.connect(PortalService, path, RequestInterface, QStringLiteral("Response"), this,
                         SLOT(OnResponse(uint, QVariantMap))))
    ListenedPath = path;
}

void PortalPicker::StopListening()
{
  if (ListenedPath.isEmpty())
    return;
  Connection.disconnect(PortalService, ListenedPath, RequestInterface, QStringLiteral("Response"), this,
                        SLOT(OnResponse(uint, QVariantMap)));
  ListenedPath.clear();
}

void PortalPicker::OnResponse(uint response, const QVariantMap& results)
{
  if (Current == Stage::Idle)
    return;
  // Only the request being waited for is listened to, so this is its answer.
  const Stage stage = Current;
  StopListening();
  Timeout.stop();
  if (response == ResponseCancelled) {
    Finish({DesktopPickAnswer::Kind::Cancelled, {}, 0, {}});
    return;
  }
  if (response != ResponseSuccess) {
    FallBackOrFail(tr("the desktop refused the request"), Problem::Refused);
    return;
  }
  if (stage == Stage::Screenshot)
    FinishWithPicture(results);
  else
    FinishWithColor(results);
}

void PortalPicker::FinishWithPicture(const QVariantMap& results)
{
  const QString path = LocalPictureFile(results.value(QStringLiteral("uri")).toString());
  if (path.isEmpty()) {
    FallBackOrFail(tr("the screenshot came back without a local file"), Problem::Refused);
    return;
  }
  // Only a regular file: a pipe or a device in its place would hold the program up.
  QFile file(path);
  QString problem;
  QImage picture;
  RegularFileStatus read;
  if (OpenRegularFile(file, &problem, &read)) {
    picture = ReadDesktopPicture(file, &problem);
    file.close();
    // A picture of the whole desktop is not left lying about; only the portal's own fresh file goes.
    if (!ScreenshotPlaces)
      ScreenshotPlaces = PortalScreenshotPlaces::OfThisSession();
    if (MayDeletePortalScreenshot(path, read, *ScreenshotPlaces, ScreenshotRequested))
      QFile::remove(path);
  }
  if (picture.isNull()) {
    FallBackOrFail(tr("the screenshot could not be read (%1)").arg(problem), Problem::Refused);
    return;
  }
  Finish({DesktopPickAnswer::Kind::Picture, picture, 0, {}});
}

void PortalPicker::FinishWithColor(const QVariantMap& results)
{
  // The color is a structure of three doubles, red, green and blue in 0..1; anything else is refused
  // rather than read, so a wrong answer cannot become a color.
  std::optional<ColorRef> color;
  const QVariant value = results.value(QStringLiteral("color"));
  if (value.canConvert<QDBusArgument>()) {
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() == QLatin1String("(ddd)")) {
      double red = 0;
      double green = 0;
      double blue = 0;
      argument.beginStructure();
      argument >> red >> green >> blue;
      argument.endStructure();
      color = ColorFromUnitChannels(red, green, blue);
    }
  }
  if (!color) {
    Finish({DesktopPickAnswer::Kind::Failed,
            {},
            0,
            tr("The desktop's color picker answered without a usable color.")});
    return;
  }
  Finish({DesktopPickAnswer::Kind::Color, {}, *color, {}});
}

void PortalPicker::FallBackOrFail(const QString& reason, Problem problem)
{
  if (problem == Problem::NoPortal) {
    Finish({DesktopPickAnswer::Kind::Unavailable, {}, 0, NoPortalMessage()});
    return;
  }
  if (Current == Stage::Screenshot) {
    // The desktop's own picker is the other way to a color.
    ScreenshotProblem = reason;
    ScreenshotMissing = problem == Problem::NoSuchCall;
    Request(Stage::PickColor);
    return;
  }
  if (ScreenshotMissing && problem == Problem::NoSuchCall) {
    Finish({DesktopPickAnswer::Kind::Unavailable,
            {},
            0,
            tr("This desktop does not let programs copy the screen, and its desktop portal "
               "offers neither screenshots nor a color picker "
               "(org.freedesktop.portal.Screenshot is missing). Install the portal backend "
               "of your desktop to pick colors from the screen.")});
    return;
  }
  Finish({DesktopPickAnswer::Kind::Failed,
          {},
          0,
          tr("This desktop does not let programs copy the screen, and the desktop portal "
             "could not help: the screenshot failed (%1) and the desktop's color picker "
             "failed (%2).")
              .arg(ScreenshotProblem.isEmpty() ? tr("no answer") : ScreenshotProblem, reason)});
}

void PortalPicker::OnTimeout()
{
  if (Current == Stage::Idle)
    return;
  const bool screenshot = Current == Stage::Screenshot;
  Abandon();
  Finish({DesktopPickAnswer::Kind::TimedOut,
          {},
          0,
          screenshot ? tr("The desktop did not answer the request for a screenshot in time. "
                          "Try again; if it keeps happening, the desktop portal may be stuck.")
                     : tr("The desktop's color picker did not answer in time. Try again; if it "
                          "keeps happening, the desktop portal may be stuck.")});
}

void PortalPicker::Finish(DesktopPickAnswer answer)
{
  StopListening();
  Timeout.stop();
  Current = Stage::Idle;
  ++Generation;
  emit Answered(answer);
}
