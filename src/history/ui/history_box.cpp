#include "history/ui/history_box.h"

#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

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

QIcon SwatchIcon(ColorRef color)
{
  QPixmap pixmap(SwatchSize);
  pixmap.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, SwatchSize.width() - 1, SwatchSize.height() - 1);
  return QIcon(pixmap);
}
} // namespace

HistoryBox::HistoryBox(const QString& name, QWidget* parent) : QComboBox(parent)
{
  setObjectName(name);
  setFixedSize(145, 22);
  setIconSize(SwatchSize);
  setFocusPolicy(Qt::ClickFocus);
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
  Syncing = false;
}
