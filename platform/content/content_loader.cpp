/*
 * Turns JSON texts into registered assets, templates and scene builders, collecting problems as
 * errors with a file and path instead of stopping at the first. Load runs in fixed phases over one
 * State: parse all files, claim ids and create the empty assets, read asset fields, build
 * templates in dependency order, build each scene aside as a check, then test the build list and
 * scene names. Because creation comes before field reading, references may point to any file.
 * Scenes join the engine's build only when no error was found. The parsed documents must outlive
 * the raw JSON pointers into them.
 */
#include "platform/content/content_loader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

std::string Format(const ContentError& e) {
  // An empty path marks an error about the whole file, so it is left out rather than printed as
  // two colons in a row.
  if (e.path.empty()) return fmt::format("{}: {}", e.file, e.message);
  return fmt::format("{}: {}: {}", e.file, e.path, e.message);
}

// Named (not anonymous) for the loader's State, which holds them.
namespace loading {

// Extent of a built tree, for the limits of the trees that copy it.
struct TreeSize {
  int depth = 0;
  long long objects = 0;
};

// Walks the tree with a stack of its own, so a deep tree costs no call depth. The root enters at
// depth 1; a root with one child and one grandchild gives depth 3 and 3 objects.
TreeSize MeasureTree(const SceneObject& root) {
  TreeSize size;
  std::vector<std::pair<const SceneObject*, int>> stack{{&root, 1}};
  while (!stack.empty()) {
    const auto [object, depth] = stack.back();
    stack.pop_back();
    ++size.objects;
    size.depth = std::max(size.depth, depth);
    for (const auto& child : object->Children()) stack.emplace_back(child.get(), depth + 1);
  }
  return size;
}

// The objects one load may still build; once spent, building stops with one error.
struct ObjectBudget {
  // A starting value: Load replaces it with the loader's own limit, while a scene built later by
  // the scene manager keeps it.
  long long limit = ContentLoader::kMaxObjects;
  long long used = 0;
  bool reported = false;
};

}  // namespace loading

namespace {

namespace fs = std::filesystem;

using loading::MeasureTree;
using loading::ObjectBudget;
using loading::TreeSize;

// The roots of a template or scene under construction, for path lookups. Objects are indexed
// by (parent, name) at the first lookup, so a path costs one step per segment.
class Tree {
 public:
  // These must be complete, children included, before the first Find: the index is built once, and
  // objects added later would not be found.
  std::vector<SceneObject*> roots;

  // The object at `path`, or nullptr. A step shared by several objects of one name takes the
  // first of them and reports the path as ambiguous.
  SceneObject* Find(std::string_view path, LoadContext& ctx) {
    if (!indexed_) Index();
    // A null parent stands for the top level, so roots are looked up the same way as children. For
    // "Door/Handle" the keys are (null, "Door") and then (the Door object, "Handle").
    const SceneObject* parent = nullptr;
    size_t start = 0;
    while (true) {
      const size_t slash = path.find('/', start);
      const std::string_view name =
          path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
      const auto found = index_.find(Key{parent, name});
      if (found == index_.end()) return nullptr;
      if (found->second.count > 1)
        ctx.Error(fmt::format("path \"{}\" is ambiguous: {} objects are named \"{}\" there; give them distinct names",
                              path, found->second.count, name));
      if (slash == std::string_view::npos) return found->second.first;
      parent = found->second.first;
      start = slash + 1;
    }
  }

 private:
  // The name is only a view of text held elsewhere, so no object may be renamed or destroyed while
  // the index is in use.
  struct Key {
    const SceneObject* parent;
    std::string_view name;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string_view>{}(k.name) * 31 + std::hash<const void*>{}(k.parent);
    }
  };
  struct Entry {
    SceneObject* first;
    int count;
  };
  void Add(const SceneObject* parent, SceneObject* object) {
    // Only the first object of a name is stored. The count starts at 0 and rises for each one, so
    // two siblings of one name leave the first of them with a count of 2.
    auto [it, inserted] = index_.try_emplace(Key{parent, object->Name()}, Entry{object, 0});
    ++it->second.count;
  }
  void Index() {
    indexed_ = true;
    std::vector<SceneObject*> stack;
    for (SceneObject* root : roots) {
      Add(nullptr, root);
      stack.push_back(root);
    }
    while (!stack.empty()) {
      SceneObject* object = stack.back();
      stack.pop_back();
      // Siblings are added together and in their own order, so the order in which the stack visits
      // parents does not change which namesake comes first.
      for (const auto& child : object->Children()) {
        Add(object, child.get());
        stack.push_back(child.get());
      }
    }
  }
  bool indexed_ = false;
  std::unordered_map<Key, Entry, KeyHash> index_;
};

// Reads values of one file, reporting errors into a shared list.
class FileContext : public LoadContext {
 public:
  // `errors` is held by reference and shared by the contexts of one load. Without `sceneNames`,
  // scene names met in fields are not recorded, as when assets are refreshed or a scene is built
  // at run time.
  FileContext(Engine& engine, ContentErrors& errors, std::string file, ContentErrors* sceneNames = nullptr)
      : LoadContext(engine.Types()), engine_(engine), errors_(errors), file_(std::move(file)), sceneNames_(sceneNames) {}
  void Error(std::string message) override { errors_.push_back({file_, Path(), std::move(message)}); }
  // The trailing true sets `missingReference`, which lets FoldFollowOns group this error under a
  // file that failed.
  void Missing(std::string message) override { errors_.push_back({file_, Path(), std::move(message), true}); }
  void NameScene(const std::string& name) override {
    // Nothing is checked yet: Load tests the names against the scenes and the build list after the
    // trees are built.
    if (sceneNames_) sceneNames_->push_back({file_, Path(), name});
  }
  DataAsset* FindAsset(std::string_view id) override { return engine_.Assets().Find(id); }
  // There is a tree only during the second pass of TreeBuilder, so while asset fields are read a
  // path finds nothing.
  SceneObject* FindObject(std::string_view path) override { return tree_ ? tree_->Find(path, *this) : nullptr; }
  bool HasTree() const override { return tree_ != nullptr; }
  void SetTree(Tree* tree) { tree_ = tree; }
  const std::string& File() const { return file_; }
  Engine& GetEngine() { return engine_; }

