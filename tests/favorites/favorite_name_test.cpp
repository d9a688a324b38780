#include "favorites/favorite_name.h"
#include "favorites/qt_printing.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

QString Units(std::initializer_list<char16_t> units)
{
  QString text;
  for (const char16_t unit : units)
    text.append(QChar(unit));
  return text;
}

// Texts on both sides of every way a name is kept: empty, one byte a character or UTF-16, in the
// object or in a block of its own, with what a QString may hold and a file never should.
struct NameCase
{
  const char* Case;
  QString Text;
  bool Wide;
  bool OnHeap;
};

std::vector<NameCase> Cases()
{
  return {
      {"empty", QString(), false, false},
      {"short ASCII", QStringLiteral("#3C7DD2"), false, false},
      {"30 ASCII characters fill the object", QString(30, QLatin1Char('x')), false, false},
      {"31 ASCII characters", QString(31, QLatin1Char('x')), false, true},
      {"Latin-1 accents stay narrow", QStringLiteral("Caf\u00E9 cr\u00E8me \u00FF"), false, false},
      {"a NUL inside", Units({u'a', 0, u'b'}), false, false},
      {"long Latin-1", QString(300, QChar(0xE9)), false, true},
      {"one CJK character", QStringLiteral("\u7D05"), true, false},
      {"15 wide units fill the object", QString(15, QChar(0x2713)), true, false},
      {"16 wide units", QString(16, QChar(0x2713)), true, true},
      {"a surrogate pair", Units({u'a', 0xD83C, 0xDFA8}), true, false},
      {"a lone high surrogate", Units({u'x', 0xD800}), true, false},
      {"a lone low surrogate at the start", Units({0xDC00, u'y'}), true, false},
      {"reversed pair in a long text", QString(40, QLatin1Char('z')) + Units({0xDC00, 0xD800}), true, true},
      {"accent and euro", QStringLiteral("\u00E9\u20AC"), true, false},
  };
}

TEST(FavoriteName, EveryTextComesBackExactly)
{
  for (const NameCase& c : Cases()) {
    SCOPED_TRACE(c.Case);
    const FavoriteName name(c.Text);
    const QString back = name;
    EXPECT_EQ(back.size(), c.Text.size());
    EXPECT_EQ(back, c.Text);
    EXPECT_TRUE(name == c.Text);
    EXPECT_TRUE(c.Text == name);
    EXPECT_EQ(name.size(), c.Text.size());
    EXPECT_EQ(name.isEmpty(), c.Text.isEmpty());
    EXPECT_EQ(name.IsWide(), c.Wide);
    EXPECT_EQ(name.IsOnHeap(), c.OnHeap);
    if (!c.Wide) {
      EXPECT_EQ(name.Latin1().toByteArray(), c.Text.toLatin1());
    }
  }
}

TEST(FavoriteName, CopiesMovesAndAssignmentsKeepTheirOwnText)
{
  const std::vector<NameCase> cases = Cases();
  for (const NameCase& from : cases) {
    for (const NameCase& over : cases) {
      SCOPED_TRACE(std::string(from.Case) + " over " + over.Case);
      FavoriteName source(from.Text);
      FavoriteName copied(over.Text);
      copied = source;
      EXPECT_EQ(copied, source);
      EXPECT_EQ(copied.ToString(), from.Text);

      FavoriteName target(over.Text);
      target = std::move(copied);
      EXPECT_EQ(target.ToString(), from.Text);
      EXPECT_TRUE(copied.isEmpty()); // NOLINT(bugprone-use-after-move): a moved name is empty
      EXPECT_EQ(source.ToString(), from.Text);

      FavoriteName constructed(std::move(target));
      EXPECT_EQ(constructed.ToString(), from.Text);
      EXPECT_TRUE(target.isEmpty()); // NOLINT(bugprone-use-after-move)
    }
  }
  FavoriteName self(QString(50, QLatin1Char('s')));
  const FavoriteName& alias = self;
  self = alias;
  EXPECT_EQ(self.ToString(), QString(50, QLatin1Char('s')));
  FavoriteName& same = self;
  self = std::move(same);
  EXPECT_EQ(self.ToString(), QString(50, QLatin1Char('s')));
}

TEST(FavoriteName, EqualTextsAreEqualHoweverTheyWereMade)
{
  EXPECT_EQ(FavoriteName::FromLatin1("Caf\xE9"), FavoriteName(QStringLiteral("Caf\u00E9")));
  EXPECT_EQ(FavoriteName::FromLatin1(QByteArray(40, 'q')), FavoriteName(QString(40, QLatin1Char('q'))));
  EXPECT_EQ(FavoriteName::FromLatin1(""), FavoriteName());
  EXPECT_EQ(FavoriteName::FromLatin1("Caf\xE9").ToString(), QStringLiteral("Caf\u00E9"));

  const std::vector<NameCase> cases = Cases();
  for (std::size_t one = 0; one < cases.size(); ++one)
    for (std::size_t other = 0; other < cases.size(); ++other) {
      SCOPED_TRACE(std::string(cases[one].Case) + " against " + cases[other].Case);
      EXPECT_EQ(FavoriteName(cases[one].Text) == FavoriteName(cases[other].Text), one == other);
      EXPECT_EQ(FavoriteName(cases[one].Text) == cases[other].Text, one == other);
    }
  // Texts of equal length that differ in one character, narrow and wide.
  EXPECT_FALSE(FavoriteName(QStringLiteral("abc")) == QStringLiteral("abd"));
  EXPECT_FALSE(FavoriteName(QStringLiteral("\u00E9")) == QStringLiteral("e"));
  EXPECT_FALSE(FavoriteName(QStringLiteral("\u7D05")) == QStringLiteral("\u7D06"));
  EXPECT_FALSE(FavoriteName(QStringLiteral("\u7D05")) == FavoriteName(QStringLiteral("\u7D06")));
}

} // namespace
