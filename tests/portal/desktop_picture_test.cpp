#include "pickers/desktop_picture.h"
#include "support/png_header.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

namespace {

/// A picture whose pixels tell where they are: red and green from x, blue from y.
QImage TracedPicture(int width, int height)
{
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, qRgb(x & 0xFF, x >> 8, y & 0xFF));
  return picture;
}

TEST(SplitDesktopPicture, OneScreenAtScaleOne)
{
  const auto photographs = SplitDesktopPicture(TracedPicture(200, 100), {QRect(0, 0, 200, 100)});
  ASSERT_EQ(photographs.size(), 1u);
  EXPECT_EQ(photographs[0].Geometry, QRect(0, 0, 200, 100));
  EXPECT_DOUBLE_EQ(photographs[0].DevicePixelRatio, 1.0);
  EXPECT_EQ(photographs[0].Picture.size(), QSize(200, 100));
  EXPECT_EQ(photographs[0].Picture.pixel(150, 70), qRgb(150, 0, 70));
}

TEST(SplitDesktopPicture, TwoScreensSideBySideAtScaleTwoKeepTheirOrderAndPixels)
{
  // The primary screen is on the right; the picture covers both at twice the logical size.
  const std::vector<QRect> screens{QRect(300, 0, 200, 100), QRect(0, 0, 300, 100)};
  const auto photographs = SplitDesktopPicture(TracedPicture(1000, 200), screens);
  ASSERT_EQ(photographs.size(), 2u);
  EXPECT_EQ(photographs[0].Geometry, screens[0]);
  EXPECT_EQ(photographs[0].Picture.size(), QSize(400, 200));
  EXPECT_DOUBLE_EQ(photographs[0].DevicePixelRatio, 2.0);
  EXPECT_DOUBLE_EQ(photographs[0].Picture.devicePixelRatio(), 2.0);
  // Device pixel (0, 0) of the primary screen is picture pixel (600, 0).
  EXPECT_EQ(photographs[0].Picture.pixel(0, 0), qRgb(600 & 0xFF, 600 >> 8, 0));
  EXPECT_EQ(photographs[1].Geometry, screens[1]);
  EXPECT_EQ(photographs[1].Picture.size(), QSize(600, 200));
  EXPECT_EQ(photographs[1].Picture.pixel(599, 199), qRgb(599 & 0xFF, 599 >> 8, 199));
}

