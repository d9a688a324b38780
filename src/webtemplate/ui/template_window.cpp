#include "webtemplate/ui/template_window.h"

#include "copyformat/copy_format_state.h"
#include "copyformat/ui/copy_menu.h"
#include "project/project_model.h"
#include "session/session_model.h"
#include "settings/registry_store.h"
#include "support/ui/elided_text.h"
#include "support/ui/icons.h"
#include "support/ui/plain_message_box.h"
#include "webtemplate/page_export.h"
#include "webtemplate/template_color_store.h"
#include "webtemplate/template_roles.h"
#include "webtemplate/template_vision.h"
#include "webtemplate/ui/contrast_panel.h"
#include "webtemplate/ui/template_role_control.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int WindowWidth = 307;
constexpr int WindowHeight = 227;

struct TextRoleLook
{
  TemplateRole Role;
  const char* Caption;
  const char* Description;
  int PixelSize;
  bool Bold;
  bool Underline;
};

constexpr TextRoleLook TextLooks[] = {
    {TxtHeader, "Header Data", QT_TRANSLATE_NOOP("TFTemplate", "Header text"), 16, true, false},
    {NormalLink, "Normal Link", QT_TRANSLATE_NOOP("TFTemplate", "Normal link"), 11, false, true},
    {VisitedLink, "Visited Link", QT_TRANSLATE_NOOP("TFTemplate", "Visited link"), 11, false, true},
    {ActiveLink, "Active Link", QT_TRANSLATE_NOOP("TFTemplate", "Active link"), 11, false, true},
    {HoverLink, "Hover Link", QT_TRANSLATE_NOOP("TFTemplate", "Hover link"), 11, false, true},
    {ContentHeader, "Content Data", QT_TRANSLATE_NOOP("TFTemplate", "Content title"), 13, true, false},
    {Content, "This is a book.", QT_TRANSLATE_NOOP("TFTemplate", "Content text"), 11, false, false},
    {TxtFooter, "Footer Data", QT_TRANSLATE_NOOP("TFTemplate", "Footer text"), 11, false, false},
};

const char* AreaDescription(TemplateRole role)
{
  switch (role) {
  case THeader:
    return QT_TRANSLATE_NOOP("TFTemplate", "Header background");
  case TMenu:
    return QT_TRANSLATE_NOOP("TFTemplate", "Menu background");
  case TContent:
    return QT_TRANSLATE_NOOP("TFTemplate", "Content background");
  default:
    return QT_TRANSLATE_NOOP("TFTemplate", "Footer background");
  }
}

struct VisionEntry
{
  VisionDeficiency Vision;
  const char* Name;
  const char* Caption;
};

constexpr VisionEntry VisionEntries[] = {
    {VisionDeficiency::Normal, "VisionNormal", QT_TRANSLATE_NOOP("TFTemplate", "&Normal Vision")},
    {VisionDeficiency::Protanopia, "VisionProtanopia",
     QT_TRANSLATE_NOOP("TFTemplate", "&Protanopia (no red cones)")},
    {VisionDeficiency::Deuteranopia, "VisionDeuteranopia",
     QT_TRANSLATE_NOOP("TFTemplate", "&Deuteranopia (no green cones)")},
    {VisionDeficiency::Tritanopia, "VisionTritanopia",
     QT_TRANSLATE_NOOP("TFTemplate", "&Tritanopia (no blue cones)")},
    {VisionDeficiency::Achromatopsia, "VisionAchromatopsia",
     QT_TRANSLATE_NOOP("TFTemplate", "&Achromatopsia (no color)")},
};

/// An eye: the picture of the Vision menu's button.
QIcon VisionIcon()
{
  return DrawnIcon([](QPainter& painter, qreal unit) {
    QPainterPath outline;
    outline.moveTo(1 * unit, 8 * unit);
    outline.quadTo(8 * unit, 0.5 * unit, 15 * unit, 8 * unit);
    outline.quadTo(8 * unit, 15.5 * unit, 1 * unit, 8 * unit);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2 * unit));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2E, 0x6F, 0xC0));
    painter.drawEllipse(QPointF(8 * unit, 8 * unit), 3 * unit, 3 * unit);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(8 * unit, 8 * unit), 1.3 * unit, 1.3 * unit);
  });
}

