#pragma once
// Data assets: authored objects that live for the whole run and are shared by
// every component that references them.

#include "platform/object/object.h"

namespace yg {

class Engine;
class Logger;

// Base of every data asset. Owned by the engine's asset registry.
class DataAsset : public Object {
 public:
  explicit DataAsset(std::string name = {}) : name_(std::move(name)) {}
  DataAsset(const DataAsset& other) : Object(other), name_(other.name_) {}
  std::string_view KindName() const override { return "DataAsset"; }

  // The asset's id, unique in its registry.
  const std::string& Name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Called once the asset is loaded and its fields are set; clears run-time state.
  virtual void OnEnabled() {}

  // The engine that registered this asset, or nullptr for a free-standing one.
  Engine* GetEngine() const { return engine_; }
  void SetEngine(Engine* engine) { engine_ = engine; }

 protected:
  // Writes to the engine's log with this asset as context (standard error when free-standing).
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;
  void LogInfo(std::string_view message) const;

 private:
  std::string name_;
  Engine* engine_ = nullptr;
};

}  // namespace yg
