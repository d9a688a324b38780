#pragma once

#include "color/color_types.h"

#include <array>
#include <cstddef>

/// The twelve color roles of the web template, in the order a template record holds them: the four
/// area backgrounds, then the eight texts. The names are those of the layout files' placeholders.
/// Unscoped so that a role indexes TemplateColors directly: colors[THeader].
enum TemplateRole : int
{
  THeader,       ///< header background
  TMenu,         ///< menu background
  TContent,      ///< content background
  TFooter,       ///< footer background
  TxtHeader,     ///< header text
  NormalLink,    ///< normal link text
  ActiveLink,    ///< active link text
  VisitedLink,   ///< visited link text
  HoverLink,     ///< hover link text
  ContentHeader, ///< content title text
  Content,       ///< content body text
  TxtFooter,     ///< footer text
};

inline constexpr std::size_t TemplateRoleCount = 12;

/// One ColorRef per role, indexed by TemplateRole.
using TemplateColors = std::array<ColorRef, TemplateRoleCount>;

/// What the web template shows when nothing is stored: white areas, black texts.
inline constexpr TemplateColors DefaultTemplateColors{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0, 0,
                                                      0,        0,        0,        0,        0, 0};

/// True for the four area roles (THeader..TFooter), false for the eight text roles.
constexpr bool IsAreaRole(TemplateRole role)
{
  return role <= TFooter;
}