QString DefaultSavePath(QWidget* parent, const QString& suggestedPath)
{
  const std::unique_ptr<QFileDialog> dialog(TFTemplate::CreateSaveDialog(parent, suggestedPath));
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return QString();
  return dialog->selectedFiles().constFirst();
}

} // namespace

TFTemplate::TFTemplate(SessionModel& session, CopyFormatMenus& copyMenus, ProjectModel& project,
                       RegistryStore& store, DataLocations locations, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Session(session), CopyMenus(copyMenus), Project(project), Store(store), Locations(std::move(locations)),
      AskSavePath(DefaultSavePath), OpenUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
  setObjectName(QStringLiteral("FTemplate"));
  setWindowTitle(tr("Template"));
  // A tool beside the main window: showing it must not take the focus from where the user works, and
  // closing it only hides it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(WindowWidth, WindowHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Tabs = new QTabWidget(this);
  Tabs->setObjectName(QStringLiteral("PageControl"));
  Tabs->setDocumentMode(true);
  WebPage = new QWidget(Tabs);
  WebPage->setObjectName(QStringLiteral("WebPage"));
  Tabs->addTab(WebPage, tr("Web Page"));
  // The toolbar shares the tab's row: a language too long for the room left shortens the tab's name, and
  // its tool tip gives the whole name.
  Tabs->setElideMode(Qt::ElideRight);
  Tabs->tabBar()->setUsesScrollButtons(false);
  Tabs->setTabToolTip(0, tr("Web Page"));
  layout->addWidget(Tabs, 1);

  Contrast = new ContrastPanel(this);
  Contrast->hide();
  layout->addWidget(Contrast);

  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setSizeGripEnabled(false);
  StatusText = new QLabel(tr("Drag && Drop color from main window to template"), StatusBar);
  StatusText->setObjectName(QStringLiteral("StatusText"));
  // With a buddy the label reads "&&" as one ampersand; the text has no single "&", so no shortcut.
  StatusText->setBuddy(WebPage);
  StatusBar->addWidget(StatusText, 1);
  ElideToWidth(StatusText);
  StatusBar->setEnabled(false);
  layout->addWidget(StatusBar);

  BuildMockup(WebPage);
  BuildCommands();
  BuildContextMenu();

  ShowColors();
  SetContrastShown(LoadContrastShown(Store));
  ShowLayout();
  // Until a layout is chosen the content texts stand where the window was designed with them.
  if (!Project.Template().LayoutChosen()) {
    Arrangement = CreationGeometry();
    PlaceControls();
  }
  connect(&Project.Template(), &TemplateModel::ColorsChanged, this, &TFTemplate::ShowColors);
  connect(&Project.Template(), &TemplateModel::LayoutChanged, this, &TFTemplate::ShowLayout);

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(WindowWidth / 2, WindowHeight / 2));
}

TFTemplate::~TFTemplate() = default;

void TFTemplate::BuildMockup(QWidget* page)
{
  QFont baseFont = font();
  baseFont.setStyleHint(QFont::SansSerif);
  for (const TemplateRole role : MockupStackingOrder()) {
    TemplateRoleControl* control = nullptr;
    if (IsAreaRole(role)) {
      control = new TemplateRoleControl(role, tr(AreaDescription(role)), page);
    } else {
      for (const TextRoleLook& look : TextLooks) {
        if (look.Role != role)
          continue;
        QFont font = baseFont;
        font.setPixelSize(look.PixelSize);
        font.setBold(look.Bold);
        font.setUnderline(look.Underline);
        control = new TemplateRoleControl(role, tr(look.Description), QString::fromLatin1(look.Caption), font,
                                          page);
      }
    }
    control->setObjectName(QString::fromLatin1(RoleInfo(role).ControlName));
    // Created bottom first: each control is raised over the ones before it.
    control->raise();
    connect(control, &TemplateRoleControl::ColorDropped, this, &TFTemplate::RoleColorDropped);
    connect(control, &TemplateRoleControl::Released, this, &TFTemplate::RoleReleased);
    Controls[role] = control;
  }
  // The keyboard visits the roles in the order the window lists them, not the stacking order.
  const auto& roles = TemplateRoleTable();
  for (std::size_t index = 1; index < roles.size(); ++index)
    setTabOrder(Controls[roles[index - 1].Role], Controls[roles[index].Role]);
}

