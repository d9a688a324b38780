#include "wheel/ui/select_color_panel.h"

#include "color/adjustments.h"
#include "color/color_names.h"
#include "color/color_text.h"
#include "color/ui/color_swatch.h"
#include "settings/data_folder.h"
#include "support/ui/accessible_cells.h"
#include "support/ui/icons.h"
#include "support/ui/plain_message_box.h"
#include "wheel/palettes.h"
#include "wheel/ui/palette_image.h"
#include "wheel/ui/scheme_menu.h"
#include "wheel/ui/spectrum_picture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <memory>

namespace {

constexpr QSize PageSize(372, 67);
constexpr std::array<int, 10> MonochromeX{16, 50, 85, 120, 154, 189, 224, 258, 293, 328};
// The Scale page: eleven swatches in a row, their step names below, the export button at the right.
constexpr int ScaleLeft = 8;
constexpr int ScalePitch = 30;

// In the order of FormatOfFilter.
constexpr std::array<const char*, 4> ScaleFilters{
    QT_TRANSLATE_NOOP("SelectColorPanelWidget", "CSS Custom Properties (*.css)"),
    QT_TRANSLATE_NOOP("SelectColorPanelWidget", "Tailwind CSS 4 Theme (*.css)"),
    QT_TRANSLATE_NOOP("SelectColorPanelWidget", "Tailwind 3 Configuration (*.js)"),
    QT_TRANSLATE_NOOP("SelectColorPanelWidget", "W3C Design Tokens (*.json)"),
};

std::optional<SelectColorPanelWidget::ScaleTarget> AskScaleTargetWithDialog(QWidget* parent)
{
  const std::unique_ptr<QFileDialog> dialog(SelectColorPanelWidget::CreateScaleExportDialog(parent));
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return std::nullopt;
  const ScaleExportFormat format = SelectColorPanelWidget::FormatOfFilter(
      static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter())));
  QString path = dialog->selectedFiles().constFirst();
  // A bare name takes the ending of the form chosen.
  if (QFileInfo(path).suffix().isEmpty())
    path += u'.' + SelectColorPanelWidget::SuffixOf(format);
  return SelectColorPanelWidget::ScaleTarget{path, format};
}

/// The Monochrome page: for assistive technology the list "Monochrome palette" of its twenty swatches.
class MonochromePage : public QWidget, public AccessibleValueSource
{
public:
  MonochromePage()
  {
    InstallOwnAccessibleFactory();
    setObjectName(QStringLiteral("MonochromePage"));
    setAccessibleName(SelectColorPanelWidget::tr("Monochrome palette"));
  }

  QAccessible::Role AccessibleRole() const override { return QAccessible::List; }
  QString AccessibleValueText() const override { return {}; }
};

} // namespace

