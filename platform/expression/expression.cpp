/*
 * Compiles formula text into a flat stack program and runs that program for each evaluation. The
 * parser methods call each other from loosest to tightest binding, and each appends its operands
 * before its operation, folding constants on the way; Join then merges common neighbours. For
 * example "2 - 3 * x" first becomes x, MultiplyC 3, SubtractCL 2, and Join puts the read of x into
 * the MultiplyC. With x = 4, Evaluate then computes 12 and 2 - 12 = -10. Parameter values live
 * outside the program, so changing one needs no new compilation.
 */
#include "platform/expression/expression.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include <fmt/format.h>

#include "platform/math/det_math.h"
#include "platform/random/random.h"

namespace yg {

// The order carries meaning: TakesAConstant tests the range from AddC to MultiplyAddC, and Emit
// treats everything from Sqrt onwards as a function call with its own argument count. A new
// operation has to be placed in the matching group.
enum class Expression::Op : uint8_t {
  Constant, Parameter, Negate, Add, Subtract, Multiply, Divide, Power,
  // A binary operation with a constant operand held by the instruction: "...C" on the right
  // ("x - 2" is x, SubtractC 2), "...CL" on the left ("2 - x" is x, SubtractCL 2).
  AddC, SubtractC, MultiplyC, DivideC, PowerC, SubtractCL, DivideCL, PowerCL,
  MultiplyAddC,  // x * value + value2, rounded after each step as written
  Sqrt, Abs, Floor, Ceiling, Sin, Cos, Tan, Asin, Acos, Atan, Ln, Round, Atan2, Min, Max, Rnd,
};

namespace {

using Op = Expression::Op;
using Instruction = Expression::Instruction;

struct Function {
  std::string_view name;
  Op op;
  int minArguments, maxArguments;  // maxArguments < 0: any number
};
constexpr Function kFunctions[] = {
    {"sqrt", Op::Sqrt, 1, 1},   {"abs", Op::Abs, 1, 1},    {"floor", Op::Floor, 1, 1}, {"ceiling", Op::Ceiling, 1, 1},
    {"sin", Op::Sin, 1, 1},     {"cos", Op::Cos, 1, 1},    {"tan", Op::Tan, 1, 1},     {"asin", Op::Asin, 1, 1},
    {"acos", Op::Acos, 1, 1},   {"atan", Op::Atan, 1, 1},  {"ln", Op::Ln, 1, 1},       {"round", Op::Round, 1, 1},
    {"atan2", Op::Atan2, 2, 2}, {"min", Op::Min, 1, -1},   {"max", Op::Max, 1, -1},    {"rnd", Op::Rnd, 0, 2},
};

// Matches the exact spelling, case included. Name also uses it to refuse a function name that
// stands without parentheses, so no parameter can share a function's name.
const Function* FindFunction(std::string_view name) {
  for (const Function& f : kFunctions)
    if (f.name == name) return &f;
  return nullptr;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// An exact half goes to the even neighbour by rounding half the value and doubling it: 2.5 gives 2
// * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4. Other values take the nearest integer.
double Round(double v) {
  const double nearest = std::round(v);  // halves away from zero
  return std::fabs(v - std::trunc(v)) == 0.5 ? 2.0 * std::round(v / 2.0) : nearest;
}

// Uniform in [0, 1): a 32-bit draw over 2^32.
double UnitDraw() { return static_cast<double>(GlobalRandom().NextUInt()) * (1.0 / 4294967296.0); }

// One operation on the values it takes from `args` (its arity, or `count` for a call).
double Apply(Op op, const double* a, int count) {
  // Runs both while compiling, for constant operands, and from Evaluate, so a folded call gives
  // the same result as one computed later. The operations that hold a constant are handled in
  // Evaluate itself and have no case here.
  switch (op) {
    case Op::Negate: return -a[0];
    case Op::Add: return a[0] + a[1];
    case Op::Subtract: return a[0] - a[1];
    case Op::Multiply: return a[0] * a[1];
    case Op::Divide: return a[0] / a[1];
    case Op::Power: return det::Pow(a[0], a[1]);
    case Op::Sqrt: return std::sqrt(a[0]);
    case Op::Abs: return std::fabs(a[0]);
    case Op::Floor: return std::floor(a[0]);
    case Op::Ceiling: return std::ceil(a[0]);
    case Op::Sin: return det::Sin(a[0]);
    case Op::Cos: return det::Cos(a[0]);
    case Op::Tan: return det::Tan(a[0]);
    case Op::Asin: return det::Asin(a[0]);
    case Op::Acos: return det::Acos(a[0]);
    case Op::Atan: return det::Atan(a[0]);
    case Op::Ln: return det::Log(a[0]);
    case Op::Round: return Round(a[0]);
    case Op::Atan2: return det::Atan2(a[0], a[1]);
    // The comparison keeps the first argument on a tie or when either value is NaN: min(1, NaN) is
    // 1, while min(NaN, 1) is NaN.
    case Op::Min: {
      const double b = count > 1 ? a[1] : 0.0;
      return b < a[0] ? b : a[0];
    }
    case Op::Max: {
      const double b = count > 1 ? a[1] : 0.0;
      return b > a[0] ? b : a[0];
    }
    // One draw is made whatever the argument count, so each rnd advances the generator by the same
    // amount. The bounds may be given in descending order: rnd(5, 2) is 5 - 3u.
    case Op::Rnd: {
      const double u = UnitDraw();
      if (count == 0) return u;
      return count == 1 ? u * a[0] : a[0] + u * (a[1] - a[0]);
    }
    default: break;
  }
  return 0.0;
}

int Arity(Op op) {
  switch (op) {
    case Op::Add: case Op::Subtract: case Op::Multiply: case Op::Divide: case Op::Power: case Op::Atan2: return 2;
    default: return 1;
  }
}

// Recursive descent over the text, writing the program in evaluation order (operands before
// their operation). An operation on constants only, other than rnd, is done here once.
class Compiler {
 public:
  Compiler(std::string_view text, std::vector<Instruction>& program, std::vector<std::string>& names)
      : text_(text), program_(program), names_(names) {}

  // Blank text is refused up front, with position 0 even if it holds spaces. Sum stops at the
  // first character it cannot use, so anything left over is an error: "2 3" fails with an
  // unexpected number at position 2. Returns the deepest stack use, which sizes the evaluation
  // stack.
  size_t Compile() {
    Skip();
    if (at_ == text_.size()) throw ExpressionError("Unexpected end of formula found at position 0", 0);
    Sum();
    if (at_ < text_.size()) Unexpected();
    return deepest_;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  // Picks the message from the character at the current position, which must be the offending one;
  // callers therefore skip spaces before they get here. For a name the whole word is quoted, not
  // just its first letter.
  [[noreturn]] void Unexpected() const {
    if (at_ >= text_.size())
      throw ExpressionError(fmt::format("Unexpected end of formula found at position {}", at_), at_);
    const char c = text_[at_];
    if (c == ')') throw ExpressionError(fmt::format("Unexpected parenthesis \")\" found at position {}", at_), at_);
    if (c == ',') throw ExpressionError(fmt::format("Unexpected argument separator \",\" found at position {}", at_), at_);
    if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^')
      throw ExpressionError(fmt::format("Unexpected operator \"{}\" found at position {}", c, at_), at_);
    if (IsDigit(c) || c == '.') throw ExpressionError(fmt::format("Unexpected number found at position {}", at_), at_);
    if (IsNameStart(c)) {
      size_t end = at_;
      while (end < text_.size() && IsNameChar(text_[end])) ++end;
      throw ExpressionError(
          fmt::format("Unexpected name \"{}\" found at position {}", text_.substr(at_, end - at_), at_), at_);
    }
    if (c == '(') throw ExpressionError(fmt::format("Unexpected parenthesis \"(\" found at position {}", at_), at_);
    throw ExpressionError(fmt::format("Unexpected character \"{}\" found at position {}", c, at_), at_);
  }

  // The loop groups from the left: 7 - 2 - 1 is (7 - 2) - 1 = 4. `left` stays at the start of the
  // whole sum so far, because the result of each round is the left operand of the next.
  void Sum() {
    const size_t left = program_.size();
    Product();
    for (;;) {
      const char c = Peek();
      if (c != '+' && c != '-') return;
      ++at_;
      Skip();
      const size_t right = program_.size();
      Product();
      EmitBinary(c == '+' ? Op::Add : Op::Subtract, left, right);
    }
  }
  void Product() {
    const size_t left = program_.size();
    Signed();
    for (;;) {
      const char c = Peek();
      if (c != '*' && c != '/') return;
      ++at_;
      Skip();
      const size_t right = program_.size();
      Signed();
      EmitBinary(c == '*' ? Op::Multiply : Op::Divide, left, right);
    }
  }
  // The minus is applied after Power has taken its whole operand, which makes -2^2 equal -(2^2).
  // Power does not accept a sign itself, so a second minus straight after the first is refused,
  // while "3 - -2" passes, since its second minus starts a new product.
  void Signed() {
    if (Peek() == '-') {
      ++at_;
      Skip();
      Power();
      Emit(Op::Negate, 1);
      return;
    }
    Power();
  }
  // The exponent is parsed by Signed, which comes back here for a further "^": in 2^3^2 the inner
  // call yields 9 first, and then 2^9 = 512.
  void Power() {
    const size_t left = program_.size();
    Operand();
    if (Peek() != '^') return;
    ++at_;
    Skip();
    const size_t right = program_.size();
    Signed();  // right to left, and "2^-2"
    EmitBinary(Op::Power, left, right);
  }

  void Operand() {
    const char c = Peek();
    if (IsDigit(c) || c == '.') return Number();
    if (IsNameStart(c)) return Name();
    if (c == '(') {
      const size_t open = at_;
      ++at_;
      Skip();
      Sum();
      // Text that ends too early is reported at the opening parenthesis, the more useful place;
      // any other character is reported where it stands.
      if (Peek() != ')') {
        if (at_ >= text_.size())
          throw ExpressionError(fmt::format("Missing parenthesis for \"(\" at position {}", open), open);
        Unexpected();
      }
      ++at_;
      Skip();
      return;
    }
    Unexpected();
  }

  // Scans the literal by hand so that only the forms of this language reach strtod, which would
  // also take others such as "inf" or hexadecimal. A lone "." has no digit on either side and is
  // malformed.
  void Number() {
    const size_t start = at_;
    size_t i = at_;
    while (i < text_.size() && IsDigit(text_[i])) ++i;
    bool digits = i > start;
    if (i < text_.size() && text_[i] == '.') {
      ++i;
      const size_t fraction = i;
      while (i < text_.size() && IsDigit(text_[i])) ++i;
      digits = digits || i > fraction;
    }
    bool malformed = !digits;
    if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
      ++i;
      if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
      const size_t exponent = i;
      while (i < text_.size() && IsDigit(text_[i])) ++i;
      // "3e", "1.5e+", "3ex": an exponent without its digits, or running into a name.
      malformed = malformed || i == exponent || (i < text_.size() && IsNameChar(text_[i]));
    }
    if (malformed)
      throw ExpressionError(
          fmt::format("Malformed number \"{}\" found at position {}", text_.substr(start, i - start), start), start);
    const std::string literal(text_.substr(start, i - start));
    at_ = i;
    Skip();
    Push({Op::Constant, 0, 0, std::strtod(literal.c_str(), nullptr)});
  }

  // Decides by what follows: a "(" makes it a call, even after spaces. Otherwise it is PI, e or a
  // parameter. A parameter used again gets the index of its first appearance, so one Set reaches
  // all its uses.
  void Name() {
    const size_t start = at_;
    while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
    const std::string_view name = text_.substr(start, at_ - start);
    Skip();
    if (Peek() == '(') return Call(name, start);
    if (FindFunction(name))
      throw ExpressionError(
          fmt::format("Function \"{}\" needs its arguments in parentheses, at position {}", name, start), start);
    if (name == "PI") return Push({Op::Constant, 0, 0, std::numbers::pi});
    if (name == "e") return Push({Op::Constant, 0, 0, std::numbers::e});
    size_t index = 0;
    while (index < names_.size() && names_[index] != name) ++index;
    if (index == names_.size()) names_.emplace_back(name);
    Push({Op::Parameter, 0, static_cast<uint32_t>(index), 0.0});
  }

  void Call(std::string_view name, size_t start) {
    const Function* f = FindFunction(name);
    if (!f) throw ExpressionError(fmt::format("Unknown function \"{}\" found at position {}", name, start), start);
    ++at_;  // "("
    Skip();
    int count = 0;
    if (Peek() != ')') {
      for (;;) {
        Sum();
        ++count;
        if (Peek() != ',') break;
        ++at_;
        Skip();
      }
    }
    if (Peek() != ')') {
      if (at_ >= text_.size())
        throw ExpressionError(fmt::format("Missing parenthesis for the call of \"{}\" at position {}", name, start),
                              start);
      Unexpected();
    }
    // The upper limit of 255 applies even to min and max, because the instruction keeps the count
    // in 8 bits and a larger one would wrap.
    if (count < f->minArguments || (f->maxArguments >= 0 && count > f->maxArguments) || count > 255)
      throw ExpressionError(fmt::format("{} arguments for function \"{}\" found at position {}",
                                        count < f->minArguments ? "Too few" : "Too many", name, start),
                            start);
    ++at_;
    Skip();
    Emit(f->op, count);
  }

  // `depth_` follows how many values the stack would hold at this point of the program, and
  // `deepest_` keeps its peak.
  void Push(Instruction in) {
    program_.push_back(in);
    if (++depth_ > deepest_) deepest_ = depth_;
  }

  // Appends a binary operation whose operands' programs start at `left` and `right`; a constant
  // operand moves into the instruction (the same arithmetic, one step less).
  void EmitBinary(Op op, size_t left, size_t right) {
    // An operand is a plain constant when its program is exactly one Constant instruction, hence
    // the length tests. If both are constants, Emit folds them; if neither is, Emit appends the
    // ordinary two-operand form. In "x - 2", `left` is 0 and `right` is 1: the constant 2 is
    // popped and SubtractC 2 follows x.
    const bool leftConstant = right == left + 1 && program_[left].op == Op::Constant;
    const bool rightConstant = program_.size() == right + 1 && program_[right].op == Op::Constant;
    if (leftConstant == rightConstant) return Emit(op, 2);
    if (rightConstant) {
      const double value = program_.back().value;
      program_.pop_back();
      --depth_;
      program_.push_back({WithConstant(op, false), 0, 0, value});
      return;
    }
    const double value = program_[left].value;
    // Removing the left constant shifts the right operand's instructions down by one. Start
    // positions held by outer calls stay valid, since they are at or before `left`. The value has
    // to be copied out before the erase.
    program_.erase(program_.begin() + static_cast<std::ptrdiff_t>(left));
    --depth_;
    program_.push_back({WithConstant(op, true), 0, 0, value});
  }
  static Op WithConstant(Op op, bool onTheLeft) {
    switch (op) {
      case Op::Add: return Op::AddC;  // a + b is b + a, to the last bit
      case Op::Multiply: return Op::MultiplyC;
      case Op::Subtract: return onTheLeft ? Op::SubtractCL : Op::SubtractC;
      case Op::Divide: return onTheLeft ? Op::DivideCL : Op::DivideC;
      default: return onTheLeft ? Op::PowerCL : Op::PowerC;
    }
  }

  // Appends an operation taking `count` values; on constants (rnd apart) it is done at once.
  void Emit(Op op, int count) {
    const bool call = op >= Op::Sqrt;
    const int taken = call ? count : Arity(op);
    // If the last `taken` instructions are all constants, each pushes one value, so together they
    // are exactly the operands. rnd is excluded because folding it would freeze one draw into the
    // program.
    bool constant = op != Op::Rnd && static_cast<size_t>(taken) <= program_.size();
    for (int k = 0; constant && k < taken; ++k)
      constant = program_[program_.size() - 1 - static_cast<size_t>(k)].op == Op::Constant;
    depth_ -= static_cast<size_t>(taken);
    if (constant) {
      // Two slots are enough: no operation reads beyond its second argument. max(1, 5, 9) folds to
      // 5, as it would at evaluation, and all three constants are removed.
      double args[2] = {0.0, 0.0};
      const size_t first = program_.size() - static_cast<size_t>(taken);
      for (int k = 0; k < taken && k < 2; ++k) args[k] = program_[first + static_cast<size_t>(k)].value;
      const double value = Apply(op, args, count);
      program_.resize(first);
      return Push({Op::Constant, 0, 0, value});
    }
    program_.push_back({op, static_cast<uint8_t>(count), 0, 0.0});
    if (++depth_ > deepest_) deepest_ = depth_;
  }

  std::string_view text_;
  std::vector<Instruction>& program_;
  std::vector<std::string>& names_;
  size_t at_ = 0;
  size_t depth_ = 0;
  size_t deepest_ = 0;
};

}  // namespace

namespace {
bool TakesAConstant(Op op) { return op >= Op::AddC && op <= Op::MultiplyAddC; }

// Joins neighbouring instructions into one where the pair is common in formulas: a parameter
// and the operation with a constant that follows it, a product and the sum that follows it.
void Join(std::vector<Instruction>& program) {
  std::vector<Instruction> out;
  out.reserve(program.size());
  for (const Instruction& in : program) {
    if (!out.empty()) {
      Instruction& last = out.back();
      // The addition applies to the value on top, which is the product just computed, so the pair
      // can be one step. Since `last` is changed in place, a parameter already merged into the
      // product stays with it: x, MultiplyC 2, AddC 1 ends as a single MultiplyAddC reading x,
      // with 2 and 1 as its constants.
      if (in.op == Op::AddC && last.op == Op::MultiplyC) {
        last.op = Op::MultiplyAddC;
        last.value2 = in.value;
        continue;
      }
      // The count of 1 tells Evaluate to push the parameter before the operation; unmerged
      // operations with a constant carry 0 and work on the value already on top.
      if (TakesAConstant(in.op) && last.op == Op::Parameter) {
        last = {in.op, 1, last.index, in.value, in.value2};
        continue;
      }
    }
    out.push_back(in);
  }
  program = std::move(out);
}
}  // namespace

Expression::Expression(std::string_view text) {
  const size_t deepest = Compiler(text, program_, names_).Compile();
  // Joining leaves the values and their order alone, so the depth measured before it still covers
  // the program. The parameters are sized only after compiling, when all names are known; Evaluate
  // reads them without a bounds check.
  Join(program_);
  parameters_.assign(names_.size(), 0.0);
  stack_.assign(deepest + 2, 0.0);  // and the slot the first value pushes down
}

int Expression::Find(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

double Expression::Evaluate() const {
  // The value on top is kept apart from the ones below it (`sp` points past the last of them):
  // a chain of operations on one value never goes through memory.
  double top = 0.0;
  // The stack is a shared member, so two threads must not evaluate the same Expression at once.
  // Its old contents don't matter, as every slot is written before it is read.
  double* sp = stack_.data();
  const double* parameters = parameters_.data();
  for (const Instruction& in : program_) {
    switch (in.op) {
      // Pushing saves the old top below and takes the new value as top. The first push therefore
      // stores the unused starting 0.0, which is the additional slot the constructor reserves.
      case Op::Constant: *sp++ = top; top = in.value; break;
      case Op::Parameter: *sp++ = top; top = parameters[in.index]; break;
      case Op::Negate: top = -top; break;
      // The left operand was pushed first, so it is the one popped from memory while `top` holds
      // the right one. Subtraction, division and power depend on this order.
      case Op::Add: top = *--sp + top; break;
      case Op::Subtract: top = *--sp - top; break;
      case Op::Multiply: top = *--sp * top; break;
      case Op::Divide: top = *--sp / top; break;
      case Op::Power: top = det::Pow(*--sp, top); break;
      case Op::AddC: case Op::SubtractC: case Op::MultiplyC: case Op::DivideC: case Op::PowerC:
      case Op::SubtractCL: case Op::DivideCL: case Op::PowerCL: case Op::MultiplyAddC:
        if (in.count) {
          *sp++ = top;
          top = parameters[in.index];
        }
        switch (in.op) {
          case Op::AddC: top += in.value; break;
          case Op::SubtractC: top -= in.value; break;
          case Op::MultiplyC: top *= in.value; break;
          case Op::DivideC: top /= in.value; break;
          case Op::PowerC: top = det::Pow(top, in.value); break;
          case Op::SubtractCL: top = in.value - top; break;
          case Op::DivideCL: top = in.value / top; break;
          case Op::PowerCL: top = det::Pow(in.value, top); break;
          default: top = top * in.value + in.value2; break;
        }
        break;
      case Op::Atan2: top = det::Atan2(*--sp, top); break;
      case Op::Min: case Op::Max: case Op::Rnd: {
        // Every argument was evaluated (their draws made); only the first two count. rnd()
        // takes none: the value below stays.
        *sp++ = top;
        // With the top stored too, the arguments lie next to each other in memory in written
        // order. Resetting `sp` to their start drops them all, and the result becomes the new top.
        double* args = sp - in.count;
        top = Apply(in.op, args, in.count);
        sp = args;
        break;
      }
      default: top = Apply(in.op, &top, 1); break;
    }
  }
  return top;
}

}  // namespace yg