void TFTemplate::BuildCommands()
{
  auto* toolBar = new QToolBar(Tabs);
  toolBar->setObjectName(QStringLiteral("TemplateToolBar"));
  toolBar->setIconSize(QSize(16, 16));
  toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

  const auto makeAction = [this](const char* name, const char* text, const char* icon) {
    auto* action = new QAction(ProgramIcon(QString::fromLatin1(icon)), tr(text), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tr(text));
    return action;
  };

  SaveAsWebpageAction = makeAction("SaveAsWebpage", QT_TR_NOOP("Save as Webpage"), "save-webpage");
  SaveAndPreviewAction = makeAction("SaveAndPreview", QT_TR_NOOP("Save and Preview"), "website");
  connect(SaveAsWebpageAction, &QAction::triggered, this, [this] { ExportWebPage(false); });
  connect(SaveAndPreviewAction, &QAction::triggered, this, [this] { ExportWebPage(true); });
  SaveMenu = new QMenu(this);
  SaveMenu->setObjectName(QStringLiteral("SaveMenu"));
  SaveMenu->addAction(SaveAsWebpageAction);
  SaveMenu->addAction(SaveAndPreviewAction);
  SaveAsWebpageButton = new QToolButton(toolBar);
  SaveAsWebpageButton->setObjectName(QStringLiteral("SaveAsWebpageButton"));
  SaveAsWebpageButton->setDefaultAction(SaveAsWebpageAction);
  SaveAsWebpageButton->setMenu(SaveMenu);
  SaveAsWebpageButton->setPopupMode(QToolButton::MenuButtonPopup);
  toolBar->addWidget(SaveAsWebpageButton);

  MakeWebsafeAction = makeAction("MakeWebsafe", QT_TR_NOOP("Make Websafe"), "websafe");
  connect(MakeWebsafeAction, &QAction::triggered, this, &TFTemplate::MakeWebsafe);
  toolBar->addAction(MakeWebsafeAction);

  ResetColorsAction = makeAction("ResetColors", QT_TR_NOOP("Reset Colors"), "reset-colors");
  connect(ResetColorsAction, &QAction::triggered, this, &TFTemplate::ResetColors);
  toolBar->addAction(ResetColorsAction);

  WebLayoutMenu = new QMenu(this);
  WebLayoutMenu->setObjectName(QStringLiteral("WebLayoutMenu"));
  LayoutGroup = new QActionGroup(this);
  // Optional rather than strict: a template from a file may name a layout that has no entry, and then
  // no entry is checked.
  LayoutGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (int layout = FirstLayout; layout <= LastLayout; ++layout) {
    auto* action = new QAction(tr("Layout %1").arg(layout), LayoutGroup);
    action->setObjectName(QStringLiteral("Layout%1").arg(layout));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, layout] { Project.ChooseTemplateLayout(layout); });
    WebLayoutMenu->addAction(action);
    LayoutActions[static_cast<std::size_t>(layout - FirstLayout)] = action;
  }
  // The button part has no command of its own: the layouts are chosen in its drop-down.
  auto* webLayoutAction = makeAction("WebLayout", QT_TR_NOOP("Web Layout"), "web-layout");
  WebLayoutButton = new QToolButton(toolBar);
  WebLayoutButton->setObjectName(QStringLiteral("WebLayoutButton"));
  WebLayoutButton->setDefaultAction(webLayoutAction);
  WebLayoutButton->setMenu(WebLayoutMenu);
  WebLayoutButton->setPopupMode(QToolButton::MenuButtonPopup);
  toolBar->addWidget(WebLayoutButton);

  AddToFavoriteAction = makeAction("AddToFavorite", QT_TR_NOOP("Add to Favorite"), "add-favorite");
  connect(AddToFavoriteAction, &QAction::triggered, this, [this] { Project.AddTemplateFavorite(); });
  toolBar->addAction(AddToFavoriteAction);

  // Its picture is drawn from the ratings, so it tells at a glance whether any text falls below AA.
  ShowContrastAction = new QAction(tr("Contrast"), this);
  ShowContrastAction->setObjectName(QStringLiteral("ShowContrast"));
  ShowContrastAction->setCheckable(true);
  connect(ShowContrastAction, &QAction::toggled, this, &TFTemplate::SetContrastShown);
  toolBar->addAction(ShowContrastAction);

  // The page as color-blind visitors see it: one radio entry per kind of vision.
  VisionMenu = new QMenu(this);
  VisionMenu->setObjectName(QStringLiteral("VisionMenu"));
  VisionMenu->setTitle(tr("Vision"));
  VisionGroup = new QActionGroup(this);
  VisionGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (std::size_t index = 0; index < std::size(VisionEntries); ++index) {
    const VisionEntry& entry = VisionEntries[index];
    auto* action = new QAction(tr(entry.Caption), VisionGroup);
    action->setObjectName(QString::fromLatin1(entry.Name));
    action->setCheckable(true);
    action->setChecked(entry.Vision == VisionDeficiency::Normal);
    const VisionDeficiency vision = entry.Vision;
    connect(action, &QAction::triggered, this, [this, vision] { SetVision(vision); });
    VisionMenu->addAction(action);
    VisionActions[index] = action;
  }
  VisionButton = new QToolButton(toolBar);
  VisionButton->setObjectName(QStringLiteral("VisionButton"));
  VisionButton->setIcon(VisionIcon());
  VisionButton->setText(tr("Vision"));
  VisionButton->setMenu(VisionMenu);
  VisionButton->setPopupMode(QToolButton::InstantPopup);
  VisionButton->setAccessibleName(tr("Vision"));
  VisionButton->setAccessibleDescription(
      tr("Draws the page as visitors with a color vision deficiency see it"));
  // Reached with Tab; Space or the Down key opens the menu, whose entries the arrow keys choose.
  VisionButton->setFocusPolicy(Qt::TabFocus);
  toolBar->addWidget(VisionButton);
  SetVision(VisionDeficiency::Normal);

  Tabs->setCornerWidget(toolBar, Qt::TopRightCorner);
}

