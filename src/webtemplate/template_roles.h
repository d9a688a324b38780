#pragma once

#include "color/color_types.h"
#include "webtemplate/template_colors.h"

#include <QString>
#include <array>

/// What belongs to one template color role besides its color: the control that shows it in the template
/// window, the value it is kept under in the "Template" settings key, and the placeholder that layout
/// pages write where its color goes.
struct TemplateRoleInfo
{
  TemplateRole Role;
  /// objectName of the shape (areas) or label (texts) that holds the role's color.
  const char* ControlName;
  /// Name of the 32-bit integer value under the "Template" key.
  const char* SettingName;
  /// The exact, case-sensitive text a layout page carries, e.g. "<#THeader>".
  const char* Placeholder;
};

/// The twelve roles in the order the window lists them and reads and writes its settings: the four
/// areas, then the header text, the four link states, the content title, body and footer texts.
const std::array<TemplateRoleInfo, TemplateRoleCount>& TemplateRoleTable();

/// The entry of TemplateRoleTable() for role.
const TemplateRoleInfo& RoleInfo(TemplateRole role);

/// "#" and red, green, blue as two upper-case hexadecimal digits each ("#3C7DD2"); the top byte of
/// color is ignored. The form colors take in an exported page.
QString HtmlColorText(ColorRef color);

/// Every role color moved to its websafe color (each channel to 0, 51, ..., 255).
TemplateColors WebsafeTemplateColors(const TemplateColors& colors);
