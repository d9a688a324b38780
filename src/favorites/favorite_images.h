#pragma once

#include "color/color_types.h"

#include <QIcon>
#include <QImage>
#include <functional>

// The 16 x 16 pictures the two favorites trees show beside their captions. Each is made at a ratio of
// device to logical pixels (1 by default, device pixel ratio set), so a high-density screen gets a sharp
// picture of the same design; the icons below make it for the density they are shown at.

/// Side of every tree image, in pixels.
inline constexpr int FavoriteImageSize = 16;
/// The margin of a swatch that Make Websafe converted (red 206, green 211, blue 223).
inline constexpr ColorRef WebsafeSwatchMargin = 0xDFD3CE;

/// A color entry's swatch: a one-pixel margin (white, or WebsafeSwatchMargin when websafeMargin),
/// a one-pixel black frame and a 12 x 12 field of color. Opaque; the top byte of color is ignored.
/// Above ratio 1 margin and frame are whole device pixels, as many as one logical pixel covers.
QImage DrawFavoriteSwatch(ColorRef color, bool websafeMargin = false, double ratio = 1.0);
/// A closed set (folder) of the colors tree.
QImage DrawClosedSetImage(double ratio = 1.0);
/// An open set of the colors tree, shown while the set is expanded.
QImage DrawOpenSetImage(double ratio = 1.0);
/// A template of the templates tree: a small page with a header band and a menu column.
QImage DrawTemplateImage(double ratio = 1.0);
/// A template set; selected gives the picture shown while the set is the current node.
QImage DrawTemplateSetImage(bool selected = false, double ratio = 1.0);

/// An icon that makes its picture with `draw` (given the ratio, 1..8) for the size and density it is
/// shown at, instead of enlarging the 16 x 16 one: e.g.
/// FavoriteIcon([color](double ratio) { return DrawFavoriteSwatch(color, false, ratio); }).
/// It holds no pixels, so one per favorite costs next to nothing.
QIcon FavoriteIcon(std::function<QImage(double ratio)> draw);
