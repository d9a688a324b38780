#pragma once

#include "color/color_types.h"

#include <array>

// The sixteen colors a wheel shows for one color, and the color schemes it can mark.

/// Entries 1..16 of the wheel are stored at [0..15]: [0..11] the ring segments (segment 1 is the color
/// itself, each next one 30 hue degrees back from the previous), [12..15] the inner quadrants.
using SchemeColorArray = std::array<ColorRef, 16>;

/// The wheel's colors for `color`. Each segment is derived from the previous segment, not from `color`,
/// so the integer HSV rounding accumulates along the ring exactly as the wheel has always shown it.
/// Quadrants: 13 = color darker by 13, 14 = complement (segment 7) lighter, 15 = complement darker,
/// 16 = color lighter (HSL lightness steps, clamped).
SchemeColorArray ComputeSchemeColors(ColorRef color);

/// The color schemes of the "Color Schemes" menu, by their menu tag 0..8.
enum SchemeKindValue : int
{
  SchemeNone = 0,
  SchemeAlternateComplement = 1,
  SchemeAnalogous = 2,
  SchemeComplementary = 3,
  SchemeDoubleComplement = 4,
  SchemeMonochromatic = 5,
  SchemeSplitComplementary = 6,
  SchemeTetrad = 7,
  SchemeTriadic = 8
};

inline constexpr int SchemeKindCount = 9;

struct SchemeKindInfo
{
  int Kind;
  const char* Caption; ///< menu text, verbatim (the two hidden ones end in a blank)
  bool Shown;          ///< false for the two schemes that were never finished and stay hidden
};

/// All schemes in menu order (the order of their tags).
const std::array<SchemeKindInfo, SchemeKindCount>& SchemeKinds();

/// A kind outside 0..8 is treated as "None", so a bad value can never index past a table.
int ValidSchemeKind(int kind);

/// The scheme after `kind` in menu order (before it when `forward` is false) among the shown ones, coming
/// round from the last to "None"; the hidden schemes are passed over. A kind outside 0..8 counts as
/// "None".
int NextShownScheme(int kind, bool forward);
