#pragma once

#include "favorites/favorite_tree.h"
#include "webtemplate/template_colors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class QIODevice;

// The favorites stream: the byte format of the favorites file and of project files. It holds two
// lists, colors then templates, with no header and nothing after them. Each value is a tag byte and
// its payload:
//   0x00 end of a list, 0x01 start of a list,
//   0x02 / 0x03 / 0x04 a signed integer of 1 / 2 / 4 bytes, little-endian (always the shortest form),
//   0x06 text with a 1-byte length, 0x0C text with a 4-byte length (both 8-bit, written for ASCII),
//   0x12 UTF-16LE text with a 4-byte length in code units (read only),
//   0x14 UTF-8 text with a 4-byte length in bytes (written for every other text).
// A list is 0x01, the node count, the nodes in pre-order each led by its level (0 = top level), then
// for templates the twelve colors the web template window showed, and 0x00.

/// No list holds more nodes than this; a longer one fails, so hostile input cannot claim unbounded
/// memory. Far beyond what a person collects.
inline constexpr int MaxFavoriteNodesPerList = 4'000'000;
/// A file larger than this is not read at all (a stream of the most nodes above stays well below).
inline constexpr qint64 MaxFavoritesStreamBytes = 256 * 1024 * 1024;

/// What reading a favorites stream did and, on failure, where and why it stopped.
struct FavoritesReadResult
{
  /// Both lists were read to their end tags.
  bool Ok = false;
  /// The colors list was read completely.
  bool ColorsRead = false;
  /// Reading reached the templates list, so the templates tree was replaced (by what could be read).
  /// False when the colors list failed: the templates tree is then as it was before.
  bool TemplatesReached = false;
  /// The twelve colors of the web template window stored after the templates, when all were read.
  std::optional<TemplateColors> WindowColors;
  /// Byte offset of the fault from the start of the stream; -1 when none, or when nothing was read
  /// at all (a file that could not be opened or is too large), so no tree was touched.
  qint64 ErrorOffset = -1;
  /// The fault in words, "" when none.
  QString ErrorText;
};

/// Appends the colors list of tree to out.
void SaveColorTree(const FavoriteColorTree& tree, QByteArray& out);
/// Appends the templates list of tree, with windowColors (the web template window's current
/// colors, indexed by TemplateRole) at its end, to out.
void SaveTemplateTree(const FavoriteTemplateTree& tree, const TemplateColors& windowColors, QByteArray& out);
/// Both lists: a whole favorites or project file.
QByteArray WriteFavoritesStream(const FavoriteColorTree& colors, const FavoriteTemplateTree& templates,
                                const TemplateColors& windowColors);
/// Writes both lists to device at its position. False with errorText (when given) when the device
/// refused or took fewer bytes.
bool WriteFavoritesStream(QIODevice& device, const FavoriteColorTree& colors,
                          const FavoriteTemplateTree& templates, const TemplateColors& windowColors,
                          QString* errorText = nullptr);

/// Replaces tree's content by the colors list at bytes[position]; position ends just behind the
/// list's end tag. On failure the tree keeps every node read completely before the fault, result
/// tells where, and position is the offset of the fault.
FavoritesReadResult LoadColorTree(FavoriteColorTree& tree, QByteArrayView bytes, qsizetype& position);
/// Replaces tree's content by the templates list at bytes[position]; the trailing twelve colors go
/// into result.WindowColors once all twelve were read. Failure as for LoadColorTree.
FavoritesReadResult LoadTemplateTree(FavoriteTemplateTree& tree, QByteArrayView bytes, qsizetype& position);

/// Reads both lists from the start of bytes: the colors tree is replaced; the templates tree only
/// when the colors list was read completely (result.TemplatesReached). Never throws; any input ends
/// in bounded time and memory.
FavoritesReadResult ReadFavoritesStream(QByteArrayView bytes, FavoriteColorTree& colors,
                                        FavoriteTemplateTree& templates);
/// The same from device at its position, which then lies just behind what was read when the device
/// can seek. The device is read a piece at a time, so no copy of the whole stream is held. A stream
/// longer than MaxFavoritesStreamBytes is refused (ErrorOffset -1) and neither tree changes; a device
/// that can tell its size is refused before anything is read.
FavoritesReadResult ReadFavoritesStream(QIODevice& device, FavoriteColorTree& colors,
                                        FavoriteTemplateTree& templates);
