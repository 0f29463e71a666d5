// Expression: the formula language compiled to a program, against a stored table of results
// of an established parser, and its parameters and refusals.

#include "platform/expression/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/random.h"

namespace yg {
namespace {

bool SameResult(double got, double expected) {
  if (std::isnan(expected)) return std::isnan(got);
  if (std::isinf(expected)) return got == expected;
  return std::fabs(got - expected) <= 1e-12 * std::max(1.0, std::fabs(expected));
}

// Generated expressions of the language (a third of them broken on purpose: an operator or a
// separator too many, a character out of the language, a lost parenthesis, a cut exponent) and
// the game's own formulas, each with an x and what an established parser made of it: the value
// with x set and GlobalRandom() seeded with 7, or a refusal.
TEST(Expression, AgreesWithTheStoredTableOfAnEstablishedParser) {
  std::ifstream in(YG_SOURCE_DIR "/tests/platform/expression_cases.jsonl");
  ASSERT_TRUE(in) << "the table of cases is missing";
  std::string line;
  int cases = 0, refused = 0, wrong = 0;
  while (std::getline(in, line)) {
    const auto c = nlohmann::json::parse(line);
    const std::string math = c["math"];
    ++cases;
    std::string outcome;
    try {
      Expression e(math);
      e.Set(e.Find("x"), c["x"].get<double>());
      GlobalRandom().Seed(7);
      const double value = e.Evaluate();
      if (c.contains("error")) {
        outcome = "evaluates to " + std::to_string(value) + " but is refused: " + c["error"].get<std::string>();
      } else {
        const double expected = std::strtod(c["value"].get<std::string>().c_str(), nullptr);
        if (!SameResult(value, expected))
          outcome = "gives " + std::to_string(value) + ", expected " + std::to_string(expected);
      }
    } catch (const ExpressionError& error) {
      if (c.contains("error")) ++refused;
      else outcome = std::string("is refused (") + error.what() + ") but evaluates to " + c["value"].get<std::string>();
    }
    if (!outcome.empty() && ++wrong <= 20) ADD_FAILURE() << "\"" << math << "\" at x = " << c["x"] << " " << outcome;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(cases, 1000);
  EXPECT_GT(refused, 100) << "the table holds refusals too";
}

TEST(Expression, ParametersAreTheOtherNamesInOrderOfFirstUseAndStartAtZero) {
  Expression e("level * 3 + x - level / bonus_2 + PI * 0");
  EXPECT_EQ(e.ParameterNames(), (std::vector<std::string>{"level", "x", "bonus_2"}));
  EXPECT_EQ(e.Find("X"), -1);
  EXPECT_TRUE(std::isnan(e.Evaluate())) << "0 / 0 with every parameter at 0";
  e.Set(e.Find("level"), 2);
  e.Set(e.Find("bonus_2"), 4);
  e.Set(e.Find("x"), 1);
  e.Set(e.Find("missing"), 99);  // -1: ignored
  EXPECT_DOUBLE_EQ(e.Evaluate(), 6.5);
  e.Set(e.Find("x"), 2);
  EXPECT_DOUBLE_EQ(e.Evaluate(), 7.5) << "each evaluation reads the parameters as they are";
}

TEST(Expression, RefusalsSayWhatAndWhere) {
  const struct {
    const char* text;
    const char* message;
    size_t position;
  } cases[] = {
      {"", "Unexpected end of formula found at position 0", 0},
      {"10 + * x", "Unexpected operator \"*\" found at position 5", 5},
      {"50 + 10.5e-x", "Malformed number \"10.5e-\" found at position 5", 5},
      {"(1 + 2", "Missing parenthesis for \"(\" at position 0", 0},
      {"1 + 2)", "Unexpected parenthesis \")\" found at position 5", 5},
      {"min(1, (2, 3))", "Unexpected argument separator \",\" found at position 9", 9},
      {"sinh(1)", "Unknown function \"sinh\" found at position 0", 0},
      {"2 * sqrt", "Function \"sqrt\" needs its arguments in parentheses, at position 4", 4},
      {"atan2(1)", "Too few arguments for function \"atan2\" found at position 0", 0},
      {"rnd(1, 2, 3)", "Too many arguments for function \"rnd\" found at position 0", 0},
      {"x % 2", "Unexpected character \"%\" found at position 2", 2},
      {"2 x", "Unexpected name \"x\" found at position 2", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Expression e(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const ExpressionError& error) {
      EXPECT_STREQ(error.what(), c.message);
      EXPECT_EQ(error.Position(), c.position);
    }
  }
}

}  // namespace
}  // namespace yg
