#pragma once

#include "color/color_mime.h"
#include "color/color_text.h"
#include "copyformat/ui/copy_menu.h"
#include "project/project_model.h"
#include "session/session_model.h"
#include "settings/data_folder.h"
#include "settings/data_locations.h"
#include "settings/registry_store.h"
#include "support/color_drop.h"
#include "webtemplate/ui/template_role_control.h"
#include "webtemplate/ui/template_window.h"

#include <QApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

/// A template window over a temporary settings file and data folder, with its own session.
class TemplateWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    RegistryStore::SetTestFile(SettingsPath());
    Store = std::make_unique<RegistryStore>(SettingsPath());
  }

  void TearDown() override
  {
    Store.reset();
    RegistryStore::SetTestFile(QString());
  }

  QString SettingsPath() const { return Folder.filePath(QStringLiteral("Tintwork.ini")); }

  /// Each window comes with a run of its own: a new project whose web template is read from the store.
  std::unique_ptr<TFTemplate> MakeWindow(bool show = true)
  {
    Runs.push_back(std::make_unique<ProjectModel>());
    Runs.back()->Template().Load(*Store);
    auto window =
        std::make_unique<TFTemplate>(Session, Menus, *Runs.back(), *Store,
                                     DataLocations::InFolder(Folder.filePath(QStringLiteral("data"))));
    if (show) {
      window->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    return window;
  }

  static QWidget* Page(const TFTemplate& window)
  {
    return window.findChild<QWidget*>(QStringLiteral("WebPage"));
  }

  static TemplateRoleControl* Control(const TFTemplate& window, const char* name)
  {
    return window.findChild<TemplateRoleControl*>(QString::fromLatin1(name));
  }

  /// The tool button that runs the action named actionName (split buttons included).
  static QToolButton* ButtonFor(const TFTemplate& window, const char* actionName)
  {
    const auto* toolBar = window.findChild<QToolBar*>(QStringLiteral("TemplateToolBar"));
    if (toolBar == nullptr)
      return nullptr;
    for (QToolButton* button : toolBar->findChildren<QToolButton*>()) {
      if (button->defaultAction() != nullptr &&
          button->defaultAction()->objectName() == QLatin1String(actionName) && button->isVisible())
        return button;
    }
    return nullptr;
  }

  /// Drags mimeData onto the page at pagePoint: the drag enters whatever control lies on top there and
  /// drops on it. False when the control refused the drag.
  static bool Drop(const TFTemplate& window, QPoint pagePoint, const QMimeData& mimeData)
  {
    QWidget* target = Page(window)->childAt(pagePoint);
    if (target == nullptr)
      return false;
    return TestDrops::DragAndDrop(target, target->mapFrom(Page(window), pagePoint), mimeData);
  }

  static bool DropColor(const TFTemplate& window, QPoint pagePoint, ColorRef color)
  {
    const std::unique_ptr<QMimeData> mimeData(CreateColorMimeData(color));
    return Drop(window, pagePoint, *mimeData);
  }

  /// The project of the window made last.
  ProjectModel& Project() { return *Runs.back(); }

  QTemporaryDir Folder;
  SessionModel Session;
  CopyFormatMenus Menus{Session};
  std::unique_ptr<RegistryStore> Store;
  std::vector<std::unique_ptr<ProjectModel>> Runs;
};
