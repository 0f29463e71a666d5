#pragma once
// Persistable: an authored pair of a save key and the object whose state is kept under it.

#include <string>

#include "persistence/i_persistable.h"
#include "platform/object/object.h"

namespace yg {

template <typename T>
class KindBuilder;

class Persistable : public IPersistable {
 public:
  static void Describe(KindBuilder<Persistable>& k);
  // A fresh GUID for its id.
  Persistable();
  Persistable(std::string id_, Object* object_) : id(std::move(id_)), object(object_) {}

  // The key; by default a fresh GUID ("3f2a9c1e-0b7d-4e5f-9a8b-1c2d3e4f5a6b").
  std::string id;
  // The object to persist: a scene object (its transform), a data asset or a component.
  Ref<Object> object;

  const std::string& ID() const override { return id; }
  Object* GetObject() const { return object.Get(); }
  // The adapter's compact JSON text, or the object's own fields when no adapter fits.
  std::string Save() override;
  // Applies the text through the adapter, or overwrites the object's own fields.
  void Load(const std::string& json) override;
  std::string ToString() const override { return id; }

  // 32 random lowercase hexadecimal digits grouped 8-4-4-4-12 (a version 4 GUID).
  static std::string NewGuid();
};

}  // namespace yg
