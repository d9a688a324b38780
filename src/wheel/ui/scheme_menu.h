#pragma once

#include <QMenu>

class QActionGroup;

/// The "Color Schemes" menu `mnColorSchemes`: one radio item per scheme, its tag (0..8) in
/// QAction::data(), in tag order, a separator after "None". The two unfinished schemes are hidden items.
/// Choosing an item checks it and emits SchemeChosen; the main window then calls
/// WheelWidget::ChooseScheme(kind, color shown in icShow).
class ColorSchemesMenu : public QMenu
{
  Q_OBJECT

public:
  explicit ColorSchemesMenu(QWidget* parent = nullptr);

  /// Tag of the checked item.
  int SchemeKind() const;
  /// Checks the item of `kind` without emitting SchemeChosen; other values check "None".
  void SetSchemeKind(int kind);
  /// The item of `kind` (objectName "mnScheme" + tag), or nullptr.
  QAction* SchemeAction(int kind) const;

signals:
  void SchemeChosen(int kind);

private:
  QActionGroup* Group = nullptr;
};
