/*
 * Checks assets that map one number to another through a step table, an easing curve or a math
 * text, and the parser behind the math text. GetData picks the method by functionType and returns
 * the result; Evaluate takes the same path and then publishes the result to the handlers in
 * OnEvaluate. The fixture creates such assets in one engine per test, while the language tests
 * drive FormulaParser directly and need no engine. Failures are exceptions, compared by their
 * message through ErrorOf.
 */
#include "foundation/function_asset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/formula_parser.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "tests/support/error_of.h"

namespace yg {
namespace {

using test::ErrorOf;

struct FunctionAssetTest : ::testing::Test {
  // Leaves functionType untouched, so tests built on this helper also rely on the step table being
  // the default kind.
  FunctionAsset& Table(std::vector<FunctionData> steps) {
    auto& asset = engine.Assets().Create<FunctionAsset>("table" + std::to_string(++count));
    asset.functionDatas.datas = std::move(steps);
    return asset;
  }
  // Accepts malformed text as well: SetMath does not throw, and the error appears when the formula
  // is evaluated.
  FunctionAsset& Formula(std::string math) {
    auto& asset = engine.Assets().Create<FunctionAsset>("formula" + std::to_string(++count));
    asset.functionType = FunctionType::Math;
    asset.SetMath(std::move(math));
    return asset;
  }
  Engine engine;
  // Shared by both helpers and raised before each use, so the assets of one test get distinct ids.
  int count = 0;
};

// The rule is the output of the last array entry whose input is not above the given one, or the
// first entry's output if there is none. The array is never sorted, so its order decides.
TEST_F(FunctionAssetTest, StepTableGivesTheLastQualifyingEntryInArrayOrder) {
  struct Case {
    std::vector<FunctionData> steps;
    float input;
    float expected;
  };
  const std::vector<FunctionData> ascending{{0, 10}, {5, 20}, {10, 40}};
  // Shows that position beats size: for 7 both entries qualify and the later {0, 10} wins, though
  // 5 is nearer. For -1 none qualifies, so the first entry gives 20, not the one with the smallest
  // input.
  const std::vector<FunctionData> unsorted{{5, 20}, {0, 10}};
  const Case cases[] = {
      {ascending, 0.0f, 10},   {ascending, 4.9f, 10}, {ascending, 5.0f, 20},
      {ascending, 100.0f, 40}, {ascending, -1.0f, 10},  // no input qualifies: the first output
      {unsorted, 7.0f, 10},                             // both qualify, the later wins
      {unsorted, 3.0f, 10},    {unsorted, -1.0f, 20},  {{{3, 7}}, -50.0f, 7},
      {{{3, 7}}, 3.0f, 7},     {{{3, 7}}, 1e6f, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "entries " << c.steps.size() << ", input " << c.input);
    FunctionAsset& asset = Table(c.steps);
    EXPECT_EQ(asset.GetData(c.input), c.expected);
    // The free-standing evaluation must agree with the asset. Outputs are returned unchanged, so
    // exact comparison is fine for these floats.
    EXPECT_EQ(FunctionDataUtility::Evaluate(asset.FunctionDatas(), c.input), c.expected);
  }
}

TEST_F(FunctionAssetTest, MisuseThrowsTheFixedMessages) {
  // An empty table has no first output to fall back on, so it throws instead of inventing a value.
  FunctionAsset& empty = Table({});
  EXPECT_EQ(ErrorOf([&] { empty.GetData(1.0f); }), "DataEvaluate() Error");
  EXPECT_EQ(ErrorOf([&] { FunctionDataUtility::Evaluate(std::span<const FunctionData>(), 1.0f); }), "DataEvaluate() Error");

  FunctionAsset& odd = Table({{0, 1}});
  // A number that matches no known kind. The table is filled, so the error can come only from the
  // choice of kind.
  odd.functionType = static_cast<FunctionType>(7);
  EXPECT_EQ(ErrorOf([&] { odd.GetData(1.0f); }), "GetData Error");
  int published = 0;
  odd.OnEvaluate().AddListener([&](const float&) { ++published; });
  // Evaluate computes before it publishes, so a failing evaluation must reach no handler.
  EXPECT_EQ(ErrorOf([&] { odd.Evaluate(1.0f); }), "GetData Error");
  EXPECT_EQ(published, 0);
}

TEST_F(FunctionAssetTest, CurveKindReadsTheCurveWithItsEndValuesHeld) {
  auto& asset = engine.Assets().Create<FunctionAsset>("curve");
  asset.functionType = FunctionType::Curve;
  EXPECT_FLOAT_EQ(asset.GetData(0.25f), 0.25f) << "default: the line from (0, 0) to (1, 1)";
  EXPECT_FLOAT_EQ(asset.GetData(-3.0f), 0.0f);
  EXPECT_FLOAT_EQ(asset.GetData(8.0f), 1.0f);
  // Runs from (1, 100) to (11, 200). Input 6 is halfway and gives 150; input 0 lies before the
  // first key and gets its value, 100.
  asset.curve = EasingCurve::Linear(1.0f, 100.0f, 11.0f, 200.0f);
  EXPECT_FLOAT_EQ(asset.GetData(6.0f), 150.0f);
  EXPECT_FLOAT_EQ(asset.GetData(0.0f), 100.0f);
}

TEST_F(FunctionAssetTest, MathReadsXAtEveryCallAndOtherNamesAsZero) {
  FunctionAsset& hp = Formula("10 + 2 * x");
  EXPECT_FLOAT_EQ(hp.GetData(3.0f), 16.0f);
  EXPECT_FLOAT_EQ(hp.GetData(0.5f), 11.0f) << "a cached parse still sees the new x";
  EXPECT_FLOAT_EQ(hp.MathEvaluate(-1.0f), 8.0f);

  EXPECT_FLOAT_EQ(Formula("42.5").GetData(7.0f), 42.5f);
  EXPECT_FLOAT_EQ(Formula("10 + 2 * X").GetData(3.0f), 10.0f) << "X is another name than x";
  // Unknown names count as 0 and raise no error: 0 * 3 + 4 + 0 leaves just x.
  EXPECT_FLOAT_EQ(Formula("level * 3 + x + bonus_2").GetData(4.0f), 4.0f);

  // The old text was parsed and used above, so this fails if SetMath leaves the cached parse in
  // place.
  hp.SetMath("x * x");
  EXPECT_FLOAT_EQ(hp.GetData(3.0f), 9.0f) << "a changed text is parsed again";
}

// The whole language: operators, constants and every function of the table.
TEST(FormulaLanguage, EvaluatesEveryOperatorConstantAndFunction) {
  constexpr double pi = std::numbers::pi;
  struct Case {
    const char* math;
    double x;
    double expected;
  };
  const Case cases[] = {
      {"7 - 2 * 3", 0, 1},
      {"(7 - 2) * 3", 0, 15},
      {"8 / 4 / 2", 0, 1},
      {"2 ^ 3 ^ 2", 0, 512},  // power groups to the right
      {"-2^2", 0, -4},        // and binds tighter than unary minus
      {"-x^2", 3, -9},
      {"2^-2", 0, 0.25},
      {"3 - -2", 0, 5},
      {"x * -x", 2, -4},
      {"10 + 2 * x ^ 1.5", 4, 26},
      {"1.5e2 + .5", 0, 150.5},
      {"2E+2 + 1e-1 + 1.e1", 0, 210.1},
      {"PI", 0, pi},
      {"e", 0, std::numbers::e},
      {"2 * e", 0, 2 * std::numbers::e},
      {"sqrt(16)", 0, 4},
      {"abs(-3.5)", 0, 3.5},
      {"floor(2.7)", 0, 2},
      {"floor(-2.5)", 0, -3},
      {"ceiling(2.1)", 0, 3},
      {"ceiling(-2.5)", 0, -2},
      {"sin(PI / 2)", 0, 1},
      {"cos(PI)", 0, -1},
      {"tan(PI / 4)", 0, 1},
      {"asin(1)", 0, pi / 2},
      {"acos(0)", 0, pi / 2},
      {"atan(1)", 0, pi / 4},
      {"ln(e ^ 3)", 0, 3},
      {"round(2.5)", 0, 2},  // halves go to the even neighbour
      {"round(3.5)", 0, 4},
      {"round(-2.5)", 0, -2},
      {"round(2.4999)", 0, 2},
      {"round(-2.6)", 0, -3},
      {"atan2(1, 0)", 0, pi / 2},  // (y, x)
      {"atan2(-1, -1)", 0, -3 * pi / 4},
      {"min(3, 5)", 0, 3},
      {"max(3, 5)", 0, 5},
      {"min(4)", 0, 0},  // a missing second argument counts as 0
      {"max(-4)", 0, 0},
      {"max(4)", 0, 4},
      {"min(9, 7, 1)", 0, 7},  // only the first two count
      {"max(x, 2 * x)", 3, 6},
      {"sqrt (16) + abs\t( -1 )", 0, 5},  // spaces before the argument list
      {"\n1 +\t2\r\n", 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.math);
    FormulaParser parser(c.math);
    // Functions such as sin and ln round their results, hence a small tolerance instead of
    // equality.
    EXPECT_NEAR(parser.Evaluate(c.x), c.expected, 1e-12);
  }
}

// Replays the global generator with a second one of the same seed. The two stay in step only if
// one evaluation takes exactly one draw; an extra or missing draw shifts the later comparisons.
TEST(FormulaLanguage, RndDrawsFromTheGlobalGeneratorAtEveryEvaluation) {
  struct Case {
    const char* math;
    double (*expected)(double unit);
  };
  const Case cases[] = {
      {"rnd()", [](double u) { return u; }},
      {"rnd ( )", [](double u) { return u; }},
      {"rnd(10)", [](double u) { return 10 * u; }},
      {"rnd(5, 7)", [](double u) { return 5 + 2 * u; }},
      {"1 + rnd() * 2", [](double u) { return 1 + 2 * u; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.math);
    GlobalRandom().Seed(31);
    Random replay(31);
    FormulaParser parser(c.math);
    // The same parser is evaluated repeatedly, so a draw frozen at parse time would fail from the
    // second round on.
    for (int i = 0; i < 4; ++i) {
      // Divides by 2^32, which maps the 32-bit draw to the range from 0 up to but not including 1.
      // A unit of 0.5 makes rnd(5, 7) equal to 6.
      const double unit = replay.NextUInt() / 4294967296.0;
      EXPECT_DOUBLE_EQ(parser.Evaluate(0), c.expected(unit)) << "draw " << i;
    }
  }
}

TEST(FormulaLanguage, MalformedExpressionsThrowWithTheParserMessageAndTheText) {
  // Positions count from 0: the "*" is the sixth character, hence 5. For a malformed number the
  // position is that of its first digit, not of the broken exponent.
  EXPECT_EQ(ErrorOf([] { FormulaParser("10 + * x").Evaluate(1); }),
            "Cannot evaluate formula \"10 + * x\": Unexpected operator \"*\" found at position 5");
  EXPECT_EQ(ErrorOf([] { FormulaParser("50 + 10.5e-x").Evaluate(1); }),
            "Cannot evaluate formula \"50 + 10.5e-x\": Malformed number \"10.5e-\" found at position 5");
  // Several entries mark the edge of the language: an unknown function such as sinh is an error
  // although an unknown name is worth 0, and "--2" is refused although "3 - -2" is accepted.
  const char* malformed[] = {
      "",          "(1",         "1)",        "2 3",           "sqrt()",      "sqrt(1, 2)", "sqrt",
      "sinh(1)",   "_pi(1)",     "+2",        "--2",           "3 < 4",       "a = 3",      "1 ? 2 : 3",
      "x && 1",    "1, 2",       "(1, 2)",    "min(1, (2, 3))", "\"text\"",    "4 % 3",      "3!",
      "rnd(1, 2, 3)", "10 + rnd",
      // a dangling exponent is a typo, not a number followed by an unknown name worth 0
      "3e", "1 + 3e", "100e", "50 + 10e-x", "1.5e+", "2e*3", "1.e", "3ex",
  };
  for (const char* math : malformed) {
    SCOPED_TRACE(math);
    const std::string error = ErrorOf([&] { FormulaParser(math).Evaluate(1); });
    const std::string prefix = std::string("Cannot evaluate formula \"") + math + "\": ";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    ASSERT_EQ(error.rfind(prefix, 0), 0u) << error;
    EXPECT_GT(error.size(), prefix.size()) << "carries the parser's message";
  }
}

TEST_F(FunctionAssetTest, MalformedMathThrowsAtEveryCallUntilTheTextIsFixed) {
  FunctionAsset& asset = Formula("10 + * x");
  // Asks twice, because a failed parse must not leave something behind that the second call would
  // take for a finished one.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(ErrorOf([&] { asset.GetData(1.0f); }),
              "Cannot evaluate formula \"10 + * x\": Unexpected operator \"*\" found at position 5");
  asset.SetMath("10 + x");
  EXPECT_FLOAT_EQ(asset.GetData(1.0f), 11.0f);
  // Goes from good text back to bad: the parse of "10 + x" must not answer for the new text.
  asset.SetMath("10 + ");
  EXPECT_NE(ErrorOf([&] { asset.GetData(1.0f); }), "");
}

TEST_F(FunctionAssetTest, EvaluatePublishesTheResultAndGetDataDoesNot) {
  FunctionAsset& asset = Formula("x * 2");
  std::vector<float> heard;
  // The id is kept to try it again after the handlers have been replaced.
  const CallbackId first = asset.OnEvaluate().AddListener([&](const float& v) { heard.push_back(v); });
  EXPECT_FLOAT_EQ(asset.GetData(1.0f), 2.0f);
  EXPECT_TRUE(heard.empty());
  asset.Evaluate(1.5f);
  asset.Evaluate(4);
  EXPECT_EQ(heard, (std::vector<float>{3.0f, 8.0f}));

  std::vector<float> replaced;
  asset.SetOnEvaluate([&](const float& v) { replaced.push_back(v); });
  asset.Evaluate(1.0f);
  EXPECT_EQ(heard.size(), 2u) << "replacing drops the earlier handlers";
  EXPECT_EQ(replaced, (std::vector<float>{2.0f}));
  // Were ids reused, this stale one could remove the handler set above; the count of 1 below
  // confirms that it is still there.
  EXPECT_FALSE(asset.OnEvaluate().RemoveListener(first)) << "an old id never names a new handler";
  EXPECT_EQ(asset.OnEvaluate().ListenerCount(), 1u);
}

TEST_F(FunctionAssetTest, CopyKeepsTheAuthoredFieldsButNotTheHandlers) {
  FunctionAsset& asset = Formula("x + 1");
  asset.OnEvaluate().AddListener([](const float&) {});
  // Evaluates before copying, so the original already holds a parse. The checks below then show
  // that changing the copy's text leaves the original's result at 2 while the copy gives 3.
  asset.GetData(1.0f);
  FunctionAsset copy(asset);
  EXPECT_EQ(copy.Math(), "x + 1");
  EXPECT_EQ(copy.FunctionType(), FunctionType::Math);
  EXPECT_EQ(copy.OnEvaluate().ListenerCount(), 0u);
  copy.SetMath("x + 2");
  EXPECT_FLOAT_EQ(copy.GetData(1.0f), 3.0f);
  EXPECT_FLOAT_EQ(asset.GetData(1.0f), 2.0f);
}

}  // namespace
}  // namespace yg
