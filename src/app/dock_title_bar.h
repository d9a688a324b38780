#pragma once

#include <QWidget>

class QDockWidget;
class QToolButton;

/// A vertical title bar for a dock panel that is only a little higher than its caption: the close and
/// float buttons at the top, below them the caption drawn bottom-to-top in a font just small enough for
/// the whole caption to fit (never smaller than a readable minimum; past that it is elided). The buttons
/// act on the dock exactly as the standard ones do, and presses elsewhere fall through to the dock, so
/// dragging and double clicking the bar still float and dock the panel.
class DockTitleBar : public QWidget
{
  Q_OBJECT

public:
  explicit DockTitleBar(QDockWidget* dock);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  /// The caption's font as it is drawn now (after fitting it into the height).
  QFont CaptionFont() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void UpdateButtons();
  QRect CaptionRect() const;

  QDockWidget* Dock;
  QToolButton* CloseButton;
  QToolButton* FloatButton;
};
