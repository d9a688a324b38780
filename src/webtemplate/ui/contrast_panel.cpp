#include "webtemplate/ui/contrast_panel.h"

#include "color/color_text.h"
#include "color/contrast.h"
#include "support/ui/icons.h"
#include "webtemplate/template_roles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const char* TextName(TemplateRole role)
{
  switch (role) {
  case TxtHeader:
    return QT_TRANSLATE_NOOP("ContrastPanel", "Header text");
  case NormalLink:
    return QT_TRANSLATE_NOOP("ContrastPanel", "Normal link");
  case VisitedLink:
    return QT_TRANSLATE_NOOP("ContrastPanel", "Visited link");
  case ActiveLink:
    return QT_TRANSLATE_NOOP("ContrastPanel", "Active link");
  case HoverLink:
    return QT_TRANSLATE_NOOP("ContrastPanel", "Hover link");
  case ContentHeader:
    return QT_TRANSLATE_NOOP("ContrastPanel", "Content title");
  case Content:
    return QT_TRANSLATE_NOOP("ContrastPanel", "Content text");
  default:
    return QT_TRANSLATE_NOOP("ContrastPanel", "Footer text");
  }
}

/// The caption the mock-up shows for a text role, which the summary names.
const char* TextCaption(TemplateRole role)
{
  switch (role) {
  case TxtHeader:
    return "Header Data";
  case NormalLink:
    return "Normal Link";
  case VisitedLink:
    return "Visited Link";
  case ActiveLink:
    return "Active Link";
  case HoverLink:
    return "Hover Link";
  case ContentHeader:
    return "Content Data";
  case Content:
    return "This is a book.";
  default:
    return "Footer Data";
  }
}

const char* AreaName(TemplateRole role)
{
  switch (role) {
  case THeader:
    return QT_TRANSLATE_NOOP("ContrastPanel", "header");
  case TMenu:
    return QT_TRANSLATE_NOOP("ContrastPanel", "menu");
  case TContent:
    return QT_TRANSLATE_NOOP("ContrastPanel", "content");
  default:
    return QT_TRANSLATE_NOOP("ContrastPanel", "footer");
  }
}

/// A deficiency's name as it stands inside a sentence.
QString VisionInSentence(VisionDeficiency vision)
{
  switch (vision) {
  case VisionDeficiency::Protanopia:
    return ContrastPanel::tr("protanopia");
  case VisionDeficiency::Deuteranopia:
    return ContrastPanel::tr("deuteranopia");
  case VisionDeficiency::Tritanopia:
    return ContrastPanel::tr("tritanopia");
  case VisionDeficiency::Achromatopsia:
    return ContrastPanel::tr("achromatopsia");
  default:
    return ContrastPanel::tr("normal vision");
  }
}

/// "Visited link" as it stands after "and": the first letter made small, as the names are English.
QString LowerFirst(QString text)
{
  if (!text.isEmpty())
    text[0] = text[0].toLower();
  return text;
}

QString LevelText(const char* level, bool passes)
{
  // A mark and a word, so the result does not rest on color alone.
  return QStringLiteral("%1 %2").arg(passes ? QChar(0x2713) : QChar(0x2717)).arg(QLatin1StringView(level));
}

QString LevelStyle(bool passes)
{
  return passes ? QStringLiteral("color: #1B7F2A;") : QStringLiteral("color: #C0261C; font-weight: bold;");
}

QString SampleStyle(ColorRef text, ColorRef background)
{
  return QStringLiteral("color: %1; background: %2; border: 1px solid #000000; padding: 0 3px;")
      .arg(HtmlColorText(text), HtmlColorText(background));
}

/// Style sheets are costly to apply; a refresh that changes nothing leaves them alone.
void SetStyleSheetIfChanged(QWidget* widget, const QString& styleSheet)
{
  if (widget->styleSheet() != styleSheet)
    widget->setStyleSheet(styleSheet);
}

} // namespace

