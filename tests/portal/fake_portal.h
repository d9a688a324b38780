#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

/// A desktop portal that answers as a test tells it to: it owns org.freedesktop.portal.Desktop on its
/// own connection to the bus and offers org.freedesktop.portal.Screenshot's Screenshot and PickColor.
class FakePortal : public QObject
{
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
  enum class Answer
  {
    Succeed,        ///< response 0 with the result
    SucceedEarly,   ///< response 0 sent before the call's own reply
    SucceedOwnPath, ///< response 0, a moment later, on a request path of the portal's choosing (old portals)
    Cancel,         ///< response 1
    Fail,           ///< response 2
    Missing,        ///< the call fails with UnknownMethod, as where the backend lacks it
    Silent,         ///< the call returns its handle and no response ever comes
    WrongColor,     ///< PickColor: response 0 with a color that is not three doubles
  };

  /// Connects to the bus at `address` under a name of its own; Register() then takes the portal's name.
  explicit FakePortal(const QString& address, QObject* parent = nullptr);
  ~FakePortal() override;

  bool Register();
  void Unregister();

  Answer ScreenshotAnswer = Answer::Succeed;
  Answer PickColorAnswer = Answer::Missing;
  /// The "uri" of a successful screenshot.
  QString PictureUri;
  /// The color of a successful PickColor, each in 0..1.
  double Red = 0;
  double Green = 0;
  double Blue = 0;

  int ScreenshotCalls = 0;
  int PickColorCalls = 0;
  int CloseCalls = 0;
  /// The options of the last call.
  QVariantMap LastOptions;

signals:
  /// A caller asked for "Screenshot" or "PickColor".
  void Requested(const QString& method);

public slots:
  QDBusObjectPath Screenshot(const QString& parentWindow, const QVariantMap& options,
                             const QDBusMessage& message);
  QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options,
                            const QDBusMessage& message);

private:
  QDBusObjectPath Handle(Answer answer, const QVariantMap& results, const QVariantMap& options,
                         const QDBusMessage& message);
  void SendResponse(const QString& path, uint code, const QVariantMap& results);

  QString ConnectionName;
  QDBusConnection Connection;
  int Requests = 0;
};

/// A stand-in for one request object, so the caller's Close reaches the fake.
class FakeRequest : public QObject
{
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
  explicit FakeRequest(int* closeCalls, QObject* parent) : QObject(parent), CloseCalls(closeCalls) {}

public slots:
  void Close() { ++*CloseCalls; }

private:
  int* CloseCalls;
};
