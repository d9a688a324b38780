#pragma once

#include "webtemplate/template_colors.h"
#include "webtemplate/template_layout.h"

#include <QObject>

class RegistryStore;

/// The web template as the program holds it, whether or not its window exists: the twelve role colors
/// and the page layout. The template window shows it and changes it only through these setters; favorite
/// templates are loaded into it and taken from it, and projects read and write its colors.
class TemplateModel : public QObject
{
  Q_OBJECT

public:
  explicit TemplateModel(QObject* parent = nullptr);

  const TemplateColors& Colors() const { return RoleColors; }
  ColorRef RoleColor(TemplateRole role) const { return RoleColors[role]; }
  /// The page layout: 1..6, or another number a favorite template carried (kept and exported as it is).
  int Layout() const { return PageLayout; }
  /// False until a layout is chosen or loaded: the window then still shows the arrangement it was
  /// designed with, which differs a little from layout 1's.
  bool LayoutChosen() const { return Chosen; }

  /// Each setter returns whether something changed, and announces only a real change.
  bool SetColors(const TemplateColors& colors);
  bool SetRoleColor(TemplateRole role, ColorRef color);
  /// Choosing the layout that is shown but was never chosen counts as a change: the mock-up moves.
  bool SetLayout(int layout);

  /// Reads the colors kept under the "Template" settings key (all defaults when any is missing); the
  /// layout is not kept between runs. Announces the colors when they differ from those held.
  void Load(RegistryStore& store);
  /// Writes the colors under the "Template" key; false when the store failed.
  bool Save(RegistryStore& store);
  /// True when the colors differ from what Load read or Save wrote last.
  bool Unsaved() const { return RoleColors != Stored; }

signals:
  void ColorsChanged();
  void LayoutChanged();

private:
  TemplateColors RoleColors = DefaultTemplateColors;
  TemplateColors Stored = DefaultTemplateColors;
  int PageLayout = FirstLayout;
  bool Chosen = false;
};
