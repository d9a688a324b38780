#include "favorites/palette_files.h"

#include "color/color_text.h"
#include "text/legacy_text.h"

#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace {

constexpr QLatin1StringView GimpMagic("GIMP Palette");
constexpr QChar PathSeparator = u'/';

/// Names go on one line of a text file: control characters (line breaks, tabs) become spaces.
QString OneLine(const QString& text)
{
  QString line = text;
  for (QChar& character : line) {
    if (character.unicode() < 0x20 || character.unicode() == 0x7F)
      character = u' ';
  }
  return line.trimmed();
}

/// A CSS comment may hold anything but its own end.
QString CommentText(const QString& text)
{
  QString comment = OneLine(text);
  comment.replace(QLatin1StringView("*/"), QLatin1StringView("* /"));
  return comment;
}

/// A custom property name for name: letters and digits kept (any script, in lower case), everything else
/// folded into single hyphens; "color" when nothing is left.
QString CssIdentifier(const QString& name)
{
  QString identifier;
  bool hyphen = false;
  for (const QChar character : name.toLower()) {
    if (character.isLetterOrNumber() || character == u'_') {
      if (hyphen && !identifier.isEmpty())
        identifier += u'-';
      hyphen = false;
      identifier += character;
    } else {
      hyphen = true;
    }
  }
  return identifier.isEmpty() ? QStringLiteral("color") : identifier;
}

/// Appends the entries below start (the start node itself when it is an entry) with their set paths.
void Flatten(const FavoriteColorTree::Node* start, bool includeStart, std::vector<PaletteEntry>& entries)
{
  // The names of the sets on the way down, indexed by depth below start.
  std::vector<QString> path;
  FavoriteColorTree::VisitSubtree(const_cast<FavoriteColorTree::Node*>(start),
                                  [&](FavoriteColorTree::Node* node, int depth) {
                                    if (depth == 0 && !includeStart)
                                      return;
                                    const int level = includeStart ? depth : depth - 1;
                                    path.resize(static_cast<std::size_t>(level));
                                    if (node->Data.IsSet()) {
                                      path.push_back(node->Data.Name);
                                      return;
                                    }
                                    QString name;
                                    for (const QString& set : path)
                                      name += set + PathSeparator;
                                    entries.push_back({name + node->Data.Name, node->Data.Color & 0xFFFFFFu});
                                  });
}

QByteArray WriteGimp(const QString& paletteName, const std::vector<PaletteEntry>& entries)
{
  QString text = QString(GimpMagic) + u'\n';
  text += QStringLiteral("Name: %1\n").arg(OneLine(paletteName));
  text += QStringLiteral("Columns: 0\n#\n");
  for (const PaletteEntry& entry : entries) {
    text += QStringLiteral("%1 %2 %3\t%4\n")
                .arg(RedOf(entry.Color), 3)
                .arg(GreenOf(entry.Color), 3)
                .arg(BlueOf(entry.Color), 3)
                .arg(OneLine(entry.Name));
  }
  return text.toUtf8();
}

QByteArray WriteCss(const QString& paletteName, const std::vector<PaletteEntry>& entries)
{
  QString text = QStringLiteral("/* %1 */\n:root {\n").arg(CommentText(paletteName));
  QStringList used;
  for (const PaletteEntry& entry : entries) {
    // Two entries may fold to the same property; a number keeps the second from replacing the first.
    const QString base = CssIdentifier(entry.Name);
    QString identifier = base;
    for (int number = 2; used.contains(identifier); ++number)
      identifier = base + u'-' + QString::number(number);
    used.append(identifier);
    // The comment keeps the name as it was, which the property name cannot.
    const QString comment = CommentText(entry.Name);
    text += QStringLiteral("  --%1: %2;").arg(identifier, HashHexColorText(entry.Color));
    text += comment.isEmpty() ? QStringLiteral("\n") : QStringLiteral(" /* %1 */\n").arg(comment);
  }
  text += QStringLiteral("}\n");
  return text.toUtf8();
}

QByteArray WriteHexList(const std::vector<PaletteEntry>& entries)
{
  QString text;
  for (const PaletteEntry& entry : entries) {
    const QString name = OneLine(entry.Name);
    text += HashHexColorText(entry.Color);
    if (!name.isEmpty())
      text += u' ' + name;
    text += u'\n';
  }
  return text.toUtf8();
}

