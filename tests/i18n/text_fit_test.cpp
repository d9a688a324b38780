// The program's windows at their default sizes in a longer language: the pseudo-locale (every text about
// 40 % longer, accented) and German. Every text shows whole or is elided with a tool tip, and no two
// controls overlap. English is checked the same way, so a fault the translations did not bring shows too.
#include "app/app_context.h"
#include "app/main_window.h"
#include "app/secondary_windows.h"
#include "app/translations.h"
#include "copyformat/ui/options_dialog.h"
#include "pickers/ui/color_picker_dialog.h"
#include "settings/data_locations.h"
#include "settings/registry_store.h"
#include "text_fit.h"
#include "webtemplate/template_vision.h"
#include "webtemplate/ui/contrast_panel.h"
#include "webtemplate/ui/template_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Language
{
  const char* Name;
  const char* File;       ///< the compiled translation, empty for English
  const char* QtLanguage; ///< Qt's own translation loaded beside it, empty for none
};

class TextFit : public ::testing::TestWithParam<Language>
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    const Language& language = GetParam();
    if (*language.File != '\0') {
      ASSERT_TRUE(
          InstallTranslationFile(QString::fromUtf8(language.File), QString::fromLatin1(language.QtLanguage)))
          << language.File;
    }
    Store = std::make_unique<RegistryStore>(Folder.filePath(QStringLiteral("settings.ini")));
    Context = std::make_unique<AppContext>(*Store, DataLocations::InFolder(Folder.path()));
  }

  void TearDown() override
  {
    Window.reset();
    Context.reset();
    Store.reset();
    // The translators belong to the application: the next language starts from English.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }

  TGetcol& OpenMainWindow()
  {
    Window = std::make_unique<TGetcol>(*Context);
    Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    return *Window;
  }

  static QString Joined(const QStringList& problems) { return problems.join(u'\n'); }

  QTemporaryDir Folder;
  std::unique_ptr<RegistryStore> Store;
  std::unique_ptr<AppContext> Context;
  std::unique_ptr<TGetcol> Window;
};

/// Shows each page of every tab widget of `window` in turn and checks it.
QStringList ProblemsOnEveryPage(QWidget* window)
{
  QStringList problems = TextFitProblems(window);
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
    if (!tabs->isVisible())
      continue;
    const int shown = tabs->currentIndex();
    for (int index = 0; index < tabs->count(); ++index) {
      if (index == shown)
        continue;
      tabs->setCurrentIndex(index);
      problems += TextFitProblems(window);
    }
    tabs->setCurrentIndex(shown);
  }
  problems.removeDuplicates();
  return problems;
}

TEST_P(TextFit, MainWindowDocksAndMenus)
{
  TGetcol& window = OpenMainWindow();
  for (QDockWidget* dock : window.findChildren<QDockWidget*>())
    dock->show();
  QApplication::processEvents();
  QStringList problems = ProblemsOnEveryPage(&window);
  for (QDockWidget* dock : window.findChildren<QDockWidget*>()) {
    if (dock->isFloating())
      problems += ProblemsOnEveryPage(dock);
  }
  problems += AcceleratorClashes(window.menuBar());
  for (QAction* action : window.menuBar()->actions()) {
    if (QMenu* menu = action->menu()) {
      problems += MenuFitProblems(menu);
      problems += AcceleratorClashes(menu);
      for (QAction* entry : menu->actions()) {
        if (entry->menu() != nullptr && entry->isVisible())
          problems += MenuFitProblems(entry->menu());
      }
    }
  }
  EXPECT_TRUE(problems.isEmpty()) << Joined(problems).toStdString();
}

TEST_P(TextFit, OptionsDialog)
{
  TGetcol& window = OpenMainWindow();
  std::unique_ptr<TFOptions> options(Context->Windows().MakeOptions(&window));
  options->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(options.get()));
  const QStringList problems = ProblemsOnEveryPage(options.get());
  EXPECT_TRUE(problems.isEmpty()) << Joined(problems).toStdString();
}

TEST_P(TextFit, TemplateWindow)
{
  TGetcol& window = OpenMainWindow();
  std::unique_ptr<TFTemplate> templateWindow(Context->Windows().MakeTemplateWindow(nullptr));
  templateWindow->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(templateWindow.get()));
  QStringList problems = ProblemsOnEveryPage(templateWindow.get());
  (void)window;
  EXPECT_TRUE(problems.isEmpty()) << Joined(problems).toStdString();
}

