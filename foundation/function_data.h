#pragma once
// Step tables of formula assets: FunctionType, FunctionData, FunctionDatas, FunctionDataUtility.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;

// The rule a FunctionAsset maps its input by.
enum class FunctionType : int { LinearData = 0, Curve = 1, Math = 2 };
inline constexpr EnumValue kFunctionTypeNames[] = {{"LinearData", 0}, {"Curve", 1}, {"Math", 2}};
inline std::span<const EnumValue> EnumNames(FunctionType) { return kFunctionTypeNames; }

// One step of a table: from `input` on, the table gives `output`.
struct FunctionData {
  float input = 0.0f;
  float output = 0.0f;

  static void Describe(KindBuilder<FunctionData>& k);
};

// A step table.
struct FunctionDatas {
  std::vector<FunctionData> datas;

  const FunctionData& operator[](std::size_t index) const { return datas[index]; }

  static void Describe(KindBuilder<FunctionDatas>& k);
};

class FunctionDataUtility {
 public:
  // The output of the last entry, in array order, with value - input >= 0; the first entry's
  // output when none qualifies. Throws std::runtime_error "DataEvaluate() Error" on a missing or
  // empty table.
  static float Evaluate(std::span<const FunctionData> functionDatas, float value);
  static float Evaluate(const FunctionDatas& functionDatas, float value) {
    return Evaluate(std::span<const FunctionData>(functionDatas.datas), value);
  }
};

}  // namespace yg
