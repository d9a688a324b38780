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
  // Connected before anyone else: the list knows the user's pick before the window's handler runs.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!Syncing && index != Entries.SelectedPosition())
      Entries.SelectPosition(index);
  });
}

void HistoryBox::InsertItemFor(int position, const HistoryEntry& entry)
{
  insertItem(position, SwatchIcon(entry.Color), entry.Caption);
}

void HistoryBox::ShowList()
{
  const int selected = Entries.SelectedPosition();
  Syncing = true;
  clear();
  for (int position = 0; position < Entries.Count(); ++position)
    InsertItemFor(position, Entries.At(position));
  Syncing = false;
  setCurrentIndex(selected);
}

void HistoryBox::SelectPosition(int position)
{
  Entries.SelectPosition(position);
  setCurrentIndex(Entries.SelectedPosition());
}

void HistoryBox::AddToHistory(ColorRef color)
{
  const HistoryList::AddResult result = Entries.AddToHistory(color);
  if (result.Inserted) {
    Syncing = true;
    if (result.RemovedLast)
      removeItem(count() - 1);
    InsertItemFor(0, Entries.At(0));
    Syncing = false;
  }
  // Inserting or removing items moves the box's own selection around; the list's selection is final.
  setCurrentIndex(Entries.SelectedPosition());
}

void HistoryBox::ClearEntries()
{
  // Emptying the box is no pick by the user: nobody hears of it.
  Entries.Clear();
  const QSignalBlocker blocker(this);
  clear();
}
