/*
 * Generates one run map from the content and prints it as a text drawing or as JSON. RunMap loads
 * the content, picks a map config, seeds the random generators and then generates. PrintDrawing
 * sets the nodes on a character grid, marked with the letters from KindLetters, and PrintJson
 * writes the nodes as data. Log problems go through ProblemSink to the error stream, apart from
 * the result, and a failure at any of RunMap's checks returns 1.
 */
#include "app/map_command.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/scenarios/game_content.h"
#include "foundation/array_utility.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "runmap/map.h"
#include "runmap/map_config.h"
#include "runmap/map_generator.h"
#include "runmap/node_blueprint.h"

namespace yg {

namespace {

// Passes warnings and errors on; the attempt count, an information, is part of the output.
class ProblemSink : public LogSink {
 public:
  explicit ProblemSink(std::ostream& err) : err_(err) {}
  void Write(const LogEntry& entry) override {
    if (entry.level == LogLevel::Info) return;
    err_ << '[' << ToString(entry.level) << "] " << entry.message;
    if (!entry.context.empty()) err_ << " (" << entry.context << ')';
    err_ << '\n';
  }

 private:
  std::ostream& err_;
};

// One letter per node kind, stable for a content folder: every blueprint in load order takes
// the first letter of its type name (or id) that no earlier blueprint took.
std::map<const NodeBlueprint*, char> KindLetters(const std::vector<NodeBlueprint*>& blueprints) {
  std::map<const NodeBlueprint*, char> letters;
  std::set<char> taken{'?'};
  for (const NodeBlueprint* blueprint : blueprints) {
    const std::string& name = blueprint->typeName.empty() ? blueprint->Name() : blueprint->typeName;
    // Stays '#' when every letter of the name is taken, so several kinds can share it. With Battle
    // loaded before Boss, Battle gets B and Boss gets O.
    char letter = '#';
    for (const char c : name) {
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (std::isalpha(static_cast<unsigned char>(upper)) && !taken.contains(upper)) {
        letter = upper;
        break;
      }
    }
    taken.insert(letter);
    letters[blueprint] = letter;
  }
  return letters;
}

constexpr int kCellWidth = 4;
constexpr int kLabelWidth = 4;

// The character index of grid column x, to the right of the layer label: column 0 is at 5, column
// 1 at 9, column 6 at 29.
int ColumnPosition(int x) { return kLabelWidth + kCellWidth * x + 1; }

std::string Trimmed(std::string line) {
  // For a line of spaces find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
  // is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// Layers from the boss (top) down to the start, with the connections between them drawn as
// straight and slanted strokes; out of the start and into the boss a bar gathers the branches.
void PrintDrawing(const Map& map, const MapConfig& config, const std::string& configId, int seed, int attempts,
                  const std::map<const NodeBlueprint*, char>& letters, std::ostream& out) {
  const int width = config.GridWidth();
  const int layerCount = static_cast<int>(config.layers.size());
  const int lineWidth = ColumnPosition(width - 1) + 2;
  // The map's nodes by layer, each layer's by column: every cell and link is drawn once.
  std::vector<std::vector<const Node*>> grid(static_cast<size_t>(layerCount),
                                             std::vector<const Node*>(static_cast<size_t>(width), nullptr));
  // Nodes outside the grid are not drawn. The bounds are tested on the signed values, since a cast
  // would turn -1 into a huge index.
  for (const auto& node : map.Nodes())
    if (node->point.y >= 0 && node->point.y < layerCount && node->point.x >= 0 && node->point.x < width)
      grid[static_cast<size_t>(node->point.y)][static_cast<size_t>(node->point.x)] = node.get();
  const auto letterOf = [&letters](const Node& node) {
    const auto found = letters.find(node.blueprint.Get());
    return found == letters.end() ? '?' : found->second;
  };
  out << fmt::format("{} (seed {}): {} layers, {} columns, {} attempt(s)\n\n", configId, seed, layerCount, width,
                     attempts);
  for (int y = layerCount - 1; y >= 0; --y) {
    std::string row(static_cast<size_t>(lineWidth), ' ');
    const std::string label = std::to_string(y);
    row.replace(0, label.size(), label);
    for (int x = 0; x < width; ++x) {
      const Node* node = grid[static_cast<size_t>(y)][static_cast<size_t>(x)];
      row[static_cast<size_t>(ColumnPosition(x))] = node ? letterOf(*node) : '.';
    }
    out << Trimmed(row) << '\n';
    // The start layer has none below it, and y - 1 would index before the grid.
    if (y == 0) break;

    // The connections from layer y - 1 up to layer y.
    std::set<int> lower, upper;
    std::vector<std::pair<int, int>> links;
    for (const Node* node : grid[static_cast<size_t>(y - 1)]) {
      if (!node) continue;
      // Only the target's x is used: an outgoing point is taken to lie in layer y.
      for (const Point to : node->outgoingPoints) {
        links.emplace_back(node->point.x, to.x);
        lower.insert(node->point.x);
        upper.insert(to.x);
      }
    }
    // True for the gap above the start and the gap below the boss, where links may span several
    // columns and one stroke halfway would not join them.
    const bool gathered = y - 1 == 0 || y == layerCount - 1;
    if (!gathered) {
      std::string line(static_cast<size_t>(lineWidth), ' ');
      for (const auto& [from, to] : links) {
        // The stroke goes halfway between both columns: from 2 to 3 it is at 13 + 1 * 4 / 2 = 15,
        // and from 3 to 2 at 17 - 2 = 15 too, slanting the other way.
        const int at = ColumnPosition(from) + (to - from) * kCellWidth / 2;
        line[static_cast<size_t>(at)] = to == from ? '|' : to > from ? '/' : '\\';
      }
      out << Trimmed(line) << '\n';
      continue;
    }
    // For a start in column 3 linked to columns 1 and 5, top has strokes at 9 and 25, bar runs
    // from 9 to 25 with '+' at 9, 17 and 25, and bottom has one stroke at 17.
    std::string top(static_cast<size_t>(lineWidth), ' '), bar = top, bottom = top;
    for (const int x : upper) top[static_cast<size_t>(ColumnPosition(x))] = '|';
    for (const int x : lower) bottom[static_cast<size_t>(ColumnPosition(x))] = '|';
    std::set<int> all = lower;
    all.insert(upper.begin(), upper.end());
    if (!all.empty()) {
      for (int at = ColumnPosition(*all.begin()); at <= ColumnPosition(*all.rbegin()); ++at)
        bar[static_cast<size_t>(at)] = '-';
      // A single column means a straight link, drawn through as '|'. This pass comes after the
      // dashes because it overwrites some of them.
      for (const int x : all) bar[static_cast<size_t>(ColumnPosition(x))] = all.size() == 1 ? '|' : '+';
    }
    out << Trimmed(top) << '\n' << Trimmed(bar) << '\n' << Trimmed(bottom) << '\n';
  }
  out << '\n';
  std::vector<std::pair<char, std::string>> legend;
  for (const auto& [blueprint, letter] : letters)
    legend.emplace_back(letter, blueprint->typeName.empty() ? blueprint->Name() : blueprint->typeName);
  // The letters are ordered by blueprint pointer, which can differ from run to run; sorting by
  // letter, then name, keeps the legend steady.
  std::ranges::sort(legend);
  std::string line;
  for (const auto& [letter, name] : legend) line += fmt::format("{} {}  ", letter, name);
  out << line << "? no kind  . no node\n";
}

void PrintJson(const Map& map, const MapConfig& config, const std::string& configId, int seed, int attempts,
               std::ostream& out) {
  using Json = nlohmann::ordered_json;
  const auto points = [](const std::vector<Point>& list) {
    // Starts as an array so that an empty list prints as [] and not as null.
    Json out = Json::array();
    for (const Point p : list) out.push_back(Json::array({p.x, p.y}));
    return out;
  };
  Json nodes = Json::array();
  for (const auto& node : map.Nodes()) {
    const NodeBlueprint* blueprint = node->blueprint.Get();
    // The kind is the blueprint's own name, not the type name the drawing prefers, and null for a
    // node without a blueprint.
    nodes.push_back(Json{{"x", node->point.x},
                         {"y", node->point.y},
                         {"kind", blueprint ? Json(blueprint->Name()) : Json(nullptr)},
                         {"incoming", points(node->incomingPoints)},
                         {"outgoing", points(node->outgoingPoints)}});
  }
  // The ordered JSON type keeps the keys in the order written here; "layers" is a count, not a
  // list.
  const Json result{{"seed", seed},
                    {"config", configId},
                    {"gridWidth", config.GridWidth()},
                    {"layers", config.layers.size()},
                    {"attempts", attempts},
                    {"nodes", std::move(nodes)}};
  out << result.dump() << '\n';
}

// Refuses an empty value ("--config ''"), which would otherwise read as the option's default.
CLI::Validator NonEmpty(const std::string& what) {
  // CLI11 takes an empty result as accepted and other text as the error message. The lambda copies
  // `what`, as the validator outlives this call.
  return CLI::Validator(
      [what](const std::string& value) { return value.empty() ? "expected " + what + ", got an empty value" : std::string(); },
      "NOT EMPTY");
}

}  // namespace

int RunMap(const MapOptions& options, std::ostream& out, std::ostream& err) {
  Engine engine;
  ProblemSink problems(err);
  // Attached before the load, so that problems logged there reach err too; declared after the
  // engine and the sink, so it is destroyed before them.
  ScopedSink attached(engine.Log(), problems);
  const ContentErrors errors =
      LoadGameContent(engine, options.content.empty() ? DefaultContentFolder() : std::filesystem::path(options.content));
  if (!errors.empty()) {
    PrintContentErrors(errors, err);
    return 1;
  }
  const std::vector<MapConfig*> configs = engine.Assets().FindAll<MapConfig>();
  if (configs.empty()) {
    err << "yggrun map: the content has no map config\n";
    return 1;
  }
  MapConfig* config = configs.front();
  if (!options.config.empty()) {
    const auto found = std::ranges::find(configs, options.config, &MapConfig::Name);
    if (found == configs.end()) {
      std::string known;
      for (const MapConfig* c : configs) known += (known.empty() ? "" : ", ") + c->Name();
      err << "yggrun map: no map config \"" << options.config << "\" (known: " << known << ")\n";
      return 1;
    }
    config = *found;
  }

  // Both generators are seeded after the load and right before generating, so nothing drawn while
  // loading can shift the map's draws.
  GlobalRandom().Seed(options.seed);
  ArrayUtility::SeedShuffle(options.seed);
  MapGenerator generator;
  generator.SetLog(&engine.Log());
  const std::shared_ptr<Map> map = generator.GenerateMap(config);
  if (!map) {
    err << "yggrun map: map config \"" << config->Name() << "\" makes no map\n";
    return 1;
  }
  if (options.json) {
    PrintJson(*map, *config, config->Name(), options.seed, generator.Attempts(), out);
  } else {
    PrintDrawing(*map, *config, config->Name(), options.seed, generator.Attempts(),
                 KindLetters(engine.Assets().FindAll<NodeBlueprint>()), out);
  }
  // Buffered output may fail only when it is written out, so the flush comes before the stream's
  // state is turned into the status.
  out.flush();
  return out ? 0 : 1;
}

void AddMapCommand(CLI::App& app, int& status) {
  CLI::App* command = app.add_subcommand("map", "Generate a run map from the game's content and print it");
  // Shared with the callback, as CLI11 fills the options after this function has returned.
  auto options = std::make_shared<MapOptions>();
  command->add_option("--seed", options->seed, "Seed of the random draws")
      ->capture_default_str()
      ->check(NonEmpty("a seed"));
  command->add_option("--config", options->config, "Map config id (default: the content's first)")
      ->check(NonEmpty("a map config id"));
  command->add_flag("--json", options->json, "Print one JSON object instead of the drawing");
  command->add_option("--content", options->content, "Content folder (default: the game's content/)")
      ->check(NonEmpty("a folder"));
  command->callback([options, &status] { status = RunMap(*options, std::cout, std::cerr); });
}

}  // namespace yg
