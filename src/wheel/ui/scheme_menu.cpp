#include "wheel/ui/scheme_menu.h"

#include "wheel/scheme_colors.h"

#include <QActionGroup>

ColorSchemesMenu::ColorSchemesMenu(QWidget* parent) : QMenu(tr("Color Schemes"), parent)
{
  setObjectName(QStringLiteral("mnColorSchemes"));
  Group = new QActionGroup(this);
  Group->setExclusive(true);
  for (const SchemeKindInfo& info : SchemeKinds()) {
    QAction* action = addAction(tr(info.Caption));
    action->setObjectName(QStringLiteral("mnScheme%1").arg(info.Kind));
    action->setData(info.Kind);
    action->setCheckable(true);
    action->setVisible(info.Shown);
    Group->addAction(action);
    if (info.Kind == SchemeNone) {
      action->setChecked(true);
      addSeparator();
    }
  }
  connect(Group, &QActionGroup::triggered, this,
          [this](QAction* action) { emit SchemeChosen(action->data().toInt()); });
}

int ColorSchemesMenu::SchemeKind() const
{
  const QAction* checked = Group->checkedAction();
  return checked != nullptr ? checked->data().toInt() : SchemeNone;
}

void ColorSchemesMenu::SetSchemeKind(int kind)
{
  if (QAction* action = SchemeAction(ValidSchemeKind(kind)))
    action->setChecked(true);
}

QAction* ColorSchemesMenu::SchemeAction(int kind) const
{
  for (QAction* action : Group->actions()) {
    if (action->data().toInt() == kind)
      return action;
  }
  return nullptr;
}
