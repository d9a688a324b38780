#include "pickers/desktop_picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cmath>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

/// How far the horizontal and vertical scales of a picture may differ (rounding of scaled screens)
/// before it is taken not to show the desktop that Qt knows.
constexpr double ScaleTolerance = 0.02;

ScreenPhotograph Photograph(const QImage& picture, QRect source, QRect geometry)
{
  ScreenPhotograph photograph;
  photograph.Picture = picture.copy(source).convertToFormat(QImage::Format_RGB32);
  photograph.Geometry = geometry;
  // The ratio of what was really cut out, which the picker uses to map pointer positions.
  photograph.DevicePixelRatio = double(photograph.Picture.width()) / geometry.width();
  photograph.Picture.setDevicePixelRatio(photograph.DevicePixelRatio);
  return photograph;
}

} // namespace

std::vector<ScreenPhotograph> SplitDesktopPicture(const QImage& picture, const std::vector<QRect>& screens)
{
  std::vector<QRect> usable;
  QRect bounds;
  for (const QRect& screen : screens) {
    if (screen.width() > 0 && screen.height() > 0) {
      usable.push_back(screen);
      bounds = bounds.united(screen);
    }
  }
  std::vector<ScreenPhotograph> photographs;
  if (picture.isNull() || usable.empty())
    return photographs;

  const double scaleX = double(picture.width()) / bounds.width();
  const double scaleY = double(picture.height()) / bounds.height();
  if (std::abs(scaleX - scaleY) > ScaleTolerance * std::max(scaleX, scaleY)) {
    photographs.push_back(Photograph(picture, picture.rect(), usable.front()));
    return photographs;
  }
  for (const QRect& screen : usable) {
    const QPoint offset = screen.topLeft() - bounds.topLeft();
    const int left = int(std::lround(offset.x() * scaleX));
    const int top = int(std::lround(offset.y() * scaleY));
    const int right = int(std::lround((offset.x() + screen.width()) * scaleX));
    const int bottom = int(std::lround((offset.y() + screen.height()) * scaleY));
    const QRect source = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(picture.rect());
    if (source.isEmpty())
      continue;
    photographs.push_back(Photograph(picture, source, screen));
  }
  return photographs;
}

bool IsBlankCopy(const std::vector<ScreenPhotograph>& photographs)
{
  for (const ScreenPhotograph& photograph : photographs) {
    const QImage picture = photograph.Picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      if (std::any_of(line, line + picture.width(), [](QRgb pixel) { return (pixel & 0xFFFFFF) != 0; }))
        return false;
    }
  }
  return true;
}

bool IsWaylandSession(const QString& waylandDisplay, const QString& sessionType)
{
  // Either sign is enough: taking a black X11 screen for a refusal costs a question to the desktop, while
  // taking a Wayland desktop for X11 would show a black picture with nothing to pick.
  return !waylandDisplay.isEmpty() || sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

bool IsWaylandSession()
{
  return IsWaylandSession(qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("XDG_SESSION_TYPE"));
}

bool IsRefusedCopy(const std::vector<ScreenPhotograph>& photographs, bool waylandSession)
{
  if (photographs.empty())
    return true;
  return waylandSession && IsBlankCopy(photographs);
}

std::optional<ColorRef> ColorFromUnitChannels(double red, double green, double blue)
{
  if (std::isnan(red) || std::isnan(green) || std::isnan(blue))
    return std::nullopt;
  const auto channel = [](double value) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return int(std::nearbyint(std::clamp(value, 0.0, 1.0) * 255.0));
  };
  return MakeColorRef(channel(red), channel(green), channel(blue));
}

QString PortalRequestPath(const QString& uniqueName, const QString& handleToken)
{
  QString sender = uniqueName;
  if (sender.startsWith(QLatin1Char(':')))
    sender.remove(0, 1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, handleToken);
}

QString LocalPictureFile(const QString& uri)
{
  const QUrl url(uri, QUrl::TolerantMode);
  if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
    return QString();
  const QString path = url.toLocalFile();
  return QDir::isAbsolutePath(path) ? path : QString();
}

QImage ReadDesktopPicture(QIODevice& device, QString* errorText)
{
  QImageReader reader(&device);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > MaxDesktopPictureSide || size.height() > MaxDesktopPictureSide)) {
    *errorText =
        QCoreApplication::translate("DesktopPicture", "the picture is %1 x %2 pixels, larger than any screen")
            .arg(size.width())
            .arg(size.height());
    return QImage();
  }
  QImage picture = reader.read();
  if (picture.isNull()) {
    *errorText = reader.errorString();
    return QImage();
  }
  if (picture.width() > MaxDesktopPictureSide || picture.height() > MaxDesktopPictureSide) {
    *errorText = QCoreApplication::translate("DesktopPicture", "the picture is larger than any screen");
    return QImage();
  }
  return picture;
}

namespace {

/// How much earlier than the request a screenshot may seem written: file times may be cut to the
/// second or two.
constexpr qint64 ScreenshotClockSlackMs = 2000;

QString ExistingFolder(const QString& path)
{
  if (path.isEmpty())
    return QString();
  const QFileInfo info(path);
  return info.isDir() ? info.canonicalFilePath() : QString();
}

void AddFolder(QStringList& folders, const QString& path)
{
  const QString folder = ExistingFolder(path);
  if (!folder.isEmpty() && !folders.contains(folder))
    folders << folder;
}

} // namespace

PortalScreenshotPlaces PortalScreenshotPlaces::OfThisSession()
{
  PortalScreenshotPlaces places;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty()) {
    AddFolder(places.Folders, pictures);
    AddFolder(places.Folders, QDir(pictures).filePath(QStringLiteral("Screenshots")));
  }
  AddFolder(places.Folders, QDir::tempPath());
  // Read from the environment: asking QStandardPaths would make up a folder when it is not set.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    AddFolder(places.Folders, runtime);
    AddFolder(places.DocumentFolders, QDir(runtime).filePath(QStringLiteral("doc")));
  }
  return places;
}

bool MayDeletePortalScreenshot(const QString& path, const RegularFileStatus& read,
                               const PortalScreenshotPlaces& places, const QDateTime& requested)
{
#if defined(Q_OS_UNIX)
  // The name itself, not what a link would lead to, and still the file that was read.
  struct stat seen = {};
  if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
    return false;
  if (quint64(seen.st_dev) != read.Device || quint64(seen.st_ino) != read.Inode || seen.st_uid != ::geteuid())
    return false;
  const QDateTime written =
      QDateTime::fromMSecsSinceEpoch(qint64(seen.st_mtim.tv_sec) * 1000 + seen.st_mtim.tv_nsec / 1'000'000);
  if (!requested.isValid() || written < requested.addMSecs(-ScreenshotClockSlackMs))
    return false;
  const QString folder = ExistingFolder(QFileInfo(path).absolutePath());
  if (folder.isEmpty())
    return false;
  if (places.Folders.contains(folder))
    return true;
  const QString parent = ExistingFolder(QFileInfo(folder).absolutePath());
  return !parent.isEmpty() && places.DocumentFolders.contains(parent);
#else
  Q_UNUSED(path);
  Q_UNUSED(read);
  Q_UNUSED(places);
  Q_UNUSED(requested);
  return false;
#endif
}
