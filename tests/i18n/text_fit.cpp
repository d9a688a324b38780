#include "text_fit.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

QString Describe(const QWidget* widget)
{
  QStringList path;
  for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    path.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                            : at->objectName());
    if (at->isWindow())
      break;
  }
  return path.join(u'/');
}

/// The text as drawn: a single & marks the accelerator and is not shown, && shows one.
QString Shown(QString text)
{
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  text.replace(u'\x01', u'&');
  return text;
}

int WidestLine(const QFontMetrics& metrics, const QString& text)
{
  int widest = 0;
  for (const QString& line : text.split(u'\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

bool ElidedWithToolTip(const QString& text, const QWidget* widget)
{
  return text.contains(QChar(0x2026)) && !widget->toolTip().isEmpty();
}

void Report(QStringList& problems, const QWidget* widget, const QString& text, int need, int have)
{
  problems
      << QStringLiteral("%1 \"%2\" needs %3 px, has %4 px").arg(Describe(widget), text).arg(need).arg(have);
}

void CheckLabel(QLabel* label, QStringList& problems)
{
  if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
    return;
  const QString text = label->buddy() != nullptr ? Shown(label->text()) : label->text();
  if (ElidedWithToolTip(text, label))
    return;
  const QFontMetrics metrics = label->fontMetrics();
  const int margins = 2 * label->margin() + std::max(0, label->indent());
  const QRect room = label->contentsRect();
  if (label->wordWrap()) {
    const int need = label->heightForWidth(label->width());
    if (need > label->height())
      problems << QStringLiteral("%1 \"%2\" needs %3 px of height, has %4 px")
                      .arg(Describe(label), text)
                      .arg(need)
                      .arg(label->height());
    return;
  }
  const int need = WidestLine(metrics, text);
  if (need > room.width() - margins)
    Report(problems, label, text, need, room.width() - margins);
  const int lines = int(text.count(u'\n')) + 1;
  const int height = lines * metrics.height() - metrics.leading();
  // A line may lose its descenders' last pixel to the frame, never a line.
  if (height - metrics.descent() > room.height())
    problems << QStringLiteral("%1 \"%2\" needs %3 px of height, has %4 px")
                    .arg(Describe(label), text)
                    .arg(height)
                    .arg(room.height());
}

void CheckButton(QAbstractButton* button, QStringList& problems)
{
  if (button->text().isEmpty())
    return;
  const QString text = Shown(button->text());
  if (ElidedWithToolTip(text, button))
    return;
  const QFontMetrics metrics = button->fontMetrics();
  const int textWidth = WidestLine(metrics, text);
  QStyle* style = button->style();
  int need = textWidth;
  if (qobject_cast<QCheckBox*>(button) != nullptr) {
    need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
  } else if (qobject_cast<QRadioButton*>(button) != nullptr) {
    need += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
            style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
  } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
    if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
      return;
    need = tool->sizeHint().width();
  } else {
    // A push button draws its text inside the frame; its icon goes beside.
    need += 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 2;
    if (!button->icon().isNull())
      need += button->iconSize().width() + 4;
  }
  if (need > button->width())
    Report(problems, button, text, need, button->width());
  if (metrics.height() > button->height())
    problems << QStringLiteral("%1 \"%2\" needs %3 px of height, has %4 px")
                    .arg(Describe(button), text)
                    .arg(metrics.height())
                    .arg(button->height());
}

void CheckGroupBox(QGroupBox* box, QStringList& problems)
{
  if (box->title().isEmpty())
    return;
  const QString text = Shown(box->title());
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  if (box->isCheckable())
    option.subControls |= QStyle::SC_GroupBoxCheckBox;
  const QRect label =
      box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  const int need = box->fontMetrics().horizontalAdvance(text);
  if (label.right() > box->width() || need > box->width())
    Report(problems, box, text, std::max(need, label.right()), box->width());
}

void CheckTabBar(QTabBar* bar, QStringList& problems)
{
  const QFontMetrics metrics = bar->fontMetrics();
  for (int index = 0; index < bar->count(); ++index) {
    if (!bar->isTabVisible(index))
      continue;
    const QString text = Shown(bar->tabText(index));
    const QRect tab = bar->tabRect(index);
    if (!bar->rect().contains(tab)) {
      problems << QStringLiteral("%1 tab \"%2\" lies outside its bar (%3 px wide) at %4..%5")
                      .arg(Describe(bar), text)
                      .arg(bar->width())
                      .arg(tab.left())
                      .arg(tab.right());
      continue;
    }
    if (bar->elideMode() != Qt::ElideNone && !bar->tabToolTip(index).isEmpty())
      continue;
    const int need = metrics.horizontalAdvance(text) +
                     (bar->tabIcon(index).isNull() ? 0 : bar->iconSize().width() + 4) + 4;
    if (need > tab.width())
      Report(problems, bar, text, need, tab.width());
  }
}

void CheckMenuBar(QMenuBar* bar, QStringList& problems)
{
  const QFontMetrics metrics = bar->fontMetrics();
  for (QAction* action : bar->actions()) {
    if (!action->isVisible() || action->isSeparator())
      continue;
    const QString text = Shown(action->text());
    const QRect place = bar->actionGeometry(action);
    if (place.isEmpty() || !bar->rect().contains(place)) {
      problems << QStringLiteral("%1 menu \"%2\" does not fit the menu bar").arg(Describe(bar), text);
      continue;
    }
    if (metrics.horizontalAdvance(text) > place.width())
      Report(problems, bar, text, metrics.horizontalAdvance(text), place.width());
  }
}

bool ShowsText(const QWidget* widget)
{
  return qobject_cast<const QLabel*>(widget) != nullptr ||
         qobject_cast<const QPushButton*>(widget) != nullptr ||
         qobject_cast<const QCheckBox*>(widget) != nullptr ||
         qobject_cast<const QRadioButton*>(widget) != nullptr ||
         qobject_cast<const QGroupBox*>(widget) != nullptr ||
         qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

void CheckSiblings(QWidget* parent, QStringList& problems)
{
  QList<QWidget*> controls;
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && !widget->isWindow() && widget->isVisible() && ShowsText(widget))
      controls << widget;
  }
  for (qsizetype first = 0; first < controls.size(); ++first) {
    for (qsizetype second = first + 1; second < controls.size(); ++second) {
      // A line edit inside a combo or spin box is the box's own.
      if (controls[first]->geometry().intersects(controls[second]->geometry()))
        problems
            << QStringLiteral("%1 overlaps %2").arg(Describe(controls[first]), Describe(controls[second]));
    }
  }
}

} // namespace

