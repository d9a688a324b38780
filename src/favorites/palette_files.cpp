#include "favorites/palette_files.h"

#include "color/color_text.h"
#include "favorites/ase_file.h"
#include "text/legacy_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

constexpr QLatin1StringView GimpMagic("GIMP Palette");
constexpr QChar PathSeparator = u'/';

/// Names go on one line of a text file: control characters (line breaks, tabs) become spaces.
QString OneLine(const QString& text)
{
  const auto control = [](QChar character) {
    return character.unicode() < 0x20 || character.unicode() == 0x7F;
  };
  // Most names hold none, and then stay shared instead of copied.
  if (std::none_of(text.cbegin(), text.cend(), control))
    return text.trimmed();
  QString line = text;
  std::replace_if(line.begin(), line.end(), control, u' ');
  return line.trimmed();
}

/// The first length characters of text, never ending between the two halves of a surrogate pair.
QStringView CutTo(QStringView text, qsizetype length)
{
  if (text.size() <= length)
    return text;
  if (length > 0 && text[length - 1].isHighSurrogate())
    --length;
  return text.left(length);
}

/// A CSS comment may hold anything but its own end.
QString CommentText(const QString& text)
{
  QString comment = OneLine(text);
  if (comment.contains(QLatin1StringView("*/")))
    comment.replace(QLatin1StringView("*/"), QLatin1StringView("* /"));
  return comment;
}

/// text as one line of at most MaxPaletteNameLength characters; shortened tells whether it was cut.
/// Cut after any other change, so a name read back from the file comes out of here unchanged.
QString NameText(const QString& text, bool comment, bool* shortened = nullptr)
{
  const QString line = comment ? CommentText(text) : OneLine(text);
  if (line.size() <= MaxPaletteNameLength)
    return line;
  if (shortened != nullptr)
    *shortened = true;
  return CutTo(line, MaxPaletteNameLength).trimmed().toString();
}

/// The longest custom property name made from a name, before a number that keeps it apart.
constexpr qsizetype MaxCssIdentifierLength = 64;

/// A custom property name for name: letters and digits kept (any script, in lower case), everything else
/// folded into single hyphens, at most MaxCssIdentifierLength characters; "color" when nothing is left.
QString CssIdentifier(const QString& name)
{
  QString identifier;
  identifier.reserve(std::min(name.size(), MaxCssIdentifierLength));
  bool hyphen = false;
  for (const QChar original : name) {
    // Lower case one character at a time, as QString::toLower gives it, without copying the name: every
    // character keeps its length but "İ", which becomes "i" and a combining dot (no letter).
    const bool dotted = original.unicode() == 0x0130;
    const QChar character = dotted ? QChar(u'i') : original.toLower();
    if (character.isLetterOrNumber() || character == u'_') {
      const bool separate = hyphen && !identifier.isEmpty();
      if (identifier.size() + (separate ? 2 : 1) > MaxCssIdentifierLength)
        break;
      if (separate)
        identifier += u'-';
      hyphen = dotted;
      identifier += character;
    } else {
      hyphen = true;
    }
  }
  return identifier.isEmpty() ? QStringLiteral("color") : identifier;
}

/// Hashes with the process's random seed, so that names made to collide cannot slow a map down.
struct SeededHash
{
  std::size_t operator()(const QString& text) const noexcept { return qHash(text, qGlobalQHashSeed()); }
};

/// Appends text as UTF-8 without a copy of its own.
void AppendUtf8(QByteArray& out, QStringView text)
{
  if (text.isEmpty())
    return;
  QStringEncoder encoder(QStringEncoder::Utf8);
  const qsizetype start = out.size();
  out.resize(start + encoder.requiredSpace(text.size()));
  char* const end = encoder.appendToBuffer(out.data() + start, text);
  out.truncate(end - out.constData());
}

/// Appends a number of 0 or more in decimal digits.
template <class Text, class Character> void AppendNumber(Text& text, int number)
{
  Character digits[12];
  Character* first = std::end(digits);
  do {
    *--first = Character('0' + number % 10);
    number /= 10;
  } while (number > 0);
  text.append(first, std::end(digits) - first);
}

/// True when identifier ends in a hyphen and digits, as a numbered property name does ("sky-2").
bool EndsInNumber(const QString& identifier)
{
  qsizetype digits = identifier.size();
  while (digits > 0 && identifier[digits - 1].isDigit())
    --digits;
  return digits < identifier.size() && digits > 0 && identifier[digits - 1] == u'-';
}

/// A custom property name: a folded name and, from its second entry on, a number after it.
struct CssProperty
{
  QString Base;
  /// 0 for none.
  int Number = 0;
};

