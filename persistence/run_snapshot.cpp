/*
 * Converts the state of a run to JSON and puts it back in two stages. Capture gathers it from the
 * scene parts, the engine's assets, the random generators and the clock. ApplyStart must come
 * first: it rebuilds the map and tells the level generator where to resume. ApplyEntry follows
 * when that level's scene is in, and restores items, values, placements, random state and time.
 * The readers in between throw on malformed data, and the two Apply functions turn this into
 * returned text.
 */
#include "persistence/run_snapshot.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "foundation/array_utility.h"
#include "levels/level_generator.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/random.h"
#include "platform/reactive/shared_value.h"
#include "progression/encyclopedia_entry.h"
#include "runmap/map.h"
#include "runmap/map_config.h"
#include "runmap/map_object.h"
#include "runmap/node_blueprint.h"
#include "runmap/node_object.h"
#include "skills/runtime_inventory.h"
#include "skills/skill_slot.h"
#include "skills/timed_skill.h"

namespace yg {

namespace {
using Json = RunSnapshot::Json;

Json PointJson(Point p) { return Json::array({p.x, p.y}); }

// `where` is the path put in front of the message, as in "map/nodes/3/point: expected a point [x,
// y]". Coordinates must be JSON integers, so [1.0, 2] is refused.
Point ReadPoint(const Json& j, std::string_view where) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
    throw std::runtime_error(fmt::format("{}: expected a point [x, y]", where));
  return Point{j[0].get<int>(), j[1].get<int>()};
}

// Returns a reference into `j`, which must outlive it. The presence test is needed because
// operator[] on a const nlohmann object has undefined behavior for a missing key.
const Json& Member(const Json& j, std::string_view name, std::string_view where) {
  if (!j.is_object() || !j.contains(name)) throw std::runtime_error(fmt::format("{}: no \"{}\"", where, name));
  return j[std::string(name)];
}

// Assets are written by name and links as grid points, so the text holds no pointers. A node
// without a blueprint, or a map without a config, gets null there.
Json MapJson(const Map& map) {
  Json nodes = Json::array();
  for (const std::shared_ptr<Node>& node : map.Nodes()) {
    Json n = Json::object();
    n["point"] = PointJson(node->point);
    n["kind"] = node->blueprint ? Json(node->blueprint->Name()) : Json(nullptr);
    Json in = Json::array(), out = Json::array();
    for (Point p : node->incomingPoints) in.push_back(PointJson(p));
    for (Point p : node->outgoingPoints) out.push_back(PointJson(p));
    n["in"] = std::move(in);
    n["out"] = std::move(out);
    n["at"] = Json::array({node->position.x, node->position.y});
    nodes.push_back(std::move(n));
  }
  Json j = Json::object();
  j["config"] = map.Config() ? Json(map.Config()->Name()) : Json(nullptr);
  j["nodes"] = std::move(nodes);
  return j;
}

// Builds a new map from MapJson's output without touching the current one, so a throw halfway
// leaves the game as it was. An empty node list is refused.
std::shared_ptr<Map> ReadMap(Engine& engine, const Json& j) {
  const Json& nodes = Member(j, "nodes", "map");
  if (!nodes.is_array() || nodes.empty()) throw std::runtime_error("map: no nodes");
  Map::NodeList list;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const std::string where = fmt::format("map/nodes/{}", i);
    const Json& n = nodes[i];
    NodeBlueprint* kind = nullptr;
    // A null kind is valid and gives a node without a blueprint; a name that the content no longer
    // has is an error.
    if (const Json& k = Member(n, "kind", where); k.is_string()) {
      kind = engine.Assets().Find<NodeBlueprint>(k.get<std::string>());
      if (!kind) throw std::runtime_error(fmt::format("{}: no node kind \"{}\" in the content", where, k.get<std::string>()));
    }
    auto node = std::make_shared<Node>(ReadPoint(Member(n, "point", where), where + "/point"), kind);
    for (const Json& p : Member(n, "in", where)) node->incomingPoints.push_back(ReadPoint(p, where + "/in"));
    for (const Json& p : Member(n, "out", where)) node->outgoingPoints.push_back(ReadPoint(p, where + "/out"));
    const Json& at = Member(n, "at", where);
    // Lenient, unlike the point: if the pair is malformed, the node keeps the position it was
    // constructed with.
    if (at.is_array() && at.size() == 2 && at[0].is_number() && at[1].is_number())
      node->position = Vector2(at[0].get<float>(), at[1].get<float>());
    list.push_back(std::move(node));
  }
  MapConfig* config = nullptr;
  // A config name that is not found is passed on as whatever Find returned, without the error an
  // unknown node kind raises.
  if (const Json& c = Member(j, "config", "map"); c.is_string()) config = engine.Assets().Find<MapConfig>(c.get<std::string>());
  return std::make_shared<Map>(std::move(list), config);
}

