#pragma once

#include <QMessageBox>

/// A message box that shows its texts exactly as given. QMessageBox takes text that looks like markup for
/// rich text, and opens links in its informative text: a file name, a line of a palette or a set's name
/// from a project must never become a link or formatting. Both the text and the informative text are
/// plain, whenever they are set.
class PlainMessageBox : public QMessageBox
{
public:
  explicit PlainMessageBox(QWidget* parent = nullptr);
  PlainMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons = NoButton,
                  QWidget* parent = nullptr);

  /// The informative text (shown under the text), plain as well.
  void SetPlainInformativeText(const QString& text);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void MakeLabelsPlain();
};
