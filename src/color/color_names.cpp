/*
 * Finds the nearest CSS named color to an RGB triple and builds a plain lightness, chroma and hue
 * description of any color. The named table is converted to OKLab once, on the first call that
 * needs it, and NearestCssColor scans it linearly by squared distance, taking a square root only
 * for the winner. Descriptions read the color's OKLCH values and pick one word from each ascending
 * limit table through WordFor. Each word is only marked for translation where it is defined and is
 * translated when the description is composed, always in the "ColorNames" context. ColorNamePhrase
 * and ColorNameText build on NearestCssColor and HashHexColorText.
 */
#include "color/color_names.h"

#include "color/color_text.h"
#include "color/css_color_spaces.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace {

// One table entry: the lower-case CSS keyword and its 8-bit red, green and blue.
struct NamedColor
{
  const char* Name;
  std::uint8_t Red;
  std::uint8_t Green;
  std::uint8_t Blue;
};

// The named colors of CSS Color 4 in the alphabetical order of the CSS table. Aliases stay in the table so
// that every keyword a style sheet may write is known; the first of two equal values names the color.
constexpr NamedColor NamedColors[] = {
    {"aliceblue", 240, 248, 255},
    {"antiquewhite", 250, 235, 215},
    {"aqua", 0, 255, 255},
    {"aquamarine", 127, 255, 212},
    {"azure", 240, 255, 255},
    {"beige", 245, 245, 220},
    {"bisque", 255, 228, 196},
    {"black", 0, 0, 0},
    {"blanchedalmond", 255, 235, 205},
    {"blue", 0, 0, 255},
    {"blueviolet", 138, 43, 226},
    {"brown", 165, 42, 42},
    {"burlywood", 222, 184, 135},
    {"cadetblue", 95, 158, 160},
    {"chartreuse", 127, 255, 0},
    {"chocolate", 210, 105, 30},
    {"coral", 255, 127, 80},
    {"cornflowerblue", 100, 149, 237},
    {"cornsilk", 255, 248, 220},
    {"crimson", 220, 20, 60},
    {"cyan", 0, 255, 255},
    {"darkblue", 0, 0, 139},
    {"darkcyan", 0, 139, 139},
    {"darkgoldenrod", 184, 134, 11},
    {"darkgray", 169, 169, 169},
    {"darkgreen", 0, 100, 0},
    {"darkgrey", 169, 169, 169},
    {"darkkhaki", 189, 183, 107},
    {"darkmagenta", 139, 0, 139},
    {"darkolivegreen", 85, 107, 47},
    {"darkorange", 255, 140, 0},
    {"darkorchid", 153, 50, 204},
    {"darkred", 139, 0, 0},
    {"darksalmon", 233, 150, 122},
    {"darkseagreen", 143, 188, 143},
    {"darkslateblue", 72, 61, 139},
    {"darkslategray", 47, 79, 79},
    {"darkslategrey", 47, 79, 79},
    {"darkturquoise", 0, 206, 209},
    {"darkviolet", 148, 0, 211},
    {"deeppink", 255, 20, 147},
    {"deepskyblue", 0, 191, 255},
    {"dimgray", 105, 105, 105},
    {"dimgrey", 105, 105, 105},
    {"dodgerblue", 30, 144, 255},
    {"firebrick", 178, 34, 34},
    {"floralwhite", 255, 250, 240},
    {"forestgreen", 34, 139, 34},
    {"fuchsia", 255, 0, 255},
    {"gainsboro", 220, 220, 220},
    {"ghostwhite", 248, 248, 255},
    {"gold", 255, 215, 0},
    {"goldenrod", 218, 165, 32},
    {"gray", 128, 128, 128},
    {"green", 0, 128, 0},
    {"greenyellow", 173, 255, 47},
    {"grey", 128, 128, 128},
    {"honeydew", 240, 255, 240},
    {"hotpink", 255, 105, 180},
    {"indianred", 205, 92, 92},
    {"indigo", 75, 0, 130},
    {"ivory", 255, 255, 240},
    {"khaki", 240, 230, 140},
    {"lavender", 230, 230, 250},
    {"lavenderblush", 255, 240, 245},
    {"lawngreen", 124, 252, 0},
    {"lemonchiffon", 255, 250, 205},
    {"lightblue", 173, 216, 230},
    {"lightcoral", 240, 128, 128},
    {"lightcyan", 224, 255, 255},
    {"lightgoldenrodyellow", 250, 250, 210},
    {"lightgray", 211, 211, 211},
    {"lightgreen", 144, 238, 144},
    {"lightgrey", 211, 211, 211},
    {"lightpink", 255, 182, 193},
    {"lightsalmon", 255, 160, 122},
    {"lightseagreen", 32, 178, 170},
    {"lightskyblue", 135, 206, 250},
    {"lightslategray", 119, 136, 153},
    {"lightslategrey", 119, 136, 153},
    {"lightsteelblue", 176, 196, 222},
    {"lightyellow", 255, 255, 224},
    {"lime", 0, 255, 0},
    {"limegreen", 50, 205, 50},
    {"linen", 250, 240, 230},
    {"magenta", 255, 0, 255},
    {"maroon", 128, 0, 0},
    {"mediumaquamarine", 102, 205, 170},
    {"mediumblue", 0, 0, 205},
    {"mediumorchid", 186, 85, 211},
    {"mediumpurple", 147, 112, 219},
    {"mediumseagreen", 60, 179, 113},
    {"mediumslateblue", 123, 104, 238},
    {"mediumspringgreen", 0, 250, 154},
    {"mediumturquoise", 72, 209, 204},
    {"mediumvioletred", 199, 21, 133},
    {"midnightblue", 25, 25, 112},
    {"mintcream", 245, 255, 250},
    {"mistyrose", 255, 228, 225},
    {"moccasin", 255, 228, 181},
    {"navajowhite", 255, 222, 173},
    {"navy", 0, 0, 128},
    {"oldlace", 253, 245, 230},
    {"olive", 128, 128, 0},
    {"olivedrab", 107, 142, 35},
    {"orange", 255, 165, 0},
    {"orangered", 255, 69, 0},
    {"orchid", 218, 112, 214},
    {"palegoldenrod", 238, 232, 170},
    {"palegreen", 152, 251, 152},
    {"paleturquoise", 175, 238, 238},
    {"palevioletred", 219, 112, 147},
    {"papayawhip", 255, 239, 213},
    {"peachpuff", 255, 218, 185},
    {"peru", 205, 133, 63},
    {"pink", 255, 192, 203},
    {"plum", 221, 160, 221},
    {"powderblue", 176, 224, 230},
    {"purple", 128, 0, 128},
    {"rebeccapurple", 102, 51, 153},
    {"red", 255, 0, 0},
    {"rosybrown", 188, 143, 143},
    {"royalblue", 65, 105, 225},
    {"saddlebrown", 139, 69, 19},
    {"salmon", 250, 128, 114},
    {"sandybrown", 244, 164, 96},
    {"seagreen", 46, 139, 87},
    {"seashell", 255, 245, 238},
    {"sienna", 160, 82, 45},
    {"silver", 192, 192, 192},
    {"skyblue", 135, 206, 235},
    {"slateblue", 106, 90, 205},
    {"slategray", 112, 128, 144},
    {"slategrey", 112, 128, 144},
    {"snow", 255, 250, 250},
    {"springgreen", 0, 255, 127},
    {"steelblue", 70, 130, 180},
    {"tan", 210, 180, 140},
    {"teal", 0, 128, 128},
    {"thistle", 216, 191, 216},
    {"tomato", 255, 99, 71},
    {"turquoise", 64, 224, 208},
    {"violet", 238, 130, 238},
    {"wheat", 245, 222, 179},
    {"white", 255, 255, 255},
    {"whitesmoke", 245, 245, 245},
    {"yellow", 255, 255, 0},
    {"yellowgreen", 154, 205, 50},
};

