#include "support/ui/plain_message_box.h"

#include <QLabel>

PlainMessageBox::PlainMessageBox(QWidget* parent) : QMessageBox(parent)
{
  setTextFormat(Qt::PlainText);
}

PlainMessageBox::PlainMessageBox(Icon icon, const QString& title, const QString& text,
                                 StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, QString(), buttons, parent)
{
  // The format first, so the text is never taken for markup even for a moment.
  setTextFormat(Qt::PlainText);
  setText(text);
}

void PlainMessageBox::SetPlainInformativeText(const QString& text)
{
  setInformativeText(text);
  MakeLabelsPlain();
}

void PlainMessageBox::showEvent(QShowEvent* event)
{
  // Whoever set the informative text through QMessageBox itself: it turns plain here at the latest.
  MakeLabelsPlain();
  QMessageBox::showEvent(event);
}

void PlainMessageBox::MakeLabelsPlain()
{
  // QMessageBox makes its informative label on first use, in its own text format (automatic).
  for (QLabel* label : findChildren<QLabel*>()) {
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
  }
}
