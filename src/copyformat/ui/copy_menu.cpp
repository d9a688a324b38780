#include "copyformat/ui/copy_menu.h"

#include "color/color_text.h"
#include "copyformat/copy_format_renderer.h"
#include "session/session_model.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <utility>

CopyFormatMenus::CopyFormatMenus(SessionModel& session, QObject* parent) : QObject(parent), Session(session)
{
  connect(&Session, &SessionModel::FormatsChanged, this, &CopyFormatMenus::RebuildCopyMenu);
  RebuildCopyMenu();
}

const CopyFormatList& CopyFormatMenus::Formats() const
{
  return Session.Formats();
}

void CopyFormatMenus::SetFormats(const CopyFormatList& formats)
{
  Session.SetFormats(formats);
}

CopyFormatMenus::~CopyFormatMenus()
{
  qDeleteAll(Entries);
}

void CopyFormatMenus::AddMenu(QMenu* menu)
{
  // Menus destroyed meanwhile are only forgotten here: comparing a pointer to a half-destroyed menu, as a
  // destroyed() handler would, is not allowed.
  Menus.removeIf([](const QPointer<QMenu>& known) { return known.isNull(); });
  if (menu == nullptr || Menus.contains(menu)) {
    return;
  }
  Menus.append(menu);
  menu->addActions(Entries);
}

void CopyFormatMenus::AddArmingMenu(QMenu* menu, QMenu* copyMenu, CopySource source, ColorOnOpen colorOnOpen)
{
  AddMenu(copyMenu);
  if (menu == nullptr || !colorOnOpen) {
    return;
  }
  // The arming made by the menu's current opening; 0 while it armed nothing.
  auto arming = std::make_shared<std::uint64_t>(0);
  connect(menu, &QMenu::aboutToShow, this, [this, arming, source, colorOnOpen = std::move(colorOnOpen)] {
    const std::optional<ColorRef> color = colorOnOpen();
    *arming = color ? Session.ArmCopy(*color, source) : 0;
  });
  // A menu closes before the entry chosen in it runs, so the arming is taken back only on the event loop's
  // next turn: by then a copy has used it (and a later arming is never taken back).
  connect(menu, &QMenu::aboutToHide, this, [this, arming] {
    const std::uint64_t made = std::exchange(*arming, 0);
    if (made != 0) {
      QTimer::singleShot(0, this, [this, made] { Session.TakeBackCopy(made); });
    }
  });
}

void CopyFormatMenus::RemoveMenu(QMenu* menu)
{
  Menus.removeIf([](const QPointer<QMenu>& known) { return known.isNull(); });
  if (menu == nullptr || !Menus.contains(menu)) {
    return;
  }
  Menus.removeAll(menu);
  for (QAction* entry : std::as_const(Entries)) {
    menu->removeAction(entry);
  }
  disconnect(menu, nullptr, this, nullptr);
}

void CopyFormatMenus::RebuildCopyMenu()
{
  // The old entries are deleted, which also takes them out of every menu that shows them.
  const QList<QAction*> oldEntries = std::exchange(Entries, {});
  qDeleteAll(oldEntries);
  const QStringList& names = Session.Formats().FormatNames;
  Entries.reserve(names.size());
  for (int index = 0; index < names.size(); ++index) {
    // Names are shown as typed: a "&" is a character of the name, not a keyboard accelerator.
    QString caption = names.at(index);
    caption.replace(u'&', QStringLiteral("&&"));
    auto* entry = new QAction(caption);
    connect(entry, &QAction::triggered, this, [this, index] { CopyFormattedColor(index); });
    Entries.append(entry);
  }
  Menus.removeIf([](const QPointer<QMenu>& known) { return known.isNull(); });
  for (const QPointer<QMenu>& menu : std::as_const(Menus)) {
    menu->addActions(Entries);
  }
}

void CopyFormatMenus::CopyFormattedColor(int index)
{
  const std::optional<QString> text = Session.TakeCopyText(index, CopyDecimalSeparator());
  if (text) {
    QGuiApplication::clipboard()->setText(*text);
  }
}

void CopyFormatMenus::CopyHexColor()
{
  QGuiApplication::clipboard()->setText(HexColorText(Session.MainColorRef()));
}

void CopyFormatMenus::Arm(ColorRef color, CopySource source)
{
  Session.ArmCopy(color, source);
}

QChar CopyFormatMenus::CopyDecimalSeparator() const
{
  return DecimalSeparator ? *DecimalSeparator : SystemDecimalSeparator();
}
