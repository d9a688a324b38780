/*
 * Tests OpenHelp and OpenHomePage through an injected opener that records each URL and reports a
 * chosen result, so nothing is really launched. The cases show the .chm file beside the program
 * winning over the page in help/, a page lying directly in the folder being used when it is the
 * only file, and false coming back when there is no regular file or the opener refuses. The last
 * test reads the help page shipped in the resources and checks that it covers each topic and that
 * every relative link it holds points to an existing file.
 */
#include "app/help.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Parent folders are made first, so nested paths such as help/... work. Only the file's existence
// matters, not its content. A failed ASSERT here ends just this helper, not the calling test.
void WriteFile(const QString& path)
{
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("help");
}

// Stands in for the real URL opener. Opened keeps every URL in call order, and Accept is what each
// call reports.
struct Recorder
{
  QList<QUrl> Opened;
  bool Accept = true;
  // The lambda captures this, so the Recorder must outlive every call of the returned opener. Each
  // test keeps it on its stack for the whole test.
  UrlOpener Opener()
  {
    return [this](const QUrl& url) {
      Opened << url;
      return Accept;
    };
  }
};

} // namespace

TEST(Help, OpensTheChmWhenItIsThere)
{
  QTemporaryDir folder;
  WriteFile(folder.filePath("Pigmentra Pro Help.chm"));
  WriteFile(folder.filePath("help/Pigmentra Pro Help.html"));
  Recorder recorder;
  // Both files exist, yet exactly one URL is opened: the .chm one.
  EXPECT_TRUE(OpenHelp(folder.path(), recorder.Opener()));
  ASSERT_EQ(recorder.Opened.size(), 1);
  EXPECT_EQ(recorder.Opened[0], QUrl::fromLocalFile(QDir(folder.path()).filePath("Pigmentra Pro Help.chm")));
}

TEST(Help, OpensTheShippedPageWhenThereIsNoChm)
{
  QTemporaryDir folder;
  WriteFile(folder.filePath("help/Pigmentra Pro Help.html"));
  Recorder recorder;
  EXPECT_TRUE(OpenHelp(folder.path(), recorder.Opener()));
  ASSERT_EQ(recorder.Opened.size(), 1);
  EXPECT_EQ(recorder.Opened[0],
            QUrl::fromLocalFile(QDir(folder.path()).filePath("help/Pigmentra Pro Help.html")));
  EXPECT_TRUE(recorder.Opened[0].isLocalFile());
}

TEST(Help, OpensAPageLyingDirectlyBesideTheProgram)
{
  QTemporaryDir folder;
  WriteFile(folder.filePath("Pigmentra Pro Help.html"));
  Recorder recorder;
  EXPECT_TRUE(OpenHelp(folder.path(), recorder.Opener()));
  ASSERT_EQ(recorder.Opened.size(), 1);
  EXPECT_EQ(recorder.Opened[0], QUrl::fromLocalFile(QDir(folder.path()).filePath("Pigmentra Pro Help.html")));
}

TEST(Help, DoesNothingWithoutAHelpFile)
{
  QTemporaryDir folder;
  // A folder that only carries the name is no help file.
  QDir(folder.path()).mkdir("Pigmentra Pro Help.chm");
  Recorder recorder;
  EXPECT_FALSE(OpenHelp(folder.path(), recorder.Opener()));
  EXPECT_TRUE(recorder.Opened.isEmpty());
  // An empty folder path also yields false, and the opener is still not called.
  EXPECT_FALSE(OpenHelp(QString(), recorder.Opener()));
  EXPECT_TRUE(recorder.Opened.isEmpty());
}

TEST(Help, AFailingOpenerIsSwallowed)
{
  QTemporaryDir folder;
  WriteFile(folder.filePath("Pigmentra Pro Help.chm"));
  Recorder recorder;
  recorder.Accept = false;
  // The opener's false is passed back after a single call. No other file is tried after the
  // refusal.
  EXPECT_FALSE(OpenHelp(folder.path(), recorder.Opener()));
  EXPECT_EQ(recorder.Opened.size(), 1);
}

TEST(Help, HomePageIsTheMakersAddress)
{
  Recorder recorder;
  EXPECT_TRUE(OpenHomePage(recorder.Opener()));
  ASSERT_EQ(recorder.Opened.size(), 1);
  // The test is tied to the build's home page definition rather than a fixed address. It is not a
  // local file.
  EXPECT_EQ(recorder.Opened[0], QUrl(QStringLiteral(PIGMENTRA_HOME_PAGE)));
  EXPECT_FALSE(recorder.Opened[0].isLocalFile());
}

TEST(Help, ShippedPageExplainsEveryWindowAndTheTemplateLanguage)
{
  // The shipped page is found relative to the test data folder, so the test reads the source
  // resources rather than an installed copy.
  QFile page(QStringLiteral(PIGMENTRA_TEST_DATA "/../../resources/help/Pigmentra Pro Help.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(page.readAll());
  for (const char* topic :
       {"Main window", "Channel editors", "Color wheel", "Select Color", "Monochrome", "History", "Adjust",
        "Copy to Clipboard", "Options", "{RGB.H.255.R}", "{MODEL.NOTATION.SCALE.CHANNEL}", "Favorites",
        "Projects", "Web Template", "Color Picker", "Screen Color Picker", "Stay on top", "Theme", "tray"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(topic), Qt::CaseInsensitive)) << topic;
  }
  // Every local file the page links to (style sheet, pictures) ships with it.
  const QDir folder = QFileInfo(page).absoluteDir();
  // The capture excludes '#' and ':', so anchors and any value with a scheme do not match. For
  // example, src="pic.png" yields pic.png, while href="mailto:x" is skipped.
  static const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#:]+)\""));
  for (auto match = reference.globalMatch(text); match.hasNext();) {
    const QString file = match.next().captured(1);
    // Each reference is resolved against the page's own folder.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(file))) << file.toStdString();
  }
}
