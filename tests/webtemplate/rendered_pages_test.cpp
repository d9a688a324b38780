#include "webtemplate/page_export.h"
#include "webtemplate/template_layout.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

// The six shipped layout pages, filled with one color set and rendered by a real browser: each must load
// and show its header, menu, content and footer regions in the colors the template gave them.

namespace {

constexpr int ViewWidth = 800;
constexpr int ViewHeight = 600;

TemplateColors PageColors()
{
  TemplateColors colors{};
  colors[THeader] = MakeColorRef(0x2B, 0x4C, 0x7E);
  colors[TMenu] = MakeColorRef(0xDC, 0xE6, 0xB0);
  colors[TContent] = MakeColorRef(0xFF, 0xF8, 0xE7);
  colors[TFooter] = MakeColorRef(0x8A, 0x2B, 0x5E);
  colors[TxtHeader] = MakeColorRef(0xFF, 0xD8, 0x4D);
  colors[NormalLink] = MakeColorRef(0x1F, 0x5F, 0xA8);
  colors[VisitedLink] = MakeColorRef(0x6A, 0x3D, 0x9A);
  colors[HoverLink] = MakeColorRef(0xD9, 0x48, 0x0F);
  colors[ActiveLink] = MakeColorRef(0xC9, 0x2A, 0x2A);
  colors[ContentHeader] = MakeColorRef(0x0B, 0x7A, 0x3B);
  colors[Content] = MakeColorRef(0x33, 0x33, 0x33);
  colors[TxtFooter] = MakeColorRef(0xF0, 0xF4, 0xF8);
  return colors;
}

QRgb ToRgb(ColorRef color)
{
  return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

struct Region
{
  TemplateRole Role;
  QRect Rect;
};

struct PageCase
{
  int Layout;
  std::vector<Region> Regions;
  bool HasMenu;
};

// Where each region lies in an 800 x 600 view: the header band is 96 pixels high, the footer 56, the
// menu column 200 wide.
std::vector<PageCase> PageCases()
{
  const Region header{THeader, {0, 0, 800, 96}};
  return {
      {1,
       {header, {TMenu, {0, 96, 200, 448}}, {TContent, {200, 96, 600, 448}}, {TFooter, {0, 544, 800, 56}}},
       true},
      {2,
       {header, {TContent, {0, 96, 600, 448}}, {TMenu, {600, 96, 200, 448}}, {TFooter, {0, 544, 800, 56}}},
       true},
      {3,
       {header, {TMenu, {0, 96, 200, 448}}, {TFooter, {0, 544, 200, 56}}, {TContent, {200, 96, 600, 504}}},
       true},
      {4,
       {header, {TContent, {0, 96, 600, 504}}, {TMenu, {600, 96, 200, 448}}, {TFooter, {600, 544, 200, 56}}},
       true},
      {5, {header, {TContent, {0, 96, 800, 504}}, {TFooter, {16, 528, 768, 56}}}, false},
      {6, {header, {TContent, {0, 96, 800, 448}}, {TFooter, {0, 544, 800, 56}}}, false},
  };
}

/// The color most pixels of rect have (text and borders are a minority), and how many of them.
std::pair<QRgb, int> DominantColor(const QImage& image, const QRect& rect)
{
  QHash<QRgb, int> counts;
  const QRect inside = rect.adjusted(3, 3, -3, -3).intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x)
      ++counts[image.pixel(x, y) | 0xFF000000u];
  }
  std::pair<QRgb, int> best{0, 0};
  for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
    if (count.value() > best.second)
      best = {count.key(), count.value()};
  }
  return best;
}

int CountColor(const QImage& image, const QRect& rect, QRgb color)
{
  int count = 0;
  const QRect inside = rect.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x)
      count += (image.pixel(x, y) | 0xFF000000u) == color ? 1 : 0;
  }
  return count;
}

QString FindChromium()
{
  for (const char* name : {"chromium", "chromium-browser"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty())
      return path;
  }
  return QString();
}

