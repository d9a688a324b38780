#include "favorites/ui/favorites_tree_view.h"

#include "color/color_mime.h"
#include "color/color_text.h"
#include "favorites/favorite_tree_model.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QUrl>

namespace {

/// The local picture file a drag carries: one file whose name ends with a format Qt reads pictures in;
/// empty for anything else.
QString DroppedPicture(const QMimeData* mimeData)
{
  if (mimeData == nullptr || !mimeData->hasUrls() || mimeData->urls().size() != 1)
    return QString();
  const QUrl url = mimeData->urls().constFirst();
  if (!url.isLocalFile())
    return QString();
  const QString path = url.toLocalFile();
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  return !suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix) ? path : QString();
}

/// Pixels each level is indented by.
constexpr int LevelIndent = 19;

bool IsSet(const QModelIndex& index)
{
  return index.isValid() && index.data(FavoritesModelBase::IsSetRole).toBool();
}

/// Shows each node's picture as it is on a selected row too: the style would tint it with the
/// selection color, and a swatch must show its color exactly.
class UntintedImageDelegate : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
  {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->features & QStyleOptionViewItem::HasDecoration) || option->icon.isNull())
      return;
    const qreal ratio = option->widget != nullptr ? option->widget->devicePixelRatioF() : 1.0;
    const QPixmap picture = option->icon.pixmap(option->decorationSize, ratio);
    QIcon untinted;
    untinted.addPixmap(picture, QIcon::Normal);
    untinted.addPixmap(picture, QIcon::Selected);
    option->icon = untinted;
  }
};

} // namespace

FavoritesTreeView::FavoritesTreeView(const QString& moveFormat, bool acceptsColors, QWidget* parent)
    : QTreeView(parent), MoveFormat(moveFormat), AcceptsColors(acceptsColors)
{
  DragIdentity = QByteArray::number(QCoreApplication::applicationPid()) + ':' +
                 QByteArray::number(reinterpret_cast<quintptr>(this), 16);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setIndentation(LevelIndent);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  setDragDropMode(QAbstractItemView::DragDrop);
  setUniformRowHeights(true);
  setIconSize(QSize(16, 16));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextElideMode(Qt::ElideRight);
}

QModelIndex FavoritesTreeView::SelectedIndex() const
{
  if (selectionModel() == nullptr)
    return {};
  const QModelIndexList selected = selectionModel()->selectedRows();
  return selected.isEmpty() ? QModelIndex() : selected.first();
}