/// Reads a decimal channel 0..255 at position, skipping blanks before it; moves position past it.
std::optional<int> ReadChannel(QStringView line, qsizetype& position)
{
  while (position < line.size() && line[position].isSpace())
    ++position;
  int value = 0;
  qsizetype digits = 0;
  while (position < line.size() && line[position] >= u'0' && line[position] <= u'9') {
    if (++digits > 3)
      return std::nullopt;
    value = value * 10 + (line[position].unicode() - u'0');
    ++position;
  }
  if (digits == 0 || value > 255)
    return std::nullopt;
  // A channel ends at a blank or at the end of the line, not inside a word such as "12ab".
  if (position < line.size() && !line[position].isSpace())
    return std::nullopt;
  return value;
}

/// Reads one palette line; false with a message for a bad one. Lines that hold no color leave entry
/// empty.
using LineReader = bool (*)(QStringView line, std::optional<PaletteEntry>& entry, QString& error,
                            void* state);

bool ReadGimpLine(QStringView line, std::optional<PaletteEntry>& entry, QString& error, void* state)
{
  bool& seenMagic = *static_cast<bool*>(state);
  const QStringView trimmed = line.trimmed();
  if (!seenMagic) {
    if (trimmed != GimpMagic) {
      error = QStringLiteral("The file is not a GIMP palette: its first line is not “GIMP Palette”.");
      return false;
    }
    seenMagic = true;
    return true;
  }
  if (trimmed.isEmpty() || trimmed.startsWith(u'#') || trimmed.startsWith(QLatin1StringView("Name:")) ||
      trimmed.startsWith(QLatin1StringView("Columns:")))
    return true;
  qsizetype position = 0;
  const std::optional<int> red = ReadChannel(line, position);
  const std::optional<int> green = red ? ReadChannel(line, position) : std::nullopt;
  const std::optional<int> blue = green ? ReadChannel(line, position) : std::nullopt;
  if (!blue) {
    error = QStringLiteral("Expected red, green and blue as three numbers from 0 to 255, then a name.");
    return false;
  }
  entry = PaletteEntry{line.mid(position).trimmed().toString(), MakeColorRef(*red, *green, *blue)};
  return true;
}

struct CssState
{
  bool InComment = false;
  /// The line where the open comment began.
  int CommentLine = 0;
};

bool ReadCssLine(QStringView line, std::optional<PaletteEntry>& entry, QString& error, void* state)
{
  CssState& css = *static_cast<CssState*>(state);
  QStringView rest = line.trimmed();
  if (css.InComment) {
    const qsizetype end = rest.indexOf(QLatin1StringView("*/"));
    if (end < 0)
      return true;
    css.InComment = false;
    rest = rest.mid(end + 2).trimmed();
  }
  if (rest.isEmpty() || rest == u'}' || rest.endsWith(u'{'))
    return true;
  if (rest.startsWith(QLatin1StringView("/*"))) {
    const qsizetype end = rest.indexOf(QLatin1StringView("*/"), 2);
    if (end < 0) {
      css.InComment = true;
      return true;
    }
    if (rest.mid(end + 2).trimmed().isEmpty())
      return true;
  }
  const qsizetype colon = rest.indexOf(u':');
  const qsizetype semicolon = rest.indexOf(u';');
  if (!rest.startsWith(QLatin1StringView("--")) || colon < 3 || semicolon < colon) {
    error = QStringLiteral("Expected one custom property a line, such as “--sky: #3C7DD2;”.");
    return false;
  }
  const QStringView identifier = rest.mid(2, colon - 2).trimmed();
  const QStringView value = rest.mid(colon + 1, semicolon - colon - 1).trimmed();
  const std::optional<ColorRef> color = ParseHexColorText(value.toString());
  if (!color) {
    error = QStringLiteral("“%1” is not a color in the form #RRGGBB.").arg(value.toString());
    return false;
  }
  QStringView after = rest.mid(semicolon + 1).trimmed();
  QString name = identifier.toString();
  if (after.startsWith(QLatin1StringView("/*"))) {
    const qsizetype end = after.indexOf(QLatin1StringView("*/"), 2);
    if (end < 0) {
      css.InComment = true;
    } else if (const QStringView comment = after.mid(2, end - 2).trimmed(); !comment.isEmpty()) {
      name = comment.toString();
    }
    after = end < 0 ? QStringView() : after.mid(end + 2).trimmed();
  }
  if (!after.isEmpty()) {
    error = QStringLiteral("Expected one custom property a line, such as “--sky: #3C7DD2;”.");
    return false;
  }
  entry = PaletteEntry{name, *color};
  return true;
}