void TFTemplate::BuildContextMenu()
{
  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  SetAsMainColorAction = PopupMenu->addAction(tr("Set as Main Color"));
  SetAsMainColorAction->setObjectName(QStringLiteral("SetAsMainColor"));
  QFont bold = SetAsMainColorAction->font();
  bold.setBold(true);
  SetAsMainColorAction->setFont(bold);
  PopupMenu->setDefaultAction(SetAsMainColorAction);
  connect(SetAsMainColorAction, &QAction::triggered, this,
          [this] { Session.SetMainColor(ContextRoleColor); });
  CopyToClipboardMenu = PopupMenu->addMenu(tr("Copy to Clipboard"));
  CopyToClipboardMenu->setObjectName(QStringLiteral("CopyToClipboardMenu"));
  // The copy entries copy the role's color, armed while the menu is open.
  CopyMenus.AddArmingMenu(PopupMenu, CopyToClipboardMenu, CopySource::TemplateWindow,
                          [this] { return std::optional<ColorRef>(ContextRoleColor); });
}

TemplateColors TFTemplate::Colors() const
{
  return Project.Template().Colors();
}

void TFTemplate::SetColors(const TemplateColors& colors)
{
  Project.Template().SetColors(colors);
}

ColorRef TFTemplate::RoleColor(TemplateRole role) const
{
  return Project.Template().RoleColor(role);
}

