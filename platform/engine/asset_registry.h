#pragma once
// The registry that owns every data asset of a running game.

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/data_asset.h"

namespace yg {

class AssetRegistry {
 public:
  explicit AssetRegistry(Engine* engine) : engine_(engine) {}
  AssetRegistry(const AssetRegistry&) = delete;
  AssetRegistry& operator=(const AssetRegistry&) = delete;

  // Creates, registers and enables an asset whose name and id is `id`. Throws on a duplicate id.
  template <typename T, typename... Args>
  T& Create(std::string id, Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *asset;
    asset->SetName(std::move(id));
    Adopt(std::move(asset));
    ref.OnEnabled();
    return ref;
  }

  // Takes ownership of an asset without enabling it (for loaders that set fields first).
  DataAsset& Adopt(std::unique_ptr<DataAsset> asset);

  // The asset registered under `id`, or nullptr.
  DataAsset* Find(std::string_view id) const;
  template <typename T>
  T* Find(std::string_view id) const {
    return dynamic_cast<T*>(Find(id));
  }

  // Every registered asset of kind T (or derived from it), in registration order.
  template <typename T>
  std::vector<T*> FindAll() const {
    std::vector<T*> out;
    for (const auto& asset : assets_)
      if (auto* typed = dynamic_cast<T*>(asset.get())) out.push_back(typed);
    return out;
  }

  const std::vector<std::unique_ptr<DataAsset>>& All() const { return assets_; }
  size_t Count() const { return assets_.size(); }

 private:
  Engine* engine_;
  std::vector<std::unique_ptr<DataAsset>> assets_;
  std::unordered_map<std::string, DataAsset*> byId_;
  uint64_t nextId_ = 1;
};

}  // namespace yg
