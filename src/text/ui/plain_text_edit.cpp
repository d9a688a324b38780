#include "text/ui/plain_text_edit.h"

#include <QMimeData>

namespace {

bool HoldsText(const QMimeData* source)
{
  return source != nullptr && source->hasText() && !source->text().isEmpty();
}

} // namespace

PlainTextEdit::PlainTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
}

bool PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
  return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextEdit::insertFromMimeData(const QMimeData* source)
{
  // The data is only handed on when it holds text, which Qt's insert takes without fault.
  if (HoldsText(source)) {
    QPlainTextEdit::insertFromMimeData(source);
  }
}
