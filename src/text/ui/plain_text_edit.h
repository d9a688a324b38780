#pragma once

#include <QPlainTextEdit>

/// The program's multi-line text field. A paste takes only text: when the clipboard (or the primary
/// selection, for a middle click, or a drop) holds no text at all, nothing is inserted, as in a
/// QLineEdit. Qt 6.4's own insert ends the program on such empty data (an X11 clipboard that no program
/// owns, right after login), so every multi-line field goes through this class.
class PlainTextEdit : public QPlainTextEdit
{
  Q_OBJECT

public:
  explicit PlainTextEdit(QWidget* parent = nullptr);

protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};
