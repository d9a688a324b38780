#include "support/ui/icons.h"

#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

// The resource file is compiled into a static library, so its registration has to be pulled in by hand.
static void InitIconResources()
{
  static const bool initialised = [] {
    Q_INIT_RESOURCE(icons);
    return true;
  }();
  Q_UNUSED(initialised);
}

void RegisterProgramIcons()
{
  InitIconResources();
}

namespace {

const int AppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int MaxWindowIconSize = 128;

struct IconFile
{
  QString Path;
  QSize Size;
};

// Most icons of the program sit in menus nobody has opened yet, so an icon reads its drawings when it
// is first asked for a picture, not when it is made. The drawings are read as PNG straight away: left to
// guess, the image reader would load every image-format plugin to look at each file.
class DeferredIconEngine final : public QIconEngine
{
public:
  explicit DeferredIconEngine(std::vector<IconFile> files)
      : Files(std::make_shared<const std::vector<IconFile>>(std::move(files)))
  {
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
  {
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
  {
    return Loaded().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
  {
    // size is in device pixels here; the icon is asked in its own terms.
    if (scale <= 0)
      scale = 1.0;
    return Loaded().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
  {
    return Loaded().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
  {
    if (mode == QIcon::Normal && state == QIcon::Off) {
      // Known without reading a file.
      QList<QSize> sizes;
      for (const IconFile& file : *Files)
        sizes.append(file.Size);
      return sizes;
    }
    return Loaded().availableSizes(mode, state);
  }
  void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
  {
    Loaded().addPixmap(pixmap, mode, state);
  }
  void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
  {
    Loaded().addFile(fileName, size, mode, state);
  }
  bool isNull() override { return Files->empty(); }
  QString key() const override { return QStringLiteral("PigmentraDeferredIcon"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
  DeferredIconEngine(const DeferredIconEngine& other) = default;

  QIcon& Loaded()
  {
    if (!Drawings) {
      Drawings.emplace();
      for (const IconFile& file : *Files) {
        QImageReader reader(file.Path, "png");
        const QImage image = reader.read();
        if (!image.isNull())
          Drawings->addPixmap(QPixmap::fromImage(image));
      }
    }
    return *Drawings;
  }

  std::shared_ptr<const std::vector<IconFile>> Files;
  std::optional<QIcon> Drawings;
};

QIcon DeferredIcon(std::vector<IconFile> files)
{
  if (files.empty())
    return QIcon();
  return QIcon(new DeferredIconEngine(std::move(files)));
}

/// The application icon with its drawings up to maxSize pixels.
QIcon ApplicationIcon(int maxSize)
{
  std::vector<IconFile> found;
  for (const int size : AppIconSizes) {
    const QString file = QStringLiteral(":/icons/hicolor/%1x%1/apps/pigmentra.png").arg(size);
    if (size <= maxSize && QFile::exists(file))
      found.push_back({file, QSize(size, size)});
  }
  return DeferredIcon(std::move(found));
}

} // namespace

QIcon ProgramIcon(const QString& name)
{
  InitIconResources();
  if (name == QLatin1String("pigmentra"))
    return ApplicationIcon(AppIconSizes[std::size(AppIconSizes) - 1]);
  std::vector<IconFile> found;
  // The "@2x" drawings are added by hand: Qt would only pick them up by itself when the application
  // starts on a high-density screen, not for a window moved to one later.
  const struct
  {
    const char* Suffix;
    int Size;
  } files[] = {{"-16", 16}, {"-16@2x", 32}, {"", 24}, {"@2x", 48}};
  for (const auto& file : files) {
    const QString path = QStringLiteral(":/icons/png/%1%2.png").arg(name, QLatin1String(file.Suffix));
    if (QFile::exists(path)) {
      found.push_back({path, QSize(file.Size, file.Size)});
    }
  }
  return DeferredIcon(std::move(found));
}

QIcon ProgramWindowIcon()
{
  InitIconResources();
  return ApplicationIcon(MaxWindowIconSize);
}

QStringList ProgramIconNames()
{
  InitIconResources();
  QStringList names{QStringLiteral("pigmentra")};
  const QStringList files = QDir(QStringLiteral(":/icons/png")).entryList({QStringLiteral("*.png")});
  for (const QString& file : files) {
    if (file.contains(QLatin1Char('@')) || file.endsWith(QLatin1String("-16.png"))) {
      continue;
    }
    names << file.chopped(4);
  }
  names.sort();
  names.removeDuplicates();
  return names;
}

QIcon DrawnIcon(const std::function<void(QPainter& painter, qreal unit)>& draw)
{
  QIcon icon;
  for (const int size : {16, 32}) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, size / 16.0);
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}
