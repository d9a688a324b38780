#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

struct Case
{
  const char* Name;
  QStringList Arguments;
  Action Todo;
  bool Pick;
  bool Copy;
  const char* ErrorText; // empty when none
};

const Case Cases[] = {
    {"nothing", {}, Action::Run, false, false, ""},
    {"pick", {"--pick"}, Action::Run, true, false, ""},
    {"pick and copy", {"--pick", "--copy"}, Action::Run, true, true, ""},
    {"copy before pick", {"--copy", "--pick"}, Action::Run, true, true, ""},
    {"repeated pick", {"--pick", "--pick"}, Action::Run, true, false, ""},
    {"copy alone",
     {"--copy"},
     Action::Error,
     false,
     true,
     "'--copy' copies a picked color, so it needs '--pick' too"},
    {"help", {"--help"}, Action::Help, false, false, ""},
    {"short help", {"-h"}, Action::Help, false, false, ""},
    {"version", {"--version"}, Action::Version, false, false, ""},
    {"short version", {"-v"}, Action::Version, false, false, ""},
    {"help beats a mistake", {"--bogus", "--help"}, Action::Help, false, false, ""},
    {"help beats version", {"--version", "--help"}, Action::Help, false, false, ""},
    {"unknown option", {"--some"}, Action::Error, false, false, "unknown option '--some'"},
    {"unknown short option", {"-x"}, Action::Error, false, false, "unknown option '-x'"},
    {"near miss", {"--pick=yes"}, Action::Error, false, false, "unknown option '--pick=yes'"},
    {"first mistake named", {"--a", "--b"}, Action::Error, false, false, "unknown option '--a'"},
    {"stray word", {"argument"}, Action::Error, false, false, "unexpected argument 'argument'"},
    {"lone dash", {"-"}, Action::Error, false, false, "unexpected argument '-'"},
    {"empty word", {""}, Action::Error, false, false, "unexpected argument ''"},
    // Qt's own options, as a launcher or a session manager passes them.
    {"platform", {"-platform", "wayland", "--pick"}, Action::Run, true, false, ""},
    {"platform with two dashes", {"--platform", "xcb"}, Action::Run, false, false, ""},
    {"style attached", {"-style=Fusion"}, Action::Run, false, false, ""},
    {"session restore", {"-session", "10abc", "--pick"}, Action::Run, true, false, ""},
    {"flag of Qt", {"-reverse"}, Action::Run, false, false, ""},
    {"Qt value that looks like ours", {"-qwindowtitle", "--pick"}, Action::Run, false, false, ""},
    {"Qt option missing its value",
     {"-platform"},
     Action::Error,
     false,
     false,
     "option '-platform' needs a value"},
    {"Qt flag given a value", {"-reverse=1"}, Action::Error, false, false, "unknown option '-reverse=1'"},
    {"debugger with value", {"-qmljsdebugger=port:1234"}, Action::Run, false, false, ""},
};

class ParseCommandLineTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(ParseCommandLineTest, ReadsTheLaunch)
{
  const Case& given = GetParam();
  const CommandLine result = ParseCommandLine(given.Arguments);
  EXPECT_EQ(result.Todo, given.Todo);
  if (given.Todo == Action::Run) {
    EXPECT_EQ(result.Pick, given.Pick);
    EXPECT_EQ(result.Copy, given.Copy);
  }
  EXPECT_EQ(result.ErrorText.toStdString(), std::string(given.ErrorText));
}

INSTANTIATE_TEST_SUITE_P(Table, ParseCommandLineTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& parameter) {
                           std::string name;
                           for (const char* letter = parameter.param.Name; *letter; ++letter)
                             name += std::isalnum(static_cast<unsigned char>(*letter)) ? *letter : '_';
                           return name;
                         });

TEST(CommandLineTexts, HelpNamesEveryOptionAndTheProgram)
{
  const QString usage = CommandLineUsage(QStringLiteral("pigmentra"));
  EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: pigmentra ")));
  for (const char* option : {"--pick", "--copy", "--help", "--version"})
    EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
  EXPECT_TRUE(usage.endsWith(QLatin1Char('\n')));
  EXPECT_TRUE(CommandLineVersion().startsWith(QStringLiteral("Pigmentra Pro ")));
}

} // namespace