QStringList TextFitProblems(QWidget* window)
{
  QStringList problems;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    if (!widget->isVisible() || (widget != window && widget->window() != window))
      continue;
    if (auto* label = qobject_cast<QLabel*>(widget))
      CheckLabel(label, problems);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      CheckButton(button, problems);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
      CheckGroupBox(box, problems);
    else if (auto* bar = qobject_cast<QTabBar*>(widget))
      CheckTabBar(bar, problems);
    else if (auto* menuBar = qobject_cast<QMenuBar*>(widget))
      CheckMenuBar(menuBar, problems);
    if (qobject_cast<QComboBox*>(widget) == nullptr && qobject_cast<QAbstractSpinBox*>(widget) == nullptr)
      CheckSiblings(widget, problems);
  }
  return problems;
}

QStringList AcceleratorClashes(QWidget* menuOrBar)
{
  QStringList problems;
  QHash<QString, QString> taken;
  for (QAction* action : menuOrBar->actions()) {
    if (!action->isVisible() || action->isSeparator())
      continue;
    const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
    if (key.isEmpty())
      continue;
    if (taken.contains(key))
      problems << QStringLiteral("%1: \"%2\" and \"%3\" share the key %4")
                      .arg(Describe(menuOrBar), taken.value(key), action->text(), key);
    else
      taken.insert(key, action->text());
  }
  return problems;
}

QStringList MenuFitProblems(QMenu* menu)
{
  QStringList problems;
  menu->popup(QPoint(0, 0));
  if (!QTest::qWaitForWindowExposed(menu)) {
    problems << QStringLiteral("%1 was not shown").arg(Describe(menu));
    return problems;
  }
  const QFontMetrics metrics = menu->fontMetrics();
  for (QAction* action : menu->actions()) {
    if (!action->isVisible() || action->isSeparator())
      continue;
    const QString text = Shown(action->text());
    const QRect place = menu->actionGeometry(action);
    // The text, the room for a check mark or icon before it and the shortcut or arrow after it.
    const int need = metrics.horizontalAdvance(text);
    if (place.isEmpty() || !menu->rect().contains(place) || need > place.width())
      Report(problems, menu, text, need, place.width());
  }
  menu->hide();
  return problems;
}