void TFTemplate::SetRoleColor(TemplateRole role, ColorRef color)
{
  Project.Template().SetRoleColor(role, color);
}

int TFTemplate::CurrentLayout() const
{
  return Project.Template().Layout();
}

void TFTemplate::ApplyLayout(int layout)
{
  Project.ChooseTemplateLayout(layout);
}

void TFTemplate::ShowColors()
{
  const TemplateColors& colors = Project.Template().Colors();
  // Transformed for drawing only: the controls keep the template's colors for clicks and copies.
  const TemplateColors shown = SimulateTemplateColors(colors, CurrentVision);
  for (std::size_t role = 0; role < TemplateRoleCount; ++role)
    Controls[role]->SetColor(colors[role], shown[role]);
  RefreshContrast();
}

void TFTemplate::SetVision(VisionDeficiency vision)
{
  CurrentVision = vision;
  QString caption;
  for (std::size_t index = 0; index < std::size(VisionEntries); ++index) {
    const bool chosen = VisionEntries[index].Vision == vision;
    VisionActions[index]->setChecked(chosen);
    if (chosen)
      caption = VisionActions[index]->text();
  }
  caption.remove(u'&');
  VisionButton->setToolTip(tr("Vision: %1").arg(caption));
  // Made before the mock-up's controls; they take the vision when they are first colored.
  if (Controls.back() != nullptr)
    ShowColors();
}

void TFTemplate::ShowLayout()
{
  const int layout = Project.Template().Layout();
  const bool known = ArrangeLayout(Arrangement, layout);
  for (int entry = FirstLayout; entry <= LastLayout; ++entry)
    LayoutActions[static_cast<std::size_t>(entry - FirstLayout)]->setChecked(known && entry == layout);
  if (known) {
    ArrangedLayout = layout;
    PlaceControls();
  }
  RefreshContrast();
}

bool TFTemplate::ContrastShown() const
{
  return ShowContrastAction->isChecked();
}

void TFTemplate::SetContrastShown(bool shown)
{
  ShowContrastAction->setChecked(shown);
  Contrast->setVisible(shown);
  FitContrastPanel();
}

void TFTemplate::FitContrastPanel()
{
  // The window grows by the panel below the page, so the mock-up keeps its place and size; the panel's
  // height follows its color vision lines, which wrap at the window's width.
  int panelHeight = 0;
  if (Contrast->isVisibleTo(this)) {
    // Measured with the fonts and style sheets the panel is drawn with, also before it was first shown.
    Contrast->ensurePolished();
    panelHeight =
        Contrast->hasHeightForWidth() ? Contrast->heightForWidth(WindowWidth) : Contrast->sizeHint().height();
  }
  setFixedSize(WindowWidth, WindowHeight + panelHeight);
}

const TemplateContrastRows& TFTemplate::ContrastRatings() const
{
  return Contrast->Rows();
}

void TFTemplate::RefreshContrast()
{
  // Called while the window is built, before every control exists.
  for (const TemplateRoleControl* control : Controls) {
    if (control == nullptr)
      return;
  }
  const TemplateColors colors = Colors();
  Contrast->ShowRatings(colors, ArrangedLayout);
  const TemplateContrastRows& rows = Contrast->Rows();
  for (const TemplateContrastRow& row : rows)
    Controls[row.Text]->SetToolTipNote(ContrastPanel::ToolTipLine(row));
  ShowContrastAction->setIcon(ContrastPanel::StateIcon(rows));
  ShowContrastAction->setToolTip(tr("Contrast: %1").arg(ContrastPanel::Summary(rows)));
  FitContrastPanel();
}

