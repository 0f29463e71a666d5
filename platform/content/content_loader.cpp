#include "platform/content/content_loader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

std::string Format(const ContentError& e) {
  if (e.path.empty()) return fmt::format("{}: {}", e.file, e.message);
  return fmt::format("{}: {}: {}", e.file, e.path, e.message);
}

namespace {

// The roots of a template or scene under construction, for path lookups.
struct Tree {
  std::vector<SceneObject*> roots;
  SceneObject* Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (SceneObject* root : roots)
      if (root->Name() == head) return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    return nullptr;
  }
};

// Reads values of one file, reporting errors into a shared list.
class FileContext : public LoadContext {
 public:
  FileContext(Engine& engine, ContentErrors& errors, std::string file)
      : LoadContext(engine.Types()), engine_(engine), errors_(errors), file_(std::move(file)) {}
  void Error(std::string message) override { errors_.push_back({file_, Path(), std::move(message)}); }
  DataAsset* FindAsset(std::string_view id) override { return engine_.Assets().Find(id); }
  SceneObject* FindObject(std::string_view path) override { return tree_ ? tree_->Find(path) : nullptr; }
  bool HasTree() const override { return tree_ != nullptr; }
  void SetTree(const Tree* tree) { tree_ = tree; }
  const std::string& File() const { return file_; }
  Engine& GetEngine() { return engine_; }

 private:
  Engine& engine_;
  ContentErrors& errors_;
  std::string file_;
  const Tree* tree_ = nullptr;
};

// Finds the template asset named by an object's "template" key, building it first if needed.
using TemplateSource = std::function<Template*(const std::string& id, FileContext& ctx)>;

// Reads the fields of an object of `kind` from the keys of `j` other than `reserved`.
void ReadFields(Object& object, const KindDesc& kind, const Json& j, std::initializer_list<std::string_view> reserved,
                LoadContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(reserved.begin(), reserved.end(), it.key()) != reserved.end()) continue;
    LoadContext::Scope s(ctx, it.key());
    const KindDesc* declaring = nullptr;
    const FieldDesc* field = kind.FindField(it.key(), &declaring);
    if (!field) {
      ctx.Error(fmt::format("unknown field \"{}\" of {}", it.key(), kind.name));
      continue;
    }
    field->read(declaring->self(object), it.value(), ctx);
  }
}

// Builds object trees in two passes: objects and components first, fields once every
// object of the tree exists (so that references may point anywhere in it).
class TreeBuilder {
 public:
  TreeBuilder(FileContext& ctx, TemplateSource templates, int& objectCount)
      : ctx_(ctx), templates_(std::move(templates)), objectCount_(objectCount) {}

  std::unique_ptr<SceneObject> Build(const Json& j) {
    if (!ctx_.Expect(j.is_object(), "an object {\"name\", \"components\", \"children\", ...}", j)) return nullptr;
    ++objectCount_;
    Engine& engine = ctx_.GetEngine();
    std::unique_ptr<SceneObject> object;
    if (j.contains("template")) {
      LoadContext::Scope s(ctx_, "template");
      const Json& id = j["template"];
      if (!ctx_.Expect(id.is_string(), "a template id", id)) return nullptr;
      Template* tmpl = templates_(id.get<std::string>(), ctx_);
      if (!tmpl || !tmpl->Root()) return nullptr;
      object = engine.CloneDetached(*tmpl->Root());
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
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      LoadContext::Scope s(ctx_, key);
      if (key == "template" || key == "components" || key == "children") continue;
      if (key == "name") {
        std::string name;
        Codec<std::string>::Read(name, v, ctx_);
        object->SetName(name);
      } else if (key == "layer") {
        int layer = 0;
        Codec<int>::Read(layer, v, ctx_);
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
          if (auto child = Build(list[i])) object->AddChild(std::move(child));
        }
    }
    return object;
  }

