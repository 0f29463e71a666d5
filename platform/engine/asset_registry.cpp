/*
 * Keeps assets alive in a vector of owning pointers and finds them by name through a map of plain
 * pointers to the same objects; DataAsset's log methods use the engine's log, or standard error
 * without an engine.
 */
#include "platform/engine/asset_registry.h"

#include "platform/engine/engine.h"

namespace yg {

DataAsset& AssetRegistry::Adopt(std::unique_ptr<DataAsset> asset) {
  // Checked first, so a refused asset leaves both containers and nextId_ unchanged.
  if (byId_.contains(asset->Name())) throw std::invalid_argument("duplicate asset id '" + asset->Name() + "'");
  asset->SetEngine(engine_);
  asset->SetInstanceId(nextId_++);
  // Taken before the move below empties asset.
  DataAsset& ref = *asset;
  byId_.emplace(asset->Name(), asset.get());
  assets_.push_back(std::move(asset));
  return ref;
}

DataAsset* AssetRegistry::Find(std::string_view id) const {
  auto it = byId_.find(std::string(id));
  return it == byId_.end() ? nullptr : it->second;
}

void DataAsset::LogWarning(std::string_view message) const {
  if (engine_) engine_->Log().Warning(message, this);
  else StderrSink().Write({LogLevel::Warning, std::string(message), Name()});
}
void DataAsset::LogError(std::string_view message) const {
  if (engine_) engine_->Log().Error(message, this);
  else StderrSink().Write({LogLevel::Error, std::string(message), Name()});
}
void DataAsset::LogInfo(std::string_view message) const {
  if (engine_) engine_->Log().Info(message, this);
  else StderrSink().Write({LogLevel::Info, std::string(message), Name()});
}

}  // namespace yg
