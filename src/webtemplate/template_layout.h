#pragma once

#include "webtemplate/template_colors.h"

#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

/// Where the twelve controls of the template window's page mock-up lie, in pixels within the 307 x 182
/// tab page. Areas have a full rectangle; texts only a top-left corner (labels size themselves).
struct MockupGeometry
{
  /// Indexed by the area roles THeader..TFooter.
  std::array<QRect, 4> Areas;
  /// Indexed by role; only the eight text roles are used.
  std::array<QPoint, TemplateRoleCount> TextPositions;

  QRect AreaRect(TemplateRole role) const { return IsAreaRole(role) ? Areas[role] : QRect(); }
  QPoint TextPosition(TemplateRole role) const { return TextPositions[role]; }
  friend bool operator==(const MockupGeometry&, const MockupGeometry&) = default;
};

/// What one page layout changes; an empty field keeps the current value.
struct LayoutChange
{
  std::optional<int> MenuLeft;
  std::optional<int> MenuHeight;
  std::optional<int> ContentLeft;
  std::optional<int> ContentWidth;
  std::optional<int> ContentHeight;
  /// Left of the four link labels.
  std::optional<int> LinkLeft;
  /// Left of the content title and of the body text.
  std::optional<int> ContentTitleLeft;
  std::optional<int> ContentTextLeft;
};

inline constexpr int FirstLayout = 1;
inline constexpr int LastLayout = 6;

/// True for the layout numbers the window knows, 1..6.
constexpr bool IsKnownLayout(int layout)
{
  return layout >= FirstLayout && layout <= LastLayout;
}

/// The mock-up as the window is created: layout 1's areas, with the content title and body text at
/// 122 and 142 until a layout is chosen.
MockupGeometry CreationGeometry();

/// The changes of layout 1..6; nothing for any other number.
std::optional<LayoutChange> LayoutChangeFor(int layout);

/// Moves and sizes geometry as layout 1..6 arranges it; any other number (a template file may hold one)
/// changes nothing and returns false.
bool ArrangeLayout(MockupGeometry& geometry, int layout);

/// The roles from the bottom of the mock-up to the top: where controls overlap, the later one is drawn
/// over the earlier one and takes the mouse. So in layouts 5 and 6 the full-width content area hides the
/// menu column and its links, and in 3 to 5 the taller areas cover the footer band beneath them.
const std::array<TemplateRole, TemplateRoleCount>& MockupStackingOrder();