QString PropertyName(const CssProperty& property)
{
  QString name = property.Base;
  if (property.Number > 0) {
    name += u'-';
    AppendNumber<QString, QChar>(name, property.Number);
  }
  return name;
}

/// A custom property name for each of names, all different: the first of a folded name takes it as it
/// is, later ones a number after it ("sky", "sky-2", "sky-3"), passing over a number that another name
/// folds to as it is. Each folded name keeps the number its next repetition takes, so many equal names
/// cost no more than as many different ones.
std::vector<CssProperty> CssProperties(const std::vector<QString>& names)
{
  struct Fold
  {
    /// The number the next entry of this name takes; 1 while the name itself is not taken.
    int Next = 1;
    /// Another name folds to this one with a number after it.
    bool Shadowed = false;
  };
  std::unordered_map<QString, Fold, SeededHash> folds;
  folds.reserve(names.size());
  std::vector<CssProperty> properties;
  properties.reserve(names.size());
  std::vector<Fold*> foldOf;
  foldOf.reserve(names.size());
  const QString* previous = nullptr;
  for (const QString& name : names) {
    // Neighbours often share a name (shades of one color): they share the fold without a look-up.
    if (previous != nullptr && name == *previous) {
      properties.push_back(properties.back());
      foldOf.push_back(foldOf.back());
      continue;
    }
    previous = &name;
    auto& [base, fold] = *folds.try_emplace(CssIdentifier(name)).first;
    properties.push_back({base, 0});
    foldOf.push_back(&fold); // the map's nodes stay where they are as it grows
  }
  for (auto& [base, fold] : folds) {
    if (EndsInNumber(base)) {
      if (const auto found = folds.find(base.left(base.lastIndexOf(u'-'))); found != folds.end())
        found->second.Shadowed = true;
    }
  }
  // Numbered names of different folds never meet: the name before the last hyphen tells the fold.
  for (std::size_t index = 0; index < properties.size(); ++index) {
    Fold& fold = *foldOf[index];
    if (fold.Next == 1) {
      fold.Next = 2;
      continue;
    }
    CssProperty& property = properties[index];
    do {
      property.Number = fold.Next++;
    } while (fold.Shadowed && folds.count(PropertyName(property)) != 0);
  }
  return properties;
}

/// The path before the names of the entries directly inside the innermost of sets (outermost first):
/// "Web/Blues/". It keeps the innermost sets within MaxPalettePathDepth and MaxPalettePathLength, with
/// "…/" for those left out; a single set name longer than that keeps its start and ends in "…".
QString PathPrefix(const std::vector<QString>& sets, bool& shortened)
{
  qsizetype length = 0;
  std::size_t kept = 0;
  while (kept < sets.size() && kept < std::size_t(MaxPalettePathDepth)) {
    const qsizetype next = length + sets[sets.size() - 1 - kept].size() + 1;
    if (next > MaxPalettePathLength)
      break;
    length = next;
    ++kept;
  }
  shortened = kept < sets.size();
  QString prefix;
  if (kept == 0) {
    if (sets.size() > 1)
      prefix += QStringLiteral("…/");
    prefix += CutTo(sets.back(), MaxPalettePathLength - 2);
    return prefix + QStringLiteral("…/");
  }
  prefix.reserve(length + 2);
  if (shortened)
    prefix += QStringLiteral("…/");
  for (std::size_t index = sets.size() - kept; index < sets.size(); ++index) {
    prefix += sets[index];
    prefix += PathSeparator;
  }
  return prefix;
}

/// Appends the entries below start (the start node itself when it is an entry) with their set paths.
void Flatten(const FavoriteColorTree::Node* start, bool includeStart, std::vector<PaletteEntry>& entries,
             PaletteExportCuts* cuts)
{
  // The names of the sets on the way down, indexed by depth below start, and for each the path its
  // entries are named with, made once per set so that an entry costs the same at any depth.
  std::vector<QString> sets;
  std::vector<QString> prefixes;
  std::vector<char> prefixShortened;
  FavoriteColorTree::VisitSubtree(
      const_cast<FavoriteColorTree::Node*>(start), [&](FavoriteColorTree::Node* node, int depth) {
        if (depth == 0 && !includeStart)
          return;
        const auto level = static_cast<std::size_t>(includeStart ? depth : depth - 1);
        sets.resize(level);
        prefixes.resize(level);
        prefixShortened.resize(level);
        if (node->Data.IsSet()) {
          sets.push_back(node->Data.Name);
          bool shortened = false;
          prefixes.push_back(PathPrefix(sets, shortened));
          prefixShortened.push_back(shortened);
          return;
        }
        if (entries.size() >= std::size_t(MaxPaletteEntries)) {
          if (cuts != nullptr)
            ++cuts->LeftOut;
          return;
        }
        const QString& prefix = level > 0 ? prefixes.back() : QString();
        const QString& own = node->Data.Name;
        bool shortened = level > 0 && prefixShortened.back() != 0;
        QString name;
        if (prefix.size() + own.size() > MaxPaletteNameLength) {
          name = prefix;
          name += CutTo(own, MaxPaletteNameLength - prefix.size());
          shortened = true;
        } else {
          name = prefix.isEmpty() ? own : prefix + own;
        }
        if (shortened && cuts != nullptr)
          ++cuts->ShortenedNames;
        entries.push_back({std::move(name), node->Data.Color & 0xFFFFFFu});
      });
}

