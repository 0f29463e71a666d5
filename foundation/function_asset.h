#pragma once
// FunctionAsset: an authored formula that maps a number to a number.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/function_data.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/run_state.h"
#include "platform/math/easing_curve.h"
#include "platform/reactive/signal.h"

namespace yg {

class FormulaParser;
template <typename T>
class KindBuilder;

// Maps a value by a step table (LinearData), an easing curve (Curve) or an expression in x
// (Math). GetData only computes; Evaluate also publishes the result through OnEvaluate.
class FunctionAsset : public DataAsset {
 public:
  FunctionAsset();
  // Copies the authored fields; the copy has no OnEvaluate handlers and parses afresh.
  // Defaulted where FormulaParser is complete.
  FunctionAsset(const FunctionAsset& other);
  ~FunctionAsset() override;
  std::string_view KindName() const override { return "FunctionAsset"; }

  // Which rule GetData uses.
  yg::FunctionType functionType = yg::FunctionType::LinearData;
  // The step table of LinearData.
  yg::FunctionDatas functionDatas;
  // The curve of Curve; a straight line from (0, 0) to (1, 1) holding its end values outside.
  EasingCurve curve = EasingCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  yg::FunctionType FunctionType() const { return functionType; }
  const yg::FunctionDatas& FunctionDatas() const { return functionDatas; }
  const EasingCurve& Curve() const { return curve; }
  // The expression of Math, in the language of FormulaParser ("math" in content). Setting it
  // drops the parse, so the next evaluation parses the new text.
  const std::string& Math() const { return math_; }
  void SetMath(std::string text);

  // Handlers called with each Evaluate result; listeners add and remove themselves by id.
  FloatSignal& OnEvaluate() { return state_->onEvaluate; }
  // Replaces every handler with `handler`; returns its id.
  CallbackId SetOnEvaluate(FloatSignal::Handler handler);

  // The formula's value at `value`; publishes nothing. Throws std::runtime_error:
  // "DataEvaluate() Error" for an empty table, "GetData Error" for an unknown kind, and the
  // formula message of MathEvaluate for a malformed expression.
  float GetData(float value) const;
  // GetData(value), then OnEvaluate with the result.
  void Evaluate(float value);
  void Evaluate(int value) { Evaluate(static_cast<float>(value)); }

  static void Describe(KindBuilder<FunctionAsset>& k);
  // Math() at x = value, in double precision, returned as float. Parses on the first call after
  // the text was set; a repeated call allocates nothing and compares no text.
  float MathEvaluate(float value) const;

 private:
  // The handlers and the parse cache are this asset's own: a copy starts without handlers
  // and parses its `math` afresh.
  struct State {
    FloatSignal onEvaluate;
    mutable std::unique_ptr<FormulaParser> formula;  // parse of math_, once evaluated
  };
  std::string math_;
  RunState<State> state_;
};

}  // namespace yg