 private:
  Engine& engine_;
  ContentErrors& errors_;
  std::string file_;
  ContentErrors* sceneNames_;
  Tree* tree_ = nullptr;
};

// A template an object copies, with the extent of its tree; `asset` is null when there is none.
struct TemplateUse {
  Template* asset = nullptr;
  TreeSize size;
};
// Finds the template named by an object's "template" key (built before the trees that copy it).
using TemplateSource = std::function<TemplateUse(const std::string& id, FileContext& ctx)>;

// Reads the fields of an object of `kind` from the keys of `j` other than `reserved`.
void ReadFields(Object& object, const KindDesc& kind, const Json& j, std::initializer_list<std::string_view> reserved,
                LoadContext& ctx) {
  // Goes by the keys present in `j`, so a field that is not mentioned keeps the value the object
  // already has.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(reserved.begin(), reserved.end(), it.key()) != reserved.end()) continue;
    LoadContext::Scope s(ctx, it.key());
    const KindDesc* declaring = nullptr;
    const FieldDesc* field = kind.FindField(it.key(), &declaring);
    if (!field) {
      ctx.Error(fmt::format("unknown field \"{}\" of {}", it.key(), kind.name));
      continue;
    }
    // `read` takes an untyped address, so it must be the one that belongs to the kind declaring
    // the field, which need not be `kind` itself.
    void* self = declaring->self(object);
    field->read(self, it.value(), ctx);
    // The check looks at the value now stored in the object, so it has to follow the read.
    CheckFieldRange(*field, self, ctx);
  }
}

// Builds object trees in two passes: objects and components first, fields once every
// object of the tree exists (so that references may point anywhere in it).
class TreeBuilder {
 public:
  // `objectCount` and `budget` are references so that the builders of one load add to the same
  // totals.
  TreeBuilder(FileContext& ctx, TemplateSource templates, int& objectCount, ObjectBudget& budget)
      : ctx_(ctx), templates_(std::move(templates)), objectCount_(objectCount), budget_(budget) {}