void TFTemplate::PlaceControls()
{
  for (std::size_t index = 0; index < TemplateRoleCount; ++index) {
    const auto role = static_cast<TemplateRole>(index);
    if (IsAreaRole(role))
      Controls[role]->setGeometry(Arrangement.AreaRect(role));
    else
      Controls[role]->move(Arrangement.TextPosition(role));
  }
}

void TFTemplate::RoleColorDropped(TemplateRole role, ColorRef color)
{
  Project.DropTemplateColor(role, color);
}

void TFTemplate::RoleReleased(TemplateRole role, Qt::MouseButton button, QPoint globalPosition)
{
  const ColorRef color = RoleColor(role);
  if (IsAreaRole(role)) {
    if (button == Qt::RightButton) {
      ContextRoleColor = color;
      ShowContextMenu(globalPosition);
    } else {
      Session.SetMainColor(color);
    }
    return;
  }
  ContextRoleColor = color;
  if (button == Qt::LeftButton)
    Session.SetMainColor(color);
  else if (button == Qt::RightButton)
    ShowContextMenu(globalPosition);
}

void TFTemplate::ShowContextMenu(QPoint globalPosition)
{
  PopupMenu->popup(globalPosition);
}

void TFTemplate::ResetColors()
{
  QMessageBox question(QMessageBox::Question, tr("Confirm"), tr("Do you want to reset template color?"),
                       QMessageBox::Yes | QMessageBox::No, this);
  question.setDefaultButton(QMessageBox::Yes);
  question.setEscapeButton(QMessageBox::No);
  if (question.exec() == QMessageBox::No)
    return;
  Project.ResetTemplateColors();
}

void TFTemplate::MakeWebsafe()
{
  Project.MakeTemplateWebsafe();
}

QFileDialog* TFTemplate::CreateSaveDialog(QWidget* parent, const QString& suggestedPath)
{
  auto* dialog = new QFileDialog(parent, tr("Save as Webpage"));
  dialog->setObjectName(QStringLiteral("SaveDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters({tr("HTML File (*.htm *.html)"), tr("Any File (*)")});
  dialog->setDefaultSuffix(QStringLiteral("htm"));
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog->setSizeGripEnabled(true);
  if (!suggestedPath.isEmpty())
    dialog->selectFile(suggestedPath);
  return dialog;
}

void TFTemplate::ExportWebPage(bool preview)
{
  const QString target = AskSavePath ? AskSavePath(this, LastExportPath) : QString();
  if (target.isEmpty())
    return;
  LastExportPath = target;
  const QString layoutPath = Locations.PathForReading(LayoutPageFileName(CurrentLayout()));
  QString error;
  if (!ExportLayoutPage(layoutPath, target, Colors(), &error)) {
    ShowExportFailure(error);
    return;
  }
  if (preview && (!OpenUrl || !OpenUrl(QUrl::fromLocalFile(target)))) {
    PlainMessageBox failure(QMessageBox::Warning, tr("Template"),
                            tr("The web page was saved, but it could not be opened for preview."),
                            QMessageBox::Ok, this);
    failure.SetPlainInformativeText(
        tr("Open %1 in a browser to see it.").arg(QDir::toNativeSeparators(target)));
    failure.exec();
  }
}

void TFTemplate::ShowExportFailure(const QString& reason)
{
  // The reason names files, which are shown as they are.
  PlainMessageBox failure(QMessageBox::Warning, tr("Template"), tr("The web page could not be written."),
                          QMessageBox::Ok, this);
  failure.SetPlainInformativeText(reason);
  failure.exec();
}

bool TFTemplate::SaveColors()
{
  const bool colorsKept = Project.Template().Save(Store);
  // Whether the ratings show is a preference of the window, kept beside its colors.
  return SaveContrastShown(Store, ContrastShown()) && colorsKept;
}

void TFTemplate::closeEvent(QCloseEvent* event)
{
  // Errors of the settings store are not the user's to handle here: the colors stay in the window.
  SaveColors();
  event->accept();
}