TEST(SplitDesktopPicture, DesktopWithNegativeOriginAndAGap)
{
  // A screen above-left of the primary; the bounding box starts at (-100, -50).
  const std::vector<QRect> screens{QRect(0, 0, 100, 50), QRect(-100, -50, 100, 50)};
  const auto photographs = SplitDesktopPicture(TracedPicture(200, 100), screens);
  ASSERT_EQ(photographs.size(), 2u);
  EXPECT_EQ(photographs[0].Picture.pixel(0, 0), qRgb(100, 0, 50));
  EXPECT_EQ(photographs[1].Picture.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(photographs[1].Picture.size(), QSize(100, 50));
}

TEST(SplitDesktopPicture, APictureOfAnotherShapeGoesWholeToThePrimaryScreen)
{
  const std::vector<QRect> screens{QRect(0, 0, 200, 100), QRect(200, 0, 200, 100)};
  const auto photographs = SplitDesktopPicture(TracedPicture(400, 300), screens);
  ASSERT_EQ(photographs.size(), 1u);
  EXPECT_EQ(photographs[0].Geometry, screens[0]);
  EXPECT_EQ(photographs[0].Picture.size(), QSize(400, 300));
  EXPECT_DOUBLE_EQ(photographs[0].DevicePixelRatio, 2.0);
}

TEST(SplitDesktopPicture, NothingToSplit)
{
  EXPECT_TRUE(SplitDesktopPicture(QImage(), {QRect(0, 0, 10, 10)}).empty());
  EXPECT_TRUE(SplitDesktopPicture(TracedPicture(10, 10), {}).empty());
  EXPECT_TRUE(SplitDesktopPicture(TracedPicture(10, 10), {QRect(0, 0, 0, 10)}).empty());
}

TEST(IsBlankCopy, OnlyPureBlackEverywhereIsBlank)
{
  ScreenPhotograph black;
  black.Picture = QImage(50, 20, QImage::Format_RGB32);
  black.Picture.fill(Qt::black);
  ScreenPhotograph almost = black;
  almost.Picture = black.Picture.copy();
  almost.Picture.setPixel(49, 19, qRgb(0, 0, 1));
  EXPECT_TRUE(IsBlankCopy({}));
  EXPECT_TRUE(IsBlankCopy({black}));
  EXPECT_TRUE(IsBlankCopy({black, black}));
  EXPECT_FALSE(IsBlankCopy({almost}));
  EXPECT_FALSE(IsBlankCopy({black, almost}));
}

TEST(IsWaylandSession, EitherVariableNamesAWaylandDesktop)
{
  struct Case
  {
    const char* WaylandDisplay;
    const char* SessionType;
    bool Wayland;
  };
  const Case cases[] = {
      {"", "", false},
      {"", "x11", false},
      {"", "tty", false},
      {"wayland-0", "", true},
      {"wayland-1", "x11", true},
      // An X11 program on a Wayland desktop may see only DISPLAY; the session type still tells.
      {"", "wayland", true},
      {"", "Wayland", true},
      {"", "waylandish", false},
  };
  for (const Case& test : cases)
    EXPECT_EQ(
        IsWaylandSession(QString::fromLatin1(test.WaylandDisplay), QString::fromLatin1(test.SessionType)),
        test.Wayland)
        << test.WaylandDisplay << " / " << test.SessionType;
}

TEST(IsRefusedCopy, BlackIsARefusalOnWaylandOnlyAndNothingIsOneEverywhere)
{
  ScreenPhotograph black;
  black.Picture = QImage(50, 20, QImage::Format_RGB32);
  black.Picture.fill(Qt::black);
  ScreenPhotograph grey = black;
  grey.Picture = black.Picture.copy();
  grey.Picture.fill(qRgb(0x80, 0x80, 0x80));
  struct Case
  {
    const char* What;
    std::vector<ScreenPhotograph> Photographs;
    bool OnX11;
    bool OnWayland;
  };
  const Case cases[] = {
      {"no photographs", {}, true, true},
      {"one black screen", {black}, false, true},
      {"two black screens", {black, black}, false, true},
      {"a grey screen", {grey}, false, false},
      {"black and grey", {black, grey}, false, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(IsRefusedCopy(test.Photographs, false), test.OnX11) << test.What << " on X11";
    EXPECT_EQ(IsRefusedCopy(test.Photographs, true), test.OnWayland) << test.What << " on Wayland";
  }
}

TEST(ColorFromUnitChannels, RoundsClampsAndRefusesNotANumber)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case
  {
    double Red, Green, Blue;
    std::optional<ColorRef> Expected;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0, MakeColorRef(0, 0, 0)},
      {1.0, 1.0, 1.0, MakeColorRef(255, 255, 255)},
      {0.2, 0.4, 0.6, MakeColorRef(51, 102, 153)},
      {60 / 255.0, 125 / 255.0, 210 / 255.0, MakeColorRef(60, 125, 210)},
      // 0.5 * 255 = 127.5 and 2.5 / 255 * 255 = 2.5: halves go to the even neighbour.
      {0.5, 2.5 / 255.0, 3.5 / 255.0, MakeColorRef(128, 2, 4)},
      {-0.5, 1.5, infinity, MakeColorRef(0, 255, 255)},
      {-infinity, 0, 0, MakeColorRef(0, 0, 0)},
      {nan, 0, 0, std::nullopt},
      {0, 0, nan, std::nullopt},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(testing::Message() << given.Red << " " << given.Green << " " << given.Blue);
    EXPECT_EQ(ColorFromUnitChannels(given.Red, given.Green, given.Blue), given.Expected);
  }
}

