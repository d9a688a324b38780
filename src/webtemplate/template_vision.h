#pragma once

#include "color/color_vision.h"
#include "webtemplate/template_colors.h"

#include <vector>

/// Two colors closer than this in OKLab (deltaEOK) are hard to tell apart at a glance on a page. The just
/// noticeable difference of OKLab is about 0.02 (the one CSS Color 4 gamut mapping uses): colors at
/// that distance differ only side by side and on a close look. A text read over its area, or a link told
/// from its visited or hovered state, must differ without a close look, so the limit asks for two and a
/// half such steps. For scale: red and green links, 0.33 apart to normal vision, come within 0.03 to 0.04
/// for deuteranopes; the classic blue and purple links (#0000EE, #551A8B) within 0.04 without color.
inline constexpr double VisionDistinctDistance = 0.05;

/// A pair of the template's colors that a visitor with Vision can hardly tell apart although normal
/// vision tells them apart well.
struct VisionWarning
{
  VisionDeficiency Vision;
  /// A text role; with Second an area role, the text read over that area; with a text role, two link
  /// states (the four links, in the order normal, visited, active, hover).
  TemplateRole First;
  TemplateRole Second;
  /// Their OKLab distance as that visitor sees them.
  double Distance;
  friend bool operator==(const VisionWarning&, const VisionWarning&) = default;
};

/// The OKLab distance (deltaEOK) of two colors.
double OkLabDistance(ColorRef first, ColorRef second);

/// The twelve colors as a visitor with vision sees them: for drawing only.
TemplateColors SimulateTemplateColors(const TemplateColors& colors, VisionDeficiency vision);

/// Every pair a visitor must tell apart (each text over its area in layout, and each two of the four link
/// states) that is at least VisionDistinctDistance apart to normal vision and closer than that to one of
/// the four deficiencies; by deficiency (protanopia, deuteranopia, tritanopia, achromatopsia), then by
/// pair (the texts in the order the window lists them, then the link pairs).
std::vector<VisionWarning> TemplateVisionWarnings(const TemplateColors& colors, int layout);
