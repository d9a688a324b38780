#include "webtemplate/template_roles.h"

#include "color/adjustments.h"
#include "color/color_text.h"

#include <algorithm>

const std::array<TemplateRoleInfo, TemplateRoleCount>& TemplateRoleTable()
{
  static const std::array<TemplateRoleInfo, TemplateRoleCount> table{{
      {THeader, "HShape", "H", "<#THeader>"},
      {TMenu, "MShape", "M", "<#TMenu>"},
      {TContent, "CShape", "C", "<#TContent>"},
      {TFooter, "FShape", "F", "<#TFooter>"},
      {TxtHeader, "lbHeader", "Header", "<#TxtHeader>"},
      {NormalLink, "lbNormal", "Normal", "<#NormalLink>"},
      {VisitedLink, "lbVisited", "Visited", "<#VisitedLink>"},
      {ActiveLink, "lbActive", "Active", "<#ActiveLink>"},
      {HoverLink, "lbHover", "Hover", "<#HoverLink>"},
      {ContentHeader, "lbContent", "ContentHeader", "<#ContentHeader>"},
      {Content, "lbContent2", "Content", "<#Content>"},
      {TxtFooter, "lbfooter", "Footer", "<#TxtFooter>"},
  }};
  return table;
}

const TemplateRoleInfo& RoleInfo(TemplateRole role)
{
  const auto& table = TemplateRoleTable();
  const auto found = std::find_if(table.begin(), table.end(),
                                  [role](const TemplateRoleInfo& info) { return info.Role == role; });
  // Every role is in the table, so found is always valid; the fallback only keeps a bad cast harmless.
  return found != table.end() ? *found : table.front();
}

QString HtmlColorText(ColorRef color)
{
  return HashHexColorText(color & 0xFFFFFFu);
}

TemplateColors WebsafeTemplateColors(const TemplateColors& colors)
{
  TemplateColors websafe{};
  std::transform(colors.begin(), colors.end(), websafe.begin(),
                 [](ColorRef color) { return WebsafeColor(color); });
  return websafe;
}
