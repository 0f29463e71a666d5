#pragma once
// Expression: an arithmetic expression with named parameters, compiled once into a small
// program and evaluated without allocating.
//
// The language: numbers ("3", "1.5", ".5", "2.", "1e-3"), the operators "+", "-", "*", "/"
// and "^" (power, right to left: 2^3^2 is 512, and binding tighter than unary minus: -2^2 is
// -4), unary minus (once: "--2" and "+2" are refused), parentheses, calls with ","-separated
// arguments, the constants PI and e, and the functions
//   sqrt abs floor ceiling sin cos tan asin acos atan ln round  (one argument; round takes
//                                                               halves to the even neighbour)
//   atan2(y, x)
//   min, max   (one or more arguments; only the first two count, a missing second one is 0)
//   rnd        (no argument: [0, 1); rnd(a): [0, a); rnd(a, b): a + [0, 1) * (b - a), each a
//               32-bit draw of GlobalRandom() over 2^32, taken at every evaluation)
// Any other name is a parameter, 0 until set. Spaces, tabs and line breaks separate tokens.
// Everything else (comparisons, assignments, strings, "%", a function without its arguments,
// a "," outside a call) is refused.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace yg {

// Why a text is not an expression, and the character position where it was found.
class ExpressionError : public std::runtime_error {
 public:
  ExpressionError(std::string message, size_t position)
      : std::runtime_error(std::move(message)), position_(position) {}
  size_t Position() const { return position_; }

 private:
  size_t position_;
};

class Expression {
 public:
  // Compiles `text`; throws ExpressionError when it is not in the language.
  explicit Expression(std::string_view text);

  // The parameters the text names, in order of first appearance.
  const std::vector<std::string>& ParameterNames() const { return names_; }
  // The index of the parameter `name`, or -1 when the text does not name it.
  int Find(std::string_view name) const;
  // Sets a parameter by its index (from Find); an index of -1 is ignored.
  void Set(int index, double value) {
    if (index >= 0) parameters_[static_cast<size_t>(index)] = value;
  }

  // The value with the parameters as set, in double precision. Allocates nothing.
  double Evaluate() const;

  // The compiled program's steps (for the compiler's helpers).
  enum class Op : uint8_t;
  struct Instruction {
    Op op;
    uint8_t count;   // a call's argument count; on an operation with a constant, 1 when it
                     // first reads the parameter `index` (a parameter and its operation in one)
    uint32_t index;  // a parameter's index
    double value;    // a constant
    double value2 = 0.0;
  };

 private:
  std::vector<Instruction> program_;
  std::vector<std::string> names_;
  std::vector<double> parameters_;
  mutable std::vector<double> stack_;  // sized by the compiler to the program's deepest point
};

}  // namespace yg