  // Builds the object `j` found at `depth` (1 for a root) and its children.
  std::unique_ptr<SceneObject> Build(const Json& j, int depth = 1) {
    if (!ctx_.Expect(j.is_object(), "an object {\"name\", \"components\", \"children\", ...}", j)) return nullptr;
    // Tested before anything is created, which also bounds the recursion of Build itself.
    if (depth > ContentLoader::kMaxObjectDepth) {
      ctx_.Error(fmt::format("objects nested deeper than {} levels", ContentLoader::kMaxObjectDepth));
      return nullptr;
    }
    // Pays for this object, or for the root of the copy when it comes from a template.
    if (!Spend(1)) return nullptr;
    ++objectCount_;
    Engine& engine = ctx_.GetEngine();
    std::unique_ptr<SceneObject> object;
    if (j.contains("template")) {
      LoadContext::Scope s(ctx_, "template");
      const Json& id = j["template"];
      if (!ctx_.Expect(id.is_string(), "a template id", id)) return nullptr;
      const TemplateUse use = templates_(id.get<std::string>(), ctx_);
      // No error is added here: a lookup that fails has reported its own.
      if (!use.asset || !use.asset->Root()) return nullptr;
      // The template's root takes the place of this object, hence the -1: at depth 3, a template
      // of 4 levels reaches 3 - 1 + 4 = 6.
      if (depth - 1 + use.size.depth > ContentLoader::kMaxObjectDepth) {
        ctx_.Error(fmt::format("a copy of template \"{}\" ({} levels) here nests objects deeper than {} levels",
                               id.get<std::string>(), use.size.depth, ContentLoader::kMaxObjectDepth));
        return nullptr;
      }
      // The root was paid for above, so only the rest is added. This comes before the clone, so a
      // copy beyond the budget is not made at all. A parent holding ten copies of a ten-object
      // template spends 1 + 10 * 10 = 101.
      if (!Spend(use.size.objects - 1)) return nullptr;
      object = engine.CloneDetached(*use.asset->Root());
      // Reported but not fatal: the copy is kept and the two keys are passed over below, so the
      // remaining keys still get checked.
      for (const char* key : {"components", "children"})
        if (j.contains(key)) {
          ctx_.Error(fmt::format("an object made from a template cannot declare \"{}\"; edit the template", key));
        }
    } else {
      std::string name = "Object";
      if (j.contains("name")) {
        LoadContext::Scope s(ctx_, "name");
        Codec<std::string>::Read(name, j["name"], ctx_);
      }
      object = engine.CreateDetached(std::move(name));
    }
    // Serves new objects and template copies alike; on a copy, these keys set values on top of the
    // clone.
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      LoadContext::Scope s(ctx_, key);
      // These keys are handled elsewhere in Build; without this line they would end in the unknown
      // field error.
      if (key == "template" || key == "components" || key == "children") continue;
      if (key == "name") {
        std::string name;
        Codec<std::string>::Read(name, v, ctx_);
        object->SetName(name);
      } else if (key == "layer") {
        int layer = 0;
        Codec<int>::Read(layer, v, ctx_);
        // A value out of range leaves the layer as it was; 0 and 31 are both accepted.
        if (layer < 0 || layer > 31) ctx_.Error("a layer must be between 0 and 31");
        else object->SetLayer(layer);
      } else if (key == "tags") {
        std::vector<std::string> tags;
        Codec<std::vector<std::string>>::Read(tags, v, ctx_);
        for (auto& t : tags) object->AddTag(std::move(t));
      } else if (key == "active") {
        bool active = true;
        Codec<bool>::Read(active, v, ctx_);
        object->SetActive(active);
      } else if (key == "position") {
        Vector3 p = Vector3::zero;
        Codec<Vector3>::Read(p, v, ctx_);
        object->GetTransform().SetLocalPosition(p);
      } else if (key == "rotation") {
        Quaternion q = Quaternion::Identity();
        Codec<Quaternion>::Read(q, v, ctx_);
        object->GetTransform().SetLocalRotation(q);
      } else if (key == "scale") {
        Vector3 scale = Vector3::one;
        Codec<Vector3>::Read(scale, v, ctx_);
        object->GetTransform().SetLocalScale(scale);
      } else {
        ctx_.Error(fmt::format("unknown field \"{}\" of an object", key));
      }
    }
    if (j.contains("components") && !j.contains("template")) {
      LoadContext::Scope s(ctx_, "components");
      const Json& list = j["components"];
      if (ctx_.Expect(list.is_array(), "an array of components", list))
        for (size_t i = 0; i < list.size(); ++i) {
          LoadContext::Scope si(ctx_, i);
          AddComponent(*object, list[i]);
        }
    }
    if (j.contains("children") && !j.contains("template")) {
      LoadContext::Scope s(ctx_, "children");
      const Json& list = j["children"];
      if (ctx_.Expect(list.is_array(), "an array of objects", list))
        for (size_t i = 0; i < list.size(); ++i) {
          LoadContext::Scope si(ctx_, i);
          // A child that fails to build is left out and its siblings go on, so one load can report
          // errors from all of them.
          if (auto child = Build(list[i], depth + 1)) object->AddChild(std::move(child));
        }
    }
    // The caller owns the object until it gives it to a parent, a scene or a template.
    return object;
  }

  // Second pass: the fields of every component, with `tree` for path lookups.
  void Fill(Tree& tree) {
    // Path lookups work only from here to the reset below. The tree is a local of the caller, so
    // its address must not stay in the context.
    ctx_.SetTree(&tree);
    const auto saved = ctx_.Segments();
    for (const Pending& p : pending_) {
      // Each entry brings the path it was found at, so errors point to the component and not to
      // where the first pass ended.
      ctx_.SetSegments(p.path);
      // "kind" and "enabled" were used when the component was made, so they are not looked up as
      // fields. An entry whose component reference is empty by now is skipped.
      if (p.component) ReadFields(*p.component, *p.kind, *p.json, {"kind", "enabled"}, ctx_);
    }
    ctx_.SetSegments(saved);
    ctx_.SetTree(nullptr);
  }

 private:
  // Work left for Fill. `json` points into the parsed document, which therefore has to live until
  // Fill has run.
  struct Pending {
    Ref<Component> component;
    const KindDesc* kind;
    const Json* json;
    std::vector<std::string> path;
  };

  void AddComponent(SceneObject& object, const Json& j) {
    if (!ctx_.Expect(j.is_object(), "a component {\"kind\": ..., <fields>}", j)) return;
    if (!j.contains("kind") || !j["kind"].is_string()) {
      ctx_.Error("a component needs \"kind\", the name of its kind");
      return;
    }
    const std::string kindName = j["kind"].get<std::string>();
    const KindDesc* kind = ctx_.Types().Find(kindName);
    LoadContext::Scope s(ctx_, "kind");
    // An unknown name and a kind of another category fail the same test but get separate messages.
    if (!kind || kind->category != KindCategory::Component) {
      ctx_.Error(kind ? fmt::format("{} is not a component kind", kindName)
                      : fmt::format("unknown kind \"{}\"", kindName));
      return;
    }
    if (!kind->makeComponent) {
      ctx_.Error(fmt::format("{} is abstract and cannot be added", kindName));
      return;
    }
    std::unique_ptr<Component> component = kind->makeComponent();
    if (j.contains("enabled")) {
      LoadContext::Scope se(ctx_, "enabled");
      bool enabled = true;
      Codec<bool>::Read(enabled, j["enabled"], ctx_);
      component->SetEnabled(enabled);
    }
    // Attach takes ownership, so from here on the component is reached through the reference it
    // returns.
    Component& ref = object.Attach(std::move(component), kind->componentKind);
    // For the second component of the first object the segments end in objects, 0, components, 1,
    // kind; without the last one they are the base for the errors of its fields.
    auto path = ctx_.Segments();
    path.pop_back();  // back from "kind" to the component itself
    pending_.push_back({Ref<Component>(&ref), kind, &j, std::move(path)});
  }

  // Takes `count` objects from the load's budget; false (reported once) when it is spent.
  bool Spend(long long count) {
    // Added even when it overshoots. With a limit of 10 and 8 used, a request for 5 leaves 13 and
    // fails, and since `used` never goes down, later requests fail as well.
    budget_.used += count;
    if (budget_.used <= budget_.limit) return true;
    if (!budget_.reported)
      ctx_.Error(fmt::format("the content builds more than {} objects (every template copy counts its objects); "
                             "building stops here",
                             budget_.limit));
    // The flag lives in the shared budget, so the other trees of the load do not repeat the error.
    budget_.reported = true;
    return false;
  }

  FileContext& ctx_;
  TemplateSource templates_;
  int& objectCount_;
  ObjectBudget& budget_;
  std::vector<Pending> pending_;
};

// Builds the root objects of a scene entry into `scene`.
void BuildScene(Scene& scene, const Json& objects, FileContext& ctx, const TemplateSource& templates, int& count,
                ObjectBudget& budget) {
  if (!ctx.Expect(objects.is_array(), "an array of objects", objects)) return;
  TreeBuilder builder(ctx, templates, count, budget);
  Tree tree;
  for (size_t i = 0; i < objects.size(); ++i) {
    LoadContext::Scope s(ctx, i);
    // The scene owns the root from here on; the tree keeps only its address for lookups. A root
    // that failed to build is left out.
    if (auto root = builder.Build(objects[i])) tree.roots.push_back(&scene.AddRoot(std::move(root)));
  }
  // Runs after the last root exists, because a component under the first root may name an object
  // under the last.
  builder.Fill(tree);
}

// Turns a 1-based byte position into a line and column, both from 1, by counting the bytes before
// it. For an 'a', a line break and a 'b', byte 3 passes the first two and gives 2:1. Columns count
// bytes, so a character of several bytes moves the column by more than one.
std::string LineColumn(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
  // Written as `i + 1 < byte` because `byte - 1` would wrap around for a position of 0 and scan
  // the whole text.
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return fmt::format("{}:{}", line, column);
}

// The objects a template's JSON copies from other templates, found without recursion.
std::vector<std::string> TemplatesUsed(const Json& root) {
  std::vector<std::string> used;
  std::vector<const Json*> stack{&root};
  while (!stack.empty()) {
    const Json& j = *stack.back();
    stack.pop_back();
    if (!j.is_object()) continue;
    if (const auto t = j.find("template"); t != j.end()) {
      if (t->is_string()) used.push_back(t->get<std::string>());
      // An object made from a template may not declare children, so there is nothing below it to
      // look for.
      continue;
    }
    if (const auto c = j.find("children"); c != j.end() && c->is_array())
      for (const Json& child : *c) stack.push_back(&child);
  }
  // Ids may repeat and need not exist; BuildTemplates copes with both.
  return used;
}

