#pragma once

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Opens menu, clicks the entry captioned caption with the mouse (the menu closes by itself).
inline bool ClickMenuEntry(QMenu& menu, const QString& caption)
{
  menu.popup(QPoint(10, 10));
  if (!QTest::qWaitForWindowExposed(&menu)) {
    return false;
  }
  for (QAction* action : menu.actions()) {
    if (action->text() == caption) {
      QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
      QTest::qWait(0);
      menu.hide();
      return true;
    }
  }
  menu.hide();
  return false;
}

inline QStringList MenuCaptions(const QMenu& menu)
{
  QStringList captions;
  for (const QAction* action : menu.actions()) {
    captions.append(action->text());
  }
  return captions;
}

// Answers the next modal message box with button, handing the box to inspect first. The answer is given
// from the event loop that the box's exec() runs.
inline void AnswerNextMessageBox(QMessageBox::StandardButton button,
                                 std::function<void(QMessageBox&)> inspect = {})
{
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, button, inspect] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      return;
    }
    poll->stop();
    poll->deleteLater();
    if (inspect) {
      inspect(*box);
    }
    QTest::mouseClick(box->button(button), Qt::LeftButton);
  });
  poll->start();
}
