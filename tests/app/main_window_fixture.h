#pragma once

#include "app/app_context.h"
#include "app/main_window.h"
#include "settings/data_locations.h"
#include "settings/registry_store.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

/// A main window over a settings store in a temporary folder, shown and active on the offscreen
/// platform. Tests write the store first (Prepare) when they need a particular start state.
class MainWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    Store = std::make_unique<RegistryStore>(Folder.filePath(QStringLiteral("settings.ini")));
  }

  void TearDown() override
  {
    Window.reset();
    Context.reset();
    Store.reset();
  }

  /// Creates the window (its creation reads the store) and makes it the active window.
  TGetcol& Open()
  {
    // The context outlives its window, as in the program.
    Window.reset();
    Context = std::make_unique<AppContext>(*Store, DataLocations::InFolder(Folder.path()));
    Window = std::make_unique<TGetcol>(*Context);
    Window->show();
    Window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    return *Window;
  }

  /// Closes the window and the store (flushing it) and opens both again, as a restart would.
  TGetcol& Restart()
  {
    Window.reset();
    Context.reset();
    Store.reset();
    Store = std::make_unique<RegistryStore>(Folder.filePath(QStringLiteral("settings.ini")));
    return Open();
  }

  template <class Control> Control* Find(const char* name) const
  {
    auto* control = Window->findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }

  /// Replaces a field's whole text by typing: the first key replaces the selection.
  void TypeInto(const char* name, const QString& text)
  {
    QLineEdit* field = Field(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }

  ColorRef Main() const { return Context->Session().MainColorRef(); }

  /// The entry of a menu with that caption (separators and hidden entries included).
  static QAction* Entry(const QMenu* menu, const QString& caption)
  {
    for (QAction* action : menu->actions())
      if (action->text() == caption)
        return action;
    ADD_FAILURE() << "no entry " << caption.toStdString() << " in " << menu->objectName().toStdString();
    return nullptr;
  }
  static QStringList EntryTexts(const QMenu* menu)
  {
    QStringList texts;
    for (const QAction* action : menu->actions())
      texts << action->text();
    return texts;
  }
  /// Triggers the entry, as a click on it in the open menu would.
  static void TriggerEntry(const QMenu* menu, const QString& caption)
  {
    if (QAction* action = Entry(menu, caption))
      action->trigger();
  }
  static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
  /// "#RRGGBB", what the "HTML Code" format gives.
  static QString HtmlCode(ColorRef color)
  {
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(color), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(color), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(color), 2, 16, QLatin1Char('0'))
        .toUpper();
  }

  QTemporaryDir Folder;
  std::unique_ptr<RegistryStore> Store;
  std::unique_ptr<AppContext> Context;
  std::unique_ptr<TGetcol> Window;
};