SelectColorPanelWidget::SelectColorPanelWidget(QWidget* parent) : QTabWidget(parent)
{
  setObjectName(QStringLiteral("SelectColorTabs"));

  auto* standard = new PaletteImage(
      QStringLiteral("ImageCS"), [](QSize, double ratio) { return StandardPaletteImage(ratio); },
      QSize(StandardImageWidth, StandardImageHeight),
      [](QPoint pos) { return StandardColorAt(pos.x(), pos.y()); }, StandardGrid);
  standard->move(41, 5);
  standard->setAccessibleName(tr("Standard palette"));
  AddPalettePage(QStringLiteral(QT_TR_NOOP("Standard")), QStringLiteral("CDo2"),
                 QStringLiteral("ShapeColorBox2"), standard, &CurrentSquares[0]);

  // Shown stretched to 324 x 54 but read in the picture's own 345 x 55 pixels.
  auto* spectrum = new PaletteImage(
      QStringLiteral("ImgColorPalette"), &SpectrumDisplayPicture, QSize(324, 54),
      [](QPoint pos) { return SpectrumColorAt(SpectrumPicture(), pos.x(), pos.y()); }, SpectrumGrid);
  spectrum->move(40, 5);
  spectrum->setAccessibleName(tr("Spectrum palette"));
  AddPalettePage(QStringLiteral(QT_TR_NOOP("Spectrum")), QStringLiteral("CDo"),
                 QStringLiteral("ShapeColorBox"), spectrum, &CurrentSquares[1]);

  auto* websafe = new PaletteImage(
      QStringLiteral("ImageWebsafe"), [](QSize, double ratio) { return WebsafePaletteImage(ratio); },
      QSize(WebsafeImageWidth, WebsafeImageHeight),
      [](QPoint pos) { return WebsafeColorAt(pos.x(), pos.y()); }, WebsafeGrid);
  websafe->move(40, 5);
  websafe->setAccessibleName(tr("Websafe palette"));
  AddPalettePage(QStringLiteral(QT_TR_NOOP("Websafe")), QStringLiteral("CDo3"),
                 QStringLiteral("ShapeColorBox3"), websafe, &CurrentSquares[2]);

  AddMonochromePage();
  AddScalePage();
  setCurrentIndex(0);

  Schemes = new ColorSchemesMenu(this);
  SchemesButton = new QToolButton(this);
  SchemesButton->setObjectName(QStringLiteral("ColorSchemesButton"));
  SchemesButton->setText(Schemes->title());
  SchemesButton->setMenu(Schemes);
  SchemesButton->setPopupMode(QToolButton::InstantPopup);
  SchemesButton->setAutoRaise(true);
  // A point smaller than the tabs and a little room on the right, so the menu arrow clears the panel's
  // edge while the four tabs and the button still fit the page width.
  QFont schemesFont = SchemesButton->font();
  if (schemesFont.pointSizeF() > 0)
    schemesFont.setPointSizeF(schemesFont.pointSizeF() - 1);
  else if (schemesFont.pixelSize() > 0)
    schemesFont.setPixelSize(schemesFont.pixelSize() - 1);
  SchemesButton->setFont(schemesFont);
  SchemesButton->setStyleSheet(QStringLiteral("QToolButton { padding: 0px 6px 0px 1px; margin-right: 1px; }"
                                              " QToolButton::menu-indicator { subcontrol-origin: padding;"
                                              " subcontrol-position: center right; right: 2px; }"));
  setCornerWidget(SchemesButton, Qt::TopRightCorner);
  // The panel shares the 392-pixel left area with its vertical caption: the pages go without a frame
  // and the tabs stay compact. Where the five names and the schemes button still need more room (a
  // wide font, a longer language) the names are shortened, each with its whole name in the tab's tool
  // tip, rather than the panel asking for more width and squeezing the Favorites column.
  setDocumentMode(true);
  tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 2px; min-width: 0px; }"));
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideRight);
  for (int tab = 0; tab < count(); ++tab)
    setTabToolTip(tab, tabText(tab).remove(u'&'));
}

QWidget* SelectColorPanelWidget::AddPalettePage(const QString& title, const QString& upperName,
                                                const QString& lowerName, PaletteImage* image,
                                                ColorSwatch** upper)
{
  auto* page = new QWidget;
  page->setObjectName(title + QStringLiteral("Page"));
  page->setMinimumSize(PageSize);

  auto* current = new ColorSwatch(upperName, page);
  current->setGeometry(8, 8, 25, 25);
  *upper = current;
  auto* pointed = new ColorSwatch(lowerName, page);
  pointed->setGeometry(8, 32, 25, 25);
  pointed->SetColor(0xFFFFFF);

  image->setParent(page);
  connect(image, &PaletteImage::ColorHovered, this, [this, pointed](ColorRef color) {
    pointed->SetColor(color);
    emit StatusText(ColorStatusText(color));
  });
  connect(image, &PaletteImage::ColorReleased, this, [this](ColorRef color) { emit ColorChosen(color); });
  connect(image, &PaletteImage::ContextMenuRequested, this, &SelectColorPanelWidget::ContextMenuRequested);
  addTab(page, tr(qPrintable(title)));
  return page;
}