// Taken from the table itself, so the OKLab array and every bound check stay in step when entries
// are added or removed.
constexpr std::size_t NamedColorCount = std::size(NamedColors);

// The entry's channels as an RgbTriple, for conversion and for CssColorName::Value.
RgbTriple ValueOf(const NamedColor& named)
{
  return MakeRgb(named.Red, named.Green, named.Blue);
}

/// The table in OKLab, converted on first use.
const std::array<CssCoordinates, NamedColorCount>& NamedColorsOkLab()
{
  // A function-local static is built once, on the first call, and its construction is thread-safe
  // by the language rules; entries keep the index of their NamedColors entry, so an index found
  // here names the keyword at the same index.
  static const std::array<CssCoordinates, NamedColorCount> table = [] {
    std::array<CssCoordinates, NamedColorCount> converted{};
    for (std::size_t index = 0; index < NamedColorCount; ++index) {
      converted[index] = RgbToOkLab(ValueOf(NamedColors[index]));
    }
    return converted;
  }();
  return table;
}

// The words of the descriptions, each from the lowest range up; the limits are in the header.
struct Word
{
  // Exclusive upper bound: a value equal to Limit already belongs to the next word.
  double Limit; ///< where the next word takes over
  const char* Text;
};

// The last limit is HUGE_VAL, so every finite value finds a word before the end of the table; the
// same holds for the three tables below.
constexpr Word GreyWords[] = {
    {BlackLightnessLimit, QT_TRANSLATE_NOOP("ColorNames", "black")},
    {DarkGreyLightnessLimit, QT_TRANSLATE_NOOP("ColorNames", "dark grey")},
    {GreyLightnessLimit, QT_TRANSLATE_NOOP("ColorNames", "grey")},
    {LightGreyLightnessLimit, QT_TRANSLATE_NOOP("ColorNames", "light grey")},
    {HUGE_VAL, QT_TRANSLATE_NOOP("ColorNames", "white")},
};