// Saves the generator's current state rather than a seed, so the sequence continues from the same
// draw instead of starting over.
Json RandomJson(const Random& random) {
  Json words = Json::array();
  for (std::uint32_t w : random.GetState()) words.push_back(w);
  return words;
}

// The words are collected in a local state first, so a bad one leaves the generator unchanged. The
// unsigned test refuses negative numbers and fractions.
void ReadRandom(Random& random, const Json& j, std::string_view where) {
  if (!j.is_array() || j.size() != 4) throw std::runtime_error(fmt::format("{}: expected four state words", where));
  Random::State state{};
  for (size_t i = 0; i < 4; ++i) {
    if (!j[i].is_number_unsigned()) throw std::runtime_error(fmt::format("{}: expected four state words", where));
    state[i] = j[i].get<std::uint32_t>();
  }
  random.SetState(state);
}

Json TimeJson(const Time& t) {
  Json j = Json::object();
  j["deltaTime"] = t.deltaTime;
  j["unscaledDeltaTime"] = t.unscaledDeltaTime;
  j["smoothDeltaTime"] = t.smoothDeltaTime;
  j["fixedDeltaTime"] = t.fixedDeltaTime;
  j["fixedUnscaledDeltaTime"] = t.fixedUnscaledDeltaTime;
  j["timeScale"] = t.timeScale;
  j["maximumDeltaTime"] = t.maximumDeltaTime;
  j["time"] = t.time;
  j["unscaledTime"] = t.unscaledTime;
  j["fixedTime"] = t.fixedTime;
  j["frameCount"] = t.frameCount;
  return j;
}

// Expects the members TimeJson writes and throws at the first one missing. Extra members are
// ignored, which lets Capture store fixedBacklog in the same object.
Time ReadTime(const Json& j) {
  Time t;
  const auto f = [&](const char* name, auto& out) {
    const Json& v = Member(j, name, "time");
    if (!v.is_number()) throw std::runtime_error(fmt::format("time/{}: expected a number", name));
    // `out` is a reference, so decay_t strips it to read the number in the field's own type, be it
    // floating point or integer.
    out = v.get<std::decay_t<decltype(out)>>();
  };
  f("deltaTime", t.deltaTime);
  f("unscaledDeltaTime", t.unscaledDeltaTime);
  f("smoothDeltaTime", t.smoothDeltaTime);
  f("fixedDeltaTime", t.fixedDeltaTime);
  f("fixedUnscaledDeltaTime", t.fixedUnscaledDeltaTime);
  f("timeScale", t.timeScale);
  f("maximumDeltaTime", t.maximumDeltaTime);
  f("time", t.time);
  f("unscaledTime", t.unscaledTime);
  f("fixedTime", t.fixedTime);
  f("frameCount", t.frameCount);
  return t;
}

// The hero's placement and its parts' (the way it faces decides how it turns to its next throw).
void PlacementJson(const SceneObject& object, const std::string& path, Json& out) {
  const Transform& t = object.GetTransform();
  const Vector3 p = t.LocalPosition();
  const Quaternion q = t.LocalRotation();
  // Eight elements, the number ReadPlacements insists on. The object at the top has the path "",
  // its child "Body" has "Body", and a child "Arm" of that has "Body/Arm".
  out.push_back(Json::array({path, p.x, p.y, p.z, q.x, q.y, q.z, q.w}));
  // Depth first, so a parent's entry comes before those of its children.
  for (const auto& child : object.Children())
    PlacementJson(*child, path.empty() ? child->Name() : path + "/" + child->Name(), out);
}

void ReadPlacements(SceneObject& hero, const Json& j) {
  for (const Json& entry : j) {
    if (!entry.is_array() || entry.size() != 8 || !entry[0].is_string())
      throw std::runtime_error("hero: expected [part, x, y, z, qx, qy, qz, qw] entries");
    const std::string path = entry[0].get<std::string>();
    // The empty path stands for the hero itself, matching what PlacementJson writes for the top
    // object.
    SceneObject* part = path.empty() ? &hero : hero.Find(path);
    // A part that the new hero does not have is skipped, so one missing child does not stop the
    // rest from being placed.
    if (!part) continue;
    // The seven numbers are read before either setter runs, so a malformed entry leaves its part
    // alone. Entries before it have already been applied.
    float n[7];
    for (size_t i = 0; i < 7; ++i) {
      if (!entry[i + 1].is_number()) throw std::runtime_error("hero/" + path + ": expected numbers");
      n[i] = entry[i + 1].get<float>();
    }
    part->GetTransform().SetLocalPosition(Vector3(n[0], n[1], n[2]));
    Quaternion q;
    q.x = n[3];
    q.y = n[4];
    q.z = n[5];
    q.w = n[6];
    part->GetTransform().SetLocalRotation(q);
  }
}