TEST(PortalRequestPath, SenderNameBecomesAPathElement)
{
  EXPECT_EQ(PortalRequestPath(QStringLiteral(":1.42"), QStringLiteral("pigmentra7")),
            QStringLiteral("/org/freedesktop/portal/desktop/request/1_42/pigmentra7"));
  EXPECT_EQ(PortalRequestPath(QStringLiteral(":12.3.4"), QStringLiteral("t")),
            QStringLiteral("/org/freedesktop/portal/desktop/request/12_3_4/t"));
}

TEST(LocalPictureFile, OnlyLocalAbsoluteFiles)
{
  const struct
  {
    const char* Uri;
    const char* Path;
  } cases[] = {
      {"file:///home/me/Pictures/Screenshot.png", "/home/me/Pictures/Screenshot.png"},
      {"file:///tmp/a%20b.png", "/tmp/a b.png"},
      {"file:///tmp/a b.png", "/tmp/a b.png"},
      {"file://otherhost/share/picture.png", ""},
      {"http://example.com/picture.png", ""},
      {"/tmp/picture.png", ""},
      {"picture.png", ""},
      {"", ""},
  };
  for (const auto& given : cases)
    EXPECT_EQ(LocalPictureFile(QString::fromUtf8(given.Uri)), QString::fromUtf8(given.Path)) << given.Uri;
}

TEST(ReadDesktopPicture, ReadsAPngAndRefusesGarbageAndGiants)
{
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    TracedPicture(30, 20).save(&buffer, "PNG");
  }
  QBuffer good(&png);
  good.open(QIODevice::ReadOnly);
  QString error;
  const QImage picture = ReadDesktopPicture(good, &error);
  ASSERT_FALSE(picture.isNull()) << error.toStdString();
  EXPECT_EQ(picture.pixel(29, 19), qRgb(29, 0, 19));

  QByteArray garbage("not a picture at all");
  QBuffer bad(&garbage);
  bad.open(QIODevice::ReadOnly);
  error.clear();
  EXPECT_TRUE(ReadDesktopPicture(bad, &error).isNull());
  EXPECT_FALSE(error.isEmpty());

  // A header that claims a giant picture is refused before anything is allocated for it.
  QByteArray giant = PngHeader(100000, 100000, QByteArray(16, 'x'));
  QBuffer huge(&giant);
  huge.open(QIODevice::ReadOnly);
  error.clear();
  EXPECT_TRUE(ReadDesktopPicture(huge, &error).isNull());
  EXPECT_TRUE(error.contains(QStringLiteral("100000 x 100000"))) << error.toStdString();

  // Truncated after its header: an error, not a crash.
  QByteArray truncated = png.left(png.size() / 2);
  QBuffer cut(&truncated);
  cut.open(QIODevice::ReadOnly);
  error.clear();
  const QImage partial = ReadDesktopPicture(cut, &error);
  EXPECT_TRUE(partial.isNull() || partial.size() == QSize(30, 20));
}

// Which screenshot the picker deletes once read: only the portal's own fresh file, never another.
class PortalScreenshotTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Portal.isValid());
    ASSERT_TRUE(Elsewhere.isValid());
    Places.Folders << QFileInfo(Portal.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(Portal.path()).mkpath(QStringLiteral("doc/1a2b")));
    Places.DocumentFolders << QFileInfo(Portal.filePath(QStringLiteral("doc"))).canonicalFilePath();
    Requested = QDateTime::currentDateTime();
  }

  /// Writes a file at path and returns its status as the picker's read would.
  static RegularFileStatus Written(const QString& path)
  {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    QFile reading(path);
    RegularFileStatus status;
    EXPECT_TRUE(OpenRegularFile(reading, nullptr, &status));
    return status;
  }

  QTemporaryDir Portal;
  QTemporaryDir Elsewhere;
  PortalScreenshotPlaces Places;
  QDateTime Requested;
};

