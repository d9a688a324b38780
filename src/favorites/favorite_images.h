#pragma once

#include "color/color_types.h"

#include <QImage>

// The 16 x 16 pictures the two favorites trees show beside their captions.

/// Side of every tree image, in pixels.
inline constexpr int FavoriteImageSize = 16;
/// The margin of a swatch that Make Websafe converted (red 206, green 211, blue 223).
inline constexpr ColorRef WebsafeSwatchMargin = 0xDFD3CE;

/// A color entry's swatch: a one-pixel margin (white, or WebsafeSwatchMargin when websafeMargin),
/// a one-pixel black frame and a 12 x 12 field of color. Opaque; the top byte of color is ignored.
QImage DrawFavoriteSwatch(ColorRef color, bool websafeMargin = false);
/// A closed set (folder) of the colors tree.
QImage DrawClosedSetImage();
/// An open set of the colors tree, shown while the set is expanded.
QImage DrawOpenSetImage();
/// A template of the templates tree: a small page with a header band and a menu column.
QImage DrawTemplateImage();
/// A template set; selected gives the picture shown while the set is the current node.
QImage DrawTemplateSetImage(bool selected = false);
