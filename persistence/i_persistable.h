#pragma once
// IPersistable: one object whose state goes into the save file under its own key.

#include <string>

namespace yg {

class IPersistable {
 public:
  virtual ~IPersistable() = default;
  // The key in the save file.
  virtual const std::string& ID() const = 0;
  // Applies the object's state from `json` (an empty text changes nothing).
  virtual void Load(const std::string& json) = 0;
  // The object's state as JSON text.
  virtual std::string Save() = 0;
  // The persistable as messages name it.
  virtual std::string ToString() const = 0;

 protected:
  IPersistable() = default;
  IPersistable(const IPersistable&) = default;
  IPersistable& operator=(const IPersistable&) = default;
};

}  // namespace yg