constexpr Word LightnessWords[] = {
    {VeryDarkLightnessLimit, QT_TRANSLATE_NOOP("ColorNames", "very dark")},
    {DarkLightnessLimit, QT_TRANSLATE_NOOP("ColorNames", "dark")},
    {MediumLightnessLimit, QT_TRANSLATE_NOOP("ColorNames", "medium")},
    {LightLightnessLimit, QT_TRANSLATE_NOOP("ColorNames", "light")},
    {HUGE_VAL, QT_TRANSLATE_NOOP("ColorNames", "very light")},
};

// Read only for colors at or above GreyChromaLimit, so "greyish" covers chroma from that limit up
// to GreyishChromaLimit.
constexpr Word ChromaWords[] = {
    {GreyishChromaLimit, QT_TRANSLATE_NOOP("ColorNames", "greyish")},
    {MutedChromaLimit, QT_TRANSLATE_NOOP("ColorNames", "muted")},
    {StrongChromaLimit, QT_TRANSLATE_NOOP("ColorNames", "strong")},
    {HUGE_VAL, QT_TRANSLATE_NOOP("ColorNames", "vivid")},
};

// Hues below RedHueStart are the pink that starts at PinkHueStart, so the circle closes on pink.
constexpr Word HueWords[] = {
    {RedHueStart, QT_TRANSLATE_NOOP("ColorNames", "pink")},
    {OrangeHueStart, QT_TRANSLATE_NOOP("ColorNames", "red")},
    {YellowHueStart, QT_TRANSLATE_NOOP("ColorNames", "orange")},
    {YellowGreenHueStart, QT_TRANSLATE_NOOP("ColorNames", "yellow")},
    {GreenHueStart, QT_TRANSLATE_NOOP("ColorNames", "yellow-green")},
    {CyanHueStart, QT_TRANSLATE_NOOP("ColorNames", "green")},
    {BlueHueStart, QT_TRANSLATE_NOOP("ColorNames", "cyan")},
    {VioletHueStart, QT_TRANSLATE_NOOP("ColorNames", "blue")},
    {MagentaHueStart, QT_TRANSLATE_NOOP("ColorNames", "violet")},
    {PinkHueStart, QT_TRANSLATE_NOOP("ColorNames", "magenta")},
    {HUGE_VAL, QT_TRANSLATE_NOOP("ColorNames", "pink")},
};

// Returns the first word whose limit lies strictly above value. A NaN or infinite value passes no
// test and gets the last word. Example on HueWords: a hue of 200 fails every limit up to
// CyanHueStart (175) and first passes BlueHueStart (220), so it is "cyan"; a hue of 10 passes
// RedHueStart (15) at once and is "pink".
template <std::size_t Count> const char* WordFor(const Word (&words)[Count], double value)
{
  for (const Word& word : words) {
    if (value < word.Limit) {
      return word.Text;
    }
  }
  return words[Count - 1].Text;
}

