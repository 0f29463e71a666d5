#pragma once
// Content forms of the run map's shared records: a node or a map held by std::shared_ptr
// reads and writes as its fields, or null. A node without an authored position is drawn at
// its point.

#include <memory>

#include "platform/reflect.h"
#include "runmap/map.h"
#include "runmap/node.h"

namespace yg {

template <>
struct Codec<std::shared_ptr<Node>> {
  static void Read(std::shared_ptr<Node>& out, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    auto node = std::make_shared<Node>();
    Codec<Node>::Read(*node, j, ctx);
    // Drawn at its point unless the content places it elsewhere, as a node made in code is.
    if (j.is_object() && !j.contains("position")) node->position = node->point.Vector();
    out = std::move(node);
  }
  static Json Write(const std::shared_ptr<Node>& node, WriteContext& ctx) {
    return node ? Codec<Node>::Write(*node, ctx) : Json(nullptr);
  }
  static std::string TypeName(const TypeRegistry& types) { return types.NameOf<Node>(); }
};

template <>
struct Codec<std::shared_ptr<Map>> {
  static void Read(std::shared_ptr<Map>& out, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    const KindDesc* kind = ctx.Types().Find<Map>();
    if (!kind) {
      ctx.Error("record kind Map is not registered");
      return;
    }
    auto map = std::make_shared<Map>();
    detail::ReadRecord(map.get(), *kind, j, ctx);
    out = std::move(map);
  }
  static Json Write(const std::shared_ptr<Map>& map, WriteContext& ctx) {
    const KindDesc* kind = ctx.Types().Find<Map>();
    return map && kind ? detail::WriteRecord(map.get(), *kind, ctx) : Json(nullptr);
  }
  static std::string TypeName(const TypeRegistry& types) { return types.NameOf<Map>(); }
};

}  // namespace yg