// A JSON pointer from parse frames (see Parse).
struct ParseFrame {
  // There is one frame per open array or object. An array uses `index`, the position of its
  // current value; an object uses `key`, the one read last, and `keys`, those seen so far.
  bool array = false;
  size_t index = 0;
  std::string key;
  std::unordered_set<std::string> keys;
};

std::string PointerOf(const std::vector<ParseFrame>& frames) {
  std::string out;
  for (const ParseFrame& f : frames) {
    out += '/';
    if (f.array) {
      out += std::to_string(f.index);
      continue;
    }
    // JSON pointers write '~' as ~0 and '/' as ~1, so a key "a/b" becomes a~1b and is not taken
    // for two levels. Going character by character keeps the tilde of an escape from being escaped
    // again.
    for (char c : f.key) {
      if (c == '~') out += "~0";
      else if (c == '/') out += "~1";
      else out += c;
    }
  }
  return out.empty() ? "/" : out;
}

// Reads a document without building it (a SAX pass), following the JSON pointer of the
// value being read: stops at nesting beyond the limit and notes duplicate keys. Syntax errors
// are left to the parse that builds the document.
class PathFollower {
 public:
  explicit PathFollower(std::string file) : file_(std::move(file)) {}
  // Set only when the depth limit stopped the pass, which tells that end apart from a syntax
  // error.
  std::optional<std::string> tooDeep;
  ContentErrors duplicates;

  // The parser calls one of these handlers per event, and a false result ends the pass.
  bool null() { return Value(); }
  bool boolean(bool) { return Value(); }
  bool number_integer(Json::number_integer_t) { return Value(); }
  bool number_unsigned(Json::number_unsigned_t) { return Value(); }
  bool number_float(Json::number_float_t, const std::string&) { return Value(); }
  bool string(std::string&) { return Value(); }
  bool binary(Json::binary_t&) { return Value(); }
  bool start_object(size_t) { return Open(false); }
  bool start_array(size_t) { return Open(true); }
  bool key(std::string& key) {
    // A key arrives only inside an object, so a frame is open here.
    ParseFrame& f = frames_.back();
    // Set before the pointer is formed, so that the error's path ends in the repeated key.
    f.key = key;
    if (!f.keys.insert(key).second)
      duplicates.push_back(
          {file_, PointerOf(frames_), fmt::format("key \"{}\" given twice in one object (the last would silently win)", key)});
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  // Moves past a completed value. An array steps its index; an object needs nothing, since the
  // next key replaces the last. In [7, [8]] the 7 raises the index to 1, so the 8 is read at /1/0.
  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return true;
  }
  bool Open(bool array) {
    if (frames_.size() >= static_cast<size_t>(ContentLoader::kMaxJsonDepth)) {
      // The new frame is not pushed yet, so the pointer names the very value that would be too
      // deep.
      tooDeep = PointerOf(frames_);
      return false;
    }
    frames_.push_back({array, 0, {}, {}});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    // A closed container is itself one value of the container around it and is counted there.
    return Value();
  }

  std::string file_;
  std::vector<ParseFrame> frames_;
};

bool IsHidden(const fs::path& p) {
  const std::string name = p.filename().string();
  // "." and ".." begin with a dot but refer to folders, so they do not count as hidden.
  return !name.empty() && name[0] == '.' && name != "." && name != "..";
}

// ".json" in any case.
bool LooksLikeJson(const fs::path& p) {
  std::string ext = p.extension().string();
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".json";
}

}  // namespace

// The result points into `origins_` and is null for an id that no load has claimed.
const ContentOrigin* ContentLoader::OriginOf(const std::string& id) const {
  const auto found = origins_.find(id);
  return found == origins_.end() ? nullptr : &found->second;
}

// What one call of Load shares between its phases. It borrows the engine, errors, stats and
// origins, and keeps the documents alive in `docs` while the entries hold raw pointers into them.
// It ends with the call, so whatever is needed later must be copied out.
struct ContentLoader::State {
  State(Engine& e, ContentErrors& errs, ContentStats& st, std::map<std::string, ContentOrigin, std::less<>>& o)
      : engine(e), errors(errs), stats(st), origins(o) {}
  struct PendingAsset {
    // Owned by the engine's asset registry, not by this entry.
    DataAsset* asset;
    const KindDesc* kind;
    const Json* json;
    std::string file;
    std::vector<std::string> path;
  };
  struct TemplateEntry {
    Template* asset;
    const Json* root;
    std::string file;
    std::vector<std::string> path;
    // A copy may be taken only in the state Built; meeting one of the others in UseTemplate means
    // a cycle.
    enum class Status { NotBuilt, Building, Built } status = Status::NotBuilt;
    TreeSize size;
  };
  struct SceneEntry {
    std::string name;
    std::shared_ptr<const Json> objects;
    std::string file;
    std::vector<std::string> path;
  };

  Engine& engine;
  ContentErrors& errors;
  ContentStats& stats;
  std::map<std::string, ContentOrigin, std::less<>>& origins;
  std::vector<std::pair<std::string, std::shared_ptr<const Json>>> docs;
  std::vector<std::string> broken;  // files that did not load, or lost part of their content
  std::vector<PendingAsset> assets;
  // BuildTemplates keeps pointers to these entries, which a std::map leaves in place.
  std::map<std::string, TemplateEntry> templates;
  std::unordered_map<std::string, std::string> idFiles;  // asset id -> file that declared it
  std::vector<SceneEntry> scenes;
  std::unordered_map<std::string, size_t> sceneIndex;  // scene name -> index in scenes
  std::vector<std::string> build;
  // Empty until a build list is met, which is also how a second list is noticed.
  std::string buildFile;
  ContentErrors sceneNames;  // scenes named by fields: file, path, and the name as message
  ObjectBudget budget;

