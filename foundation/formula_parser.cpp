/*
 * Compiles a formula once, at construction, so that each evaluation only sets x and runs the
 * program.
 */
#include "foundation/formula_parser.h"

#include <stdexcept>

#include <fmt/format.h>

namespace yg {
namespace {

yg::Expression Compile(const std::string& text) {
  try {
    return yg::Expression(text);
  } catch (const ExpressionError& e) {
    throw std::runtime_error(fmt::format("Cannot evaluate formula \"{}\": {}", text, e.what()));
  }
}

}  // namespace

// Members initialise in declaration order: program_ compiles the already moved-in expression_, and
// x_ is looked up in program_.
FormulaParser::FormulaParser(std::string expression)
    : expression_(std::move(expression)), program_(Compile(expression_)), x_(program_.Find("x")) {}

std::string FormulaParser::Check(const std::string& expression) {
  try {
    // Built only to see whether it throws; the message comes back without Compile's prefix.
    yg::Expression compiled(expression);
    return {};
  } catch (const ExpressionError& e) {
    return e.what();
  }
}

}  // namespace yg
