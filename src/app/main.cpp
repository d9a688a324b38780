#include "app/main_window.h"
#include "app/registry_store.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Tovu"));
  QCoreApplication::setApplicationName(QStringLiteral("Tintwork"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Pigmentra Pro"));

  RegistryStore store;
  TGetcol mainWindow(store);
  mainWindow.show();
  mainWindow.activateWindow();
  return QApplication::exec();
}
