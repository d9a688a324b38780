// A stand-in for the program's start in the single-instance test: it hands over to a running instance
// exactly as main() does, before anything reads or writes a setting, and otherwise becomes the running
// instance, writes a setting as the real start does and reports what it receives.
//
//   test_single_instance_helper [arguments...]
// Prints "ready" once it listens, and for every hand-over "show", "pick" or "pick copy"; exits 0 after a
// hand-over of its own.
//
//   test_single_instance_helper --signals
// Only takes the termination signals as the program does: prints "ready", then "end requested" and exits 0
// when one of them arrives.
#include "app/single_instance.h"
#include "app/termination_signals.h"

#include <QCoreApplication>
#include <QSettings>
#include <cstdio>

int main(int argc, char** argv)
{
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments().mid(1);

  if (arguments == QStringList{QStringLiteral("--signals")}) {
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::Requested, [] {
      std::puts("end requested");
      std::fflush(stdout);
      QCoreApplication::quit();
    });
    std::puts("ready");
    std::fflush(stdout);
    return application.exec();
  }

  if (SingleInstance::NotifyRunningInstance(arguments)) {
    return 0;
  }
  SingleInstance instance;
  if (!instance.TryBecomePrimary()) {
    return SingleInstance::NotifyRunningInstance(arguments) ? 0 : 3;
  }
  {
    // The running instance owns the settings; this proves where they would land.
    QSettings settings(QStringLiteral("Tovu"), QStringLiteral("Tintwork"));
    settings.setValue(QStringLiteral("Theme"), QStringLiteral("Default"));
  }
  QObject::connect(&instance, &SingleInstance::ShowRequested, [] {
    std::puts("show");
    std::fflush(stdout);
  });
  QObject::connect(&instance, &SingleInstance::PickRequested, [](bool copy) {
    std::puts(copy ? "pick copy" : "pick");
    std::fflush(stdout);
  });
  std::puts("ready");
  std::fflush(stdout);
  return application.exec();
}
