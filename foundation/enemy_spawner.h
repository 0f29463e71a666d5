#pragma once
// EnemySpawner: a weighted table of enemy templates, the blueprint an enemy factory draws from.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/i_weight.h"
#include "platform/content/template.h"
#include "platform/engine/data_asset.h"

namespace yg {

template <typename T>
class KindBuilder;

class EnemySpawner : public DataAsset {
 public:
  // One entry of the table: an enemy template and its relative chance.
  struct Spawner : IWeight {
    // The enemy's template; none spawns nothing. Authored as "template".
    Ref<Template> template_;
    float weight = 50.0f;

    float Weight() const override { return weight; }
    // Describes the record's fields; registered as "EnemySpawner.Spawner".
    static void Describe(KindBuilder<Spawner>& k);
  };

  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "EnemySpawner"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<EnemySpawner>& k);

  std::string id;
  std::vector<Spawner> spawners;
  // Levels added to the level of the run's progress.
  int additionalLevel = 0;

  const std::string& ID() const { return id; }
  // One entry drawn by weight; an empty table gives an entry of weight 50 without a template.
  Spawner GetSelection() const;
};

}  // namespace yg
