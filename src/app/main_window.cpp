// Construction of the main window and its life cycle: close box, activation, stay on top.
#include "app/main_window.h"

#include "app/app_context.h"
#include "app/startup_probe.h"
#include "color/ui/color_drag.h"
#include "copyformat/ui/copy_menu.h"
#include "history/ui/history_box.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>

namespace {
constexpr QSize DesignedClientSize{534, 423};
} // namespace

TGetcol::TGetcol(AppContext& context, QWidget* parent)
    : QMainWindow(parent), Context(context), Store(context.Store()), SharedState(context.Session()),
      ProjectContent(context.Project()), CopyFormatEntries(context.CopyMenus())
{
  setObjectName(QStringLiteral("Getcol"));
  setWindowTitle(QStringLiteral("Pigmentra v1.5 Pro"));
  // The layout is laid out in pixels for a small dialog font; a larger desktop font would clip texts.
  QFont compact = font();
  compact.setPixelSize(11);
  setFont(compact);
  StartDrag = [](QWidget* source, ColorRef color) { StartColorDrag(source, color); };

  HisColorBox = new HistoryBox(QStringLiteral("HisColorBox"), this);
  Actions = BuildMainWindowActions(*this, HisColorBox);
  StartupProbe::Mark("actions");
  BuildLayout();
  StartupProbe::Mark("layout");
  BuildColorContextMenu();
  BuildWheel();
  StartupProbe::Mark("wheel");
  BuildCopyFormats();
  StartupProbe::Mark("copy-formats");
  BuildFavorites();
  StartupProbe::Mark("favorites");
  ConnectCommands();

  setFixedSize(DesignedClientSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect placed(QPoint(), DesignedClientSize);
    placed.moveCenter(screen->availableGeometry().center());
    move(placed.topLeft());
  }

  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SessionEndQuery(); });
  BuildShell();
  StartupProbe::Mark("shell");
  RunCreationSteps();
  // Once every panel is in its place.
  OrderFocusChain();
  StartupProbe::Mark("settings");
  FinishShell();
}

TGetcol::~TGetcol()
{
  // The base class destroys the panels and the history box after this class is gone; what they
  // report on their way out must not reach its handlers.
  FavPanel->disconnect(this);
  SelectColorPanel->disconnect(this);
  HisColorBox->disconnect(this);
  // The session and the project outlive this window, and they may still change while its children go:
  // a name being edited in the favorites tree is committed when the focus leaves it.
  SharedState.disconnect(this);
  ProjectContent.disconnect(this);
}

// The close box never ends the program: the window goes to the tray, or is minimised where there is
// none. Only a close while the session ends is allowed, and then the settings are saved.
void TGetcol::closeEvent(QCloseEvent* event)
{
  const bool allowed = SessionEnding;
  HideToTray();
  if (!allowed) {
    event->ignore();
    return;
  }
  SaveSettings();
  event->accept();
  // The tray keeps the program alive after its last window closed; this close is meant to end it.
  EndProgram();
}

void TGetcol::changeEvent(QEvent* event)
{
  // Every activation puts the window back into the band the toolbar button asks for.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && Actions.bnStayonTop)
    ApplyStayOnTop(Actions.bnStayonTop->isChecked());
  QMainWindow::changeEvent(event);
}

bool TGetcol::SetActionIcon(const QString& objectName, const QIcon& icon)
{
  auto* action = findChild<QAction*>(objectName);
  if (!action)
    return false;
  action->setIcon(icon);
  return true;
}
