// What a screen reader sees of the channel sliders, the swatches and the swatch strips.
#include "color/ui/color_accessibility.h"

#include "color/color_names.h"
#include "color/ui/channel_slider.h"
#include "color/ui/color_swatch.h"
#include "color/ui/swatch_strip.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace {

/// A slider over one axis: its value is the axis value, 0 .. the axis maximum, in steps of one.
class ChannelSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
  explicit ChannelSliderAccessible(ChannelSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override
  {
    if (type == QAccessible::ValueInterface)
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override
  {
    if (type == QAccessible::Value)
      return QString::number(Slider()->Value());
    return QAccessibleWidget::text(type);
  }

  QVariant currentValue() const override { return Slider()->Value(); }
  void setCurrentValue(const QVariant& value) override { Slider()->SetValueByUser(value.toInt()); }
  QVariant maximumValue() const override { return Slider()->Maximum(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

private:
  ChannelSlider* Slider() const { return static_cast<ChannelSlider*>(widget()); }
};

/// A swatch: a button (an item of a list inside a strip) named by what it is, with its color's name and
/// hex value as its value and description. Pressing it is a click; its menu is the right click's.
class ColorSwatchAccessible : public QAccessibleWidget
{
public:
  explicit ColorSwatchAccessible(ColorSwatch* swatch)
      : QAccessibleWidget(swatch, InStrip(swatch) ? QAccessible::ListItem : QAccessible::Button)
  {
  }

  QString text(QAccessible::Text type) const override
  {
    switch (type) {
    case QAccessible::Name:
      if (const QString name = widget()->accessibleName(); !name.isEmpty())
        return name;
      return ColorNamePhrase(ColorRefToRgb(Swatch()->Color()));
    case QAccessible::Description:
    case QAccessible::Value:
      return ColorNameText(ColorRefToRgb(Swatch()->Color()));
    default:
      return QAccessibleWidget::text(type);
    }
  }

  QAccessible::State state() const override
  {
    QAccessible::State state = QAccessibleWidget::state();
    if (const auto* strip = Strip()) {
      state.focusable = strip->isEnabled();
      state.selectable = true;
      const bool current =
          strip->FocusCell() >= 0 && strip->Count() > 0 && strip->Swatch(strip->FocusCell()) == Swatch();
      state.focused = current && strip->hasFocus();
      state.selected = current;
    }
    return state;
  }

  QStringList actionNames() const override
  {
    return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction()};
  }

  void doAction(const QString& action) override
  {
    if (!widget()->isEnabled())
      return;
    if (action == QAccessibleActionInterface::pressAction())
      Swatch()->Activate();
    else if (action == QAccessibleActionInterface::showMenuAction())
      Swatch()->RequestMenuFromKeyboard();
  }

  QStringList keyBindingsForAction(const QString& action) const override
  {
    if (action == QAccessibleActionInterface::pressAction())
      return {QStringLiteral("Return"), QStringLiteral("Space")};
    if (action == QAccessibleActionInterface::showMenuAction())
      return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
    return {};
  }

private:
  static bool InStrip(const ColorSwatch* swatch)
  {
    return qobject_cast<SwatchStrip*>(swatch->parentWidget());
  }
  ColorSwatch* Swatch() const { return static_cast<ColorSwatch*>(widget()); }
  SwatchStrip* Strip() const { return qobject_cast<SwatchStrip*>(widget()->parentWidget()); }
};

/// A strip: a list of its swatches, the focus cell being the focused child.
class SwatchStripAccessible : public QAccessibleWidget
{
public:
  explicit SwatchStripAccessible(SwatchStrip* strip) : QAccessibleWidget(strip, QAccessible::List) {}

  QAccessibleInterface* focusChild() const override
  {
    const auto* strip = static_cast<SwatchStrip*>(widget());
    if (!strip->hasFocus() || strip->Count() == 0)
      return nullptr;
    return QAccessible::queryAccessibleInterface(strip->Swatch(strip->FocusCell()));
  }
};

QAccessibleInterface* ColorControlAccessible(const QString&, QObject* object)
{
  if (auto* slider = qobject_cast<ChannelSlider*>(object))
    return new ChannelSliderAccessible(slider);
  if (auto* swatch = qobject_cast<ColorSwatch*>(object))
    return new ColorSwatchAccessible(swatch);
  if (auto* strip = qobject_cast<SwatchStrip*>(object))
    return new SwatchStripAccessible(strip);
  return nullptr;
}

} // namespace

void InstallColorControlAccessibility()
{
  static const bool installed = [] {
    QAccessible::installFactory(&ColorControlAccessible);
    return true;
  }();
  (void)installed;
}
