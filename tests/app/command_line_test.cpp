// Command lines that used to be taken silently are refused with CLI11's usual message.

#include <sstream>

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/demo.h"
#include "app/map_command.h"
#include "app/validate.h"

namespace yg {
namespace {

using ::testing::HasSubstr;

// The message of the parse error `args` raise, or "" when they parse.
std::string ParseError(std::vector<std::string> args) {
  CLI::App app{"yggrun"};
  int status = 0;
  AddDemoCommand(app, status);
  AddMapCommand(app, status);
  AddValidateCommand(app, status);
  // CLI11 takes the arguments last first.
  std::reverse(args.begin(), args.end());
  try {
    // parse takes words from the back of the vector: {"map", "--seed", ""} arrives as {"",
    // "--seed", "map"}, so map is read first and the empty value last.
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    return e.what();
  }
  // No error gives an empty string, which contains none of the expected texts, so a command line
  // that is accepted fails its case below.
  return "";
}

TEST(CommandLine, EmptyOrMeaninglessValuesAndOptionsOfAnotherModeAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* expected;
  };
  // The nan and inf cases carry --muster because --seconds without it is refused for that reason,
  // as the fourth case shows, which could hide the message about the number.
  const Case cases[] = {
      {{"demo", "--muster", "--seconds", "nan"}, "--seconds: expected a finite number, got nan"},
      {{"demo", "--muster", "--seconds", "inf"}, "expected a finite number"},
      {{"demo", "--seed", ""}, "--seed: expected a seed, got an empty value"},
      {{"demo", "--seconds", "3"}, "--seconds requires --muster"},
      {{"demo", "--muster", "--content", "content"}, "--content excludes --muster"},
      {{"demo", "--content", ""}, "expected a folder"},
      {{"map", "--config", ""}, "--config: expected a map config id, got an empty value"},
      {{"map", "--seed", ""}, "expected a seed"},
      {{"map", "--content", ""}, "expected a folder"},
      {{"validate", ""}, "an empty folder name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_THAT(ParseError(c.args), HasSubstr(c.expected));
  }
}

TEST(CommandLine, MapDrawsTheMapOfTheContentGiven) {
  MapOptions options;
  options.content = std::string(YG_SOURCE_DIR) + "/tests/content/run";
  options.seed = 3;
  std::ostringstream out, err;
  EXPECT_EQ(RunMap(options, out, err), 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("TestMap (seed 3): 5 layers"));
  // Only the folder changes, so the status of 1 comes from the missing folder. err gathers text
  // from both calls, and the substring check finds the message wherever it stands.
  options.content = std::string(YG_SOURCE_DIR) + "/tests/content/nowhere";
  EXPECT_EQ(RunMap(options, out, err), 1);
  EXPECT_THAT(err.str(), HasSubstr("nowhere: no such folder"));
}

}  // namespace
}  // namespace yg
