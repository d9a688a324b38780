// The Favorites panel's palette commands: other programs' palette files in and out of the colors tree.
#include "favorites/ase_file.h"
#include "favorites/favorite_colors_model.h"
#include "favorites/palette_files.h"
#include "favorites/ui/favorites_panel.h"
#include "favorites/ui/favorites_tree_view.h"
#include "project/project_model.h"
#include "settings/data_folder.h"
#include "settings/regular_file.h"
#include "support/ui/plain_message_box.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

struct PaletteFilter
{
  PaletteFormat Format;
  const char* Filter;
};

constexpr PaletteFilter PaletteFilters[] = {
    {PaletteFormat::Gimp, QT_TRANSLATE_NOOP("FavoritesPanel", "GIMP Palette (*.gpl)")},
    {PaletteFormat::Css, QT_TRANSLATE_NOOP("FavoritesPanel", "CSS Custom Properties (*.css)")},
    {PaletteFormat::HexList, QT_TRANSLATE_NOOP("FavoritesPanel", "Hex Color List (*.txt)")},
    {PaletteFormat::AdobeSwatchExchange,
     QT_TRANSLATE_NOOP("FavoritesPanel", "Adobe Swatch Exchange (*.ase)")},
};

} // namespace

QFileDialog* FavoritesPanel::CreatePaletteDialog(QWidget* parent, bool save, const QString& suggestedPath)
{
  auto* dialog = new QFileDialog(parent, save ? FavoritesPanel::tr("Export Palette")
                                              : FavoritesPanel::tr("Import Palette"));
  dialog->setObjectName(QStringLiteral("PaletteDialog"));
  QStringList filters;
  if (!save)
    filters.append(FavoritesPanel::tr("Palettes (*.gpl *.css *.txt *.ase)"));
  for (const PaletteFilter& filter : PaletteFilters)
    filters.append(tr(filter.Filter));
  dialog->setNameFilters(filters);
  if (save) {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    // A name typed without an extension takes the one of the chosen type.
    const std::optional<PaletteFormat> suggested = PaletteFormatForPath(suggestedPath);
    const PaletteFormat format = suggested.value_or(PaletteFormat::Gimp);
    dialog->setDefaultSuffix(PaletteExtension(format));
    for (const PaletteFilter& filter : PaletteFilters) {
      if (filter.Format == format)
        dialog->selectNameFilter(tr(filter.Filter));
    }
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& chosen) {
      for (const PaletteFilter& filter : PaletteFilters) {
        if (chosen == tr(filter.Filter))
          dialog->setDefaultSuffix(PaletteExtension(filter.Format));
      }
    });
  } else {
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
  }
  if (!suggestedPath.isEmpty())
    dialog->selectFile(suggestedPath);
  return dialog;
}

void FavoritesPanel::ShowPaletteMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                                        const QString& details)
{
  // File names, set names and lines of a palette are shown as they are, never as markup or links.
  PlainMessageBox box(icon, title, text, QMessageBox::Ok, this);
  if (!details.isEmpty())
    box.SetPlainInformativeText(details);
  box.exec();
}