  // Second pass: the fields of every component, with `tree` for path lookups.
  void Fill(const Tree& tree) {
    ctx_.SetTree(&tree);
    const auto saved = ctx_.Segments();
    for (const Pending& p : pending_) {
      ctx_.SetSegments(p.path);
      if (p.component) ReadFields(*p.component, *p.kind, *p.json, {"kind", "enabled"}, ctx_);
    }
    ctx_.SetSegments(saved);
    ctx_.SetTree(nullptr);
  }

 private:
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
    Component& ref = object.Attach(std::move(component), kind->componentKind);
    auto path = ctx_.Segments();
    path.pop_back();  // back from "kind" to the component itself
    pending_.push_back({Ref<Component>(&ref), kind, &j, std::move(path)});
  }

  FileContext& ctx_;
  TemplateSource templates_;
  int& objectCount_;
  std::vector<Pending> pending_;
};

// Builds the root objects of a scene entry into `scene`.
void BuildScene(Scene& scene, const Json& objects, FileContext& ctx, const TemplateSource& templates, int& count) {
  if (!ctx.Expect(objects.is_array(), "an array of objects", objects)) return;
  TreeBuilder builder(ctx, templates, count);
  Tree tree;
  for (size_t i = 0; i < objects.size(); ++i) {
    LoadContext::Scope s(ctx, i);
    if (auto root = builder.Build(objects[i])) tree.roots.push_back(&scene.AddRoot(std::move(root)));
  }
  builder.Fill(tree);
}

std::string LineColumn(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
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

}  // namespace

struct ContentLoader::State {
  State(Engine& e, ContentErrors& errs, ContentStats& st) : engine(e), errors(errs), stats(st) {}
  struct PendingAsset {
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
    enum class Status { NotBuilt, Building, Built } status = Status::NotBuilt;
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
  std::vector<std::pair<std::string, Json>> docs;
  std::vector<PendingAsset> assets;
  std::map<std::string, TemplateEntry> templates;
  std::map<std::string, std::string> idFiles;  // asset id -> file that declared it
  std::vector<SceneEntry> scenes;
  std::vector<std::string> build;
  std::string buildFile;

  Template* BuildTemplate(const std::string& id, FileContext& from) {
    auto it = templates.find(id);
    if (it == templates.end()) {
      DataAsset* other = engine.Assets().Find(id);
      if (auto* ready = dynamic_cast<Template*>(other)) return ready;
      from.Error(other ? fmt::format("asset \"{}\" is a {}, expected a Template", id, other->KindName())
                       : fmt::format("no template with id \"{}\"", id));
      return nullptr;
    }
    TemplateEntry& entry = it->second;
    if (entry.status == TemplateEntry::Status::Built) return entry.asset;
    if (entry.status == TemplateEntry::Status::Building) {
      from.Error(fmt::format("template \"{}\" contains itself", id));
      return nullptr;
    }
    entry.status = TemplateEntry::Status::Building;
    FileContext ctx(engine, errors, entry.file);
    ctx.SetSegments(entry.path);
    TreeBuilder builder(ctx, [this](const std::string& nested, FileContext& c) { return BuildTemplate(nested, c); },
                        stats.objects);
    std::unique_ptr<SceneObject> root = builder.Build(*entry.root);
    if (root) {
      Tree tree{{root.get()}};
      builder.Fill(tree);
      entry.asset->SetRoot(std::move(root));
    }
    entry.status = TemplateEntry::Status::Built;
    return entry.asset;
  }

  void Parse(const std::string& file, const std::string& text) {
    try {
      docs.emplace_back(file, Json::parse(text));
    } catch (const Json::parse_error& e) {
      std::string message = e.what();
      // Keep the parser's explanation, not its exception prefix and position (given as the path).
      const size_t colon = message.find(": ", message.find("parse error"));
      if (colon != std::string::npos) message = message.substr(colon + 2);
      errors.push_back({file, LineColumn(text, e.byte), "malformed JSON: " + message});
    } catch (const Json::exception& e) {
      // Numbers out of range and other value problems the parser finds.
      std::string message = e.what();
      const size_t bracket = message.find("] ");
      if (bracket != std::string::npos) message = message.substr(bracket + 2);
      errors.push_back({file, "", "malformed JSON: " + message});
    }
  }

