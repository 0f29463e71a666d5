#include "app/scenarios/simulated_run.h"

#include <string_view>

#include "app/scenarios/game_content.h"
#include "combat/battle_area.h"
#include "combat/battle_node.h"
#include "combat/health.h"
#include "levels/path_movement.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"

namespace yg::scenarios {

namespace {

// Every warning and error of the run's engine, in order.
class ProblemTally : public LogSink {
 public:
  explicit ProblemTally(RunRecord& record) : record_(record) {}
  void Write(const LogEntry& entry) override {
    if (entry.level != LogLevel::Error && entry.level != LogLevel::Warning && entry.level != LogLevel::Exception &&
        entry.level != LogLevel::Assert)
      return;
    record_.problems.push_back({entry.level == LogLevel::Warning ? "warning" : "error",
                                entry.message + (entry.context.empty() ? "" : " (" + entry.context + ")")});
  }

 private:
  RunRecord& record_;
};

// The kind of the enemy standing at an attack spot, where blows come from ("" when none is).
std::string Attacker(const RunScenario& run) {
  for (const Ref<BattleArea>& area : run.Battles().Areas()) {
    if (!area || !area->Active()) continue;
    for (const Ref<BattleNode>& node : area->BattleNodes())
      if (node && node->nodeType == BattleNode::NodeType::Attack)
        if (SceneObject* enemy = node->CurrentEnnemy()) return enemy->Name();
  }
  return {};
}

}  // namespace

RunRecord PlaySimulatedRun(const std::filesystem::path& content, const RunOptions& options) {
  RunRecord record;
  record.seed = options.seed;
  std::string lastSource;
  Engine engine;
  ProblemTally problems(record);
  ScopedSink attached(engine.Log(), problems);
  RunScenario run(engine, content, options, [&record](double, std::string_view line) {
    if (line.starts_with("summary: ")) record.summary = std::string(line);
  });
  if (!run.Errors().empty()) {
    record.status = RunRecord::Status::Crashed;
    record.failure = "the content has " + std::to_string(run.Errors().size()) + " error(s)";
    return record;
  }
  CallbackId goldSubscription = 0;
  auto* gold = engine.Assets().Find<SharedValue<int>>("PlayerGold");
  if (gold)
    goldSubscription = gold->OnChanged().Subscribe(
        [&record, gold](const int& now) {
          const long change = static_cast<long>(now) - gold->PreviousValue();
          (change > 0 ? record.goldEarned : record.goldSpent) += change > 0 ? change : -change;
        },
        /*replay=*/false);

  Ref<Health> watched;
  CallbackId hurtSubscription = 0;
  run.Start();
  while (!run.Ended() && !run.Died() && run.Summary().frames < options.maxFrames) {
    run.Step();
    PathMovement* hero = run.Hero();
    Health* health = hero ? hero->Owner().GetComponent<Health>() : nullptr;
    if (health && watched.Get() != health) {
      if (Health* old = watched.Get()) old->OnHurt.RemoveListener(hurtSubscription);
      watched = health;
      hurtSubscription = health->OnHurt.AddListener([&record, &run, &lastSource](int damage) {
        lastSource = Attacker(run);
        record.damageBySource[lastSource.empty() ? "(no enemy at a spot)" : lastSource] += damage;
      });
    }
  }
  run.Finish();
  // The engine outlives the run scenario and this tally: nothing of theirs may be called after.
  if (gold) gold->OnChanged().Unsubscribe(goldSubscription);
  if (Health* health = watched.Get()) health->OnHurt.RemoveListener(hurtSubscription);

  const RunSummary& summary = run.Summary();
  record.won = summary.ended;
  record.died = summary.died;
  record.layer = summary.layer;
  record.killer = summary.died ? lastSource : std::string();
  record.enemiesKilled = summary.battles.enemiesKilled;
  record.frames = summary.frames;
  return record;
}

}  // namespace yg::scenarios
