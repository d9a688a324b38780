#include "copyformat/copy_format_ui_helpers.h"
#include "template_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QUrl>

namespace {

class TemplateExportTest : public TemplateWindowTest
{
protected:
  void SetUp() override
  {
    TemplateWindowTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(Folder.filePath(QStringLiteral("data/template"))));
    WriteLayout(1, "<p style=\"color: <#Content>\">one</p>\n");
    WriteLayout(2, "two <#TMenu> <#Content><#Content><#Content> <#content>\nend");
    Window = MakeWindow();
    Window->SetSavePathAsker([this](QWidget*, const QString& suggested) {
      Suggestions.append(suggested);
      return Target;
    });
    Window->SetUrlOpener([this](const QUrl& url) {
      Opened.append(url);
      return OpenerWorks;
    });
  }

  void WriteLayout(int layout, const QByteArray& content) const
  {
    QFile file(Folder.filePath(QStringLiteral("data/template/layout%1.htm").arg(layout)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  static QByteArray ReadAll(const QString& path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  void ClickSaveAsWebpage() const
  {
    // The button half of the split button, away from its arrow.
    QTest::mouseClick(ButtonFor(*Window, "SaveAsWebpage"), Qt::LeftButton, {}, QPoint(4, 8));
  }

  std::unique_ptr<TFTemplate> Window;
  QString Target;
  QStringList Suggestions;
  QList<QUrl> Opened;
  bool OpenerWorks = true;
};

TEST_F(TemplateExportTest, SavesTheCurrentLayoutWithItsColorsWithoutPreview)
{
  Target = Folder.filePath(QStringLiteral("out/page.htm"));
  Window->SetRoleColor(Content, MakeColorRef(0x3C, 0x7D, 0xD2));
  ClickSaveAsWebpage();
  EXPECT_EQ(ReadAll(Target), "<p style=\"color: #3C7DD2\">one</p>\r\n");
  EXPECT_TRUE(Opened.isEmpty());

  // Another layout reads another file: placeholders replaced each time, look-alikes left alone.
  Window->ApplyLayout(2);
  ClickSaveAsWebpage();
  EXPECT_EQ(ReadAll(Target), "two #FFFFFF #3C7DD2#3C7DD2#3C7DD2 <#content>\r\nend\r\n");
  // The dialog starts empty the first time, then with the name chosen last.
  EXPECT_EQ(Suggestions, (QStringList{QString(), Target}));
}

TEST_F(TemplateExportTest, SaveAndPreviewOpensTheWrittenPage)
{
  Target = Folder.filePath(QStringLiteral("preview.htm"));
  ASSERT_TRUE(ClickMenuEntry(*Window->findChild<QMenu*>(QStringLiteral("SaveMenu")), "Save and Preview"));
  EXPECT_EQ(ReadAll(Target), "<p style=\"color: #000000\">one</p>\r\n");
  EXPECT_EQ(Opened, QList<QUrl>{QUrl::fromLocalFile(Target)});

  // The drop-down's "Save as Webpage" does not preview.
  Opened.clear();
  ASSERT_TRUE(ClickMenuEntry(*Window->findChild<QMenu*>(QStringLiteral("SaveMenu")), "Save as Webpage"));
  EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(TemplateExportTest, CancellingTheDialogWritesNothing)
{
  Target.clear();
  ClickSaveAsWebpage();
  EXPECT_EQ(Suggestions.size(), 1);
  EXPECT_TRUE(QDir(Folder.path()).entryList({QStringLiteral("*.htm")}, QDir::Files).isEmpty());
}

TEST_F(TemplateExportTest, AMissingLayoutTellsTheUserAndWritesNoPage)
{
  Target = Folder.filePath(QStringLiteral("page.htm"));
  Window->ApplyLayout(3); // no layout3.htm in the data folder
  QString text, details;
  AnswerNextMessageBox(QMessageBox::Ok, [&](QMessageBox& box) {
    text = box.text();
    details = box.informativeText();
  });
  ClickSaveAsWebpage();
  EXPECT_EQ(text, QStringLiteral("The web page could not be written."));
  EXPECT_TRUE(details.contains(QStringLiteral("layout3.htm"))) << details.toStdString();
  EXPECT_TRUE(details.contains(QStringLiteral("does not exist"))) << details.toStdString();
  EXPECT_FALSE(QFile::exists(Target));
  EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(TemplateExportTest, ALayoutNumberWithoutAPageFailsCleanly)
{
  Target = Folder.filePath(QStringLiteral("page.htm"));
  Window->SetCurrentLayout(-7);
  QString details;
  AnswerNextMessageBox(QMessageBox::Ok, [&](QMessageBox& box) { details = box.informativeText(); });
  Window->ExportWebPage(true);
  EXPECT_TRUE(details.contains(QStringLiteral("layout-7.htm"))) << details.toStdString();
  EXPECT_FALSE(QFile::exists(Target));
  EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(TemplateExportTest, AnUnwritableTargetTellsTheUserWhy)
{
  // A name that looks like markup is shown as it is.
  const QString blocker = Folder.filePath(QStringLiteral("<a href=\"https:x\">blocker"));
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  Target = blocker + QStringLiteral("/page.htm");
  QString text, details;
  Qt::TextFormat detailsFormat = Qt::AutoText;
  AnswerNextMessageBox(QMessageBox::Ok, [&](QMessageBox& box) {
    text = box.text();
    details = box.informativeText();
    if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
      detailsFormat = label->textFormat();
  });
  Window->ExportWebPage(true);
  EXPECT_EQ(text, QStringLiteral("The web page could not be written."));
  EXPECT_TRUE(details.contains(QStringLiteral("<a href=\"https:x\">blocker"))) << details.toStdString();
  EXPECT_EQ(detailsFormat, Qt::PlainText);
  EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(TemplateExportTest, APreviewThatCannotStartSaysTheFileIsSaved)
{
  Target = Folder.filePath(QStringLiteral("page.htm"));
  OpenerWorks = false;
  QString text;
  AnswerNextMessageBox(QMessageBox::Ok, [&](QMessageBox& box) { text = box.text(); });
  Window->ExportWebPage(true);
  EXPECT_TRUE(text.contains(QStringLiteral("saved"))) << text.toStdString();
  EXPECT_EQ(ReadAll(Target), "<p style=\"color: #000000\">one</p>\r\n");
}

TEST_F(TemplateExportTest, TheSaveDialogOffersHtmlFilesAndAsksBeforeReplacing)
{
  const std::unique_ptr<QFileDialog> dialog(
      TFTemplate::CreateSaveDialog(nullptr, Folder.filePath(QStringLiteral("last.htm"))));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->nameFilters(),
            (QStringList{QStringLiteral("HTML File (*.htm *.html)"), QStringLiteral("Any File (*)")}));
  EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("htm"));
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));
}

} // namespace