  // The template `id` for a copy in a tree being built. Templates are built before the trees
  // that copy them, so one not built yet is part of a cycle.
  TemplateUse UseTemplate(const std::string& id, FileContext& from) {
    auto it = templates.find(id);
    if (it == templates.end()) {
      // An id unknown to this load may belong to a template registered earlier. That one has no
      // entry to hold its size, so it is measured at each use.
      DataAsset* other = engine.Assets().Find(id);
      if (auto* ready = dynamic_cast<Template*>(other))
        return ready->Root() ? TemplateUse{ready, MeasureTree(*ready->Root())} : TemplateUse{};
      if (other) from.Error(fmt::format("asset \"{}\" is a {}, expected a Template", id, other->KindName()));
      else from.Missing(fmt::format("no template with id \"{}\"", id));
      return {};
    }
    TemplateEntry& entry = it->second;
    // A template whose build failed is Built as well, with an asset but no root; Build then drops
    // the copy without repeating the error.
    if (entry.status == TemplateEntry::Status::Built) return {entry.asset, entry.size};
    from.Error(fmt::format("template \"{}\" contains itself", id));
    return {};
  }

  void BuildTemplate(TemplateEntry& entry) {
    entry.status = TemplateEntry::Status::Building;
    FileContext ctx(engine, errors, entry.file, &sceneNames);
    ctx.SetSegments(entry.path);
    TreeBuilder builder(ctx, [this](const std::string& nested, FileContext& c) { return UseTemplate(nested, c); },
                        stats.objects, budget);
    std::unique_ptr<SceneObject> root = builder.Build(*entry.root);
    if (root) {
      Tree tree;
      tree.roots.push_back(root.get());
      builder.Fill(tree);
      // Measured with nested copies included, so that an object copying this template is checked
      // against its full extent.
      entry.size = MeasureTree(*root);
      entry.asset->SetRoot(std::move(root));
    }
    entry.status = TemplateEntry::Status::Built;
  }

  // Builds every template after the templates it copies (a depth-first order kept on a stack
  // of its own, so long chains cost no call depth).
  void BuildTemplates() {
    std::unordered_map<const TemplateEntry*, int> mark;  // 1 on the walk, 2 placed
    std::vector<TemplateEntry*> order;
    for (auto& [id, first] : templates) {
      // A new key in `mark` starts at 0, which means not met yet.
      if (mark[&first]) continue;
      struct Visit {
        TemplateEntry* entry;
        std::vector<std::string> uses;
        size_t next = 0;
      };
      std::vector<Visit> walk;
      walk.push_back({&first, TemplatesUsed(*first.root)});
      mark[&first] = 1;
      while (!walk.empty()) {
        Visit& top = walk.back();
        // The templates it uses have been placed or are on the walk, so this one can follow them
        // in the order.
        if (top.next == top.uses.size()) {
          mark[top.entry] = 2;
          order.push_back(top.entry);
          walk.pop_back();
          continue;
        }
        // `next` moves on before the push below, because the push may relocate the stack and leave
        // `top` dangling.
        const auto used = templates.find(top.uses[top.next++]);
        // Skipping a marked template is what ends the walk on a cycle. If A copies B and B copies
        // A, a start at A places B, then A; building B finds A not built yet and reports that A
        // contains itself.
        if (used == templates.end() || mark[&used->second]) continue;
        mark[&used->second] = 1;
        walk.push_back({&used->second, TemplatesUsed(*used->second.root)});
      }
    }
    for (TemplateEntry* entry : order) BuildTemplate(*entry);
  }

  void Parse(const std::string& file, const std::string& text) {
    if (const size_t nul = text.find('\0'); nul != std::string::npos) {
      // `find` counts from 0 and LineColumn from 1, hence the + 1.
      errors.push_back({file, LineColumn(text, nul + 1), "a NUL byte: content files are UTF-8 text and hold none"});
      broken.push_back(file);
      return;
    }
    // A first pass builds nothing and follows the path of the value being read, to refuse
    // nesting beyond the limit before it costs stack or time, and to catch keys given twice
    // in one object (the document would keep the last silently).
    PathFollower follower(file);
    // The result can be ignored: a false caused by the depth limit shows in `tooDeep`, and one
    // caused by bad syntax comes up again in the full parse.
    Json::sax_parse(text, &follower);
    if (follower.tooDeep) {
      errors.push_back({file, *follower.tooDeep,
                        fmt::format("arrays and objects nested deeper than {} levels", ContentLoader::kMaxJsonDepth)});
      broken.push_back(file);
      return;
    }
    try {
      docs.emplace_back(file, std::make_shared<const Json>(Json::parse(text)));
      // Repeated keys do not keep the document out. It stays in `docs`, so its other errors show
      // up in the same run, while these errors keep the scenes from being added.
      if (!follower.duplicates.empty()) {
        errors.insert(errors.end(), follower.duplicates.begin(), follower.duplicates.end());
        broken.push_back(file);
      }
    } catch (const Json::parse_error& e) {
      // This handler has to stand before the one for Json::exception, the base class, which would
      // otherwise take these errors too.
      std::string message = e.what();
      // Keep the parser's explanation, not its exception prefix and position (given as the path).
      const size_t colon = message.find(": ", message.find("parse error"));
      if (colon != std::string::npos) message = message.substr(colon + 2);
      errors.push_back({file, LineColumn(text, e.byte), "malformed JSON: " + message});
      broken.push_back(file);
    } catch (const Json::exception& e) {
      // Numbers out of range and other value problems the parser finds.
      std::string message = e.what();
      // Such a message begins with an id in brackets, and the text after it is kept. No position
      // is used, so the path stays empty.
      const size_t bracket = message.find("] ");
      if (bracket != std::string::npos) message = message.substr(bracket + 2);
      errors.push_back({file, "", "malformed JSON: " + message});
      broken.push_back(file);
    }
  }

