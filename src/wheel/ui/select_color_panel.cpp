#include "wheel/ui/select_color_panel.h"

#include "color/adjustments.h"
#include "color/color_names.h"
#include "color/color_text.h"
#include "color/ui/color_swatch.h"
#include "wheel/palettes.h"
#include "wheel/ui/palette_image.h"
#include "wheel/ui/scheme_menu.h"
#include "wheel/ui/spectrum_picture.h"

#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr QSize PageSize(372, 67);
constexpr std::array<int, 10> MonochromeX{16, 50, 85, 120, 154, 189, 224, 258, 293, 328};

} // namespace

SelectColorPanelWidget::SelectColorPanelWidget(QWidget* parent) : QTabWidget(parent)
{
  setObjectName(QStringLiteral("SelectColorTabs"));

  auto* standard = new PaletteImage(
      QStringLiteral("ImageCS"), [](QSize, double ratio) { return StandardPaletteImage(ratio); },
      QSize(StandardImageWidth, StandardImageHeight),
      [](QPoint pos) { return StandardColorAt(pos.x(), pos.y()); });
  standard->move(41, 5);
  AddPalettePage(QStringLiteral(QT_TR_NOOP("Standard")), QStringLiteral("CDo2"),
                 QStringLiteral("ShapeColorBox2"), standard, &CurrentSquares[0]);

  // Shown stretched to 324 x 54 but read in the picture's own 345 x 55 pixels.
  auto* spectrum =
      new PaletteImage(QStringLiteral("ImgColorPalette"), &SpectrumDisplayPicture, QSize(324, 54),
                       [](QPoint pos) { return SpectrumColorAt(SpectrumPicture(), pos.x(), pos.y()); });
  spectrum->move(40, 5);
  AddPalettePage(QStringLiteral(QT_TR_NOOP("Spectrum")), QStringLiteral("CDo"),
                 QStringLiteral("ShapeColorBox"), spectrum, &CurrentSquares[1]);

  auto* websafe = new PaletteImage(
      QStringLiteral("ImageWebsafe"), [](QSize, double ratio) { return WebsafePaletteImage(ratio); },
      QSize(WebsafeImageWidth, WebsafeImageHeight),
      [](QPoint pos) { return WebsafeColorAt(pos.x(), pos.y()); });
  websafe->move(40, 5);
  AddPalettePage(QStringLiteral(QT_TR_NOOP("Websafe")), QStringLiteral("CDo3"),
                 QStringLiteral("ShapeColorBox3"), websafe, &CurrentSquares[2]);

  AddMonochromePage();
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
  SchemesButton->setStyleSheet(QStringLiteral("QToolButton { padding: 0px 10px 0px 1px; margin-right: 1px; }"
                                              " QToolButton::menu-indicator { subcontrol-origin: padding;"
                                              " subcontrol-position: center right; right: 2px; }"));
  setCornerWidget(SchemesButton, Qt::TopRightCorner);
  // The panel shares the 392-pixel left area with its vertical caption: the pages go without a frame
  // and the tabs stay compact so the four tabs and the schemes button fit above a 372-pixel page.
  setDocumentMode(true);
  tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 6px; min-width: 0px; }"));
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
  addTab(page, tr(qPrintable(title)));
  return page;
}

QWidget* SelectColorPanelWidget::AddMonochromePage()
{
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("MonochromePage"));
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
    }
  }
  addTab(page, tr("Monochrome"));
  return page;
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
  const int tabs = tabBar()->sizeHint().width() + SchemesButton->sizeHint().width() + 4;
  const int pages = PageSize.width();
  hint.setWidth(std::max({hint.width(), tabs, pages}));
  return hint;
}

QSize SelectColorPanelWidget::sizeHint() const
{
  return QTabWidget::sizeHint().expandedTo(minimumSizeHint());
}
