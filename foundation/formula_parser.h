#pragma once
// FormulaParser: the arithmetic language of formula assets, parsed once and evaluated often.

#include <memory>
#include <string>

namespace yg {

// One expression in the variable x. The language: numbers, "+", "-", "*", "/", "^" (power,
// right to left, binding tighter than unary minus: -2^2 is -4), unary minus, parentheses,
// calls with ","-separated arguments, the constants PI and e, the functions sqrt, abs, floor,
// ceiling, sin, cos, tan, asin, acos, atan (radians), ln, round (halves to even), atan2(y, x),
// min and max (of the first two arguments; a missing second one counts as 0) and rnd (no
// argument: [0, 1); rnd(a): [0, a); rnd(a, b): a + [0, 1) * (b - a), drawn from GlobalRandom()).
// Any other identifier is a named parameter that reads 0; "x" reads the evaluated input.
class FormulaParser {
 public:
  // Checks the characters and the argument separators of `expression` (throws as Evaluate does);
  // the full parse happens on the first evaluation.
  explicit FormulaParser(std::string expression);
  ~FormulaParser();
  FormulaParser(const FormulaParser&) = delete;
  FormulaParser& operator=(const FormulaParser&) = delete;

  // The expression as written.
  const std::string& Expression() const { return expression_; }

  // Value at `x` in double precision. Once parsed it allocates nothing. A malformed expression
  // throws std::runtime_error `Cannot evaluate formula "<expression>": <parser message>`.
  double Evaluate(double x);

 private:
  struct Impl;
  std::string expression_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace yg
