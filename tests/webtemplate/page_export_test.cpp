#include "settings/data_folder.h"
#include "support/named_pipe.h"
#include "webtemplate/page_export.h"
#include "webtemplate/template_roles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One distinct color per role, so a placeholder filled with the wrong role shows.
TemplateColors DistinctColors()
{
  TemplateColors colors{};
  for (std::size_t index = 0; index < colors.size(); ++index)
    colors[index] = MakeColorRef(int(0x10 + index), int(0x20 + index), int(0xA0 + index));
  return colors;
}

QByteArray Fill(const QByteArray& page, const TemplateColors& colors = DistinctColors())
{
  return FillLayoutPage(page, colors);
}

TEST(HtmlColorText, RedGreenBlueInUpperCaseIgnoringTheTopByte)
{
  EXPECT_EQ(HtmlColorText(MakeColorRef(60, 125, 210)), QStringLiteral("#3C7DD2"));
  EXPECT_EQ(HtmlColorText(0xFF000000u | MakeColorRef(0, 10, 255)), QStringLiteral("#000AFF"));
  EXPECT_EQ(HtmlColorText(0), QStringLiteral("#000000"));
}

TEST(FillLayoutPage, EachPlaceholderTakesTheColorOfItsOwnRole)
{
  const TemplateColors colors = DistinctColors();
  for (const TemplateRoleInfo& info : TemplateRoleTable()) {
    const QByteArray page = QByteArray("color: ") + info.Placeholder + ";";
    const QByteArray expected = "color: " + HtmlColorText(colors[info.Role]).toLatin1() + ";\r\n";
    EXPECT_EQ(Fill(page, colors), expected) << info.Placeholder;
  }
}

TEST(FillLayoutPage, RepeatedAndAdjacentPlaceholdersAreAllReplaced)
{
  const TemplateColors colors = DistinctColors();
  const QByteArray body = HtmlColorText(colors[Content]).toLatin1();
  const QByteArray menu = HtmlColorText(colors[TMenu]).toLatin1();
  EXPECT_EQ(Fill("<#Content>a<#Content>\n<#Content><#TMenu><#TMenu>", colors),
            body + "a" + body + "\r\n" + body + menu + menu + "\r\n");
}

TEST(FillLayoutPage, TextThatOnlyResemblesAPlaceholderIsLeftAlone)
{
  const QByteArray lookAlikes = "<#content> <#CONTENT> <#Content <# Content> #Content> <Content> "
                                "<#TContentX> <#Txtheader> <<#> <#";
  EXPECT_EQ(Fill(lookAlikes), lookAlikes + "\r\n");
  // The longer placeholder that starts like a shorter one is replaced as itself.
  const TemplateColors colors = DistinctColors();
  EXPECT_EQ(Fill("<#ContentHeader>|<#Content>", colors), HtmlColorText(colors[ContentHeader]).toLatin1() +
                                                             "|" + HtmlColorText(colors[Content]).toLatin1() +
                                                             "\r\n");
  // A look-alike right before a real placeholder does not hide it.
  EXPECT_EQ(Fill("<<#TMenu>", colors), "<" + HtmlColorText(colors[TMenu]).toLatin1() + "\r\n");
}

TEST(FillLayoutPage, EveryLineEndsWithCarriageReturnLineFeed)
{
  struct Case
  {
    const char* Name;
    QByteArray Input;
    QByteArray Expected;
  };
  const Case cases[] = {
      {"empty file", "", ""},
      {"LF", "a\nb\n", "a\r\nb\r\n"},
      {"CR", "a\rb\r", "a\r\nb\r\n"},
      {"CR LF", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"mixed", "a\r\n\nb\rc\n\r", "a\r\n\r\nb\r\nc\r\n\r\n"},
      {"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb\r\n"},
      {"last line without a break", "a\r\nlast", "a\r\nlast\r\n"},
      {"only a break", "\n", "\r\n"},
      {"blank lines kept", "\n\n\n", "\r\n\r\n\r\n"},
  };
  for (const Case& testCase : cases)
    EXPECT_EQ(Fill(testCase.Input), testCase.Expected) << testCase.Name;
}

TEST(FillLayoutPage, BytesOfAnyCodePageAndBinaryDataPassUnchanged)
{
  QByteArray binary;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n')
      binary.append(char(byte));
  }
  binary.append("\xE9t\xE9 <#TMenu\0>", 13);
  EXPECT_EQ(Fill(binary), binary + "\r\n");
}

TEST(FillLayoutPage, DefaultColorsGiveWhiteAreasAndBlackTexts)
{
  QByteArray page;
  for (const TemplateRoleInfo& info : TemplateRoleTable())
    page += QByteArray(info.Placeholder) + "\n";
  const QByteArray filled = FillLayoutPage(page, DefaultTemplateColors);
  EXPECT_EQ(filled, QByteArray("#FFFFFF\r\n").repeated(4) + QByteArray("#000000\r\n").repeated(8));
}

TEST(FillLayoutPage, AHugePageOfPlaceholdersAndBreaksStaysLinear)
{
  // Worst cases for the output size: every byte a line feed, and placeholders back to back.
  const QByteArray breaks(4 * 1024 * 1024, '\n');
  const QByteArray filledBreaks = Fill(breaks);
  EXPECT_EQ(filledBreaks.size(), 2 * breaks.size());
  const QByteArray placeholders = QByteArray("<#TMenu>").repeated(512 * 1024);
  const QByteArray filled = Fill(placeholders);
  EXPECT_EQ(filled.size(), 7 * 512 * 1024 + 2);
  // Many almost-placeholders: each is looked at once.
  const QByteArray almost = QByteArray("<#ContentHeade").repeated(256 * 1024);
  EXPECT_EQ(Fill(almost).size(), almost.size() + 2);
}