  void CreateEntries(const std::string& file, const Json& doc) {
    FileContext ctx(engine, errors, file);
    if (!ctx.Expect(doc.is_object(), "an object with \"assets\", \"templates\", \"scenes\" or \"build\"", doc)) return;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      LoadContext::Scope s(ctx, it.key());
      const Json& section = it.value();
      if (it.key() == "build") {
        if (!buildFile.empty()) {
          ctx.Error(fmt::format("the build list is already given in {}", buildFile));
          continue;
        }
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
        else AddScene(section[i], ctx);
      }
    }
  }

  bool ClaimId(const Json& entry, FileContext& ctx, std::string& id) {
    if (!entry.contains("id") || !entry["id"].is_string() || entry["id"].get<std::string>().empty()) {
      ctx.Error("needs \"id\", a non-empty string");
      return false;
    }
    id = entry["id"].get<std::string>();
    LoadContext::Scope s(ctx, "id");
    if (auto prior = idFiles.find(id); prior != idFiles.end()) {
      ctx.Error(fmt::format("duplicate asset id \"{}\" (first declared in {})", id, prior->second));
      return false;
    }
    if (engine.Assets().Find(id)) {
      ctx.Error(fmt::format("duplicate asset id \"{}\" (already registered)", id));
      return false;
    }
    idFiles[id] = ctx.File();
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
      if (kindName == "Template") {
        ctx.Error("templates are declared in the \"templates\" section");
        return;
      }
    }
    std::string id;
    if (!ClaimId(entry, ctx, id)) return;
    std::unique_ptr<DataAsset> asset = kind->makeAsset();
    asset->SetName(id);
    DataAsset& ref = engine.Assets().Adopt(std::move(asset));
    assets.push_back({&ref, kind, &entry, ctx.File(), ctx.Segments()});
    ++stats.assets;
  }

  void CreateTemplate(const Json& entry, FileContext& ctx) {
    if (!ctx.Expect(entry.is_object(), "a template {\"id\", \"root\"}", entry)) return;
    std::string id;
    if (!ClaimId(entry, ctx, id)) return;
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
    templates.emplace(id, TemplateEntry{&ref, &entry["root"], ctx.File(), std::move(path)});
    ++stats.templates;
  }

  void AddScene(const Json& entry, FileContext& ctx) {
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
    for (const auto& other : scenes)
      if (other.name == name) {
        LoadContext::Scope s(ctx, "name");
        ctx.Error(fmt::format("duplicate scene \"{}\" (first declared in {})", name, other.file));
        return;
      }
    auto path = ctx.Segments();
    path.push_back("objects");
    scenes.push_back({name, std::make_shared<const Json>(entry.contains("objects") ? entry["objects"] : Json::array()),
                      ctx.File(), std::move(path)});
    ++stats.scenes;
  }
};

ContentLoader::ContentLoader(Engine& engine) : engine_(engine) {}
ContentLoader::~ContentLoader() = default;

ContentErrors ContentLoader::LoadFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec))
    return {{folder.string(), "", "not a folder (expected a folder of .json content files)"}};
  std::vector<std::filesystem::path> paths;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") paths.push_back(it->path());
  if (ec) return {{folder.string(), "", "cannot read the folder: " + ec.message()}};
  std::sort(paths.begin(), paths.end());
  std::vector<std::pair<std::string, std::string>> files;
  ContentErrors readErrors;
  for (const auto& p : paths) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
      readErrors.push_back({p.string(), "", "cannot read the file"});
      continue;
    }
    files.emplace_back(std::filesystem::relative(p, folder, ec).generic_string(), text.str());
  }
  ContentErrors errors = LoadTexts(files);
  errors.insert(errors.begin(), readErrors.begin(), readErrors.end());
  return errors;
}