  void CreateEntries(const std::string& file, const std::shared_ptr<const Json>& doc) {
    FileContext ctx(engine, errors, file, &sceneNames);
    if (!ctx.Expect(doc->is_object(), "an object with \"assets\", \"templates\", \"scenes\" or \"build\"", *doc)) return;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
      LoadContext::Scope s(ctx, it.key());
      const Json& section = it.value();
      if (it.key() == "build") {
        if (!buildFile.empty()) {
          ctx.Error(fmt::format("the build list is already given in {}", buildFile));
          continue;
        }
        // Recorded before the list is read, so a malformed list still counts as given and brings
        // no error that the list is absent.
        buildFile = file;
        Codec<std::vector<std::string>>::Read(build, section, ctx);
        continue;
      }
      if (it.key() != "assets" && it.key() != "templates" && it.key() != "scenes") {
        ctx.Error(fmt::format("unknown section \"{}\" (expected assets, templates, scenes or build)", it.key()));
        continue;
      }
      if (!ctx.Expect(section.is_array(), "an array", section)) continue;
      for (size_t i = 0; i < section.size(); ++i) {
        LoadContext::Scope si(ctx, i);
        if (it.key() == "assets") CreateAsset(section[i], ctx);
        else if (it.key() == "templates") CreateTemplate(section[i], ctx);
        else AddScene(section[i], doc, ctx);
      }
    }
  }

  // Checks and reserves the id of an asset or template, which share one set of ids. On false the
  // error is already reported and the caller must drop the entry.
  bool ClaimId(const Json& entry, FileContext& ctx, std::string& id) {
    if (!entry.contains("id") || !entry["id"].is_string() || entry["id"].get<std::string>().empty()) {
      ctx.Error("needs \"id\", a non-empty string");
      return false;
    }
    id = entry["id"].get<std::string>();
    // Taken before the scope below adds "id", since the origin names the whole entry.
    const std::string where = ctx.Path();
    LoadContext::Scope s(ctx, "id");
    if (auto prior = idFiles.find(id); prior != idFiles.end()) {
      ctx.Error(fmt::format("duplicate asset id \"{}\" (first declared in {})", id, prior->second));
      return false;
    }
    // Catches ids registered before this load; those of this load were caught above, where the
    // declaring file is known.
    if (engine.Assets().Find(id)) {
      ctx.Error(fmt::format("duplicate asset id \"{}\" (already registered)", id));
      return false;
    }
    // Reserved even if the entry fails afterwards, as a template without "root" does, so a second
    // use of the id is still reported as a duplicate.
    idFiles[id] = ctx.File();
    origins[id] = {ctx.File(), where};
    return true;
  }

  void CreateAsset(const Json& entry, FileContext& ctx) {
    if (!ctx.Expect(entry.is_object(), "an asset {\"kind\", \"id\", <fields>}", entry)) return;
    if (!entry.contains("kind") || !entry["kind"].is_string()) {
      ctx.Error("an asset needs \"kind\", the name of its kind");
      return;
    }
    const std::string kindName = entry["kind"].get<std::string>();
    const KindDesc* kind = engine.Types().Find(kindName);
    {
      LoadContext::Scope s(ctx, "kind");
      if (!kind || kind->category != KindCategory::Asset) {
        ctx.Error(kind ? fmt::format("{} is not a data asset kind", kindName) : fmt::format("unknown kind \"{}\"", kindName));
        return;
      }
      if (!kind->makeAsset) {
        ctx.Error(fmt::format("{} is abstract and cannot be created", kindName));
        return;
      }
      // A template needs its tree built in order with the others, which entries of this section do
      // not get.
      if (kindName == "Template") {
        ctx.Error("templates are declared in the \"templates\" section");
        return;
      }
    }
    std::string id;
    // Comes after the checks of the kind, so an entry refused above leaves its id free.
    if (!ClaimId(entry, ctx, id)) return;
    std::unique_ptr<DataAsset> asset = kind->makeAsset();
    asset->SetName(id);
    // The registry owns the asset from here on. It is registered before its fields are read, so
    // that assets can refer to each other in any order, even in a circle.
    DataAsset& ref = engine.Assets().Adopt(std::move(asset));
    assets.push_back({&ref, kind, &entry, ctx.File(), ctx.Segments()});
    ++stats.assets;
  }

  void CreateTemplate(const Json& entry, FileContext& ctx) {
    if (!ctx.Expect(entry.is_object(), "a template {\"id\", \"root\"}", entry)) return;
    std::string id;
    if (!ClaimId(entry, ctx, id)) return;
    // An unknown key is reported but does not stop the template from being created.
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (it.key() != "id" && it.key() != "root") {
        LoadContext::Scope s(ctx, it.key());
        ctx.Error(fmt::format("unknown field \"{}\" of a template (expected id and root)", it.key()));
      }
    if (!entry.contains("root")) {
      ctx.Error("a template needs \"root\", its object tree");
      return;
    }
    auto tmpl = std::make_unique<Template>(id);
    auto& ref = static_cast<Template&>(engine.Assets().Adopt(std::move(tmpl)));
    auto path = ctx.Segments();
    path.push_back("root");
    // The pointer to "root" stays valid because `docs` holds the document for the whole load.
    templates.emplace(id, TemplateEntry{&ref, &entry["root"], ctx.File(), std::move(path), TemplateEntry::Status::NotBuilt, {}});
    ++stats.templates;
  }

  void AddScene(const Json& entry, const std::shared_ptr<const Json>& doc, FileContext& ctx) {
    if (!ctx.Expect(entry.is_object(), "a scene {\"name\", \"objects\"}", entry)) return;
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
      ctx.Error("a scene needs \"name\", a non-empty string");
      return;
    }
    const std::string name = entry["name"].get<std::string>();
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (it.key() != "name" && it.key() != "objects") {
        LoadContext::Scope s(ctx, it.key());
        ctx.Error(fmt::format("unknown field \"{}\" of a scene (expected name and objects)", it.key()));
      }
    if (const auto other = sceneIndex.find(name); other != sceneIndex.end()) {
      LoadContext::Scope s(ctx, "name");
      ctx.Error(fmt::format("duplicate scene \"{}\" (first declared in {})", name, scenes[other->second].file));
      return;
    }
    auto path = ctx.Segments();
    path.push_back("objects");
    // Static because the shared pointer below keeps the document alive, not this array, and a
    // scene may be built long after this call returns.
    static const Json kNoObjects = Json::array();
    const auto objects = entry.find("objects");
    // The scene's objects stay in the parsed document, which the scene keeps alive.
    std::shared_ptr<const Json> shared(doc, objects != entry.end() ? &*objects : &kNoObjects);
    // Done before the push, so the size is the index the new scene will get.
    sceneIndex.emplace(name, scenes.size());
    scenes.push_back({name, std::move(shared), ctx.File(), std::move(path)});
    ++stats.scenes;
  }

  // Folds the references to missing things under the files that failed to load, which are
  // likely to have declared them: one line per file, after the causes.
  void FoldFollowOns() {
    // When no file failed, a missing reference is a mistake of its own and stays a separate error.
    if (broken.empty()) return;
    ContentErrors kept, folded;
    std::vector<std::string> files;
    std::unordered_map<std::string, std::pair<size_t, const ContentError*>> byFile;
    for (const ContentError& e : errors) {
      if (!e.missingReference) {
        kept.push_back(e);
        continue;
      }
      // The first error of each file is remembered and quoted in the line that replaces the group.
      auto [it, inserted] = byFile.try_emplace(e.file, 0, &e);
      // The map has no order of its own, so `files` keeps the one in which the errors appeared.
      if (inserted) files.push_back(e.file);
      ++it->second.first;
    }
    if (files.empty()) return;
    std::string causes;
    // Names at most three files: with five broken ones the text reads "a, b, c and 2 more".
    for (size_t i = 0; i < broken.size() && i < 3; ++i) causes += (causes.empty() ? "" : ", ") + broken[i];
    if (broken.size() > 3) causes += fmt::format(" and {} more", broken.size() - 3);
    for (const std::string& f : files) {
      const auto& [count, first] = byFile[f];
      kept.push_back({f, "",
                      fmt::format("{} error(s) naming missing assets, templates or scenes, likely because {} did "
                                  "not load (fix that first); the first: {}",
                                  count, causes, first->path.empty() ? first->message : first->path + ": " + first->message),
                      true});
    }
    // This comes last because `byFile` points into the old list, which the lines above still read.
    errors = std::move(kept);
  }
};

