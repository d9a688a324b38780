#pragma once

#include "color/color_types.h"
#include "favorites/favorite_name.h"
#include "webtemplate/template_colors.h"

#include <cstdint>

/// The record behind a node of the favorite colors tree.
struct TDRec
{
  static constexpr std::uint8_t ColorEntryKind = 0;
  static constexpr std::uint8_t SetKind = 1;

  /// The color of an entry; a set holds 0 when created and whatever a file gave it, shown nowhere.
  /// All 32 bits are kept, so a value a file gave with the top byte set is written back unchanged.
  ColorRef Color = 0;
  /// 0 for a set. Entries draw their swatch from Color when shown, so nothing refers to an image by
  /// position; the field is kept for the record's shape and is not stored in files. It sits beside
  /// Color so the two fill one word: a file may hold millions of records.
  int ImageIndex = 0;
  /// The node's caption.
  FavoriteName Name;
  /// 1 = set; any other value (0 when the program makes it) is a color entry.
  std::uint8_t Kind = ColorEntryKind;
  /// The entry's swatch has the grey-blue margin of an entry that Make Websafe converted.
  bool WebsafeSwatch = false;

  bool IsSet() const { return Kind == SetKind; }
  friend bool operator==(const TDRec&, const TDRec&) = default;
};

/// The record behind a node of the favorite templates tree.
struct TWRec
{
  static constexpr int SetLayout = -1;

  /// The twelve role colors, indexed by TemplateRole; all 0 for a set.
  TemplateColors Colors{};
  /// The node's caption.
  FavoriteName Name;
  /// 1..6: a template and its web layout number; below 0 (-1 when made here): a template set.
  int Layout = SetLayout;

  bool IsSet() const { return Layout < 0; }
  friend bool operator==(const TWRec&, const TWRec&) = default;
};
