#include "support/ui/elided_text.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace {

/// Watches its widget's size and shows as much of the text as fits.
class TextElider : public QObject
{
public:
  TextElider(QWidget* widget, QString text, int padding)
      : QObject(widget), Widget(widget), FullText(std::move(text)), ToolTip(widget->toolTip()),
        Padding(padding)
  {
    // The whole text shows until the widget is shown at the size its layout gives it.
    widget->installEventFilter(this);
    if (widget->isVisible())
      Apply();
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched == Widget && Widget->isVisible() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
         event->type() == QEvent::FontChange))
      Apply();
    return false;
  }

private:
  void Apply()
  {
    const int room = std::max(Widget->width() - Padding, 0);
    const QString whole = WithoutMnemonic();
    const QFontMetrics metrics = Widget->fontMetrics();
    const bool cut = metrics.horizontalAdvance(whole) > room;
    // A shortened text loses its key mark; an & in it must still show as one.
    QString shown = FullText;
    if (cut) {
      shown = metrics.elidedText(whole, Qt::ElideRight, room);
      if (whole != FullText)
        shown.replace(u'&', QStringLiteral("&&"));
    }
    if (auto* label = qobject_cast<QLabel*>(Widget))
      label->setText(shown);
    else if (auto* button = qobject_cast<QAbstractButton*>(Widget))
      button->setText(shown);
    QString tip = ToolTip;
    if (cut)
      tip = ToolTip.isEmpty() ? whole : whole + u'\n' + ToolTip;
    Widget->setToolTip(tip);
  }

  /// The text as the widget draws it: a button's or a buddy label's & marks a key and && shows one.
  QString WithoutMnemonic() const
  {
    const auto* label = qobject_cast<const QLabel*>(Widget);
    if (label != nullptr && label->buddy() == nullptr)
      return FullText;
    QString text = FullText;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
  }

  QWidget* Widget;
  QString FullText;
  QString ToolTip;
  int Padding;
};

} // namespace

void ElideToWidth(QLabel* label)
{
  const QMargins margins = label->contentsMargins();
  new TextElider(label, label->text(), margins.left() + margins.right() + 2 * label->margin() + 1);
}

void ElideToWidth(QAbstractButton* button)
{
  // The frame and the margins a button draws its text within.
  new TextElider(button, button->text(), 10);
}