/// "#RRGGBB" in capitals, as HashHexColorText writes it.
void AppendHexColor(QByteArray& out, ColorRef color)
{
  constexpr char Digits[] = "0123456789ABCDEF";
  const char text[7] = {'#',
                        Digits[RedOf(color) >> 4],
                        Digits[RedOf(color) & 15],
                        Digits[GreenOf(color) >> 4],
                        Digits[GreenOf(color) & 15],
                        Digits[BlueOf(color) >> 4],
                        Digits[BlueOf(color) & 15]};
  out.append(text, 7);
}

/// A channel right-aligned in three places, as GIMP writes it.
void AppendChannel(QByteArray& out, int value)
{
  char digits[3] = {' ', ' ', char('0' + value % 10)};
  if (value >= 10)
    digits[1] = char('0' + value / 10 % 10);
  if (value >= 100)
    digits[0] = char('0' + value / 100);
  out.append(digits, 3);
}

QByteArray GimpHeader(const QString& paletteName)
{
  return (QString(GimpMagic) + QStringLiteral("\nName: ") + NameText(paletteName, false) +
          QStringLiteral("\nColumns: 0\n#\n"))
      .toUtf8();
}

void AppendGimpLine(QByteArray& out, ColorRef color, const QString& name)
{
  AppendChannel(out, RedOf(color));
  out += ' ';
  AppendChannel(out, GreenOf(color));
  out += ' ';
  AppendChannel(out, BlueOf(color));
  out += '\t';
  AppendUtf8(out, name);
  out += '\n';
}

void AppendCssLine(QByteArray& out, ColorRef color, const CssProperty& property, const QString& comment)
{
  out += "  --";
  AppendUtf8(out, property.Base);
  if (property.Number > 0) {
    out += '-';
    AppendNumber<QByteArray, char>(out, property.Number);
  }
  out += ": ";
  AppendHexColor(out, color);
  out += ';';
  // The comment keeps the name as it was, which the property name cannot.
  if (!comment.isEmpty()) {
    out += " /* ";
    AppendUtf8(out, comment);
    out += " */";
  }
  out += '\n';
}

void AppendHexLine(QByteArray& out, ColorRef color, const QString& name)
{
  AppendHexColor(out, color);
  if (!name.isEmpty()) {
    out += ' ';
    AppendUtf8(out, name);
  }
  out += '\n';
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
      error = QCoreApplication::translate(
          "PaletteFiles", "The file is not a GIMP palette: its first line is not “GIMP Palette”.");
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
    error = QCoreApplication::translate(
        "PaletteFiles", "Expected red, green and blue as three numbers from 0 to 255, then a name.");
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
    error = QCoreApplication::translate("PaletteFiles",
                                        "Expected one custom property a line, such as “--sky: #3C7DD2;”.");
    return false;
  }
  const QStringView identifier = rest.mid(2, colon - 2).trimmed();
  const QStringView value = rest.mid(colon + 1, semicolon - colon - 1).trimmed();
  const std::optional<ColorRef> color = ParseHexColorText(value.toString());
  if (!color) {
    error = QCoreApplication::translate("PaletteFiles", "“%1” is not a color in the form #RRGGBB.")
                .arg(value.toString());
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
    error = QCoreApplication::translate("PaletteFiles",
                                        "Expected one custom property a line, such as “--sky: #3C7DD2;”.");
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
    error = QCoreApplication::translate("PaletteFiles", "“%1” is not a color in the form #RRGGBB.")
                .arg(word.left(32).toString());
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
  if (suffix == QLatin1StringView("ase"))
    return PaletteFormat::AdobeSwatchExchange;
  return std::nullopt;
}

