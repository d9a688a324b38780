#pragma once

#include "color/contrast.h"
#include "webtemplate/template_colors.h"

#include <array>

/// How one text of the web template reads over the area it sits on.
struct TemplateContrastRow
{
  /// One of the eight text roles.
  TemplateRole Text;
  /// The area role the text is read against (THeader..TFooter).
  TemplateRole Background;
  TextSize Size;
  ContrastRating Rating;
  friend bool operator==(const TemplateContrastRow&, const TemplateContrastRow&) = default;
};

inline constexpr std::size_t TemplateTextRoleCount = 8;

using TemplateContrastRows = std::array<TemplateContrastRow, TemplateTextRoleCount>;

/// The area that text (a text role) sits on in layout 1..6; any other layout number is read as layout
/// 1, the arrangement the window keeps for it. For an area role, the role itself.
TemplateRole TextBackgroundRole(TemplateRole text, int layout);

/// The size class the contrast levels use for a text role (see the definition for why).
TextSize TemplateTextSize(TemplateRole text);

/// The eight text roles in the order the window lists them (header text, the four link states, content
/// title, body text, footer text), each rated over its area in layout.
TemplateContrastRows RateTemplateContrast(const TemplateColors& colors, int layout);

/// The number of rows that do not reach AA.
int CountBelowAA(const TemplateContrastRows& rows);