TEST_P(TextFit, PickerDialog)
{
  TGetcol& window = OpenMainWindow();
  std::unique_ptr<TFHex> picker(Context->Windows().MakePickerDialog(&window));
  picker->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
  QStringList problems = ProblemsOnEveryPage(picker.get());
  // The HSL mode names the fields otherwise.
  if (auto* mode = picker->findChild<QComboBox*>()) {
    mode->setCurrentIndex(1);
    problems += ProblemsOnEveryPage(picker.get());
  }
  problems.removeDuplicates();
  EXPECT_TRUE(problems.isEmpty()) << Joined(problems).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values(Language{"English", "", ""},
                                           Language{"Pseudo", PIGMENTRA_PSEUDO_QM, ""},
                                           Language{"German", PIGMENTRA_GERMAN_QM, "de"}),
                         [](const ::testing::TestParamInfo<Language>& language) {
                           return std::string(language.param.Name);
                         });

// The check itself: it finds a cut text, a cut button and overlapping controls, and lets an elided text
// with its tool tip pass.
TEST(TextFitCheck, FindsCutAndOverlappingTexts)
{
  QWidget window;
  window.resize(300, 100);
  auto* cut = new QLabel(QStringLiteral("A label much wider than its room"), &window);
  cut->setGeometry(0, 0, 40, 20);
  auto* button = new QPushButton(QStringLiteral("A long button caption"), &window);
  button->setGeometry(0, 30, 40, 22);
  auto* under = new QLabel(QStringLiteral("Hi"), &window);
  under->setGeometry(150, 0, 60, 20);
  auto* over = new QLabel(QStringLiteral("Ho"), &window);
  over->setGeometry(180, 5, 60, 20);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QStringList problems = TextFitProblems(&window);
  const QString all = problems.join(u'\n');
  EXPECT_TRUE(all.contains(QStringLiteral("A label much wider than its room"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("A long button caption"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("overlaps"))) << all.toStdString();
  EXPECT_EQ(problems.size(), 3) << all.toStdString();
}

TEST(TextFitCheck, FindsAKeyTwoEntriesShare)
{
  QMenu menu;
  menu.addAction(QStringLiteral("&Standard"));
  menu.addAction(QStringLiteral("&Sechseck"));
  menu.addAction(QStringLiteral("&Kreis"));
  const QStringList problems = AcceleratorClashes(&menu);
  ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
  EXPECT_TRUE(problems.front().contains(QStringLiteral("&Sechseck"))) << problems.front().toStdString();
}

TEST(TextFitCheck, AcceptsWholeAndElidedTexts)
{
  QWidget window;
  window.resize(300, 100);
  auto* whole = new QLabel(QStringLiteral("Fits"), &window);
  whole->setGeometry(0, 0, 200, 20);
  const QString longText = QStringLiteral("A label much wider than its room");
  auto* elided = new QLabel(&window);
  elided->setGeometry(0, 30, 60, 20);
  elided->setText(elided->fontMetrics().elidedText(longText, Qt::ElideRight, 60));
  elided->setToolTip(longText);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QStringList problems = TextFitProblems(&window);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// The color-blindness warnings name the texts and areas in the user's language, not in English.
TEST(TranslatedSentences, VisionWarningsNameTextsAndAreasInTheLanguage)
{
  ASSERT_TRUE(InstallTranslationFile(QStringLiteral(PIGMENTRA_GERMAN_QM)));
  const QStringList lines =
      ContrastPanel::VisionWarningLines({{VisionDeficiency::Deuteranopia, NormalLink, VisitedLink, 0.01},
                                         {VisionDeficiency::Deuteranopia, TxtHeader, THeader, 0.01}});
  for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("Normaler Link und Besuchter Link sehen bei Deuteranopie gleich aus."));
  EXPECT_EQ(lines[1],
            QStringLiteral("Kopfzeilentext verschmilzt bei Deuteranopie mit dem Hintergrund „Kopfbereich“."));
}

TEST(TranslatedSentences, EnglishVisionWarningsWriteTheSecondNameSmall)
{
  const QStringList lines =
      ContrastPanel::VisionWarningLines({{VisionDeficiency::Deuteranopia, NormalLink, VisitedLink, 0.01},
                                         {VisionDeficiency::Deuteranopia, TxtHeader, THeader, 0.01}});
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("Normal link and visited link look alike with deuteranopia."));
  EXPECT_EQ(lines[1], QStringLiteral("Header text fades into the header background with deuteranopia."));
}

} // namespace
