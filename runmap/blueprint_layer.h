#pragma once
// BlueprintLayer: one weighted row of a node blueprint table.

#include "foundation/i_weight.h"
#include "platform/math/color.h"
#include "platform/object/object.h"
#include "runmap/node_blueprint.h"

namespace yg {

template <typename T>
class KindBuilder;

// Weights are relative: rows are drawn in proportion to `chance`, which need not sum to 100.
struct BlueprintLayer : IWeight {
  Ref<NodeBlueprint> blueprint;
  // The row's weight.
  int chance = 0;

  // `chance` as the weight of a proportional selection.
  float Weight() const override { return static_cast<float>(chance); }

  // Authoring shortcuts.
  void SetTwenty() { chance = 20; }
  void SetTwentyFive() { chance = 25; }
  void SetFifty() { chance = 50; }
  void SetChance(int value) { chance = value; }
  void AddChance(int toAdd) { chance += toAdd; }

  // The colour shown beside a row of weight `value`: from RGB (51, 150, 187) at 0 to
  // RGB (116, 67, 147) at 100, blended linearly by value / 100 limited to 0..1; opaque.
  static Color GetColor(float value);

  // Describes the record's fields; registered as the record kind "BlueprintLayer".
  static void Describe(KindBuilder<BlueprintLayer>& k);
};

}  // namespace yg
