#include "app/texts_dump.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>

void DumpShownTexts(QMainWindow& window, const QString& file)
{
  QTimer::singleShot(0, &window, [&window, file] {
    QStringList lines;
    for (QAction* action : window.menuBar()->actions())
      if (action->menu() != nullptr)
        lines << QStringLiteral("menu ") + action->text();
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (QAbstractButton* button : box.buttons())
      lines << QStringLiteral("button ") + button->text();
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
      out.write((lines.join(u'\n') + u'\n').toUtf8());
      out.commit();
    }
    QCoreApplication::exit(0);
  });
}