TEST(ReadLayoutPage, ReadsAllUpToTheLimitAndRefusesMore)
{
  QByteArray small = "<html>\n";
  QBuffer smallBuffer(&small);
  EXPECT_EQ(ReadLayoutPage(smallBuffer), small);

  QByteArray empty;
  QBuffer emptyBuffer(&empty);
  EXPECT_EQ(ReadLayoutPage(emptyBuffer), QByteArray());

  QByteArray atLimit(MaxLayoutPageBytes, 'x');
  QBuffer atLimitBuffer(&atLimit);
  const std::optional<QByteArray> read = ReadLayoutPage(atLimitBuffer);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), MaxLayoutPageBytes);

  QByteArray huge(MaxLayoutPageBytes + 1, 'x');
  QBuffer hugeBuffer(&huge);
  QString error;
  EXPECT_FALSE(ReadLayoutPage(hugeBuffer, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("larger"))) << error.toStdString();
}

class ExportLayoutPageTest : public ::testing::Test
{
protected:
  QString LayoutPath() const { return Folder.filePath(QStringLiteral("layout1.htm")); }
  QString TargetPath() const { return Folder.filePath(QStringLiteral("out/page.htm")); }

  void WriteLayout(const QByteArray& content) const
  {
    QFile file(LayoutPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  static QByteArray ReadAll(const QString& path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir Folder;
};

TEST_F(ExportLayoutPageTest, WritesTheFilledPageAndReplacesAnOldOne)
{
  WriteLayout("<body style=\"background: <#TContent>\">\nx");
  ASSERT_TRUE(QDir().mkpath(Folder.filePath(QStringLiteral("out"))));
  {
    QFile old(TargetPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'o'));
  }
  TemplateColors colors = DefaultTemplateColors;
  colors[TContent] = MakeColorRef(0x3C, 0x7D, 0xD2);
  QString error;
  ASSERT_TRUE(ExportLayoutPage(LayoutPath(), TargetPath(), colors, &error)) << error.toStdString();
  EXPECT_EQ(ReadAll(TargetPath()), "<body style=\"background: #3C7DD2\">\r\nx\r\n");
}

TEST_F(ExportLayoutPageTest, AnEmptyLayoutGivesAnEmptyPage)
{
  WriteLayout("");
  ASSERT_TRUE(ExportLayoutPage(LayoutPath(), TargetPath(), DefaultTemplateColors));
  EXPECT_EQ(ReadAll(TargetPath()), QByteArray());
}

TEST_F(ExportLayoutPageTest, AMissingLayoutWritesNothingAndSaysWhy)
{
  QString error;
  EXPECT_FALSE(ExportLayoutPage(LayoutPath(), TargetPath(), DefaultTemplateColors, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("does not exist"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("layout1.htm"))) << error.toStdString();
  EXPECT_FALSE(QFile::exists(TargetPath()));
}

TEST_F(ExportLayoutPageTest, AFolderOrAHugeFileInPlaceOfTheLayoutIsRefused)
{
  ASSERT_TRUE(QDir().mkpath(LayoutPath()));
  QString error;
  EXPECT_FALSE(ExportLayoutPage(LayoutPath(), TargetPath(), DefaultTemplateColors, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("not a file"))) << error.toStdString();
  ASSERT_TRUE(QDir().rmdir(LayoutPath()));

  // A pipe no one writes to: refused at once, never waited on.
  {
    NamedPipe pipe(LayoutPath());
    ASSERT_TRUE(pipe.IsMade());
    EXPECT_FALSE(ExportLayoutPage(LayoutPath(), TargetPath(), DefaultTemplateColors, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a regular file"))) << error.toStdString();
    EXPECT_FALSE(pipe.Unblocked());
  }
  ASSERT_TRUE(QFile::remove(LayoutPath()));

  {
    QFile huge(LayoutPath());
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(MaxLayoutPageBytes + 1)); // sparse: no real disk use
  }
  EXPECT_FALSE(ExportLayoutPage(LayoutPath(), TargetPath(), DefaultTemplateColors, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("larger"))) << error.toStdString();
  EXPECT_FALSE(QFile::exists(TargetPath()));
}

TEST_F(ExportLayoutPageTest, AnUnwritableTargetKeepsTheOldFileAndSaysWhy)
{
  WriteLayout("<#TMenu>");
  // A target inside a path whose parent is a plain file can never be created.
  const QString blocker = Folder.filePath(QStringLiteral("blocker"));
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
  }
  QString error;
  EXPECT_FALSE(
      ExportLayoutPage(LayoutPath(), blocker + QStringLiteral("/page.htm"), DefaultTemplateColors, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadAll(blocker), "keep");
}

TEST(LayoutPageFileName, NamesTheLayoutInTheTemplateFolder)
{
  EXPECT_EQ(LayoutPageFileName(2), QStringLiteral("template/layout2.htm"));
  EXPECT_EQ(LayoutPageFileName(6), QStringLiteral("template/layout6.htm"));
}

} // namespace
