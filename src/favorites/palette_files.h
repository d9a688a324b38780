#pragma once

#include "color/color_types.h"
#include "favorites/favorite_tree.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

// Palettes other programs read and write: GIMP and Inkscape palettes (.gpl), CSS custom properties
// (.css), plain hex lists (.txt, "#RRGGBB" and an optional name a line) and the design suites' binary
// swatch files (.ase, read and written in ase_file.h). Readers take untrusted bytes and answer with the
// colors or with the line that is wrong; nothing here touches a file.

enum class PaletteFormat
{
  Gimp,
  Css,
  HexList,
  AdobeSwatchExchange,
};

/// One named color of a palette.
struct PaletteEntry
{
  QString Name;
  /// Top byte zero.
  ColorRef Color = 0;
  /// The group the entry belongs to in a format that groups its colors (Adobe swatch files); empty for
  /// none. Entries next to each other with the same group make one set on import.
  QString Group = {};
  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

/// The format a file name's extension stands for (".gpl", ".css", ".txt", ".ase", any case); nothing for
/// others.
std::optional<PaletteFormat> PaletteFormatForPath(const QString& path);
/// The extension of a format, without the dot: "gpl", "css", "txt", "ase".
QString PaletteExtension(PaletteFormat format);

/// The most entries a palette file may hold, the longest line (in characters, after decoding) and the
/// largest file read (in bytes).
inline constexpr int MaxPaletteEntries = 65536;
inline constexpr int MaxPaletteLineBytes = 4096;
inline constexpr qsizetype MaxPaletteFileBytes = 16 * 1024 * 1024;

/// The longest name a written palette entry keeps, in characters; a longer one is cut at its end, so
/// every line written stays well within the longest line a palette may have.
inline constexpr int MaxPaletteNameLength = 1024;
/// The set path before an exported entry's name keeps at most this many sets, the innermost ones, and
/// this many characters of their names and separators; "…/" at its start marks sets left out.
inline constexpr int MaxPalettePathDepth = 8;
inline constexpr int MaxPalettePathLength = 256;

/// What an export shortened or left out to stay within what a palette file may hold.
struct PaletteExportCuts
{
  /// Entries whose set path or own name was shortened.
  int ShortenedNames = 0;
  /// Entries left out: beyond MaxPaletteEntries, or beyond MaxPaletteFileBytes of written file.
  int LeftOut = 0;
};

/// The color entries of a tree in order, sets left out; an entry inside nested sets is named with the
/// sets' names as a path before its own: "Web/Blues/Sky". The path keeps the innermost sets within
/// MaxPalettePathDepth and MaxPalettePathLength ("…/Blues/Sky") and the whole name keeps
/// MaxPaletteNameLength characters; no more than MaxPaletteEntries entries are taken. What was cut is
/// counted in cuts. Iterative, and each entry costs the same at any depth.
std::vector<PaletteEntry> FlattenColorTree(const FavoriteColorTree& tree, PaletteExportCuts* cuts = nullptr);
/// The same for what lies inside one set (the set's own name is not part of the paths); for a color
/// entry, that entry alone.
std::vector<PaletteEntry> FlattenColorSubtree(const FavoriteColorTree::Node* start,
                                              PaletteExportCuts* cuts = nullptr);

/// The bytes of a palette file: UTF-8 for the text formats, binary for Adobe swatch files (which have no
/// title and keep each entry's group; the text formats leave groups out). paletteName is the palette's own
/// title (GIMP's "Name:", a comment in the other two formats). Line breaks inside names become spaces, and
/// names are cut to MaxPaletteNameLength. The file always reads back: entries past MaxPaletteEntries, or past
/// what fits in MaxPaletteFileBytes, are left out; cuts counts them and the names cut.
QByteArray WritePalette(PaletteFormat format, const QString& paletteName,
                        const std::vector<PaletteEntry>& entries, PaletteExportCuts* cuts = nullptr);

/// What reading a palette gave: the entries, or the 1-based line at fault (0 for the file as a whole)
/// and a message a user can read.
struct PaletteReadResult
{
  std::vector<PaletteEntry> Entries;
  int ErrorLine = 0;
  QString Error;

  bool Ok() const { return Error.isEmpty(); }
};

/// Reads a palette of format from bytes (text: UTF-8, or Windows-1252 where the bytes are not UTF-8;
/// an Adobe swatch file gives line 0 and names the byte at fault in its message). An entry without a
/// name gets none (""); the caller names it. Any fault fails the whole read.
PaletteReadResult ReadPalette(PaletteFormat format, QByteArrayView bytes);
