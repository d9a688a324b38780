#include "wheel/scheme_colors.h"

#include "color/adjustments.h"

SchemeColorArray ComputeSchemeColors(ColorRef color)
{
  SchemeColorArray colors{};
  colors[0] = color & 0xFFFFFF;
  for (int k = 1; k < 12; ++k)
    colors[k] = ShiftHueBack30(colors[k - 1]);
  const ColorRef complement = colors[6];
  colors[12] = DarkerBy13(colors[0]);
  colors[13] = LighterBy13(complement);
  colors[14] = DarkerBy13(complement);
  colors[15] = LighterBy13(colors[0]);
  return colors;
}

const std::array<SchemeKindInfo, SchemeKindCount>& SchemeKinds()
{
  static const std::array<SchemeKindInfo, SchemeKindCount> kinds{{
      {SchemeNone, "None", true},
      {SchemeAlternateComplement, "Alternate complement ", false},
      {SchemeAnalogous, "Analogous", true},
      {SchemeComplementary, "Complementary", true},
      {SchemeDoubleComplement, "Double complement ", false},
      {SchemeMonochromatic, "Monochromatic", true},
      {SchemeSplitComplementary, "Split complementary", true},
      {SchemeTetrad, "Tetrad", true},
      {SchemeTriadic, "Triadic", true},
  }};
  return kinds;
}

int ValidSchemeKind(int kind)
{
  return kind >= 0 && kind < SchemeKindCount ? kind : SchemeNone;
}

int NextShownScheme(int kind, bool forward)
{
  int next = ValidSchemeKind(kind);
  for (int tried = 0; tried < SchemeKindCount; ++tried) {
    next = (next + (forward ? 1 : SchemeKindCount - 1)) % SchemeKindCount;
    if (SchemeKinds()[std::size_t(next)].Shown)
      return next;
  }
  return SchemeNone;
}