void FavoritesPanel::ExportPalette()
{
  const QString title = FavoritesPanel::tr("Export Palette");
  const FavoriteColorTree::Node* set = nullptr;
  if (const TDRec* record = Colors.RecordAt(FavCTV->SelectedIndex()); record != nullptr && record->IsSet())
    set = Colors.NodeAt(FavCTV->SelectedIndex());
  // Names are bounded as they are made, so a project nested thousands of sets deep exports in moments.
  PaletteExportCuts cuts;
  const std::vector<PaletteEntry> entries =
      set ? FlattenColorSubtree(set, &cuts) : FlattenColorTree(Colors.Nodes(), &cuts);
  const QString paletteName = set ? set->Data.Name.ToString() : QStringLiteral("Favorites");
  if (entries.empty()) {
    ShowPaletteMessage(QMessageBox::Information, title,
                       set ? FavoritesPanel::tr("The set “%1” holds no colors to export.").arg(paletteName)
                           : FavoritesPanel::tr("There are no favorite colors to export."));
    return;
  }
  // A palette that leaves colors out could pass for the whole and replace a file that was: nothing is
  // written then, and the user is told how to export the colors in parts.
  const QString exportInParts = tr("Nothing was written. Select a set in the colors tree to export the "
                                   "colors inside it alone.");
  if (cuts.LeftOut > 0) {
    ShowPaletteMessage(QMessageBox::Warning, title,
                       tr("The palette was not exported: it would hold %L1 colors, and a palette file "
                          "holds at most %L2.")
                           .arg(qsizetype(entries.size()) + cuts.LeftOut)
                           .arg(MaxPaletteEntries),
                       exportInParts);
    return;
  }
  // The dialog starts in the folder of the last palette, with the set's name as the file name.
  QString fileName = paletteName;
  for (const QChar bad : QStringLiteral("/\\:*?\"<>|"))
    fileName.replace(bad, u'_');
  const QString folder = LastPalettePath.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QFileInfo(LastPalettePath).absolutePath();
  const QString extension = PaletteFormatForPath(LastPalettePath) ? QFileInfo(LastPalettePath).suffix()
                                                                  : PaletteExtension(PaletteFormat::Gimp);
  const QString suggested = QDir(folder).filePath(fileName.trimmed() + u'.' + extension);
  const QString path = AskPaletteFile ? AskPaletteFile(this, true, suggested) : QString();
  if (path.isEmpty())
    return;
  const std::optional<PaletteFormat> format = PaletteFormatForPath(path);
  if (!format) {
    ShowPaletteMessage(QMessageBox::Warning, title,
                       FavoritesPanel::tr("Choose a file name ending in .gpl, .css, .txt or .ase."),
                       FavoritesPanel::tr("The extension tells which kind of palette is written."));
    return;
  }
  // Adobe swatch files keep the top sets as groups: the entries are taken again with their groups.
  std::vector<PaletteEntry> grouped;
  if (*format == PaletteFormat::AdobeSwatchExchange) {
    cuts = PaletteExportCuts();
    grouped = set ? GroupColorSubtree(set, &cuts) : GroupColorTree(Colors.Nodes(), &cuts);
  }
  const std::vector<PaletteEntry>& written =
      *format == PaletteFormat::AdobeSwatchExchange ? grouped : entries;
  const QByteArray bytes = WritePalette(*format, paletteName, written, &cuts);
  if (cuts.LeftOut > 0) {
    ShowPaletteMessage(QMessageBox::Warning, title,
                       tr("The palette was not exported: with these names it would be larger than %L1 MB, "
                          "the most a palette file may be.")
                           .arg(MaxPaletteFileBytes / (1024 * 1024)),
                       exportInParts);
    return;
  }
  QString error;
  if (!WriteFileAtomically(path, bytes, &error)) {
    ShowPaletteMessage(
        QMessageBox::Warning, title,
        FavoritesPanel::tr("The palette could not be written to “%1”.").arg(QDir::toNativeSeparators(path)),
        error);
    return;
  }
  LastPalettePath = path;
  if (cuts.ShortenedNames > 0) {
    ShowPaletteMessage(
        QMessageBox::Information, title,
        tr("The palette was written to “%1”, and some color names were shortened to fit a palette file.")
            .arg(QDir::toNativeSeparators(path)),
        tr("A name keeps at most the %1 innermost sets of its path and %2 characters of their names, with "
           "“…/” where sets were left out, and %3 characters in all. Every color was written.")
            .arg(MaxPalettePathDepth)
            .arg(MaxPalettePathLength)
            .arg(MaxPaletteNameLength));
  }
}

void FavoritesPanel::ImportPalette()
{
  const QString title = FavoritesPanel::tr("Import Palette");
  const QString path = AskPaletteFile ? AskPaletteFile(this, false, LastPalettePath) : QString();
  if (path.isEmpty())
    return;
  const QString shownName = QFileInfo(path).fileName();
  const std::optional<PaletteFormat> format = PaletteFormatForPath(path);
  if (!format) {
    ShowPaletteMessage(
        QMessageBox::Warning, title,
        FavoritesPanel::tr("“%1” is not a palette file this program reads.").arg(shownName),
        FavoritesPanel::tr("Palettes are read from GIMP palettes (.gpl), CSS custom properties (.css), "
                           "hex lists (.txt) and Adobe swatch files (.ase)."));
    return;
  }
  // Only a regular file: a pipe would hold the program up waiting for a writer.
  QFile file(path);
  QString refusal;
  if (!OpenRegularFile(file, &refusal)) {
    ShowPaletteMessage(QMessageBox::Warning, title,
                       FavoritesPanel::tr("“%1” could not be opened.").arg(shownName), refusal);
    return;
  }
  // Read no more than a palette may hold, so a huge file is refused without reading it whole.
  const QByteArray bytes = file.read(MaxPaletteFileBytes + 1);
  const PaletteReadResult read = ReadPalette(*format, bytes);
  if (!read.Ok()) {
    const QString where =
        read.ErrorLine > 0 ? FavoritesPanel::tr("Line %1: ").arg(read.ErrorLine) : QString();
    ShowPaletteMessage(
        QMessageBox::Warning, title,
        FavoritesPanel::tr("“%1” could not be read as a palette. Nothing was changed.").arg(shownName),
        where + read.Error);
    return;
  }
  LastPalettePath = path;
  if (read.Entries.empty()) {
    ShowPaletteMessage(QMessageBox::Information, title,
                       FavoritesPanel::tr("“%1” holds no colors. Nothing was changed.").arg(shownName));
    return;
  }
  QString setName = QFileInfo(path).completeBaseName();
  if (setName.trimmed().isEmpty())
    setName = FavoriteColorsModel::NewSetName();
  SetCurrentTab(ColorTab);
  const QModelIndex added = Project.ImportPalette(setName, read.Entries);
  FavCTV->expand(added);
  FavCTV->SelectIndex(added);
}
