// The Favorites panel's palette from a picture: the command, a picture dropped on the colors tree, and
// the dialog that finds the colors.
#include "favorites/ui/favorites_panel.h"
#include "favorites/ui/favorites_tree_view.h"
#include "favorites/ui/picture_palette_dialog.h"
#include "support/ui/plain_message_box.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

namespace {

/// "Pictures (*.png *.jpg ...)" of every format Qt reads here, then all files.
QString PictureFilter()
{
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  return FavoritesPanel::tr("Pictures (%1)").arg(patterns.join(u' ')) + QStringLiteral(";;") +
         FavoritesPanel::tr("All Files (*)");
}

} // namespace

void FavoritesPanel::PaletteFromPicture()
{
  QString path;
  if (AskPictureFile) {
    path = AskPictureFile(this);
  } else {
    const QString folder = LastPictureFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                               : LastPictureFolder;
    path = QFileDialog::getOpenFileName(this, tr("Palette from Picture"), folder, PictureFilter());
  }
  if (path.isEmpty())
    return;
  LastPictureFolder = QFileInfo(path).absolutePath();
  OpenPicturePalette(path);
}

void FavoritesPanel::OpenPicturePalette(const QString& path)
{
  const QString problem = PicturePaletteDialog::CheckPictureFile(path);
  if (!problem.isEmpty()) {
    ShowPaletteMessage(QMessageBox::Warning, tr("Palette from Picture"), problem);
    return;
  }
  SetCurrentTab(ColorTab);
  auto* dialog = new PicturePaletteDialog(Project, path, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    const QModelIndex added = dialog->AddedSet();
    if (!added.isValid())
      return;
    FavCTV->expand(added);
    FavCTV->SelectIndex(added);
  });
  dialog->open();
}