QString PaletteExtension(PaletteFormat format)
{
  switch (format) {
  case PaletteFormat::Gimp:
    return QStringLiteral("gpl");
  case PaletteFormat::Css:
    return QStringLiteral("css");
  case PaletteFormat::AdobeSwatchExchange:
    return QStringLiteral("ase");
  case PaletteFormat::HexList:
    break;
  }
  return QStringLiteral("txt");
}

std::vector<PaletteEntry> FlattenColorTree(const FavoriteColorTree& tree, PaletteExportCuts* cuts)
{
  std::vector<PaletteEntry> entries;
  for (int row = 0; row < tree.TopLevelCount(); ++row)
    Flatten(tree.Root()->Child(row), true, entries, cuts);
  return entries;
}

std::vector<PaletteEntry> FlattenColorSubtree(const FavoriteColorTree::Node* start, PaletteExportCuts* cuts)
{
  std::vector<PaletteEntry> entries;
  if (start != nullptr)
    Flatten(start, !start->Data.IsSet(), entries, cuts);
  return entries;
}

QByteArray WritePalette(PaletteFormat format, const QString& paletteName,
                        const std::vector<PaletteEntry>& entries, PaletteExportCuts* cuts)
{
  // The longest line written, a CSS property ("  --", the name with a number such as "-65536",
  // ": #RRGGBB;", then the entry's name in " /* " and " */"), stays within what the readers take.
  static_assert(4 + MaxCssIdentifierLength + 7 + 11 + 4 + MaxPaletteNameLength + 3 <= MaxPaletteLineBytes);
  if (format == PaletteFormat::AdobeSwatchExchange)
    return WriteAseFile(entries, cuts);
  QByteArray out;
  QByteArray footer;
  if (format == PaletteFormat::Gimp) {
    out = GimpHeader(paletteName);
  } else if (format == PaletteFormat::Css) {
    out = QStringLiteral("/* %1 */\n:root {\n").arg(NameText(paletteName, true)).toUtf8();
    footer = "}\n";
  }
  // The names as written, for the entries a palette may hold.
  const std::size_t count = std::min(entries.size(), std::size_t(MaxPaletteEntries));
  const bool css = format == PaletteFormat::Css;
  std::vector<QString> names;
  names.reserve(count);
  std::vector<char> shortened(count, 0);
  for (std::size_t index = 0; index < count; ++index) {
    bool cut = false;
    names.push_back(NameText(entries[index].Name, css, &cut));
    shortened[index] = cut;
  }
  // Two entries may fold to the same property; a number keeps the second from replacing the first.
  const std::vector<CssProperty> properties = css ? CssProperties(names) : std::vector<CssProperty>();
  std::size_t written = 0;
  int shortenedNames = 0;
  for (; written < count; ++written) {
    const ColorRef color = entries[written].Color;
    const qsizetype before = out.size();
    switch (format) {
    case PaletteFormat::Gimp:
      AppendGimpLine(out, color, names[written]);
      break;
    case PaletteFormat::Css:
      AppendCssLine(out, color, properties[written], names[written]);
      break;
    case PaletteFormat::HexList:
    case PaletteFormat::AdobeSwatchExchange:
      AppendHexLine(out, color, names[written]);
      break;
    }
    if (out.size() + footer.size() > MaxPaletteFileBytes) {
      out.truncate(before);
      break;
    }
    shortenedNames += shortened[written];
  }
  out += footer;
  if (cuts != nullptr) {
    cuts->ShortenedNames += shortenedNames;
    cuts->LeftOut += static_cast<int>(entries.size() - written);
  }
  return out;
}

PaletteReadResult ReadPalette(PaletteFormat format, QByteArrayView bytes)
{
  if (bytes.size() > MaxPaletteFileBytes)
    return Failure(0, QCoreApplication::translate("PaletteFiles", "The file is too large for a palette."));
  if (format == PaletteFormat::AdobeSwatchExchange)
    return ReadAseFile(bytes);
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
      return Failure(lineNumber, QCoreApplication::translate("PaletteFiles", "The line is too long."));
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
                     QCoreApplication::translate("PaletteFiles", "A palette may hold at most %1 colors.")
                         .arg(MaxPaletteEntries));
    result.Entries.push_back(std::move(*entry));
  }
  if (format == PaletteFormat::Gimp && !seenMagic)
    return Failure(
        1, QCoreApplication::translate(
               "PaletteFiles", "The file is not a GIMP palette: its first line is not “GIMP Palette”."));
  if (css.InComment)
    return Failure(css.CommentLine, QCoreApplication::translate(
                                        "PaletteFiles", "The comment that begins here is not closed."));
  return result;
}
