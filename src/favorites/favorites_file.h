#pragma once

#include "favorites/favorites_stream.h"

#include <QString>

class FavoriteColorsModel;
class FavoriteTemplatesModel;

// Favorites and project files: the favorites stream on disk. The favorites file and a project file
// differ only in name and place.

/// The favorites file in the data folder, written at every exit.
inline constexpr QLatin1StringView FavoritesFileName{"FavData.tvd"};
/// The extension of project files, without the dot.
inline constexpr QLatin1StringView ProjectFileExtension{"tvpj"};

/// Reads the file at path into colors and templates as ReadFavoritesStream does. When the file is
/// missing, unreadable or too large, neither tree changes and the result says why; when its content
/// is damaged, the trees keep what was read and ErrorText names the fault and the file.
FavoritesReadResult ReadFavoritesFile(const QString& path, FavoriteColorTree& colors,
                                      FavoriteTemplateTree& templates);

/// The same into the two models: the colors model is replaced, the templates model only when the
/// colors list was read completely; a file that cannot be opened leaves both as they are.
FavoritesReadResult LoadFavoritesFile(const QString& path, FavoriteColorsModel& colors,
                                      FavoriteTemplatesModel& templates);

/// Writes both trees and the web template window's colors to path, replacing the file atomically:
/// a failure leaves the old file whole. False with errorText (when given) saying why.
bool WriteFavoritesFile(const QString& path, const FavoriteColorTree& colors,
                        const FavoriteTemplateTree& templates, const TemplateColors& windowColors,
                        QString* errorText = nullptr);

/// Sets the file at path aside before the program replaces a file it could not read completely: it is
/// renamed, bytes untouched, to "<name>.damaged" beside it, or "<name>.damaged-2", "-3", ... when that
/// name is taken; an existing file is never replaced. Where it cannot be renamed it is copied. Returns
/// the path it is kept under, "" when it could not be kept.
QString SetDamagedFileAside(const QString& path);

/// The project's name as the title shows it: the file name without folder and last extension.
QString ProjectNameFromPath(const QString& path);