/// Renders the page file headless into a PNG; an empty image when the browser failed or hung.
QImage Render(const QString& chromium, const QString& pagePath, const QString& workFolder, int layout)
{
  QTemporaryDir profile(workFolder + QStringLiteral("/profile-XXXXXX"));
  const QString screenshot = workFolder + QStringLiteral("/layout%1.png").arg(layout);
  QProcess browser;
  browser.setProcessChannelMode(QProcess::MergedChannels);
  browser.start(chromium,
                {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                 QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                 QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                 QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                 QStringLiteral("--hide-scrollbars"), QStringLiteral("--force-color-profile=srgb"),
                 QStringLiteral("--user-data-dir=") + profile.path(),
                 QStringLiteral("--screenshot=") + screenshot,
                 QStringLiteral("--window-size=%1,%2").arg(ViewWidth).arg(ViewHeight),
                 QUrl::fromLocalFile(pagePath).toString()});
  if (!browser.waitForFinished(120000)) {
    browser.kill();
    browser.waitForFinished(5000);
    ADD_FAILURE() << "Chromium did not finish rendering layout " << layout;
    return QImage();
  }
  QImage image(screenshot);
  if (image.isNull())
    ADD_FAILURE() << "No screenshot of layout " << layout << ": " << browser.readAll().toStdString();
  return image.convertToFormat(QImage::Format_RGB32);
}

TEST(RenderedLayoutPages, EachRegionShowsTheColorItWasGiven)
{
  const QString chromium = FindChromium();
  if (chromium.isEmpty())
    GTEST_SKIP() << "Chromium is not installed (scripts/deps --test installs it): the layout pages are "
                    "not rendered.";
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QString layouts = QStringLiteral(PIGMENTRA_TEST_DATA "/../../resources/template");
  const TemplateColors colors = PageColors();

  for (const PageCase& page : PageCases()) {
    SCOPED_TRACE(testing::Message() << "layout " << page.Layout);
    QFile layoutFile(QDir(layouts).filePath(QStringLiteral("layout%1.htm").arg(page.Layout)));
    ASSERT_TRUE(layoutFile.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> layout = ReadLayoutPage(layoutFile);
    ASSERT_TRUE(layout);
    const QByteArray filled = FillLayoutPage(*layout, colors);
    ASSERT_FALSE(filled.contains("<#")) << "a placeholder is left";
    const QString pagePath = work.filePath(QStringLiteral("page%1.htm").arg(page.Layout));
    {
      QFile pageFile(pagePath);
      ASSERT_TRUE(pageFile.open(QIODevice::WriteOnly));
      pageFile.write(filled);
    }

    const QImage image = Render(chromium, pagePath, work.path(), page.Layout);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(ViewWidth, ViewHeight));
    for (const Region& region : page.Regions) {
      const auto [color, count] = DominantColor(image, region.Rect);
      EXPECT_EQ(QColor(color).name().toStdString(), QColor(ToRgb(colors[region.Role])).name().toStdString())
          << "region of role " << region.Role;
      EXPECT_GT(count, region.Rect.width() * region.Rect.height() / 2) << "region of role " << region.Role;
    }
    // The texts are drawn in their colors: the header's title and the content's title.
    EXPECT_GT(CountColor(image, page.Regions.front().Rect, ToRgb(colors[TxtHeader])), 100);
    const Region content = *std::find_if(page.Regions.begin(), page.Regions.end(),
                                         [](const Region& region) { return region.Role == TContent; });
    EXPECT_GT(CountColor(image, content.Rect, ToRgb(colors[ContentHeader])), 100);
    EXPECT_GT(CountColor(image, content.Rect, ToRgb(colors[Content])), 50);
    // Layouts 5 and 6 have no menu column.
    const int menuPixels = CountColor(image, image.rect(), ToRgb(colors[TMenu]));
    if (page.HasMenu)
      EXPECT_GT(menuPixels, 150 * 300);
    else
      EXPECT_EQ(menuPixels, 0);
  }
}

} // namespace
