#include "webtemplate/template_layout.h"

namespace {

constexpr std::array<TemplateRole, 4> LinkRoles{NormalLink, VisitedLink, ActiveLink, HoverLink};

} // namespace

MockupGeometry CreationGeometry()
{
  MockupGeometry geometry;
  geometry.Areas[THeader] = QRect(16, 16, 273, 33);
  geometry.Areas[TMenu] = QRect(16, 48, 97, 91);
  geometry.Areas[TContent] = QRect(112, 48, 177, 91);
  geometry.Areas[TFooter] = QRect(16, 138, 273, 25);
  geometry.TextPositions[TxtHeader] = QPoint(24, 24);
  geometry.TextPositions[NormalLink] = QPoint(32, 54);
  geometry.TextPositions[VisitedLink] = QPoint(32, 72);
  geometry.TextPositions[ActiveLink] = QPoint(32, 88);
  geometry.TextPositions[HoverLink] = QPoint(32, 104);
  geometry.TextPositions[ContentHeader] = QPoint(122, 56);
  geometry.TextPositions[Content] = QPoint(142, 72);
  geometry.TextPositions[TxtFooter] = QPoint(24, 144);
  return geometry;
}

std::optional<LayoutChange> LayoutChangeFor(int layout)
{
  // Columns: menu left and height; content left, width and height; link left; content title and text
  // left. Layouts 3 and 4 stretch menu and content to the bottom of the footer band (48 + 115 = 163).
  static const std::array<LayoutChange, 6> changes{{
      {16, 91, 112, 177, 91, 32, 138, 158},
      {192, 91, 16, 177, 91, 208, 26, 46},
      {16, 115, 112, 177, 115, 32, 138, 158},
      {192, 115, 16, 177, 115, 208, 26, 46},
      {std::nullopt, std::nullopt, 16, 273, 115, std::nullopt, 26, 46},
      {std::nullopt, 91, 16, 273, 91, std::nullopt, 26, 46},
  }};
  if (!IsKnownLayout(layout))
    return std::nullopt;
  return changes[static_cast<std::size_t>(layout - FirstLayout)];
}

bool ArrangeLayout(MockupGeometry& geometry, int layout)
{
  const std::optional<LayoutChange> change = LayoutChangeFor(layout);
  if (!change)
    return false;
  QRect& menu = geometry.Areas[TMenu];
  QRect& content = geometry.Areas[TContent];
  if (change->MenuLeft)
    menu.moveLeft(*change->MenuLeft);
  if (change->MenuHeight)
    menu.setHeight(*change->MenuHeight);
  if (change->ContentLeft)
    content.moveLeft(*change->ContentLeft);
  if (change->ContentWidth)
    content.setWidth(*change->ContentWidth);
  if (change->ContentHeight)
    content.setHeight(*change->ContentHeight);
  if (change->LinkLeft) {
    for (const TemplateRole link : LinkRoles)
      geometry.TextPositions[link].setX(*change->LinkLeft);
  }
  if (change->ContentTitleLeft)
    geometry.TextPositions[ContentHeader].setX(*change->ContentTitleLeft);
  if (change->ContentTextLeft)
    geometry.TextPositions[Content].setX(*change->ContentTextLeft);
  return true;
}

const std::array<TemplateRole, TemplateRoleCount>& MockupStackingOrder()
{
  static const std::array<TemplateRole, TemplateRoleCount> order{
      TMenu,      HoverLink, TFooter, TxtFooter, NormalLink,    VisitedLink,
      ActiveLink, TContent,  THeader, TxtHeader, ContentHeader, Content};
  return order;
}