TEST_F(PortalScreenshotTest, OnlyTheFreshFileOfThisUserInThePortalsFolderMayGo)
{
  const QString own = Portal.filePath(QStringLiteral("Screenshot.png"));
  const RegularFileStatus read = Written(own);
  EXPECT_TRUE(MayDeletePortalScreenshot(own, read, Places, Requested));
  EXPECT_FALSE(MayDeletePortalScreenshot(own, read, PortalScreenshotPlaces{}, Requested)) << "no places";
  EXPECT_FALSE(MayDeletePortalScreenshot(own, read, Places, QDateTime())) << "never asked for";

  // Written long before it was asked for: a picture of the user's own, not the portal's answer.
  const QString old = Portal.filePath(QStringLiteral("Holiday.png"));
  RegularFileStatus oldRead = Written(old);
  QFile oldFile(old);
  ASSERT_TRUE(oldFile.open(QIODevice::ReadWrite));
  ASSERT_TRUE(oldFile.setFileTime(Requested.addSecs(-3600), QFileDevice::FileModificationTime));
  oldFile.close();
  EXPECT_FALSE(MayDeletePortalScreenshot(old, oldRead, Places, Requested));

  // Anywhere else, a folder below the portal's, or a name that leads elsewhere.
  const QString other = Elsewhere.filePath(QStringLiteral("Screenshot.png"));
  EXPECT_FALSE(MayDeletePortalScreenshot(other, Written(other), Places, Requested));
  ASSERT_TRUE(QDir(Portal.path()).mkdir(QStringLiteral("below")));
  const QString below = Portal.filePath(QStringLiteral("below/Screenshot.png"));
  EXPECT_FALSE(MayDeletePortalScreenshot(below, Written(below), Places, Requested));
  const QString link = Portal.filePath(QStringLiteral("Link.png"));
  ASSERT_TRUE(QFile::link(other, link));
  QFile linked(link);
  RegularFileStatus linkedRead;
  ASSERT_TRUE(OpenRegularFile(linked, nullptr, &linkedRead));
  EXPECT_FALSE(MayDeletePortalScreenshot(link, linkedRead, Places, Requested));

  // Another file put in its place after the read (made first, so it cannot take the old one's number).
  const QString replacement = Portal.filePath(QStringLiteral("Replacement.png"));
  Written(replacement);
  ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(own).constData()), 0);
  EXPECT_FALSE(MayDeletePortalScreenshot(own, read, Places, Requested));
}

TEST_F(PortalScreenshotTest, TheDocumentPortalsFilesLieOneFolderDown)
{
  const QString exported = Portal.filePath(QStringLiteral("doc/1a2b/Screenshot.png"));
  EXPECT_TRUE(MayDeletePortalScreenshot(exported, Written(exported), Places, Requested));
  PortalScreenshotPlaces withoutDocuments = Places;
  withoutDocuments.DocumentFolders.clear();
  EXPECT_FALSE(MayDeletePortalScreenshot(exported, Written(exported), withoutDocuments, Requested));
}

TEST_F(PortalScreenshotTest, AnotherUsersFileStays)
{
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can give a file to another user";
  const QString foreign = Portal.filePath(QStringLiteral("Screenshot.png"));
  const RegularFileStatus read = Written(foreign);
  ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
  EXPECT_FALSE(MayDeletePortalScreenshot(foreign, read, Places, Requested));
}

TEST(PortalScreenshotPlaces, TheSessionsPlacesAreExistingFolders)
{
  const PortalScreenshotPlaces places = PortalScreenshotPlaces::OfThisSession();
  EXPECT_TRUE(places.Folders.contains(QFileInfo(QDir::tempPath()).canonicalFilePath()));
  for (const QString& folder : places.Folders + places.DocumentFolders) {
    EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(QFileInfo(folder).canonicalFilePath(), folder);
  }
}

} // namespace
