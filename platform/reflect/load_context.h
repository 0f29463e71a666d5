#pragma once
// What field readers and writers need from the loader: error reporting at a
// JSON path, and the lookup of assets and of objects of the tree being built.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace yg {

using Json = nlohmann::ordered_json;

class DataAsset;
class SceneObject;
class TypeRegistry;

// "a string", "a number", ... for messages.
std::string_view JsonKindName(const Json& value);

class LoadContext {
 public:
  explicit LoadContext(const TypeRegistry& types) : types_(types) {}
  virtual ~LoadContext() = default;

  // Reports a problem with the value at the current path.
  virtual void Error(std::string message) = 0;
  // Reports a reference to an asset, template or scene that is not there (it may be missing
  // only because the file declaring it failed to load).
  virtual void Missing(std::string message) { Error(std::move(message)); }
  // Notes a scene named by a field, checked against the content's scenes once all are known.
  virtual void NameScene(const std::string& /*name*/) {}
  // The data asset registered under `id`, or nullptr.
  virtual DataAsset* FindAsset(std::string_view id) = 0;
  // The object at `path` ("Room/Path1/Node2") in the tree being built, or nullptr.
  virtual SceneObject* FindObject(std::string_view path) = 0;
  // True while an object tree (template or scene) is being read, so paths can resolve.
  virtual bool HasTree() const { return false; }

  const TypeRegistry& Types() const { return types_; }

  // The JSON pointer of the value being read, such as "/assets/2/initialValue".
  std::string Path() const;
  void Push(std::string segment) { path_.push_back(std::move(segment)); }
  void Pop() { path_.pop_back(); }
  // The path as segments, to come back to a value later (fields are read after the tree is built).
  const std::vector<std::string>& Segments() const { return path_; }
  void SetSegments(std::vector<std::string> segments) { path_ = std::move(segments); }

  // Enters a key or an index for the lifetime of the scope.
  class Scope {
   public:
    Scope(LoadContext& ctx, std::string segment) : ctx_(ctx) { ctx_.Push(std::move(segment)); }
    Scope(LoadContext& ctx, size_t index) : ctx_(ctx) { ctx_.Push(std::to_string(index)); }
    ~Scope() { ctx_.Pop(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LoadContext& ctx_;
  };

  // Reports "expected <what>, got <kind>" and returns false unless `ok`.
  bool Expect(bool ok, std::string_view what, const Json& value);

 private:
  const TypeRegistry& types_;
  std::vector<std::string> path_;
};

// What field writers need: how to name assets and objects.
class WriteContext {
 public:
  explicit WriteContext(const TypeRegistry& types) : types_(types) {}
  virtual ~WriteContext() = default;
  const TypeRegistry& Types() const { return types_; }
  // Path of an object from its root, "Room/Path1/Node2".
  virtual std::string ObjectPath(const SceneObject& object) const;

 private:
  const TypeRegistry& types_;
};

}  // namespace yg