// Tries the supported value types one by one. Another kind is written as null, and SetValue
// refuses such a kind on the way back, so the values listed in RunParts need to be of these six
// types.
Json ValueJson(SharedValueBase& value) {
  if (auto* v = dynamic_cast<SharedValue<int>*>(&value)) return v->Value();
  if (auto* v = dynamic_cast<SharedValue<float>*>(&value)) return v->Value();
  if (auto* v = dynamic_cast<SharedValue<bool>*>(&value)) return v->Value();
  if (auto* v = dynamic_cast<SharedValue<std::string>*>(&value)) return v->Value();
  if (auto* v = dynamic_cast<SharedValue<Vector2>*>(&value)) return Json::array({v->Value().x, v->Value().y});
  if (auto* v = dynamic_cast<SharedValue<Vector3>*>(&value))
    return Json::array({v->Value().x, v->Value().y, v->Value().z});
  return nullptr;
}

// False when `j` does not fit the value's kind.
bool SetValue(SharedValueBase& value, const Json& j) {
  if (auto* v = dynamic_cast<SharedValue<int>*>(&value)) {
    // An integer value refuses 3.0, while the float branch below takes a plain 3 as well.
    if (!j.is_number_integer()) return false;
    v->SetValue(j.get<int>());
  } else if (auto* v = dynamic_cast<SharedValue<float>*>(&value)) {
    if (!j.is_number()) return false;
    v->SetValue(j.get<float>());
  } else if (auto* v = dynamic_cast<SharedValue<bool>*>(&value)) {
    if (!j.is_boolean()) return false;
    v->SetValue(j.get<bool>());
  } else if (auto* v = dynamic_cast<SharedValue<std::string>*>(&value)) {
    if (!j.is_string()) return false;
    v->SetValue(j.get<std::string>());
  } else if (auto* v = dynamic_cast<SharedValue<Vector2>*>(&value)) {
    // The element types are not tested here: a text in the pair makes get<float> throw, which
    // ApplyEntry's attempt records like its other failures.
    if (!j.is_array() || j.size() != 2) return false;
    v->SetValue(Vector2(j[0].get<float>(), j[1].get<float>()));
  } else if (auto* v = dynamic_cast<SharedValue<Vector3>*>(&value)) {
    if (!j.is_array() || j.size() != 3) return false;
    v->SetValue(Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
  } else {
    return false;
  }
  return true;
}
}  // namespace

