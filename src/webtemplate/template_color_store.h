#pragma once

#include "webtemplate/template_colors.h"

class RegistryStore;

/// The settings key that keeps the web template's colors between runs.
inline constexpr const char* TemplateSettingsKey = "Template";

/// The twelve role colors kept under the "Template" key, each a 32-bit integer ColorRef under its
/// role's value name. All defaults (white areas, black texts) when the key is missing or any one value
/// is missing or not an integer, so a half-written key never gives a half-default template.
TemplateColors LoadTemplateColors(RegistryStore& store);

/// Writes the twelve colors under the "Template" key (created when needed) and flushes the store.
/// False when the store reports an error; the caller may ignore it, the colors are then not kept.
bool SaveTemplateColors(RegistryStore& store, const TemplateColors& colors);

/// Whether the template window showed its contrast ratings when it was last closed (the integer value
/// "ShowContrast" under the "Template" key, non-zero for shown); false when it was never stored.
bool LoadContrastShown(RegistryStore& store);
/// Keeps whether the contrast ratings are shown; false when the store reports an error.
bool SaveContrastShown(RegistryStore& store, bool shown);
