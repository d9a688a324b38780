#include "favorites/favorites_file.h"

#include "favorites/favorite_colors_model.h"
#include "favorites/favorite_templates_model.h"
#include "settings/data_folder.h"
#include "settings/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

FavoritesReadResult NotOpened(const QString& reason)
{
  FavoritesReadResult result;
  result.ErrorText = reason;
  return result;
}

// Copies the regular file source to target, which must not exist yet; a failed copy leaves no target.
bool CopyToNewFile(const QString& source, const QString& target)
{
  QFile in(source);
  if (!OpenRegularFile(in))
    return false;
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return false;
  QByteArray piece(1 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 got = in.read(piece.data(), piece.size());
    if (got == 0 && out.flush())
      return true;
    if (got <= 0 || !WriteWhole(out, QByteArrayView(piece.constData(), got), target))
      break;
  }
  out.remove();
  return false;
}

} // namespace

FavoritesReadResult ReadFavoritesFile(const QString& path, FavoriteColorTree& colors,
                                      FavoriteTemplateTree& templates)
{
  const QString shownPath = QDir::toNativeSeparators(path);
  QFile file(path);
  QString refusal;
  if (!OpenRegularFile(file, &refusal))
    return NotOpened(refusal);
  if (file.size() > MaxFavoritesStreamBytes)
    return NotOpened(
        QCoreApplication::translate("FavoritesFile", "The file %1 is too large to hold favorites.")
            .arg(shownPath));
  FavoritesReadResult result = ReadFavoritesStream(file, colors, templates);
  if (!result.Ok && result.ErrorOffset >= 0)
    result.ErrorText = QCoreApplication::translate("FavoritesFile",
                                                   "The file %1 is damaged or not a project: %2 (at byte %3)")
                           .arg(shownPath, result.ErrorText)
                           .arg(result.ErrorOffset);
  return result;
}

FavoritesReadResult LoadFavoritesFile(const QString& path, FavoriteColorsModel& colors,
                                      FavoriteTemplatesModel& templates)
{
  FavoriteColorTree colorTree;
  FavoriteTemplateTree templateTree;
  const FavoritesReadResult result = ReadFavoritesFile(path, colorTree, templateTree);
  // A file that could not be opened deletes nothing; one that was opened replaces the colors, and
  // the templates only once the colors list was whole.
  if (result.Ok || result.ErrorOffset >= 0)
    colors.ReplaceTree(std::move(colorTree));
  if (result.TemplatesReached)
    templates.ReplaceTree(std::move(templateTree));
  return result;
}

bool WriteFavoritesFile(const QString& path, const FavoriteColorTree& colors,
                        const FavoriteTemplateTree& templates, const TemplateColors& windowColors,
                        QString* errorText)
{
  return WriteFileAtomically(path, WriteFavoritesStream(colors, templates, windowColors), errorText);
}

QString SetDamagedFileAside(const QString& path)
{
  // Far more names than anyone keeps; the search ends either way.
  constexpr int MaxSideNames = 1000;
  for (int number = 1; number <= MaxSideNames; ++number) {
    const QString side =
        path + QStringLiteral(".damaged") + (number == 1 ? QString() : QStringLiteral("-%1").arg(number));
    // Renaming refuses a name that exists, so nothing kept earlier is ever replaced.
    if (QFile::rename(path, side))
      return side;
    if (QFileInfo(side).exists() || QFileInfo(side).isSymLink())
      continue;
    // The folder may allow no renaming: a copy keeps the bytes as well.
    return CopyToNewFile(path, side) ? side : QString();
  }
  return QString();
}

QString ProjectNameFromPath(const QString& path)
{
  return QFileInfo(path).completeBaseName();
}