void FavoritesTreeView::SelectIndex(const QModelIndex& index)
{
  if (!index.isValid() || selectionModel() == nullptr)
    return;
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

void FavoritesTreeView::EditCaption(const QModelIndex& index)
{
  if (!index.isValid() || IsEditing())
    return;
  SelectIndex(index);
  // Laid out first, so the editor opens over the row even when the node was added a moment ago.
  executeDelayedItemsLayout();
  edit(index);
}

void FavoritesTreeView::SetImagesUntintedWhenSelected()
{
  setItemDelegate(new UntintedImageDelegate(this));
}

void FavoritesTreeView::SetDragColorOf(std::function<std::optional<ColorRef>(const QModelIndex&)> colorOf)
{
  DragColorOf = std::move(colorOf);
}

QMimeData* FavoritesTreeView::CreateDragData() const
{
  const QModelIndex selected = SelectedIndex();
  if (!selected.isValid())
    return nullptr;
  const std::optional<ColorRef> color = DragColorOf ? DragColorOf(selected) : std::nullopt;
  QMimeData* mimeData = color ? CreateColorMimeData(*color) : new QMimeData;
  mimeData->setData(MoveFormat, DragIdentity);
  return mimeData;
}

bool FavoritesTreeView::IsOwnNodeDrag(const QMimeData* mimeData) const
{
  return mimeData != nullptr && mimeData->hasFormat(MoveFormat) && mimeData->data(MoveFormat) == DragIdentity;
}

bool FavoritesTreeView::Accepts(const QMimeData* mimeData) const
{
  if (IsOwnNodeDrag(mimeData))
    return true;
  // A node of the other tree carries no color; one of this tree's kind from another running copy
  // carries its color and arrives as a color.
  return AcceptsColors && (ColorFromMimeData(mimeData).has_value() || !DroppedPicture(mimeData).isEmpty());
}

void FavoritesTreeView::startDrag(Qt::DropActions)
{
  const QModelIndex selected = SelectedIndex();
  QMimeData* mimeData = CreateDragData();
  if (mimeData == nullptr)
    return;
  emit DragStarted(selected);
  auto* drag = new QDrag(this);
  drag->setMimeData(mimeData);
  const QIcon icon = selected.data(Qt::DecorationRole).value<QIcon>();
  if (!icon.isNull())
    drag->setPixmap(icon.pixmap(iconSize(), devicePixelRatioF()));
  // The tree moves the node itself when it takes the drop; the other targets copy the color.
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
  ClearDropHint();
}

void FavoritesTreeView::dragEnterEvent(QDragEnterEvent* event)
{
  if (!Accepts(event->mimeData())) {
    event->ignore();
    return;
  }
  setState(QAbstractItemView::DraggingState);
  event->acceptProposedAction();
  ShowDropHint(event->position().toPoint(), event->mimeData());
}

void FavoritesTreeView::dragMoveEvent(QDragMoveEvent* event)
{
  // The base scrolls the tree when the pointer nears an edge; what is accepted is decided here.
  QTreeView::dragMoveEvent(event);
  if (!Accepts(event->mimeData())) {
    event->ignore();
    ClearDropHint();
    return;
  }
  if (IsOwnNodeDrag(event->mimeData()) && (event->possibleActions() & Qt::MoveAction)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->acceptProposedAction();
  }
  ShowDropHint(event->position().toPoint(), event->mimeData());
}

void FavoritesTreeView::dragLeaveEvent(QDragLeaveEvent* event)
{
  QTreeView::dragLeaveEvent(event);
  ClearDropHint();
}

void FavoritesTreeView::dropEvent(QDropEvent* event)
{
  stopAutoScroll();
  setState(QAbstractItemView::NoState);
  ClearDropHint();
  const QMimeData* mimeData = event->mimeData();
  const QModelIndex target = indexAt(event->position().toPoint());
  if (IsOwnNodeDrag(mimeData)) {
    if (event->possibleActions() & Qt::MoveAction)
      event->setDropAction(Qt::MoveAction);
    event->accept();
    emit NodeDropped(target);
    return;
  }
  const std::optional<ColorRef> color = AcceptsColors ? ColorFromMimeData(mimeData) : std::nullopt;
  const QString picture = AcceptsColors && !color ? DroppedPicture(mimeData) : QString();
  if (!picture.isEmpty()) {
    event->acceptProposedAction();
    emit PictureDropped(picture);
    return;
  }
  if (!color) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit ColorDropped(*color, target);
}

void FavoritesTreeView::keyPressEvent(QKeyEvent* event)
{
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !IsEditing() && SelectedIndex().isValid()) {
    emit NodeActivated(SelectedIndex());
    event->accept();
    return;
  }
  QTreeView::keyPressEvent(event);
}

void FavoritesTreeView::ShowDropHint(QPoint point, const QMimeData* mimeData)
{
  QRect hint;
  bool frame = false;
  const QModelIndex target = indexAt(point);
  const QModelIndex moved = IsOwnNodeDrag(mimeData) ? SelectedIndex() : QModelIndex();
  bool ontoItself = false;
  for (QModelIndex at = target; at.isValid() && moved.isValid(); at = at.parent())
    ontoItself = ontoItself || at == moved;
  const int width = viewport()->width();
  if (ontoItself) {
    // Nothing would move: no mark.
  } else if (target.isValid()) {
    const QRect row = visualRect(target);
    frame = IsSet(target);
    hint = frame ? QRect(0, row.top(), width, row.height()) : QRect(0, row.top(), width, 2);
  } else if (model() != nullptr && model()->rowCount() > 0) {
    // Below the last row shown: the last top-level node, or the last open descendant of it.
    QModelIndex last = model()->index(model()->rowCount() - 1, 0);
    while (isExpanded(last) && model()->rowCount(last) > 0)
      last = model()->index(model()->rowCount(last) - 1, 0, last);
    const QRect row = visualRect(last);
    hint = QRect(0, row.bottom() - 1, width, 2);
  }
  if (hint == DropHint && frame == DropHintIsFrame)
    return;
  viewport()->update(DropHint.adjusted(-1, -1, 1, 1));
  DropHint = hint;
  DropHintIsFrame = frame;
  viewport()->update(DropHint.adjusted(-1, -1, 1, 1));
}

void FavoritesTreeView::ClearDropHint()
{
  if (DropHint.isNull())
    return;
  viewport()->update(DropHint.adjusted(-1, -1, 1, 1));
  DropHint = QRect();
}

void FavoritesTreeView::paintEvent(QPaintEvent* event)
{
  QTreeView::paintEvent(event);
  if (DropHint.isNull())
    return;
  QPainter painter(viewport());
  const QColor mark = palette().color(QPalette::Highlight);
  if (DropHintIsFrame) {
    painter.setPen(QPen(mark, 1));
    painter.drawRect(DropHint.adjusted(0, 0, -1, -1));
  } else {
    painter.fillRect(DropHint, mark);
  }
}