QWidget* SelectColorPanelWidget::AddMonochromePage()
{
  auto* page = new MonochromePage;
  page->setMinimumSize(PageSize);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 10; ++i) {
      const QString name =
          QStringLiteral("%1%2").arg(row == 0 ? QLatin1Char('L') : QLatin1Char('S')).arg(i + 1);
      auto* swatch = new ColorSwatch(name, page);
      swatch->setGeometry(MonochromeX[std::size_t(i)], row == 0 ? 5 : 35, 25, 25);
      connect(swatch, &ColorSwatch::PointerMoved, this, [this, swatch] {
        // The channel lines, then the color's name, so the tool tip says what a person would call it.
        swatch->setToolTip(ColorToolTipText(swatch->Color()) + u'\n' +
                           ColorNameText(ColorRefToRgb(swatch->Color())));
        emit StatusText(ColorStatusText(swatch->Color()));
      });
      Monochrome[std::size_t(row * 10 + i)] = swatch;
      swatch->setFocusPolicy(Qt::StrongFocus);
      swatch->installEventFilter(this);
    }
  }
  addTab(page, tr("Monochrome"));
  return page;
}

QWidget* SelectColorPanelWidget::AddScalePage()
{
  AskScaleTarget = AskScaleTargetWithDialog;
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("ScalePage"));
  page->setMinimumSize(PageSize);
  QFont small = font();
  small.setPixelSize(10);
  for (std::size_t step = 0; step < ScaleStepCount; ++step) {
    const int left = ScaleLeft + ScalePitch * static_cast<int>(step);
    const QString stepName = QString::number(ScaleStepNames[step]);
    auto* swatch = new ColorSwatch(QStringLiteral("Scale") + stepName, page);
    swatch->setGeometry(left, 5, 25, 25);
    swatch->setAccessibleName(tr("Scale step %1").arg(stepName));
    connect(swatch, &ColorSwatch::PointerMoved, this, [this, swatch, stepName] {
      // The step, the channel lines and the color's name, as the Monochrome swatches tell theirs.
      swatch->setToolTip(stepName + u'\n' + ColorToolTipText(swatch->Color()) + u'\n' +
                         ColorNameText(ColorRefToRgb(swatch->Color())));
      emit StatusText(ColorStatusText(swatch->Color()));
    });
    ScaleSteps[step] = swatch;
    auto* caption = new QLabel(stepName, page);
    caption->setObjectName(QStringLiteral("ScaleName") + stepName);
    caption->setFont(small);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setGeometry(left - 2, 32, 29, 14);
  }
  ExportScaleButton = new QToolButton(page);
  ExportScaleButton->setObjectName(QStringLiteral("ExportScaleButton"));
  ExportScaleButton->setIcon(ProgramIcon(QStringLiteral("save-project")));
  ExportScaleButton->setText(tr("Export Scale..."));
  ExportScaleButton->setToolTip(tr("Export Scale..."));
  ExportScaleButton->setAccessibleName(tr("Export Scale"));
  ExportScaleButton->setAccessibleDescription(tr(
      "Writes the scale as CSS custom properties, a Tailwind theme or configuration, or W3C design tokens"));
  ExportScaleButton->setAutoRaise(true);
  ExportScaleButton->setFocusPolicy(Qt::StrongFocus);
  ExportScaleButton->setGeometry(ScaleLeft + ScalePitch * static_cast<int>(ScaleStepCount) + 2, 5, 25, 25);
  connect(ExportScaleButton, &QToolButton::clicked, this, &SelectColorPanelWidget::ExportScale);
  addTab(page, tr("Scale"));
  ShowScale(MakeColorScale(0));
  return page;
}

void SelectColorPanelWidget::ShowScale(const ColorScale& scale)
{
  ShownScale = scale;
  for (std::size_t step = 0; step < ScaleStepCount; ++step)
    ScaleSteps[step]->SetColor(scale.Steps[step]);
}

QFileDialog* SelectColorPanelWidget::CreateScaleExportDialog(QWidget* parent)
{
  auto* dialog = new QFileDialog(parent, tr("Export Scale"));
  dialog->setObjectName(QStringLiteral("ExportScaleDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const char* filter : ScaleFilters)
    filters.append(tr(filter));
  dialog->setNameFilters(filters);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog->selectFile(QStringLiteral("colors.css"));
  // The suggested name follows the form chosen.
  connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
    const int index = static_cast<int>(dialog->nameFilters().indexOf(filter));
    switch (FormatOfFilter(index)) {
    case ScaleExportFormat::TailwindTheme:
      dialog->selectFile(QStringLiteral("theme.css"));
      break;
    case ScaleExportFormat::TailwindConfig:
      dialog->selectFile(QStringLiteral("tailwind.config.js"));
      break;
    default:
      dialog->selectFile(QStringLiteral("colors.") + SuffixOf(FormatOfFilter(index)));
      break;
    }
  });
  return dialog;
}