ContentLoader::ContentLoader(Engine& engine) : engine_(engine) {}
ContentLoader::~ContentLoader() = default;

ContentErrors ContentLoader::LoadFolder(const std::filesystem::path& folder) {
  fs::path base = folder.lexically_normal();
  // "content/" has no file name after its slash, so its parent "content" is taken. A root folder
  // has no shorter form and is left alone.
  if (!base.has_filename() && base.has_parent_path() && base != base.root_path()) base = base.parent_path();
  std::error_code ec;
  const fs::file_status status = fs::status(base, ec);
  if (!fs::exists(status)) {
    // A folder that does not exist may also arrive as an error code; it is left to the plainer
    // message below.
    if (ec && ec != std::errc::no_such_file_or_directory)
      return {{folder.string(), "", "cannot read the folder: " + ec.message()}};
    return {{folder.string(), "", "no such folder"}};
  }
  if (!fs::is_directory(status)) return {{folder.string(), "", "not a folder (expected a folder of .json content files)"}};

  // Walks the folders with a list of its own and error codes throughout: a folder or link
  // the scan cannot read is reported, never thrown.
  const auto name = [&base](const fs::path& p) { return p.lexically_relative(base).generic_string(); };
  // Problems met before parsing. Load puts them first in its list and counts their files as
  // broken.
  ContentErrors early;
  std::vector<fs::path> paths;
  std::vector<fs::path> folders{base};
  while (!folders.empty()) {
    const fs::path dir = std::move(folders.back());
    folders.pop_back();
    fs::directory_iterator it(dir, ec);
    if (ec) {
      early.push_back({dir == base ? folder.string() : name(dir), "", "cannot read the folder: " + ec.message()});
      continue;
    }
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
      const fs::path& p = it->path();
      // Kept apart from `ec`, which ends the loop: one entry that cannot be examined must not hide
      // the rest of the folder.
      std::error_code sec;
      const bool link = it->is_symlink(sec);
      // This follows links, so `target` describes what a link leads to while `link` remembers that
      // it was one.
      const fs::file_status target = fs::status(p, sec);
      if (fs::is_directory(target)) {
        if (IsHidden(p)) warnings_.push_back({name(p), "", "hidden folder skipped"});
        else if (link) warnings_.push_back({name(p), "", "link to a folder skipped (links to folders are not followed)"});
        else folders.push_back(p);
        continue;
      }
      // Other files may lie in the folder and are passed over without a message.
      if (!LooksLikeJson(p)) continue;
      if (IsHidden(p)) {
        warnings_.push_back({name(p), "", "hidden file skipped"});
        continue;
      }
      if (p.extension() != ".json") {
        early.push_back({name(p), "", "content files end in \".json\" in lower case; this file is not loaded"});
        continue;
      }
      // Loops and dangling links may set `sec` too, so they are tested before the general case to
      // get the clearer message.
      if (sec == std::errc::too_many_symbolic_link_levels) {
        early.push_back({name(p), "", "cannot read the file: its links form a loop"});
      } else if (link && !fs::exists(target)) {
        early.push_back({name(p), "", "cannot read the file: a link to nothing (dangling)"});
      } else if (sec) {
        early.push_back({name(p), "", "cannot read the file: " + sec.message()});
      } else if (!fs::is_regular_file(target)) {
        early.push_back({name(p), "", "not a regular file"});
      } else {
        paths.push_back(p);
      }
    }
    // Reached with an error when the listing broke off midway; the files found until then are
    // still loaded.
    if (ec) early.push_back({dir == base ? folder.string() : name(dir), "", "cannot read the folder: " + ec.message()});
    ec.clear();
  }
  // Directory order is unspecified. Sorting gives the errors, and the choice of which declaration
  // counts as the first, the same order on each run.
  std::sort(paths.begin(), paths.end());
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& p : paths) {
    // Cleared so that a value left by an earlier call is not given as the reason this file failed.
    errno = 0;
    // Binary mode keeps the bytes as stored, so positions in errors match the file.
    std::ifstream in(p, std::ios::binary);
    if (!in) {
      early.push_back({name(p), "", std::string("cannot read the file: ") + (errno ? std::strerror(errno) : "cannot open it")});
      continue;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
      early.push_back({name(p), "", std::string("cannot read the file: ") + (errno ? std::strerror(errno) : "read error")});
      continue;
    }
    files.emplace_back(name(p), std::move(text));
  }
  // Even with early errors the readable files are loaded, so their errors come out in the same
  // run.
  return Load(files, std::move(early));
}

