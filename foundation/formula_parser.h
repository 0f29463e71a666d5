#pragma once
// FormulaParser: the arithmetic language of formula assets, compiled once and evaluated often.

#include <string>

#include "platform/expression/expression.h"

namespace yg {

// One expression in the variable x, in the language of Expression (platform/expression): the
// operators, PI and e, the functions of the formula table and rnd drawing from GlobalRandom().
// Any other identifier is a named parameter that reads 0; "x" reads the evaluated input.
class FormulaParser {
 public:
  // Compiles `expression`; a malformed one throws std::runtime_error
  // `Cannot evaluate formula "<expression>": <what is wrong and where>`.
  explicit FormulaParser(std::string expression);

  // The expression as written.
  const std::string& Expression() const { return expression_; }

  // Value at `x` in double precision; allocates nothing.
  double Evaluate(double x) {
    program_.Set(x_, x);
    return program_.Evaluate();
  }

  // The message of a malformed `expression`, or an empty string when it is a formula.
  static std::string Check(const std::string& expression);

 private:
  std::string expression_;
  yg::Expression program_;
  int x_;
};

}  // namespace yg
