#include "app/scenarios/simulated_run.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenarios/game_content.h"
#include "combat/battle_area.h"
#include "combat/battle_node.h"
#include "combat/health.h"
#include "levels/path_movement.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"
#include "progression/character.h"
#include "progression/character_database.h"
#include "skills/item.h"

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

// What a run took: every skill equipped and every item gained, whether bought, found or chosen,
// while the run was still to be decided. In a won run, what came with or after the fall of the
// last enemy (the boss's loot) cannot have helped to win it and is left out. The items the
// character starts with are not taken either (every run of the character has them), unless more
// of them come later.
class TakenTally {
 public:
  // `frame` is the run's frame counter, read when something is taken.
  TakenTally(Engine& engine, const int& frame) : engine_(engine), frame_(frame) {
    gained_ = engine.Assets().Find<SharedEvent<std::string>>("ItemGained");
    if (gained_)
      gainedId_ = gained_->Subscribe([this](const std::string& id) { items_.push_back({id, frame_}); }, /*replay=*/false);
    skill_ = engine.Assets().Find<SharedValue<std::string>>("EquippedSkill");
    if (skill_)
      skillId_ = skill_->OnChanged().Subscribe(
          [this](const std::string& id) {
            if (!id.empty()) skills_.push_back({id, frame_});
          },
          /*replay=*/false);
  }
  ~TakenTally() {
    if (gained_) gained_->Unsubscribe(gainedId_);
    if (skill_) skill_->OnChanged().Unsubscribe(skillId_);
  }
  TakenTally(const TakenTally&) = delete;
  TakenTally& operator=(const TakenTally&) = delete;

  // What was taken before frame `until`: skills first, then items, each in name order.
  std::vector<std::string> Taken(int until) {
    std::map<std::string, int> items;
    auto* current = engine_.Assets().Find<SharedValue<std::string>>("CurrentCharacter");
    auto* characters = engine_.Assets().Find<CharacterDatabase>("Characters");
    if (current && characters)
      if (Character* character = characters->GetData(current->Value()))
        for (const Ref<Item>& item : character->startItems)
          if (item) --items[item->ID()];
    std::vector<std::string> taken;
    for (const auto& [id, frame] : skills_)
      if (frame < until && std::find(taken.begin(), taken.end(), id) == taken.end()) taken.push_back(id);
    std::sort(taken.begin(), taken.end());
    for (const auto& [id, frame] : items_)
      if (frame < until) ++items[id];
    for (const auto& [id, count] : items)
      if (count > 0) taken.push_back(id);
    return taken;
  }

 private:
  Engine& engine_;
  const int& frame_;
  SharedEvent<std::string>* gained_ = nullptr;
  SharedValue<std::string>* skill_ = nullptr;
  CallbackId gainedId_ = 0, skillId_ = 0;
  std::vector<std::pair<std::string, int>> items_, skills_;
};

}  // namespace


namespace {

RunRecord PlayOn(Engine& engine, const std::filesystem::path& content, const RunOptions& options) {
  RunRecord record;
  record.seed = options.seed;
  std::string lastSource;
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
  if (!options.character.empty() && !ChooseCharacter(engine, options.character).empty()) {
    record.status = RunRecord::Status::Crashed;
    record.failure = "the content has no character \"" + options.character + "\"";
    return record;
  }
  TakenTally taken(engine, run.Summary().frames);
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
  int killed = 0, lastKillFrame = 0;
  while (!run.Ended() && !run.Died() && run.Summary().frames < options.maxFrames) {
    run.Step();
    if (const int now = run.Battles().Counts().enemiesKilled; now != killed) {
      killed = now;
      lastKillFrame = run.Summary().frames - 1;  // the frame as counted while it was played
    }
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
  record.taken = taken.Taken(summary.ended ? lastKillFrame : summary.frames + 1);
  return record;
}

}  // namespace

RunRecord PlaySimulatedRun(const std::filesystem::path& content, const RunOptions& options) {
  Engine engine;
  return PlayOn(engine, content, options);
}

RunRecord PlaySimulatedRun(Engine& loaded, const RunOptions& options) { return PlayOn(loaded, {}, options); }

}  // namespace yg::scenarios
