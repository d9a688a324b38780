#pragma once

#include "color/color_types.h"

#include <QObject>
#include <optional>

class QLabel;
class QStatusBar;
class RefreshedLineEdit;

/// The panels of the main window's status bar: the main color as "RGB: r:g:b", the hex field `Hex`
/// where a color can be typed, the color under the pointer in the palettes, and the main color's name
/// and description, "close to steelblue (medium strong blue)". Shows what it is given
/// and reports a typed color.
class StatusPanels : public QObject
{
  Q_OBJECT

public:
  /// Builds the panels into bar.
  explicit StatusPanels(QStatusBar* bar);

  /// The refresh writes the two apart, in its fixed order: the main color's hex digits with the color
  /// they stand for (which the last panel names), then the status text.
  void ShowHexText(const QString& hexText, ColorRef color);
  void ShowStatusText(const QString& statusText);
  void ShowPointerColor(const QString& text);
  RefreshedLineEdit* HexField() const { return Hex; }

signals:
  /// Six hex digits typed into the field while it has the focus.
  void HexColorEntered(ColorRef color);

private:
  void FitHexField();

  QLabel* StatusMainColor = nullptr;
  RefreshedLineEdit* Hex = nullptr;
  QLabel* StatusPointerColor = nullptr;
  QLabel* StatusRest = nullptr;
  /// The color StatusRest names, none before the first refresh.
  std::optional<ColorRef> NamedColor;
};
