#pragma once

#include "color/color_scale.h"
#include "color/color_types.h"

#include <QTabWidget>
#include <array>
#include <functional>
#include <optional>

class ColorSwatch;
class ColorSchemesMenu;
class PaletteImage;
class QFileDialog;
class QToolButton;

/// The tabs of the Select Color panel: "Standard" (selected at start), "Spectrum", "Websafe" and
/// "Monochrome", then "Scale" (the main color's tints and shades 50..950, with "Export Scale..."), with the
/// "Color Schemes" menu at the right end of the tab bar.
///
/// The palette tabs show the main color in their upper square (`CDo2`, `CDo`, `CDo3`), the color last
/// under the pointer in their lower square (`ShapeColorBox2`, `ShapeColorBox`, `ShapeColorBox3`, white at
/// start) and report it as StatusText for status-bar panel 3; releasing any button over a palette emits
/// ColorChosen. The Monochrome tab holds the swatches `L1`..`L10` (lighter) and `S1`..`S10` (darker);
/// pointing at one sets its tool tip and emits StatusText. What a click, drag or right click on them
/// does is wired by the main window through ColorSwatch's signals.
class SelectColorPanelWidget : public QTabWidget
{
  Q_OBJECT

public:
  explicit SelectColorPanelWidget(QWidget* parent = nullptr);

  /// The refresh's update of the upper squares (`CDo`, `CDo2`, `CDo3`).
  void ShowCurrentColor(ColorRef color);
  /// The refresh's update of the Monochrome swatches: [0] is `L1`/`S1` (the main color itself).
  void ShowMonochrome(const std::array<ColorRef, 10>& lighter, const std::array<ColorRef, 10>& darker);

  /// `L1`..`L10` for index 1..10, nullptr otherwise.
  ColorSwatch* LighterSwatch(int index) const;
  /// `S1`..`S10` for index 1..10, nullptr otherwise.
  ColorSwatch* DarkerSwatch(int index) const;
  /// All twenty, `L1`..`L10` then `S1`..`S10`.
  const std::array<ColorSwatch*, 20>& MonochromeSwatches() const { return Monochrome; }

  /// The refresh's update of the Scale page: the main color's scale.
  void ShowScale(const ColorScale& scale);
  const ColorScale& Scale() const { return ShownScale; }
  /// `Scale50`..`Scale950`, lightest first. What a click, drag or right click on them does is wired by
  /// the main window, as for the Monochrome swatches.
  const std::array<ColorSwatch*, ScaleStepCount>& ScaleSwatches() const { return ScaleSteps; }

  /// Where "Export Scale..." writes and in which form; none when the user cancelled.
  struct ScaleTarget
  {
    QString Path;
    ScaleExportFormat Format;
  };
  using ScaleTargetAsker = std::function<std::optional<ScaleTarget>(QWidget* parent)>;
  /// Tests replace how the file is asked for.
  void SetScaleTargetAsker(ScaleTargetAsker asker) { AskScaleTarget = std::move(asker); }
  /// The dialog the default asker shows: one filter per format, a question before replacing a file. The
  /// caller owns it.
  static QFileDialog* CreateScaleExportDialog(QWidget* parent);
  /// The format of the dialog's filter at index (in the order the dialog lists them), and the file name
  /// ending it gives a bare name.
  static ScaleExportFormat FormatOfFilter(int index);
  static QString SuffixOf(ScaleExportFormat format);
  /// "Export Scale...": asks where, writes the shown scale there atomically and says so when it could not.
  void ExportScale();

  ColorSchemesMenu* SchemesMenu() const { return Schemes; }

  /// As wide as a page or the shortest tab row beside the "Color Schemes" button, whichever is wider:
  /// the pages have no frame, so the room a style keeps for one is not asked for, and the tab names
  /// shorten (never hidden behind scroll arrows) rather than the panel squeezing the Favorites column.
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

signals:
  /// A palette color was picked (button released over it): make it the main color.
  void ColorChosen(ColorRef color);
  /// Text for status-bar panel 3, e.g. "RGB: 255:128:0".
  void StatusText(const QString& text);
  /// The context menu key on a palette's focus cell: the menu for that color.
  void ContextMenuRequested(ColorRef color, QPoint globalPos);

protected:
  /// Arrow keys on a Monochrome swatch move the focus to its neighbour: Left and Right along its row,
  /// Up and Down to the other row.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* AddPalettePage(const QString& title, const QString& upperName, const QString& lowerName,
                          PaletteImage* image, ColorSwatch** upper);
  QWidget* AddMonochromePage();
  QWidget* AddScalePage();

  std::array<ColorSwatch*, 3> CurrentSquares{};
  std::array<ColorSwatch*, 20> Monochrome{};
  std::array<ColorSwatch*, ScaleStepCount> ScaleSteps{};
  ColorScale ShownScale;
  ScaleTargetAsker AskScaleTarget;
  QToolButton* ExportScaleButton = nullptr;
  ColorSchemesMenu* Schemes = nullptr;
  QToolButton* SchemesButton = nullptr;
};
