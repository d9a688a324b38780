#include "webtemplate/template_contrast.h"

#include "webtemplate/template_layout.h"

#include <algorithm>

namespace {

constexpr std::array<TemplateRole, TemplateTextRoleCount> TextRolesInOrder{
    TxtHeader, NormalLink, VisitedLink, ActiveLink, HoverLink, ContentHeader, Content, TxtFooter};

} // namespace

TemplateRole TextBackgroundRole(TemplateRole text, int layout)
{
  switch (text) {
  case TxtHeader:
    return THeader;
  case NormalLink:
  case VisitedLink:
  case ActiveLink:
  case HoverLink:
    // Layouts 5 and 6 have no menu column: the content area covers it and its links, and the page they
    // export has links only in the body text, on the content background.
    return (layout == 5 || layout == 6) ? TContent : TMenu;
  case ContentHeader:
  case Content:
    return TContent;
  case TxtFooter:
    // The footer band keeps its own background in every layout, also where it lies inside a column.
    return TFooter;
  default:
    return text;
  }
}

TextSize TemplateTextSize(TemplateRole text)
{
  // The mock-up is a thumbnail; the sizes that count are those of the page it exports. There the content
  // title is a 24-pixel heading, large text by the guidelines (18 pt = 24 px). The header's 28-pixel bold
  // title would be large too, but its tagline shares the color at 14 px, so the header text is rated as
  // normal text, like the 15-pixel links and body text and the 12- to 13-pixel footer.
  return text == ContentHeader ? TextSize::Large : TextSize::Normal;
}

TemplateContrastRows RateTemplateContrast(const TemplateColors& colors, int layout)
{
  TemplateContrastRows rows{};
  for (std::size_t index = 0; index < TextRolesInOrder.size(); ++index) {
    const TemplateRole text = TextRolesInOrder[index];
    const TemplateRole background = TextBackgroundRole(text, layout);
    const TextSize size = TemplateTextSize(text);
    rows[index] = {text, background, size, RateContrast(colors[text], colors[background], size)};
  }
  return rows;
}

int CountBelowAA(const TemplateContrastRows& rows)
{
  return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                        [](const TemplateContrastRow& row) { return !row.Rating.PassesAA; }));
}
