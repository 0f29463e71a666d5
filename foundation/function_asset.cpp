#include "foundation/function_asset.h"


#include "platform/reflect.h"
#include <stdexcept>

#include "foundation/formula_parser.h"

namespace yg {

FunctionAsset::FunctionAsset() = default;

FunctionAsset::FunctionAsset(const FunctionAsset& other)
    : DataAsset(other),
      functionType(other.functionType),
      functionDatas(other.functionDatas),
      curve(other.curve),
      math(other.math) {}

FunctionAsset::~FunctionAsset() = default;

CallbackId FunctionAsset::SetOnEvaluate(FloatSignal::Handler handler) {
  onEvaluate_.RemoveAllListeners();
  return onEvaluate_.AddListener(std::move(handler));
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
  const float result = GetData(value);
  onEvaluate_.Invoke(result);
}

float FunctionAsset::MathEvaluate(float value) const {
  if (!formula_ || formula_->Expression() != math) {
    formula_.reset();
    formula_ = std::make_unique<FormulaParser>(math);
  }
  try {
    return static_cast<float>(formula_->Evaluate(value));
  } catch (...) {
    // A failed parse is not kept: the next call parses again and reports the error again.
    formula_.reset();
    throw;
  }
}

void FunctionAsset::Describe(KindBuilder<FunctionAsset>& k) {
  k.Field("functionType", &FunctionAsset::functionType);
  k.Field("functionDatas", &FunctionAsset::functionDatas);
  k.Field("curve", &FunctionAsset::curve);
  k.Field("math", &FunctionAsset::math);
  k.Op("Evaluate", static_cast<void (FunctionAsset::*)(float)>(&FunctionAsset::Evaluate));
  k.Op("Evaluate", static_cast<void (FunctionAsset::*)(int)>(&FunctionAsset::Evaluate));
}

}  // namespace yg
