#pragma once

#include "webtemplate/template_colors.h"
#include "webtemplate/template_contrast.h"
#include "webtemplate/template_vision.h"

#include <QIcon>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QLabel;

/// The contrast ratings of the web template: one row per text (a sample of the text in its color over
/// its area, what it is, the ratio, and whether it reaches AA and AAA for its size). It shows what it
/// is given; the template window hands it the colors and layout on every change.
class ContrastPanel : public QWidget
{
  Q_OBJECT

public:
  explicit ContrastPanel(QWidget* parent = nullptr);

  /// Shows the ratings of colors in layout (1..6; another number is read as layout 1).
  void ShowRatings(const TemplateColors& colors, int layout);
  const TemplateContrastRows& Rows() const { return Ratings; }
  /// The pairs that color-blind visitors can hardly tell apart, shown below the ratings.
  const std::vector<VisionWarning>& VisionWarnings() const { return Warnings; }
  /// The lines shown for warnings: one per pair, naming it and every deficiency that merges it, e.g.
  /// "Normal link and visited link look alike with deuteranopia, achromatopsia."
  static QStringList VisionWarningLines(const std::vector<VisionWarning>& warnings);

  /// "Header text on the header" and the like, for the tool tips.
  static QString RowDescription(const TemplateContrastRow& row);
  /// A line for a text's tool tip: "Contrast 4.47:1 on the menu: AA fails, AAA fails".
  static QString ToolTipLine(const TemplateContrastRow& row);
  /// One line: "All texts reach AA." or "2 texts below AA: Normal Link, Footer Data."
  static QString Summary(const TemplateContrastRows& rows);
  /// A small picture of the state: a half-black, half-white disc with a green mark when every text
  /// reaches AA and a red one otherwise.
  static QIcon StateIcon(const TemplateContrastRows& rows);

private:
  struct RowLabels
  {
    QLabel* Sample = nullptr;
    QLabel* Description = nullptr;
    QLabel* Area = nullptr;
    QLabel* Ratio = nullptr;
    QLabel* AA = nullptr;
    QLabel* AAA = nullptr;
  };

  TemplateContrastRows Ratings{};
  std::vector<VisionWarning> Warnings;
  QLabel* VisionText = nullptr;
  std::array<RowLabels, TemplateTextRoleCount> Labels{};
};
