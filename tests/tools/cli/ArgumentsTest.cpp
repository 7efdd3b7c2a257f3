// ParseArguments: options, "--", and a command whose later arguments are taken as they stand.
#include <gtest/gtest.h>

#include "tools/cli/Arguments.h"

namespace lorvane::cli {
namespace {

using Strings = std::vector<std::string>;

// One command line mixes both option kinds with positional arguments. "out" is taken as the value
// of -o and the lone "-" is no option, which leaves "a" and "-", just within maxArgs.
TEST(ArgumentsTest, OptionsAndPositionalArguments) {
  const Syntax syntax{
      .minArgs = 1, .maxArgs = 2, .valueOptions = {"-o"}, .flagOptions = {"--json"}};
  const Arguments line = ParseArguments(Strings{"a", "-o", "out", "-", "--json"}, syntax);
  EXPECT_EQ(line.positional, (Strings{"a", "-"}));
  ASSERT_NE(line.Value("-o"), nullptr);
  EXPECT_EQ(*line.Value("-o"), "out");
  // An option that was not given yields a null pointer, so callers must test before dereferencing.
  EXPECT_EQ(line.Value("--stub"), nullptr);
  EXPECT_TRUE(line.Has("--json"));
  EXPECT_FALSE(line.help);
  // "--" ends the options: what follows is positional, help too.
  EXPECT_EQ(ParseArguments(Strings{"--", "-o", "--help"}, syntax).positional,
            (Strings{"-o", "--help"}));
}

TEST(ArgumentsTest, VerbatimAfterTheFirstArgument) {
  // From "prog.exe" on nothing is interpreted: even "--" stays in the list instead of being
  // dropped as an end marker.
  const Syntax syntax{.minArgs = 1, .maxArgs = kNoLimit, .verbatimAfterFirst = true};
  const Arguments line = ParseArguments(Strings{"prog.exe", "-q", "--help", "--"}, syntax);
  EXPECT_EQ(line.positional, (Strings{"prog.exe", "-q", "--help", "--"}));
  EXPECT_FALSE(line.help);
  // Before the first positional argument options still count, so a leading --help asks for help.
  EXPECT_TRUE(ParseArguments(Strings{"--help"}, syntax).help);
}

TEST(ArgumentsTest, UsageErrorsSayWhatIsWrong) {
  // The limits choose the wording of a count error: equal limits give "1 argument", 1 and 3 give
  // "1 to 3 arguments", and kNoLimit gives "at least 2 arguments".
  const Syntax one{.minArgs = 1, .maxArgs = 1, .valueOptions = {"-o"}};
  const Syntax range{.minArgs = 1, .maxArgs = 3};
  const Syntax atLeast{.minArgs = 2, .maxArgs = kNoLimit};
  const struct Case {
    Strings args;
    // Held by reference, so the three syntaxes above must outlive the table.
    const Syntax& syntax;
    std::string message;
  } cases[] = {
      {{"a", "--fast"}, one, "unknown option --fast"},
      {{"a", "-o"}, one, "-o needs a value"},
      {{"a", "-o", "x", "-o", "y"}, one, "-o given twice"},
      {{}, one, "expected 1 argument, got 0"},
      {{"a", "b", "c", "d"}, range, "expected 1 to 3 arguments, got 4"},
      {{"a"}, atLeast, "expected at least 2 arguments, got 1"},
  };
  for (const Case& c : cases) {
    try {
      ParseArguments(c.args, c.syntax);
      // Reached only when nothing was thrown; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << c.message << ": no error";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  // Help is answered whatever the count.
  EXPECT_TRUE(ParseArguments(Strings{"--help"}, atLeast).help);
}

}  // namespace
}  // namespace lorvane::cli
