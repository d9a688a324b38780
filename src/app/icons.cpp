#include "app/icons.h"

#include <QDir>
#include <QFile>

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

} // namespace

QIcon ProgramIcon(const QString& name)
{
  InitIconResources();
  QIcon icon;
  if (name == QLatin1String("pigmentra")) {
    for (const int size : AppIconSizes) {
      const QString file = QStringLiteral(":/icons/hicolor/%1x%1/apps/pigmentra.png").arg(size);
      if (QFile::exists(file)) {
        icon.addFile(file, QSize(size, size));
      }
    }
    return icon;
  }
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
      icon.addFile(path, QSize(file.Size, file.Size));
    }
  }
  return icon;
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