// Reads the game without changing it. Parts that are null are tolerated and leave a default, a
// null or an empty container under their key, so the top-level members are present either way.
Json RunSnapshot::Capture(Engine& engine, const RunParts& parts) {
  Json run = Json::object();
  const NodeObject* player = parts.playerNode;
  // Without a player node or a node under it, a default Point is stored.
  const Point at = player && player->node ? player->node->point : Point{};
  const std::string scene = parts.generator ? parts.generator->currentRoomSceneName : std::string();
  const std::string character = parts.character ? parts.character->Value() : std::string();
  // A short digest repeated at the front, not read by ApplyStart or ApplyEntry. The layer is the
  // node's y: a player at (2, 5) is on layer 5.
  Json summary = Json::object();
  summary["layer"] = at.y;
  summary["character"] = character;
  summary["gold"] = parts.gold ? parts.gold->Value() : 0;
  summary["scene"] = scene;
  run["summary"] = std::move(summary);
  run["character"] = character;
  // A null map can be captured but not resumed: ReadMap finds no "nodes" in it and ApplyStart
  // refuses the run.
  run["map"] = parts.map && parts.map->Map() ? MapJson(*parts.map->Map()) : Json(nullptr);
  run["node"] = PointJson(at);
  run["scene"] = scene;
  // Keyed by name, so the values of a run need distinct names; of two with the same name the later
  // would replace the earlier.
  Json values = Json::object();
  for (SharedValueBase* value : parts.values)
    if (value) values[value->Name()] = ValueJson(*value);
  run["values"] = std::move(values);
  Json items = Json::array();
  if (parts.inventory)
    for (const std::string& id : parts.inventory->ItemIDs()) items.push_back(Json::array({id, parts.inventory->Count(id)}));
  run["inventory"] = std::move(items);
  // Stays empty without a skill slot; ApplyEntry looks for "ready" before it restores anything.
  Json skill = Json::object();
  if (parts.skillSlot) {
    skill["ready"] = parts.skillSlot->IsReady();
    skill["ticked"] = parts.skillSlot->RechargeTicked();
    skill["length"] = parts.skillSlot->RechargeLength();
  }
  run["skillSlot"] = std::move(skill);
  // Lasting parts under way (Svalinn's defense, Berseker's Soul's damage): their timers.
  Json lasting = Json::object();
  // Skills that are not running are left out, and their absence is what tells ApplyEntry to pass
  // over them.
  for (const TimedSkill* timed : engine.Assets().FindAll<TimedSkill>())
    if (timed->IsRunning()) lasting[timed->Name()] = Json::array({timed->GetTimer().Value(), timed->GetTimer().EndValue()});
  run["lasting"] = std::move(lasting);
  Json placements = Json::array();
  // The hero is reached as the owner of the inventory, so a run without an inventory has no
  // placements.
  if (parts.inventory) PlacementJson(parts.inventory->Owner(), "", placements);
  run["hero"] = std::move(placements);
  Json entries = Json::object();
  for (const EncyclopediaEntry* entry : engine.Assets().FindAll<EncyclopediaEntry>())
    entries[entry->Name()] = entry->Progress();
  run["encyclopedia"] = std::move(entries);
  Json random = Json::object();
  // Shuffling has a generator of its own, so both states are needed for later draws and shuffles
  // to come out as they would have.
  random["global"] = RandomJson(GlobalRandom());
  random["shuffle"] = RandomJson(ArrayUtility::ShuffleGenerator());
  run["random"] = std::move(random);
  run["time"] = TimeJson(engine.GetTime());
  run["time"]["fixedBacklog"] = engine.FixedBacklog();
  return run;
}

