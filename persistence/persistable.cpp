/*
 * Ties a key to an object and converts that object's state to text and back through
 * AutoSerialized. Keys made here are random GUIDs.
 */
#include "persistence/persistable.h"

#include <random>

#include <fmt/format.h>

#include "persistence/auto_serialized.h"
#include "platform/reflect.h"

namespace yg {

Persistable::Persistable() : id(NewGuid()) {}

std::string Persistable::NewGuid() {
  // Keys must differ between launches and devices, so they come from the system's entropy and
  // never from the seeded game generator.
  std::random_device device;
  uint8_t bytes[16];
  // Each 32-bit word fills four bytes, lowest first, so four draws fill all 16.
  for (size_t i = 0; i < sizeof bytes; i += 4) {
    const uint32_t word = device();
    for (size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
  }
  // The high half of byte 6 becomes the version, 4: 0xAB turns into 0x4B.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  // The top two bits of byte 8 become 10, the variant: 0xFF turns into 0xBF.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string out;
  out.reserve(36);
  for (size_t i = 0; i < sizeof bytes; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out += fmt::format("{:02x}", bytes[i]);
  }
  return out;
}

std::string Persistable::Save() { return AutoSerialized::Try(object.Get()).value_or(std::string()); }

void Persistable::Load(const std::string& json) {
  Object* target = object.Get();
  if (AutoSerialized::FromJson(json, target)) return;
  // The fallback takes a reference, so it needs an object.
  if (target) AutoSerialized::OverwriteFields(json, *target);
}

void Persistable::Describe(KindBuilder<Persistable>& k) {
  k.Field("id", &Persistable::id);
  k.Field("object", &Persistable::object);
}

}  // namespace yg
