#include "app/tray_icon.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QSystemTrayIcon>
#include <QUrl>

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent) : QObject(parent)
{
  Menu = new QMenu();
  Menu->setObjectName(QStringLiteral("PopupMenu"));

  QAction* open = Menu->addAction(tr("Open Pigmentra Pro"));
  open->setObjectName(QStringLiteral("mnTrayOpen"));
  QFont bold = open->font();
  bold.setBold(true);
  open->setFont(bold);
  Menu->setDefaultAction(open);

  QAction* picker = Menu->addAction(tr("Screen Color Picker"));
  picker->setObjectName(QStringLiteral("mnTrayScreenPicker"));
  Menu->addSeparator();
  QAction* homePage = Menu->addAction(HomePageCaption());
  homePage->setObjectName(QStringLiteral("mnTrayHomePage"));
  Menu->addSeparator();
  StayOnTop = Menu->addAction(tr("Stay on top"));
  StayOnTop->setObjectName(QStringLiteral("mnStayOnTop"));
  StayOnTop->setCheckable(true);
  QAction* close = Menu->addAction(tr("Close  Program"));
  close->setObjectName(QStringLiteral("mnTrayClose"));

  connect(open, &QAction::triggered, this, &TrayIcon::OpenRequested);
  connect(picker, &QAction::triggered, this, &TrayIcon::ScreenPickerRequested);
  connect(homePage, &QAction::triggered, this, &TrayIcon::HomePageRequested);
  connect(StayOnTop, &QAction::triggered, this, &TrayIcon::StayOnTopToggled);
  connect(close, &QAction::triggered, this, &TrayIcon::CloseProgramRequested);

  Tray = new QSystemTrayIcon(icon, this);
  Tray->setContextMenu(Menu);
  connect(Tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick) {
      emit OpenRequested();
    }
#if defined(Q_OS_LINUX)
    // The notification areas of Linux desktops (StatusNotifierItem) report a click as "activate" and
    // never a double click; without this the icon could not bring the window back there.
    if (reason == QSystemTrayIcon::Trigger) {
      emit OpenRequested();
    }
#endif
  });
}

TrayIcon::~TrayIcon()
{
  delete Tray;
  Tray = nullptr;
  delete Menu;
}

bool TrayIcon::Available()
{
  return QSystemTrayIcon::isSystemTrayAvailable();
}

QString TrayIcon::HomePageCaption()
{
  const QString address = QStringLiteral(PIGMENTRA_HOME_PAGE);
  const QString host = QUrl(address).host();
  return host.isEmpty() ? address : host;
}

void TrayIcon::Show()
{
  if (Available()) {
    Tray->show();
  }
}

void TrayIcon::SetStayOnTop(bool on)
{
  const QSignalBlocker blocker(StayOnTop);
  StayOnTop->setChecked(on);
}

void TrayIcon::SetToolTip(const QString& caption)
{
  Tray->setToolTip(caption);
}