// The checks come before the first change to the scene, so a run refused by one of them leaves
// character, map and generator alone and a new run can start. Exceptions from the readers end up
// as the returned text.
std::string RunSnapshot::ApplyStart(Engine& engine, const RunParts& parts, const Json& run) {
  try {
    if (!parts.generator || !parts.map || !parts.playerNode) return "the game scene has no level generator, map or player node";
    std::shared_ptr<Map> map = ReadMap(engine, Member(run, "map", "run"));
    const Point at = ReadPoint(Member(run, "node", "run"), "node");
    // The node is looked up in the map just built, so the generator gets an object belonging to
    // that map rather than a copy of it.
    std::shared_ptr<Node> node = map->GetNode(at);
    if (!node) return fmt::format("node: the map has no node at {}, {}", at.x, at.y);
    const Json& scene = Member(run, "scene", "run");
    // A negative build index means the scene is unknown. It is tested here because the generator
    // is about to be sent there.
    if (!scene.is_string() || engine.Scenes().BuildIndexOf(scene.get<std::string>()) < 0)
      return fmt::format("scene: {} is no scene of the content", scene.dump());
    const Json& character = Member(run, "character", "run");
    if (!character.is_string()) return "character: expected a name";
    // An empty name means none was captured, and the current character then stays.
    if (parts.character && !character.get<std::string>().empty()) parts.character->SetValue(character.get<std::string>());
    parts.map->SetMap(map);
    parts.generator->ResumeAt(std::move(node), scene.get<std::string>());
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

std::string RunSnapshot::ApplyEntry(Engine& engine, const RunParts& parts, const Json& run) {
  std::vector<std::string> problems;
  // Runs one step and records its exception, so a damaged section does not keep the later ones
  // from being restored. What a step changed before it threw is not undone.
  const auto attempt = [&](auto&& step) {
    try {
      step();
    } catch (const std::exception& e) {
      problems.emplace_back(e.what());
    }
  };
  // The inventory brought to the kept counts: the new scene's hero already holds its character's
  // starting items, which came first in the kept run too.
  attempt([&] {
    RuntimeInventory* inventory = parts.inventory;
    if (!inventory) return;
    const Json& items = Member(run, "inventory", "run");
    // The whole list is checked before the first item is touched, so a malformed pair leaves the
    // inventory as it is.
    for (const Json& item : items)
      if (!item.is_array() || item.size() != 2 || !item[0].is_string() || !item[1].is_number_integer())
        throw std::runtime_error("inventory: expected [item, count] pairs");
    // An item that is not in the list counts as 0, so the loop below removes it entirely.
    const auto kept = [&](const std::string& id) {
      for (const Json& item : items)
        if (item[0].get<std::string>() == id) return item[1].get<int>();
      return 0;
    };
    // Surplus goes first, one at a time: with 3 held and 1 kept, Remove runs twice. If fewer are
    // held than kept, the loop does not run.
    for (const std::string& id : inventory->ItemIDs())
      for (int n = inventory->Count(id) - kept(id); n > 0; --n) inventory->Remove(id);
    for (const Json& item : items) {
      const std::string id = item[0].get<std::string>();
      // Tops up by the difference: with 4 kept and 1 held, three are restored.
      if (const int missing = item[1].get<int>() - inventory->Count(id); missing > 0) inventory->Restore(id, missing);
    }
  });
  // Lasting parts applied again before the values are set, which then hold them as kept.
  attempt([&] {
    const Json& lasting = Member(run, "lasting", "run");
    for (TimedSkill* timed : engine.Assets().FindAll<TimedSkill>()) {
      // A skill without an entry was not running at capture; it is passed over, not stopped.
      if (!lasting.contains(timed->Name())) continue;
      const Json& t = lasting[timed->Name()];
      if (!t.is_array() || t.size() != 2 || !t[0].is_number() || !t[1].is_number())
        throw std::runtime_error("lasting/" + timed->Name() + ": expected [ticked, length]");
      timed->RestoreRunning(t[0].get<float>(), t[1].get<float>());
    }
  });
  // The values last, over what the items did as they came back; twice, since setting one may
  // make a listener change another (a level its health, say).
  attempt([&] {
    // A value whose name is not in the file keeps what it has. The first one that does not fit
    // ends the step, so those after it are not set in that pass and a second pass does not happen.
    const Json& values = Member(run, "values", "run");
    for (int pass = 0; pass < 2; ++pass)
      for (SharedValueBase* value : parts.values)
        if (value && values.contains(value->Name()) && !SetValue(*value, values[value->Name()]))
          throw std::runtime_error(fmt::format("values/{}: does not fit the value's kind", value->Name()));
  });
  attempt([&] {
    if (parts.inventory) ReadPlacements(parts.inventory->Owner(), Member(run, "hero", "run"));
  });
  attempt([&] {
    const Json& skill = Member(run, "skillSlot", "run");
    if (parts.skillSlot && skill.contains("ready"))
      parts.skillSlot->RestoreRecharge(skill["ready"].get<bool>(), skill.value("ticked", 0.0f), skill.value("length", 0.0f));
  });
  // Progress is assigned directly. Entries that the run does not name, or whose number is not an
  // integer, keep their current progress.
  attempt([&] {
    const Json& entries = Member(run, "encyclopedia", "run");
    for (EncyclopediaEntry* entry : engine.Assets().FindAll<EncyclopediaEntry>())
      if (entries.contains(entry->Name()) && entries[entry->Name()].is_number_integer())
        entry->progress = entries[entry->Name()].get<int>();
  });
  // Placed after the steps that bring items and values back, so random draws made during those do
  // not shift the restored sequence.
  attempt([&] {
    const Json& random = Member(run, "random", "run");
    ReadRandom(GlobalRandom(), Member(random, "global", "random"), "random/global");
    ReadRandom(ArrayUtility::ShuffleGenerator(), Member(random, "shuffle", "random"), "random/shuffle");
  });
  // The clock is moved last, once the other steps have run under the scene's own time. It is
  // assembled in a local copy, so a missing member leaves the engine's clock unmoved.
  attempt([&] {
    const Json& time = Member(run, "time", "run");
    const Json& backlog = Member(time, "fixedBacklog", "time");
    if (!backlog.is_number()) throw std::runtime_error("time/fixedBacklog: expected a number");
    // The time scale stays as it is here: what slowed the kept run (the hero's instinct) is not
    // kept with it and could not put it back.
    Time kept = ReadTime(time);
    kept.timeScale = engine.GetTime().timeScale;
    // Taken from the running clock together with the time scale, so the two come from the same
    // source and not one from the kept run.
    kept.fixedUnscaledDeltaTime = engine.GetTime().fixedUnscaledDeltaTime;
    engine.MoveClock(kept, backlog.get<double>());
  });
  // Two failures read as "first; second"; an empty text means that no step threw.
  std::string text;
  for (const std::string& p : problems) text += (text.empty() ? "" : "; ") + p;
  return text;
}

}  // namespace yg