bool ReadHexLine(QStringView line, std::optional<PaletteEntry>& entry, QString& error, void*)
{
  const QStringView trimmed = line.trimmed();
  if (trimmed.isEmpty())
    return true;
  qsizetype end = 0;
  while (end < trimmed.size() && !trimmed[end].isSpace())
    ++end;
  const QStringView word = trimmed.left(end);
  const std::optional<ColorRef> color = ParseHexColorText(word.toString());
  if (!color) {
    error = QStringLiteral("“%1” is not a color in the form #RRGGBB.").arg(word.left(32).toString());
    return false;
  }
  entry = PaletteEntry{trimmed.mid(end).trimmed().toString(), *color};
  return true;
}

PaletteReadResult Failure(int line, const QString& error)
{
  PaletteReadResult result;
  result.ErrorLine = line;
  result.Error = error;
  return result;
}

} // namespace

std::optional<PaletteFormat> PaletteFormatForPath(const QString& path)
{
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1StringView("gpl"))
    return PaletteFormat::Gimp;
  if (suffix == QLatin1StringView("css"))
    return PaletteFormat::Css;
  if (suffix == QLatin1StringView("txt"))
    return PaletteFormat::HexList;
  return std::nullopt;
}

QString PaletteExtension(PaletteFormat format)
{
  switch (format) {
  case PaletteFormat::Gimp:
    return QStringLiteral("gpl");
  case PaletteFormat::Css:
    return QStringLiteral("css");
  case PaletteFormat::HexList:
    break;
  }
  return QStringLiteral("txt");
}

std::vector<PaletteEntry> FlattenColorTree(const FavoriteColorTree& tree)
{
  std::vector<PaletteEntry> entries;
  for (int row = 0; row < tree.TopLevelCount(); ++row)
    Flatten(tree.Root()->Child(row), true, entries);
  return entries;
}

std::vector<PaletteEntry> FlattenColorSubtree(const FavoriteColorTree::Node* start)
{
  std::vector<PaletteEntry> entries;
  if (start != nullptr)
    Flatten(start, !start->Data.IsSet(), entries);
  return entries;
}

QByteArray WritePalette(PaletteFormat format, const QString& paletteName,
                        const std::vector<PaletteEntry>& entries)
{
  switch (format) {
  case PaletteFormat::Gimp:
    return WriteGimp(paletteName, entries);
  case PaletteFormat::Css:
    return WriteCss(paletteName, entries);
  case PaletteFormat::HexList:
    break;
  }
  return WriteHexList(entries);
}

PaletteReadResult ReadPalette(PaletteFormat format, QByteArrayView bytes)
{
  if (bytes.size() > MaxPaletteFileBytes)
    return Failure(0, QStringLiteral("The file is too large for a palette."));
  const QString text = DecodeUtf8OrWindows1252(bytes);
  bool seenMagic = false;
  CssState css;
  LineReader reader = ReadHexLine;
  void* state = nullptr;
  if (format == PaletteFormat::Gimp) {
    reader = ReadGimpLine;
    state = &seenMagic;
  } else if (format == PaletteFormat::Css) {
    reader = ReadCssLine;
    state = &css;
  }

  PaletteReadResult result;
  int lineNumber = 0;
  for (const QStringView rawLine : QStringView(text).tokenize(u'\n')) {
    ++lineNumber;
    const QStringView line = rawLine.endsWith(u'\r') ? rawLine.chopped(1) : rawLine;
    if (line.size() > MaxPaletteLineBytes)
      return Failure(lineNumber, QStringLiteral("The line is too long."));
    std::optional<PaletteEntry> entry;
    QString error;
    if (!reader(line, entry, error, state))
      return Failure(lineNumber, error);
    if (!css.InComment)
      css.CommentLine = 0;
    else if (css.CommentLine == 0)
      css.CommentLine = lineNumber;
    if (!entry)
      continue;
    if (result.Entries.size() >= static_cast<std::size_t>(MaxPaletteEntries))
      return Failure(lineNumber,
                     QStringLiteral("A palette may hold at most %1 colors.").arg(MaxPaletteEntries));
    result.Entries.push_back(std::move(*entry));
  }
  if (format == PaletteFormat::Gimp && !seenMagic)
    return Failure(1,
                   QStringLiteral("The file is not a GIMP palette: its first line is not “GIMP Palette”."));
  if (css.InComment)
    return Failure(css.CommentLine, QStringLiteral("The comment that begins here is not closed."));
  return result;
}