ContentErrors ContentLoader::LoadTexts(const std::vector<std::pair<std::string, std::string>>& files) {
  ContentErrors errors;
  State state(engine_, errors, stats_);
  stats_.files += static_cast<int>(files.size());
  for (const auto& [file, text] : files) state.Parse(file, text);
  for (const auto& [file, doc] : state.docs) state.CreateEntries(file, doc);

  // Fields of data assets, once every asset exists.
  for (const auto& a : state.assets) {
    FileContext ctx(engine_, errors, a.file);
    ctx.SetSegments(a.path);
    ReadFields(*a.asset, *a.kind, *a.json, {"kind", "id"}, ctx);
  }
  // Templates, each built once (those used by others on demand).
  for (auto& [id, entry] : state.templates) {
    FileContext ctx(engine_, errors, entry.file);
    state.BuildTemplate(id, ctx);
  }
  // Scenes: checked now by building them aside; built for real by the scene manager on load.
  TemplateSource templates = [&state](const std::string& id, FileContext& ctx) { return state.BuildTemplate(id, ctx); };
  for (const auto& scene : state.scenes) {
    FileContext ctx(engine_, errors, scene.file);
    ctx.SetSegments(scene.path);
    Scene scratch(engine_, scene.name, -1);
    BuildScene(scratch, *scene.objects, ctx, templates, stats_.objects);
  }
  // The build list names every scene once.
  if (!state.scenes.empty() && state.buildFile.empty())
    errors.push_back({state.scenes.front().file, "", "no build list: add \"build\": [scene names in order] to one file"});
  for (size_t i = 0; i < state.build.size(); ++i) {
    const std::string& name = state.build[i];
    const bool declared = std::any_of(state.scenes.begin(), state.scenes.end(), [&](const auto& s) { return s.name == name; });
    const bool repeated = std::find(state.build.begin(), state.build.begin() + static_cast<std::ptrdiff_t>(i), name) !=
                          state.build.begin() + static_cast<std::ptrdiff_t>(i);
    if (!declared) errors.push_back({state.buildFile, "/build/" + std::to_string(i), fmt::format("no scene \"{}\"", name)});
    else if (repeated)
      errors.push_back({state.buildFile, "/build/" + std::to_string(i), fmt::format("scene \"{}\" is listed twice", name)});
  }
  for (const auto& scene : state.scenes)
    if (!state.buildFile.empty() && std::find(state.build.begin(), state.build.end(), scene.name) == state.build.end())
      errors.push_back({scene.file, "", fmt::format("scene \"{}\" is not in the build list", scene.name)});

  if (errors.empty()) {
    for (const std::string& name : state.build) {
      const auto& scene = *std::find_if(state.scenes.begin(), state.scenes.end(), [&](const auto& s) { return s.name == name; });
      Engine& engine = engine_;
      engine_.Scenes().AddToBuild(name, [&engine, objects = scene.objects, file = scene.file, path = scene.path](Scene& s) {
        ContentErrors runtime;
        FileContext ctx(engine, runtime, file);
        ctx.SetSegments(path);
        int count = 0;
        TemplateSource templates = [](const std::string& id, FileContext& c) -> Template* {
          auto* t = c.FindAsset(id) ? dynamic_cast<Template*>(c.FindAsset(id)) : nullptr;
          if (!t) c.Error(fmt::format("no template with id \"{}\"", id));
          return t;
        };
        BuildScene(s, *objects, ctx, templates, count);
        for (const auto& e : runtime) engine.Log().Error(Format(e));
      });
    }
  }
  // Loaded assets get their enabled moment once every field is set.
  for (const auto& a : state.assets) a.asset->OnEnabled();
  return errors;
}

}  // namespace yg
