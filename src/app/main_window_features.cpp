// The pieces the main window owns besides its own controls: the color wheel `PaintBox`, the Select
// Color panel with its palettes and the "Color Schemes" menu, the copy-format menus and the Options
// dialog. Each piece only reports what the user did; here it is turned into the window's state changes.
#include "settings/data_folder.h"
#include "app/main_window.h"
#include "color/ui/color_swatch.h"
#include "copyformat/copy_format_list.h"
#include "copyformat/ui/copy_menu.h"
#include "copyformat/ui/options_dialog.h"
#include "wheel/ui/scheme_menu.h"
#include "wheel/ui/select_color_panel.h"
#include "wheel/ui/wheel_widget.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

void TGetcol::BuildFeatures()
{
  BuildWheel();
  BuildCopyFormats();
}

void TGetcol::BuildWheel()
{
  PaintBox = new WheelWidget;
  // The first refresh draws the wheel; before it the main color is not read yet.
  InsertWheel(PaintBox);
  PaintBox->SetDragStarter([this](QWidget*, ColorRef color) { RunColorDrag(color); });
  PaintBox->installEventFilter(this);

  connect(PaintBox, &WheelWidget::ColorClicked, this, &TGetcol::SetMainColor);
  connect(PaintBox, &WheelWidget::ContextMenuRequested, this, [this](ColorRef color, QPoint globalPos) {
    PendingCopySource = WheelCopySource;
    PendingCopyColor = color;
    OpenColorContextMenu(color, globalPos, false);
  });
  connect(PaintBox, &WheelWidget::DragStarting, this, [this](ColorRef color) {
    DragColor = color;
    WheelDragActive = true;
  });
  connect(PaintBox, &WheelWidget::DragFinished, this, [this] { WheelDragActive = false; });
}

void TGetcol::BuildCopyFormats()
{
  CopyFormatEntries = new CopyFormatMenus(
      CopyFormats, [this] { return MainColor; }, this);
  // One set of entries in every menu of the window: a rebuild shows everywhere at once.
  CopyFormatEntries->AddMenu(mnCopyToClipboard);
  CopyFormatEntries->AddMenu(ToolbarCopyDropDown);
  CopyFormatEntries->AddMenu(CPopupCopyMenu);
  // The split button itself copies the bare hexadecimal digits; its arrow offers the formats.
  connect(bnCopyToClipboard, &QAction::triggered, CopyFormatEntries, &CopyFormatMenus::CopyHexColor);

  Options = new TFOptions(*CopyFormatEntries, CopyFormatsWriteFolder(), this);
  connect(mnOptions, &QAction::triggered, this, &TGetcol::OpenOptions);
}

void TGetcol::OpenOptions()
{
  // Where files can be written may have changed since the start (a folder made writable meanwhile).
  Options->SetDataFolder(CopyFormatsWriteFolder());
  Options->ShowModal(MainColor);
}

// The creator's folder holds both files when one was named. Otherwise the two files are read from
// where they were last written; they are always written together, so one file decides for both.
QString TGetcol::CopyFormatsReadFolder() const
{
  if (!GivenDataFolder.isEmpty())
    return GivenDataFolder;
  return QFileInfo(DataFolder::PathForReading(QString::fromLatin1(CopyFormatNamesFileName))).absolutePath();
}

QString TGetcol::CopyFormatsWriteFolder() const
{
  if (!GivenDataFolder.isEmpty())
    return GivenDataFolder;
  // With no writable folder at all, saving into the program's folder fails and says so; an empty
  // folder name would instead write into whatever the working directory happens to be.
  const QString writable = DataFolder::WritableFolder();
  return writable.isEmpty() ? DataFolder::ProgramFolder() : writable;
}

// Creation step 2: the formats from "ifd.tvd" and "ifn.tvd", or the five defaults.
void TGetcol::LoadCopyFormats()
{
  CopyFormats.Formats = ::LoadCopyFormats(CopyFormatsReadFolder());
}

// Creation step 3, and after OK in the Options dialog (which calls the menus' rebuild itself).
void TGetcol::RebuildCopyMenu()
{
  CopyFormatEntries->RebuildCopyMenu();
}

// Creation step 4: the Select Color panel builds the Standard and Websafe pictures when it is made,
// so it is made here, once.
void TGetcol::BuildPaletteImages()
{
  if (SelectColorTabs)
    return;
  SelectColorTabs = new SelectColorPanelWidget;
  InsertSelectColorContent(SelectColorTabs);

  mnColorSchemes = SelectColorTabs->SchemesMenu();
  // The color shown in the main color box is the main color.
  connect(mnColorSchemes, &ColorSchemesMenu::SchemeChosen, this,
          [this](int kind) { PaintBox->ChooseScheme(kind, icShow->Color()); });
  connect(SelectColorTabs, &SelectColorPanelWidget::ColorChosen, this, &TGetcol::SetMainColor);
  connect(SelectColorTabs, &SelectColorPanelWidget::StatusText, StatusPointerColor, &QLabel::setText);
  // The Monochrome swatches click, drag and open the context menu like every other swatch; their tool
  // tip and status text come from the panel.
  for (ColorSwatch* swatch : SelectColorTabs->MonochromeSwatches())
    ConnectSwatch(swatch);
}
