#include "foundation/function_data.h"

#include "platform/reflect.h"

#include <stdexcept>

namespace yg {

float FunctionDataUtility::Evaluate(std::span<const FunctionData> functionDatas, float value) {
  if (functionDatas.empty()) throw std::runtime_error("DataEvaluate() Error");
  float result = functionDatas.front().output;
  // Every qualifying entry overwrites the result, so with unsorted inputs the last one wins.
  for (const FunctionData& data : functionDatas)
    if (value - data.input >= 0.0f) result = data.output;
  return result;
}

void FunctionData::Describe(KindBuilder<FunctionData>& k) {
  k.Field("input", &FunctionData::input);
  k.Field("output", &FunctionData::output);
}

void FunctionDatas::Describe(KindBuilder<FunctionDatas>& k) { k.Field("datas", &FunctionDatas::datas); }

}  // namespace yg
