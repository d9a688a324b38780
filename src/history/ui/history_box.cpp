#include "history/ui/history_box.h"

#include "color/color_names.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace {
constexpr int EntryHeight = 16;
constexpr QSize SwatchSize{22, 12};

/// Keeps the drop-down's entries 16 pixels high whatever the style would choose.
class EntryDelegate : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    return {QStyledItemDelegate::sizeHint(option, index).width(), EntryHeight};
  }
};

/// An entry's swatch, drawn for the size and screen density it is asked for, so it is as sharp as the
/// caption beside it on every screen: the color inside a black frame one logical pixel wide.
class SwatchIconEngine : public QIconEngine
{
public:
  explicit SwatchIconEngine(ColorRef color) : Fill(RedOf(color), GreenOf(color), BlueOf(color)) {}

  QIconEngine* clone() const override { return new SwatchIconEngine(*this); }
  QString key() const override { return QStringLiteral("PigmentraHistorySwatch"); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
  {
    const QPixmap picture = scaledPixmap(rect.size() * painter->device()->devicePixelRatio(), QIcon::Normal,
                                         QIcon::Off, painter->device()->devicePixelRatio());
    painter->drawPixmap(rect, picture);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
  {
    return scaledPixmap(size, mode, state, 1.0);
  }

  /// `size` in device pixels; `scale` device pixels per logical pixel.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
  {
    if (size.isEmpty())
      return {};
    QPixmap picture(size);
    picture.fill(Fill);
    // The frame is whole device pixels: as many as one logical pixel covers, at least one.
    const int frame = std::max(1, int(std::lround(scale)));
    QPainter painter(&picture);
    painter.fillRect(0, 0, size.width(), frame, Qt::black);
    painter.fillRect(0, size.height() - frame, size.width(), frame, Qt::black);
    painter.fillRect(0, 0, frame, size.height(), Qt::black);
    painter.fillRect(size.width() - frame, 0, frame, size.height(), Qt::black);
    return picture;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

private:
  QColor Fill;
};

QIcon SwatchIcon(ColorRef color)
{
  return QIcon(new SwatchIconEngine(color));
}
} // namespace

HistoryBox::HistoryBox(const QString& name, QWidget* parent) : QComboBox(parent)
{
  setObjectName(name);
  setFixedSize(145, 22);
  setIconSize(SwatchSize);
  // Tab reaches it; the arrows take the entry above or below, Alt+Down opens the list.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("History"));
  setItemDelegate(new EntryDelegate(this));
  setMaxVisibleItems(26);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!Syncing && index >= 0)
      emit PositionPicked(index);
  });
}

void HistoryBox::InsertItemFor(int position, const HistoryEntry& entry)
{
  insertItem(position, SwatchIcon(entry.Color), entry.Caption);
  // Named once, when the entry arrives: the refreshes that only move the selection name nothing. A
  // reader says the caption with the color's name, which the eye gets from the swatch.
  const QString name = ColorNameText(ColorRefToRgb(entry.Color));
  setItemData(position, name, Qt::ToolTipRole);
  setItemData(position, entry.Caption + QStringLiteral(", ") + name, Qt::AccessibleTextRole);
}

bool HistoryBox::ShowsEntries(const HistoryList& list) const
{
  if (count() != list.Count())
    return false;
  for (int position = 0; position < count(); ++position)
    if (itemText(position) != list.At(position).Caption)
      return false;
  return true;
}

void HistoryBox::ShowHistory(const HistoryList& list, HistoryList::AddResult added)
{
  Syncing = true;
  if (added.Inserted && count() + 1 - (added.RemovedLast ? 1 : 0) == list.Count()) {
    if (added.RemovedLast)
      removeItem(count() - 1);
    InsertItemFor(0, list.At(0));
  } else if (added.Position < 0 && !ShowsEntries(list)) {
    // A refresh that found its color in the list changed only the selection: the items stand, and
    // comparing them on every slider movement would be work for nothing.
    clear();
    for (int position = 0; position < list.Count(); ++position)
      InsertItemFor(position, list.At(position));
  }
  // Inserting or removing items moves the box's own selection around; the list's selection is final.
  setCurrentIndex(list.SelectedPosition());
  // The closed box shows the selected entry, so its tool tip names that one.
  const QString toolTip = itemData(currentIndex(), Qt::ToolTipRole).toString();
  if (this->toolTip() != toolTip)
    setToolTip(toolTip);
  Syncing = false;
}
