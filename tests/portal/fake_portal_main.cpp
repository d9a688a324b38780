// The fake desktop portal as a program of its own, for runs of the real program on a compositor.
//
//   fake_portal BUS-ADDRESS --color RED GREEN BLUE   no screenshots; PickColor answers the color (0..1)
//   fake_portal BUS-ADDRESS --screenshot FILE        Screenshot answers with FILE
// Prints "ready" once it owns the portal's name, then one line per request ("Screenshot", "PickColor").
#include "fake_portal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv)
{
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 4) {
    std::fputs("usage: fake_portal BUS-ADDRESS (--color R G B | --screenshot FILE)\n", stderr);
    return 2;
  }
  FakePortal portal(arguments[1]);
  if (arguments[2] == QLatin1String("--color") && arguments.size() == 6) {
    portal.ScreenshotAnswer = FakePortal::Answer::Missing;
    portal.PickColorAnswer = FakePortal::Answer::Succeed;
    portal.Red = arguments[3].toDouble();
    portal.Green = arguments[4].toDouble();
    portal.Blue = arguments[5].toDouble();
  } else if (arguments[2] == QLatin1String("--screenshot")) {
    portal.ScreenshotAnswer = FakePortal::Answer::Succeed;
    portal.PictureUri =
        QUrl::fromLocalFile(QFileInfo(arguments[3]).absoluteFilePath()).toString(QUrl::FullyEncoded);
  } else {
    std::fputs("fake_portal: unknown mode\n", stderr);
    return 2;
  }
  if (!portal.Register()) {
    std::fputs("fake_portal: cannot own org.freedesktop.portal.Desktop\n", stderr);
    return 1;
  }
  QObject::connect(&portal, &FakePortal::Requested, [](const QString& method) {
    std::puts(method.toUtf8().constData());
    std::fflush(stdout);
  });
  std::puts("ready");
  std::fflush(stdout);
  return application.exec();
}