// Reads the fields of the assets in `ids` again, straight into the live objects, and creates none.
// Only keys present in the text are applied, so a field whose key was removed keeps its running
// value.
ContentErrors ContentLoader::RefreshAssets(const std::vector<std::pair<std::string, std::string>>& files,
                                           const std::set<std::string, std::less<>>& ids) {
  ContentErrors errors;
  for (const auto& [file, text] : files) {
    // With exceptions turned off, a text that does not parse gives a discarded value, and the file
    // is skipped without an error.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) continue;
    const Json& assets = doc["assets"];
    for (size_t i = 0; i < assets.size(); ++i) {
      const Json& entry = assets[i];
      if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
      const std::string id = entry["id"].get<std::string>();
      if (!ids.contains(id)) continue;
      FileContext ctx(engine_, errors, file);
      // No scopes were opened on the way here, so the path is set by hand; an error in the fourth
      // asset then starts with /assets/3.
      ctx.SetSegments({"assets", std::to_string(i)});
      DataAsset* asset = engine_.Assets().Find(id);
      const KindDesc* kind =
          entry.contains("kind") && entry["kind"].is_string() ? engine_.Types().Find(entry["kind"].get<std::string>()) : nullptr;
      // `kind` describes how to reach the fields, so it must be the kind the live object really
      // has.
      if (!asset || !kind || kind->category != KindCategory::Asset || asset->KindName() != kind->name) {
        ctx.Error(asset ? fmt::format("asset \"{}\" is a {} in the running game; a change of kind needs a restart", id,
                                      asset->KindName())
                        : fmt::format("asset \"{}\" is new; a new asset needs a restart", id));
        continue;
      }
      ReadFields(*asset, *kind, entry, {"kind", "id"}, ctx);
    }
  }
  return errors;
}

ContentErrors ContentLoader::LoadTexts(const std::vector<std::pair<std::string, std::string>>& files) {
  return Load(files, {});
}

ContentErrors ContentLoader::Load(const std::vector<std::pair<std::string, std::string>>& files, ContentErrors early) {
  ContentErrors errors = std::move(early);
  State state(engine_, errors, stats_, origins_);
  state.budget.limit = objectLimit_;
  // These files had errors before parsing, so missing references elsewhere may stem from them.
  for (const ContentError& e : errors) state.broken.push_back(e.file);
  stats_.files += static_cast<int>(files.size());
  for (const auto& [file, text] : files) state.Parse(file, text);
  for (const auto& [file, doc] : state.docs) state.CreateEntries(file, doc);

  // Fields of data assets, once every asset exists.
  for (const auto& a : state.assets) {
    FileContext ctx(engine_, errors, a.file, &state.sceneNames);
    ctx.SetSegments(a.path);
    ReadFields(*a.asset, *a.kind, *a.json, {"kind", "id"}, ctx);
  }
  // Templates, each after the templates it copies.
  state.BuildTemplates();
  // Scenes: checked now by building them aside; built for real by the scene manager on load.
  TemplateSource templates = [&state](const std::string& id, FileContext& ctx) { return state.UseTemplate(id, ctx); };
  for (const auto& scene : state.scenes) {
    FileContext ctx(engine_, errors, scene.file, &state.sceneNames);
    ctx.SetSegments(scene.path);
    // Lives for one pass of the loop: the objects are built for their errors and counts, then
    // destroyed with the scene.
    Scene scratch(engine_, scene.name, -1);
    BuildScene(scratch, *scene.objects, ctx, templates, stats_.objects, state.budget);
  }
  // The build list names every scene once.
  if (!state.scenes.empty() && state.buildFile.empty())
    errors.push_back(
        {state.scenes.front().file, "", "no build list: add \"build\": [scene names in order] to one file", true});
  std::unordered_set<std::string> listed;
  for (size_t i = 0; i < state.build.size(); ++i) {
    const std::string& name = state.build[i];
    if (!state.sceneIndex.contains(name))
      errors.push_back({state.buildFile, "/build/" + std::to_string(i), fmt::format("no scene \"{}\"", name), true});
    else if (!listed.insert(name).second)
      errors.push_back({state.buildFile, "/build/" + std::to_string(i), fmt::format("scene \"{}\" is listed twice", name)});
  }
  for (const auto& scene : state.scenes)
    if (!state.buildFile.empty() && !listed.contains(scene.name))
      errors.push_back({scene.file, "", fmt::format("scene \"{}\" is not in the build list", scene.name), true});
  // Scenes named by fields exist, once the content has its build list (a folder of assets
  // alone may name the scenes of another).
  const bool hasBuildList = !state.buildFile.empty() || engine_.Scenes().BuildCount() > 0;
  // A name passes when this load declares the scene or the engine's build list already has it.
  for (const ContentError& named : state.sceneNames)
    if (hasBuildList && !state.sceneIndex.contains(named.message) && engine_.Scenes().BuildIndexOf(named.message) < 0)
      errors.push_back({named.file, named.path, fmt::format("no scene \"{}\" in the content", named.message), true});
  state.FoldFollowOns();

  if (errors.empty()) {
    // All or nothing: a single error, even in an unrelated file, keeps the scenes of this load out
    // of the build. Its assets and templates are already registered at this point.
    for (const std::string& name : state.build) {
      const auto& scene = state.scenes[state.sceneIndex.at(name)];
      Engine& engine = engine_;
      // The builder runs after Load has returned, so it takes copies, and `objects` shares
      // ownership of the parsed document. The engine is captured by reference and must outlive the
      // builder.
      engine_.Scenes().AddToBuild(name, [&engine, objects = scene.objects, file = scene.file, path = scene.path](Scene& s) {
        ContentErrors runtime;
        FileContext ctx(engine, runtime, file);
        ctx.SetSegments(path);
        int count = 0;
        // Each build of the scene starts with nothing spent, whatever the load or earlier builds
        // used.
        ObjectBudget budget;
        TemplateSource templates = [](const std::string& id, FileContext& c) -> TemplateUse {
          // State no longer exists when this runs, so templates come from the registry, where Load
          // left them built.
          auto* t = dynamic_cast<Template*>(c.FindAsset(id));
          if (!t || !t->Root()) {
            c.Error(fmt::format("no template with id \"{}\"", id));
            return {};
          }
          return {t, MeasureTree(*t->Root())};
        };
        BuildScene(s, *objects, ctx, templates, count, budget);
        // There is no caller to hand a list of errors to, so they go to the log, and the scene
        // keeps the objects that could be built.
        for (const auto& e : runtime) engine.Log().Error(Format(e));
      });
    }
  }
  // Loaded assets get their enabled moment once every field is set.
  for (const auto& a : state.assets) a.asset->OnEnabled();
  return errors;
}

}  // namespace yg
