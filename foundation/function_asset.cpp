#include "foundation/function_asset.h"


#include "platform/reflect.h"
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/formula_parser.h"

namespace yg {

namespace {
// The authored text of `math`, checked as it is read: a malformed formula is a content error
// at its file and path, not a surprise at the first enemy's setup.
struct FormulaText {
  std::string text;
};
}  // namespace

template <>
struct Codec<FormulaText> {
  static void Read(FormulaText& out, const Json& j, LoadContext& ctx) {
    Codec<std::string>::Read(out.text, j, ctx);
    if (out.text.empty()) return;  // the default of the assets of other kinds
    if (std::string problem = FormulaParser::Check(out.text); !problem.empty())
      ctx.Error(fmt::format("malformed formula \"{}\": {}", out.text, problem));
  }
  static Json Write(const FormulaText& v, WriteContext& ctx) { return Codec<std::string>::Write(v.text, ctx); }
  static std::string TypeName(const TypeRegistry& types) { return Codec<std::string>::TypeName(types); }
};

FunctionAsset::FunctionAsset() = default;

FunctionAsset::FunctionAsset(const FunctionAsset&) = default;

FunctionAsset::~FunctionAsset() = default;

CallbackId FunctionAsset::SetOnEvaluate(FloatSignal::Handler handler) {
  state_->onEvaluate.RemoveAllListeners();
  return state_->onEvaluate.AddListener(std::move(handler));
}

float FunctionAsset::GetData(float value) const {
  switch (functionType) {
    case yg::FunctionType::LinearData: return FunctionDataUtility::Evaluate(functionDatas, value);
    case yg::FunctionType::Curve: return curve.Evaluate(value);
    case yg::FunctionType::Math: return MathEvaluate(value);
  }
  throw std::runtime_error("GetData Error");
}

void FunctionAsset::Evaluate(float value) {
  // Computed first, so when GetData throws no handler is called.
  const float result = GetData(value);
  state_->onEvaluate.Invoke(result);
}

void FunctionAsset::SetMath(std::string text) {
  math_ = std::move(text);
  state_->formula.reset();
}

float FunctionAsset::MathEvaluate(float value) const {
  std::unique_ptr<FormulaParser>& formula = state_->formula;
  if (!formula) formula = std::make_unique<FormulaParser>(math_);
  try {
    return static_cast<float>(formula->Evaluate(value));
  } catch (...) {
    // A failed parse is not kept: the next call parses again and reports the error again.
    formula.reset();
    throw;
  }
}

void FunctionAsset::Describe(KindBuilder<FunctionAsset>& k) {
  k.Field("functionType", &FunctionAsset::functionType);
  k.Field("functionDatas", &FunctionAsset::functionDatas);
  k.Field("curve", &FunctionAsset::curve);
  k.Property<FormulaText>(
      "math", [](const FunctionAsset& a) { return FormulaText{a.Math()}; },
      [](FunctionAsset& a, FormulaText v) { a.SetMath(std::move(v.text)); });
  k.Op("Evaluate", static_cast<void (FunctionAsset::*)(float)>(&FunctionAsset::Evaluate));
  k.Op("Evaluate", static_cast<void (FunctionAsset::*)(int)>(&FunctionAsset::Evaluate));
}

}  // namespace yg
