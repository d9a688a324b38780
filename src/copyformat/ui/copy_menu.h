#pragma once

#include "color/color_types.h"
#include "copyformat/copy_format_list.h"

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
class CopyFormatMenus : public QObject
{
  Q_OBJECT

public:
  explicit CopyFormatMenus(SessionModel& session, QObject* parent = nullptr);
  ~CopyFormatMenus() override;

  const CopyFormatList& Formats() const;
  /// Replaces the session's formats; every menu shows the new entries.
  void SetFormats(const CopyFormatList& formats);

  /// Adds the format entries to menu (after anything it already holds) and keeps them current. A menu
  /// that is destroyed drops out by itself.
  void AddMenu(QMenu* menu);
  /// The same, for a drop-down that copies another color: each time menu opens, colorOnOpen is asked
  /// and, when it gives a color, that color is armed with source (e.g. the selected favorite, code 20).
  void AddMenu(QMenu* menu, int source, std::function<std::optional<ColorRef>()> colorOnOpen);
  /// Takes the format entries out of menu.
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
  /// Arms color for the next copy-format command (source: a PendingCopySourceCode, non-zero).
  void Arm(ColorRef color, int source);

private:
  SessionModel& Session;
  std::optional<QChar> DecimalSeparator;
  QList<QPointer<QMenu>> Menus;
  QList<QAction*> Entries;
};
