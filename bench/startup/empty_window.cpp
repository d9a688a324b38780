// The floor the start-up is measured against: a main window with a menu bar, a tool bar and a status
// bar and nothing else, built with the same compiler and Qt as the program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Startup floor window"));
  window.menuBar()
      ->addMenu(QStringLiteral("&File"))
      ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
  window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Tool"));
  window.statusBar()->showMessage(QStringLiteral("Ready"));
  window.resize(534, 423);
  window.show();
  return QApplication::exec();
}
