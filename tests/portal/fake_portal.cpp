#include "fake_portal.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QTimer>

namespace {

/// The (ddd) structure of a picked color.
struct UnitColor
{
  double Red = 0;
  double Green = 0;
  double Blue = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const UnitColor& color)
{
  argument.beginStructure();
  argument << color.Red << color.Green << color.Blue;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, UnitColor& color)
{
  argument.beginStructure();
  argument >> color.Red >> color.Green >> color.Blue;
  argument.endStructure();
  return argument;
}

const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

QString SenderPart(const QString& sender)
{
  QString part = sender.mid(1);
  part.replace(QLatin1Char('.'), QLatin1Char('_'));
  return part;
}

} // namespace

Q_DECLARE_METATYPE(UnitColor)

FakePortal::FakePortal(const QString& address, QObject* parent)
    : QObject(parent), ConnectionName(QStringLiteral("fake-portal-%1").arg(quintptr(this))),
      Connection(QDBusConnection::connectToBus(address, ConnectionName))
{
  qDBusRegisterMetaType<UnitColor>();
  Connection.registerObject(PortalPath, this, QDBusConnection::ExportAllSlots);
}

FakePortal::~FakePortal()
{
  Unregister();
  Connection.unregisterObject(PortalPath);
  QDBusConnection::disconnectFromBus(ConnectionName);
}

bool FakePortal::Register()
{
  return Connection.isConnected() &&
         Connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

void FakePortal::Unregister()
{
  Connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

QDBusObjectPath FakePortal::Screenshot(const QString&, const QVariantMap& options,
                                       const QDBusMessage& message)
{
  ++ScreenshotCalls;
  emit Requested(QStringLiteral("Screenshot"));
  return Handle(ScreenshotAnswer, {{QStringLiteral("uri"), PictureUri}}, options, message);
}

QDBusObjectPath FakePortal::PickColor(const QString&, const QVariantMap& options, const QDBusMessage& message)
{
  ++PickColorCalls;
  emit Requested(QStringLiteral("PickColor"));
  QVariantMap results;
  if (PickColorAnswer == Answer::WrongColor)
    results.insert(QStringLiteral("color"), QStringLiteral("#336699"));
  else
    results.insert(QStringLiteral("color"), QVariant::fromValue(UnitColor{Red, Green, Blue}));
  return Handle(PickColorAnswer, results, options, message);
}

QDBusObjectPath FakePortal::Handle(Answer answer, const QVariantMap& results, const QVariantMap& options,
                                   const QDBusMessage& message)
{
  LastOptions = options;
  message.setDelayedReply(true);
  if (answer == Answer::Missing) {
    Connection.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method")));
    return {};
  }
  const QString token = options.value(QStringLiteral("handle_token")).toString();
  QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                     .arg(SenderPart(message.service()), token);
  if (answer == Answer::SucceedOwnPath)
    path = QStringLiteral("/org/freedesktop/portal/desktop/request/fake/%1").arg(++Requests);
  Connection.registerObject(path, new FakeRequest(&CloseCalls, this), QDBusConnection::ExportAllSlots);

  const uint code = answer == Answer::Cancel ? 1 : answer == Answer::Fail ? 2 : 0;
  if (answer == Answer::SucceedEarly)
    SendResponse(path, code, results);
  Connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
  if (answer == Answer::SucceedOwnPath) {
    // Without the caller's token the caller can only listen once it has the path, so an old portal's
    // answer comes after a moment (the user's, on a real desktop).
    QTimer::singleShot(200, this, [this, path, results] { SendResponse(path, 0, results); });
    return {};
  }
  if (answer != Answer::SucceedEarly && answer != Answer::Silent)
    SendResponse(path, code,
                 answer == Answer::Succeed || answer == Answer::SucceedOwnPath || answer == Answer::WrongColor
                     ? results
                     : QVariantMap());
  return {};
}

void FakePortal::SendResponse(const QString& path, uint code, const QVariantMap& results)
{
  QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                   QStringLiteral("Response"));
  signal << code << results;
  Connection.send(signal);
}