// The lookup matches only when text is the very string marked with QT_TRANSLATE_NOOP in the
// "ColorNames" context; with no translation loaded Qt hands back the English text unchanged.
QString Translated(const char* text)
{
  return QCoreApplication::translate("ColorNames", text);
}

/// Puts the words of a description together; a language may order them otherwise.
QString ComposeDescription(double lightness, double chroma, double hue)
{
  // Greys are settled first because the hue of a color with almost no chroma is unsteady and would
  // give an arbitrary hue word.
  if (chroma < GreyChromaLimit) {
    return Translated(WordFor(GreyWords, lightness));
  }
  //: A color description: %1 lightness ("dark"), %2 chroma ("strong"), %3 hue ("blue").
  return QCoreApplication::translate("ColorNames", "%1 %2 %3")
      .arg(Translated(WordFor(LightnessWords, lightness)), Translated(WordFor(ChromaWords, chroma)),
           Translated(WordFor(HueWords, hue)));
}

} // namespace

// Example: for (0, 255, 255) "aqua" (index 2) reaches square 0 first; "cyan" later also gives 0
// but is not strictly smaller, so "aqua" is returned with Distance 0.
CssColorName NearestCssColor(RgbTriple color)
{
  const CssCoordinates lab = RgbToOkLab(color);
  const auto& table = NamedColorsOkLab();
  std::size_t nearest = 0;
  // Starting at HUGE_VAL makes the first entry win its comparison for any finite distance, so
  // nearest always points at a real entry.
  double nearestSquare = HUGE_VAL;
  for (std::size_t index = 0; index < NamedColorCount; ++index) {
    const double dl = lab[0] - table[index][0];
    const double da = lab[1] - table[index][1];
    const double db = lab[2] - table[index][2];
    const double square = dl * dl + da * da + db * db;
    // Strictly nearer only: of two aliases the first keeps the color.
    if (square < nearestSquare) {
      nearestSquare = square;
      nearest = index;
    }
  }
  // The square root is taken once, for the winner only; comparing squares picks the same entry
  // because the root keeps their order.
  return CssColorName{QString::fromLatin1(NamedColors[nearest].Name), ValueOf(NamedColors[nearest]),
                      std::sqrt(nearestSquare)};
}

int CssColorNameCount()
{
  return int(NamedColorCount);
}

// Out-of-range indices, negative ones included, give an empty optional instead of reading past the
// table.
std::optional<CssColorName> CssColorNameAt(int index)
{
  if (index < 0 || index >= int(NamedColorCount)) {
    return std::nullopt;
  }
  const NamedColor& named = NamedColors[std::size_t(index)];
  // Distance is 0 because the returned value is the named color itself, so IsExact holds for it.
  return CssColorName{QString::fromLatin1(named.Name), ValueOf(named), 0.0};
}

// RgbToOkLch gives lightness, chroma and hue in that order. Example: L 0.4, C 0.12, h 250 reads
// "dark" (below 0.45), "strong" (below 0.16) and "blue" (below 275): "dark strong blue".
QString DescribeColor(RgbTriple color)
{
  const CssCoordinates lch = RgbToOkLch(color);
  return ComposeDescription(lch[0], lch[1], lch[2]);
}

// Skips the RGB conversion, so callers holding OKLCH values get exactly the words DescribeColor
// would give.
QString DescribeOkLch(double lightness, double chroma, double hue)
{
  return ComposeDescription(lightness, chroma, hue);
}

// The bare keyword only when IsExact holds; any other color gets the translated "close to %1"
// around the untranslated keyword.
QString ColorNamePhrase(RgbTriple color)
{
  const CssColorName nearest = NearestCssColor(color);
  return nearest.IsExact() ? nearest.Name
                           : QCoreApplication::translate("ColorNames", "close to %1").arg(nearest.Name);
}

// The hex part comes from the input color, not from the named value, so it shows the color itself.
QString ColorNameText(RgbTriple color)
{
  return ColorNamePhrase(color) + QStringLiteral(", ") + HashHexColorText(RgbToColorRef(color));
}