ContrastPanel::ContrastPanel(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("ContrastPanel"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(1);
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  for (std::size_t index = 0; index < Labels.size(); ++index) {
    RowLabels& row = Labels[index];
    const int line = static_cast<int>(index);
    row.Sample = new QLabel(QStringLiteral("Aa"), this);
    row.Description = new QLabel(this);
    row.Area = new QLabel(this);
    row.Area->setForegroundRole(QPalette::PlaceholderText);
    row.Ratio = new QLabel(this);
    row.Ratio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.AA = new QLabel(this);
    row.AAA = new QLabel(this);
    grid->addWidget(row.Sample, line, 0);
    grid->addWidget(row.Description, line, 1);
    grid->addWidget(row.Area, line, 2);
    grid->addWidget(row.Ratio, line, 3);
    grid->addWidget(row.AA, line, 4);
    grid->addWidget(row.AAA, line, 5);
  }
  grid->setColumnStretch(1, 1);
  VisionText = new QLabel(this);
  VisionText->setObjectName(QStringLiteral("VisionWarnings"));
  VisionText->setTextFormat(Qt::PlainText);
  VisionText->setWordWrap(true);
  VisionText->setAccessibleName(tr("Color vision"));
  grid->addWidget(VisionText, static_cast<int>(Labels.size()), 0, 1, 6);
  ShowRatings(DefaultTemplateColors, 1);
}

void ContrastPanel::ShowRatings(const TemplateColors& colors, int layout)
{
  Ratings = RateTemplateContrast(colors, layout);
  for (std::size_t index = 0; index < Labels.size(); ++index) {
    const TemplateContrastRow& rating = Ratings[index];
    RowLabels& row = Labels[index];
    const QString control = QString::fromLatin1(RoleInfo(rating.Text).ControlName);
    // Named after the text's control, so tests and accessibility tools find the row of a text.
    row.Sample->setObjectName(QStringLiteral("ContrastSample_") + control);
    row.Description->setObjectName(QStringLiteral("ContrastText_") + control);
    row.Area->setObjectName(QStringLiteral("ContrastArea_") + control);
    row.Ratio->setObjectName(QStringLiteral("ContrastRatio_") + control);
    row.AA->setObjectName(QStringLiteral("ContrastAA_") + control);
    row.AAA->setObjectName(QStringLiteral("ContrastAAA_") + control);

    SetStyleSheetIfChanged(row.Sample, SampleStyle(colors[rating.Text], colors[rating.Background]));
    QFont sampleFont = font();
    sampleFont.setBold(rating.Size == TextSize::Large);
    row.Sample->setFont(sampleFont);
    row.Description->setText(tr(TextName(rating.Text)));
    row.Area->setText(tr(AreaName(rating.Background)));
    row.Ratio->setText(ContrastRatioText(rating.Rating.Ratio));
    row.AA->setText(LevelText("AA", rating.Rating.PassesAA));
    SetStyleSheetIfChanged(row.AA, LevelStyle(rating.Rating.PassesAA));
    row.AAA->setText(LevelText("AAA", rating.Rating.PassesAAA));
    SetStyleSheetIfChanged(row.AAA, LevelStyle(rating.Rating.PassesAAA));
    const QString tip = RowDescription(rating) + u'\n' + ToolTipLine(rating) +
                        (rating.Size == TextSize::Large ? tr("\nRated as large text: AA 3:1, AAA 4.5:1.")
                                                        : tr("\nRated as normal text: AA 4.5:1, AAA 7:1."));
    for (QLabel* label : {row.Sample, row.Description, row.Area, row.Ratio, row.AA, row.AAA})
      label->setToolTip(tip);
  }
  Warnings = TemplateVisionWarnings(colors, layout);
  const QStringList lines = VisionWarningLines(Warnings);
  VisionText->setText(lines.isEmpty() ? tr("Color vision: every text and link state stays distinct.")
                                      : tr("Color vision:") + u'\n' + lines.join(u'\n'));
  VisionText->setToolTip(tr("Pairs that normal vision tells apart but a color-blind visitor sees closer than "
                            "%1 in OKLab.")
                             .arg(VisionDistinctDistance));
  // Through the palette rather than a style sheet, which would leave its font behind when taken away.
  QPalette palette = this->palette();
  if (!lines.isEmpty())
    palette.setColor(QPalette::WindowText, QColor(0xC0, 0x26, 0x1C));
  VisionText->setPalette(palette);
}

QStringList ContrastPanel::VisionWarningLines(const std::vector<VisionWarning>& warnings)
{
  // One line per pair in the order first met, listing every deficiency that merges it.
  std::vector<std::pair<std::pair<TemplateRole, TemplateRole>, QStringList>> pairs;
  for (const VisionWarning& warning : warnings) {
    const auto key = std::make_pair(warning.First, warning.Second);
    auto found =
        std::find_if(pairs.begin(), pairs.end(), [&key](const auto& pair) { return pair.first == key; });
    if (found == pairs.end()) {
      pairs.emplace_back(key, QStringList());
      found = std::prev(pairs.end());
    }
    found->second.append(VisionInSentence(warning.Vision));
  }
  QStringList lines;
  for (const auto& [pair, visions] : pairs) {
    const QString first = tr(TextName(pair.first));
    if (IsAreaRole(pair.second)) {
      lines.append(tr("%1 fades into the %2 background with %3.")
                       .arg(first, tr(AreaName(pair.second)), visions.join(QStringLiteral(", "))));
    } else {
      // English writes the second name small inside the sentence; a translation keeps its own form.
      const QString second = tr(TextName(pair.second));
      lines.append(tr("%1 and %2 look alike with %3.")
                       .arg(first,
                            second == QLatin1StringView(TextName(pair.second)) ? LowerFirst(second) : second,
                            visions.join(QStringLiteral(", "))));
    }
  }
  return lines;
}

QString ContrastPanel::RowDescription(const TemplateContrastRow& row)
{
  return tr("%1 on %2").arg(tr(TextName(row.Text)), tr(AreaName(row.Background)));
}

QString ContrastPanel::ToolTipLine(const TemplateContrastRow& row)
{
  return tr("Contrast %1 on the %2: AA %3, AAA %4")
      .arg(ContrastRatioText(row.Rating.Ratio), tr(AreaName(row.Background)),
           row.Rating.PassesAA ? tr("passes") : tr("fails"),
           row.Rating.PassesAAA ? tr("passes") : tr("fails"));
}

QString ContrastPanel::Summary(const TemplateContrastRows& rows)
{
  QStringList failing;
  for (const TemplateContrastRow& row : rows) {
    if (!row.Rating.PassesAA)
      failing.append(QLatin1StringView(TextCaption(row.Text)));
  }
  if (failing.isEmpty())
    return tr("All texts reach AA.");
  // English has its two forms in the source, so an English desktop needs no translation loaded; other
  // languages give each their own plural forms.
  const int count = int(failing.size());
  return (count == 1 ? tr("%n text below AA: %1.", nullptr, count)
                     : tr("%n texts below AA: %1.", nullptr, count))
      .arg(failing.join(QStringLiteral(", ")));
}

QIcon ContrastPanel::StateIcon(const TemplateContrastRows& rows)
{
  const bool allPass = CountBelowAA(rows) == 0;
  return DrawnIcon([allPass](QPainter& painter, qreal unit) {
    const QRectF disc(1 * unit, 1 * unit, 11 * unit, 11 * unit);
    painter.setPen(QPen(Qt::black, unit));
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.setBrush(Qt::black);
    painter.drawPie(disc, 90 * 16, 180 * 16);
    painter.setPen(QPen(Qt::white, unit));
    painter.setBrush(allPass ? QColor(0x1B, 0x7F, 0x2A) : QColor(0xC0, 0x26, 0x1C));
    painter.drawEllipse(QRectF(8 * unit, 8 * unit, 7.5 * unit, 7.5 * unit));
  });
}
