#pragma once
// Data: one typed value of the save file, and its six kinds (IntData, FloatData, StringData,
// BoolData, Vector2Data, Vector3Data).

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/vector.h"

namespace yg {

// A value as callers see it: a Vector2Data answers a Vector2, and takes an array of floats.
using SaveValue = std::variant<std::monostate, int, float, std::string, bool, Vector2, Vector3, std::vector<float>>;

// Thrown when a value of one kind is taken or given as another.
class InvalidCastError : public std::runtime_error {
 public:
  InvalidCastError() : std::runtime_error("Specified cast is not valid.") {}
};

// One stored value, exposed untyped through Value.
class Data {
 public:
  virtual ~Data() = default;
  // The kind's name, as the file records it ("IntData").
  virtual std::string_view KindName() const = 0;
  virtual SaveValue Value() const = 0;
  // Accepts only a value of the kind's own type; anything else throws InvalidCastError.
  virtual void SetValue(const SaveValue& value) = 0;
  virtual std::unique_ptr<Data> Clone() const = 0;
  // The value's content as the file holds it: {"value": ...}.
  virtual nlohmann::ordered_json ToJson() const = 0;
  // Reads {"value": ...}; returns an empty string, or what is wrong with `j`.
  virtual std::string FromJson(const nlohmann::ordered_json& j) = 0;

  // A fresh value of the kind named `kind`, or nullptr for an unknown kind.
  static std::unique_ptr<Data> Make(std::string_view kind);
};

// Data holding one public field `value` of type T.
template <typename T>
class TypedData : public Data {
 public:
  TypedData() = default;
  explicit TypedData(T v) : value(std::move(v)) {}
  T value{};
};

class IntData : public TypedData<int> {
 public:
  using TypedData::TypedData;
  std::string_view KindName() const override { return "IntData"; }
  SaveValue Value() const override { return value; }
  void SetValue(const SaveValue& v) override;
  std::unique_ptr<Data> Clone() const override { return std::make_unique<IntData>(*this); }
  nlohmann::ordered_json ToJson() const override;
  std::string FromJson(const nlohmann::ordered_json& j) override;
};

class FloatData : public TypedData<float> {
 public:
  using TypedData::TypedData;
  std::string_view KindName() const override { return "FloatData"; }
  SaveValue Value() const override { return value; }
  void SetValue(const SaveValue& v) override;
  std::unique_ptr<Data> Clone() const override { return std::make_unique<FloatData>(*this); }
  nlohmann::ordered_json ToJson() const override;
  std::string FromJson(const nlohmann::ordered_json& j) override;
};

class StringData : public TypedData<std::string> {
 public:
  using TypedData::TypedData;
  std::string_view KindName() const override { return "StringData"; }
  SaveValue Value() const override { return value; }
  void SetValue(const SaveValue& v) override;
  std::unique_ptr<Data> Clone() const override { return std::make_unique<StringData>(*this); }
  nlohmann::ordered_json ToJson() const override;
  std::string FromJson(const nlohmann::ordered_json& j) override;
};

class BoolData : public TypedData<bool> {
 public:
  using TypedData::TypedData;
  std::string_view KindName() const override { return "BoolData"; }
  SaveValue Value() const override { return value; }
  void SetValue(const SaveValue& v) override;
  std::unique_ptr<Data> Clone() const override { return std::make_unique<BoolData>(*this); }
  nlohmann::ordered_json ToJson() const override;
  std::string FromJson(const nlohmann::ordered_json& j) override;
};

class Vector2Data : public TypedData<std::array<float, 2>> {
 public:
  using TypedData::TypedData;
  explicit Vector2Data(const Vector2& v) : TypedData(std::array<float, 2>{v.x, v.y}) {}
  std::string_view KindName() const override { return "Vector2Data"; }
  SaveValue Value() const override { return Vector2{value[0], value[1]}; }
  void SetValue(const SaveValue& v) override;
  std::unique_ptr<Data> Clone() const override { return std::make_unique<Vector2Data>(*this); }
  nlohmann::ordered_json ToJson() const override;
  std::string FromJson(const nlohmann::ordered_json& j) override;
};

class Vector3Data : public TypedData<std::array<float, 3>> {
 public:
  using TypedData::TypedData;
  explicit Vector3Data(const Vector3& v) : TypedData(std::array<float, 3>{v.x, v.y, v.z}) {}
  std::string_view KindName() const override { return "Vector3Data"; }
  SaveValue Value() const override { return Vector3{value[0], value[1], value[2]}; }
  void SetValue(const SaveValue& v) override;
  std::unique_ptr<Data> Clone() const override { return std::make_unique<Vector3Data>(*this); }
  nlohmann::ordered_json ToJson() const override;
  std::string FromJson(const nlohmann::ordered_json& j) override;
};

}  // namespace yg