ScaleExportFormat SelectColorPanelWidget::FormatOfFilter(int index)
{
  switch (index) {
  case 1:
    return ScaleExportFormat::TailwindTheme;
  case 2:
    return ScaleExportFormat::TailwindConfig;
  case 3:
    return ScaleExportFormat::DesignTokens;
  default:
    return ScaleExportFormat::CssCustomProperties;
  }
}

QString SelectColorPanelWidget::SuffixOf(ScaleExportFormat format)
{
  switch (format) {
  case ScaleExportFormat::TailwindConfig:
    return QStringLiteral("js");
  case ScaleExportFormat::DesignTokens:
    return QStringLiteral("json");
  default:
    return QStringLiteral("css");
  }
}

void SelectColorPanelWidget::ExportScale()
{
  const std::optional<ScaleTarget> target = AskScaleTarget ? AskScaleTarget(this) : std::nullopt;
  if (!target)
    return;
  QString error;
  if (WriteFileAtomically(target->Path, ScaleExportText(ShownScale, target->Format), &error))
    return;
  // The reason names the file, which is shown as it is.
  PlainMessageBox failure(QMessageBox::Warning, tr("Export Scale"), tr("The scale could not be written."),
                          QMessageBox::Ok, this);
  failure.SetPlainInformativeText(error);
  failure.exec();
}

bool SelectColorPanelWidget::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() != QEvent::KeyPress)
    return QTabWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const auto found = std::find(Monochrome.begin(), Monochrome.end(), watched);
  if (found == Monochrome.end() || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return QTabWidget::eventFilter(watched, event);
  const int index = int(found - Monochrome.begin());
  const int row = index / 10;
  const int column = index % 10;
  int target = -1;
  switch (key->key()) {
  case Qt::Key_Left:
    target = column > 0 ? index - 1 : index;
    break;
  case Qt::Key_Right:
    target = column < 9 ? index + 1 : index;
    break;
  case Qt::Key_Up:
  case Qt::Key_Down:
    target = (1 - row) * 10 + column;
    break;
  default:
    return QTabWidget::eventFilter(watched, event);
  }
  Monochrome[std::size_t(target)]->setFocus(Qt::OtherFocusReason);
  return true;
}

void SelectColorPanelWidget::ShowCurrentColor(ColorRef color)
{
  for (ColorSwatch* square : CurrentSquares)
    square->SetColor(color);
}

void SelectColorPanelWidget::ShowMonochrome(const std::array<ColorRef, 10>& lighter,
                                            const std::array<ColorRef, 10>& darker)
{
  for (std::size_t i = 0; i < 10; ++i) {
    Monochrome[i]->SetColor(lighter[i]);
    Monochrome[10 + i]->SetColor(darker[i]);
  }
}

ColorSwatch* SelectColorPanelWidget::LighterSwatch(int index) const
{
  return index >= 1 && index <= 10 ? Monochrome[std::size_t(index - 1)] : nullptr;
}

ColorSwatch* SelectColorPanelWidget::DarkerSwatch(int index) const
{
  return index >= 1 && index <= 10 ? Monochrome[std::size_t(9 + index)] : nullptr;
}

QSize SelectColorPanelWidget::minimumSizeHint() const
{
  QSize hint = QTabWidget::minimumSizeHint();
  const int tabs = tabBar()->minimumSizeHint().width() + SchemesButton->sizeHint().width() + 4;
  hint.setWidth(std::max(tabs, PageSize.width()));
  return hint;
}

QSize SelectColorPanelWidget::sizeHint() const
{
  return QTabWidget::sizeHint().expandedTo(minimumSizeHint());
}
