#pragma once

#include "color/color_types.h"
#include "copyformat/copy_format_list.h"
#include "copyformat/copy_format_state.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class SessionModel;

/// The Copy to Clipboard entries of every menu that offers the copy formats, and the copy commands.
/// All registered menus share one set of entries, so a rebuild shows everywhere at once. The formats and
/// the armed color are the session's, which must outlive this object; the entries follow the session's
/// format list by themselves.
///
/// It also owns when a color other than the main color is armed for a copy: a menu that copies another
/// color (a favorite, a wheel segment, a swatch, a template role) arms it while it is open and takes the
/// arming back when it closes without a copy, so that the next copy from anywhere else copies the main
/// color again. Every such menu is registered through AddArmingMenu.
class CopyFormatMenus : public QObject
{
  Q_OBJECT

public:
  /// Gives the color a menu copies, asked each time the menu opens; nothing: the menu arms nothing.
  using ColorOnOpen = std::function<std::optional<ColorRef>()>;

  explicit CopyFormatMenus(SessionModel& session, QObject* parent = nullptr);
  ~CopyFormatMenus() override;

  const CopyFormatList& Formats() const;
  /// Replaces the session's formats; every menu shows the new entries.
  void SetFormats(const CopyFormatList& formats);

  /// Adds the format entries to menu (after anything it already holds) and keeps them current. A menu
  /// that is destroyed drops out by itself.
  void AddMenu(QMenu* menu);
  /// Adds the format entries to copyMenu, for a menu that copies another color than the main color:
  /// `menu` (copyMenu itself, or the context menu that holds copyMenu as its submenu) arms the color that
  /// colorOnOpen gives, with source, each time it opens; when it closes without a copy, that arming is
  /// taken back.
  void AddArmingMenu(QMenu* menu, QMenu* copyMenu, CopySource source, ColorOnOpen colorOnOpen);
  /// The same for a drop-down that holds the entries itself.
  void AddArmingMenu(QMenu* menu, CopySource source, ColorOnOpen colorOnOpen)
  {
    AddArmingMenu(menu, menu, source, std::move(colorOnOpen));
  }
  /// Takes the format entries out of menu (and, for an arming menu that holds them itself, its arming).
  void RemoveMenu(QMenu* menu);

  /// The decimal separator used by scale-1 tokens; by default the one of the user's regional settings.
  void SetDecimalSeparator(std::optional<QChar> separator) { DecimalSeparator = separator; }
  QChar CopyDecimalSeparator() const;

public slots:
  /// Replaces the entries of every registered menu by one entry per format name, in order.
  void RebuildCopyMenu();
  /// Renders format index for the armed color (or the main color), disarms and places the text on the
  /// clipboard; an index past the end or an empty result leaves the clipboard as it is.
  void CopyFormattedColor(int index);
  /// Places the main color as six upper-case hexadecimal digits on the clipboard; the armed color, if
  /// any, stays armed.
  void CopyHexColor();
  /// Arms color for the next copy-format command without a menu (a middle click on the wheel): it stays
  /// armed until the next copy or arming.
  void Arm(ColorRef color, CopySource source);

private:
  SessionModel& Session;
  std::optional<QChar> DecimalSeparator;
  QList<QPointer<QMenu>> Menus;
  QList<QAction*> Entries;
};
