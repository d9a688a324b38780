#pragma once

#include "favorites/favorite_tree.h"
#include "favorites/palette_files.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// Adobe Swatch Exchange (.ase), the binary swatch file of the design suites. Every number is big-endian.
//
//   header   "ASEF", version major u16 = 1, minor u16 = 0, block count u32
//   block    type u16, length u32 (the bytes of the block that follow it), then by type:
//     0xC001 group start:  name
//     0xC002 group end:    nothing
//     0x0001 color entry:  name, model (4 ASCII bytes), values (float32 each), color type u16
//   name     length u16 in UTF-16 code units counting the terminating 0, then the units (UTF-16BE)
//   model    "RGB " 3 values 0..1; "CMYK" 4 values 0..1; "LAB " L, a, b; "Gray" 1 value 0..1
//   color type 0 global, 1 spot, 2 normal (read and left aside: a favorite is a plain color)
//
// Reading trusts nothing: the header and each block must lie within the file, each name and the values
// within their block, and a block's length is believed only as far as the file goes. A block longer than
// its content (some writers add data of their own) is read for what is known and passed over; a block of
// an unknown type is passed over by its length. The file holds at most MaxPaletteFileBytes and
// MaxPaletteEntries colors, as the text palettes do; the block count of the header is read as given, and
// each block takes at least its six header bytes, so a made-up count ends at the end of the file.
//
// Groups are one level deep. A group start while a group is open starts the next group (writers that
// leave out the group end rely on that), and a group end outside a group is passed over. A name ends at
// its first 0 unit; a group without a name is called "Group".
//
// The colors, each channel clamped to 0..1 before it is rounded to 8 bits:
// - RGB: the channels as they are.
// - CMYK: the naive conversion without a color profile, red = 1 - min(1, cyan + black) and so on; a
//   press's colors differ, but a swatch keeps its character.
// - LAB: CIELAB under D50, taken to sRGB by the Bradford adaptation (CieLabToRgb). The design suites
//   write L as a fraction 0..1 and a, b as -128..127; a few other writers put L in 0..100, so an L above
//   1 is read as percent (the two meet only at L = 1, which a fraction reads as white).
// - Gray: red, green and blue the gray value, 0 black and 1 white.
//
// Writing makes what every reader takes: RGB entries of normal type whose float values are channel / 255,
// which read back to the same 8 bits; names are UTF-16BE with their terminator. Entries with a group go
// between a group start and a group end; entries without one stand outside any group.

/// The name a group without one is given when read, and the group name written for a set without one.
QString UnnamedAseGroupName();

/// Reads an Adobe swatch file: its colors in order, each with the group it lies in (none outside
/// groups), or a message naming the byte offset where the fault was found.
PaletteReadResult ReadAseFile(QByteArrayView bytes);

/// An Adobe swatch file of entries, each entry's group as a group (entries next to each other with the
/// same group share one). Names and group names are cut to MaxPaletteNameLength characters, a 0 unit
/// in them becomes a space; entries past MaxPaletteEntries, or past what fits in MaxPaletteFileBytes,
/// are left out. cuts counts both.
QByteArray WriteAseFile(const std::vector<PaletteEntry>& entries, PaletteExportCuts* cuts = nullptr);

/// The color entries of a tree for a file with one level of groups: an entry at the top level stands
/// alone, and each top-level set becomes a group holding the entries below it, deeper ones named with
/// the path of their sets inside the group as FlattenColorSubtree names them ("Blues/Sky" in group
/// "Web"). No more than MaxPaletteEntries entries are taken; cuts counts what was left out or shortened.
std::vector<PaletteEntry> GroupColorTree(const FavoriteColorTree& tree, PaletteExportCuts* cuts = nullptr);
/// The same for what lies inside one set, whose own name is left out: its entries stand alone and its
/// sets become groups. For a color entry, that entry alone.
std::vector<PaletteEntry> GroupColorSubtree(const FavoriteColorTree::Node* start,
                                            PaletteExportCuts* cuts = nullptr);
