#include "foundation/formula_parser.h"

#include <muParser.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/random/random.h"

namespace yg {
namespace {

// The parser's own name characters plus "@", which never passes the character check below, so
// internal names carrying it cannot clash with a designer's names.
constexpr char kNameChars[] = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@";
// The zero-argument form of rnd: the parser takes one fixed argument count per name, and a
// variadic function needs at least one argument. Same length as "rnd" so positions stay put.
constexpr char kRndNoArgument[] = "rn@";

constexpr const char* kFunctionNames[] = {"sqrt", "abs", "floor", "ceiling", "sin",   "cos", "tan", "asin",
                                          "acos", "atan", "ln",   "round",   "atan2", "min", "max", "rnd"};

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsNameStart(char c) { return IsNameChar(c) && !(c >= '0' && c <= '9'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsAllowed(char c) {
  if (IsNameChar(c) || IsSpace(c)) return true;
  return c != '\0' && std::strchr("+-*/^(),.", c) != nullptr;
}

std::runtime_error Failure(std::string_view expression, std::string_view message) {
  return std::runtime_error(fmt::format("Cannot evaluate formula \"{}\": {}", expression, message));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number's exponent needs its digits ("3e", "1.5e+", "10e-x" are typos, not a number followed
// by a name the parser would read as an unknown parameter worth 0). [begin, end) is the run of
// name characters that starts the number or follows its ".".
void CheckExponent(const std::string& text, size_t begin, size_t end) {
  size_t i = begin;
  while (i < end && IsDigit(text[i])) ++i;
  if (i == end || (text[i] != 'e' && text[i] != 'E')) return;
  bool digits = i + 1 < end;
  for (size_t k = i + 1; k < end; ++k) digits = digits && IsDigit(text[k]);
  if (i + 1 == end && end + 1 < text.size() && (text[end] == '+' || text[end] == '-'))
    digits = IsDigit(text[end + 1]);
  if (!digits) {
    size_t last = end;
    if (i + 1 == end && last < text.size() && (text[last] == '+' || text[last] == '-')) ++last;
    size_t start = begin;
    while (start > 0 && (IsDigit(text[start - 1]) || text[start - 1] == '.')) --start;
    throw Failure(text, fmt::format("Malformed number \"{}\" found at position {}", text.substr(start, last - start),
                                    start));
  }
}

// Checks what the parser would otherwise accept beyond the formula language (comparisons,
// logic, assignment, the conditional, strings, several results separated by ",") and returns
// the text the parser reads: same length, with call names moved onto their "(" and rnd() renamed.
std::string Prepare(const std::string& text) {
  std::string out = text;
  std::vector<bool> openCalls;  // one per open parenthesis: true when it opens a call's arguments
  size_t callParen = std::string::npos;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (!IsAllowed(c)) throw Failure(text, fmt::format("Unexpected character \"{}\" found at position {}", c, i));
    if (IsNameChar(c)) {
      size_t end = i;
      while (end < n && IsNameChar(text[end])) ++end;
      // A name that starts with a digit or follows a "." is part of a number ("1e3", "1.e3").
      const bool number = !IsNameStart(c) || (i > 0 && text[i - 1] == '.');
      if (number) CheckExponent(text, i, end);
      if (!number) {
        size_t open = end;
        while (open < n && IsSpace(text[open])) ++open;
        if (open < n && text[open] == '(') {
          const std::string name = text.substr(i, end - i);
          size_t close = open + 1;
          while (close < n && IsSpace(text[close])) ++close;
          if (name == "rnd" && close < n && text[close] == ')') {
            const size_t span = close + 1 - i;
            out.replace(i, span, std::string(span - 5, ' ') + kRndNoArgument + "()");
            i = close + 1;
            continue;
          }
          // The parser takes a call only with "(" right after the name.
          if (open > end) out.replace(i, open - i, std::string(open - end, ' ') + name);
          callParen = open;
        }
      }
      i = end;
      continue;
    }
    if (c == '(') {
      openCalls.push_back(i == callParen);
    } else if (c == ')') {
      if (!openCalls.empty()) openCalls.pop_back();
    } else if (c == ',' && (openCalls.empty() || !openCalls.back())) {
      throw Failure(text, fmt::format("Unexpected argument separator \",\" found at position {}", i));
    }
    ++i;
  }
  return out;
}

// Uniform in [0, 1): a 32-bit draw over 2^32.
double UnitDraw() { return static_cast<double>(GlobalRandom().NextUInt()) * (1.0 / 4294967296.0); }

double Sqrt(double v) { return std::sqrt(v); }
double Abs(double v) { return std::fabs(v); }
double Floor(double v) { return std::floor(v); }
double Ceiling(double v) { return std::ceil(v); }
double Sin(double v) { return std::sin(v); }
double Cos(double v) { return std::cos(v); }
double Tan(double v) { return std::tan(v); }
double Asin(double v) { return std::asin(v); }
double Acos(double v) { return std::acos(v); }
double Atan(double v) { return std::atan(v); }
double Ln(double v) { return std::log(v); }
double Atan2(double y, double x) { return std::atan2(y, x); }
double Negate(double v) { return -v; }
double Round(double v) {
  const double nearest = std::round(v);  // halves away from zero
  return std::fabs(v - std::trunc(v)) == 0.5 ? 2.0 * std::round(v / 2.0) : nearest;
}
double Min(const double* args, int count) {
  const double a = args[0], b = count > 1 ? args[1] : 0.0;
  return b < a ? b : a;
}
double Max(const double* args, int count) {
  const double a = args[0], b = count > 1 ? args[1] : 0.0;
  return b > a ? b : a;
}
double RndNoArgument() { return UnitDraw(); }
double Rnd(const double* args, int count) {
  if (count > 2) throw mu::ParserError("Too many parameters for function \"rnd\"");
  const double u = UnitDraw();
  return count == 1 ? u * args[0] : args[0] + u * (args[1] - args[0]);
}

}  // namespace

struct FormulaParser::Impl {
  Impl();
  // Every identifier the parser does not know becomes a parameter stored here; "x" is the input.
  static double* CreateParameter(const char* name, void* data);

  mu::Parser parser;
  double x = 0.0;
  std::deque<double> parameters;  // storage of the named parameters other than x; never moves
};

FormulaParser::Impl::Impl() {
  parser.DefineNameChars(kNameChars);
  parser.ClearFun();
  parser.ClearConst();
  parser.ClearInfixOprt();
  parser.ClearPostfixOprt();
  parser.ClearOprt();
  parser.DefineInfixOprt("-", Negate);
  parser.DefineConst("PI", std::numbers::pi);
  parser.DefineConst("e", std::numbers::e);
  parser.DefineFun("sqrt", Sqrt);
  parser.DefineFun("abs", Abs);
  parser.DefineFun("floor", Floor);
  parser.DefineFun("ceiling", Ceiling);
  parser.DefineFun("sin", Sin);
  parser.DefineFun("cos", Cos);
  parser.DefineFun("tan", Tan);
  parser.DefineFun("asin", Asin);
  parser.DefineFun("acos", Acos);
  parser.DefineFun("atan", Atan);
  parser.DefineFun("ln", Ln);
  parser.DefineFun("round", Round);
  parser.DefineFun("atan2", Atan2);
  parser.DefineFun("min", Min);
  parser.DefineFun("max", Max);
  // Draws must happen at every evaluation, never once while optimizing.
  parser.DefineFun(kRndNoArgument, RndNoArgument, false);
  parser.DefineFun("rnd", Rnd, false);
  parser.SetVarFactory(&Impl::CreateParameter, this);
}

double* FormulaParser::Impl::CreateParameter(const char* name, void* data) {
  auto* impl = static_cast<Impl*>(data);
  if (std::strcmp(name, "x") == 0) return &impl->x;
  for (const char* function : kFunctionNames)
    if (std::strcmp(name, function) == 0)
      throw mu::ParserError(fmt::format("Function \"{}\" needs its arguments in parentheses", name));
  impl->parameters.push_back(0.0);
  return &impl->parameters.back();
}

FormulaParser::FormulaParser(std::string expression)
    : expression_(std::move(expression)) {
  const std::string text = Prepare(expression_);
  try {
    impl_ = std::make_unique<Impl>();
    impl_->parser.SetExpr(text);
  } catch (const mu::ParserError& e) {
    throw Failure(expression_, e.GetMsg());
  }
}

FormulaParser::~FormulaParser() = default;

double FormulaParser::Evaluate(double x) {
  impl_->x = x;
  try {
    return impl_->parser.Eval();
  } catch (const mu::ParserError& e) {
    throw Failure(expression_, e.GetMsg());
  }
}

}  // namespace yg
