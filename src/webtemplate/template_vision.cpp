#include "webtemplate/template_vision.h"

#include "color/css_color_spaces.h"
#include "webtemplate/template_contrast.h"

#include <cmath>
#include <utility>

namespace {

constexpr std::array<TemplateRole, TemplateTextRoleCount> TextRolesInOrder{
    TxtHeader, NormalLink, VisitedLink, ActiveLink, HoverLink, ContentHeader, Content, TxtFooter};

constexpr std::array<TemplateRole, 4> LinkStates{NormalLink, VisitedLink, ActiveLink, HoverLink};

std::vector<std::pair<TemplateRole, TemplateRole>> PairsToTell(int layout)
{
  std::vector<std::pair<TemplateRole, TemplateRole>> pairs;
  for (const TemplateRole text : TextRolesInOrder)
    pairs.emplace_back(text, TextBackgroundRole(text, layout));
  for (std::size_t first = 0; first < LinkStates.size(); ++first) {
    for (std::size_t second = first + 1; second < LinkStates.size(); ++second)
      pairs.emplace_back(LinkStates[first], LinkStates[second]);
  }
  return pairs;
}

} // namespace

double OkLabDistance(ColorRef first, ColorRef second)
{
  const CssCoordinates a = RgbToOkLab(ColorRefToRgb(first));
  const CssCoordinates b = RgbToOkLab(ColorRefToRgb(second));
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TemplateColors SimulateTemplateColors(const TemplateColors& colors, VisionDeficiency vision)
{
  TemplateColors seen{};
  for (std::size_t role = 0; role < TemplateRoleCount; ++role)
    seen[role] = SimulateVision(colors[role], vision);
  return seen;
}

std::vector<VisionWarning> TemplateVisionWarnings(const TemplateColors& colors, int layout)
{
  const auto pairs = PairsToTell(layout);
  std::vector<VisionWarning> warnings;
  for (const VisionDeficiency vision : AllVisions) {
    if (vision == VisionDeficiency::Normal)
      continue;
    const TemplateColors seen = SimulateTemplateColors(colors, vision);
    for (const auto& [first, second] : pairs) {
      // A pair the designer made alike on purpose (all links one color) is no deficiency's doing.
      if (OkLabDistance(colors[first], colors[second]) < VisionDistinctDistance)
        continue;
      const double distance = OkLabDistance(seen[first], seen[second]);
      if (distance < VisionDistinctDistance)
        warnings.push_back({vision, first, second, distance});
    }
  }
  return warnings;
}
