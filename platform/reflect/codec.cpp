/*
 * Reads and writes authored JSON for numbers, curves, scene references, object, asset and
 * component references, described records and signal connections. Problems are reported through
 * the load context instead of being thrown here, and a helper then returns false or null so that
 * its caller can drop the value. The number readers sit at the bottom and are shared by curves,
 * component indexes and connection constants. Reading a connection joins most of the parts: it
 * resolves the target, looks up the target's operations by name and picks the one that suits the
 * written literal or the signal's payload. The writers emit shapes that the matching readers
 * accept.
 */
#include "platform/reflect/codec.h"

#include <fmt/format.h>

namespace yg {

// ---------------------------------------------------------------------------
// Numbers

namespace detail {

// Accepts any JSON number with a whole value inside the range of int, so 3 and 3.0 both give 3,
// while 3.5 is reported as not an integer. On failure out keeps its old value.
bool ReadInt(int& out, const Json& j, LoadContext& ctx) {
  static constexpr int64_t kMin = std::numeric_limits<int>::min();
  static constexpr int64_t kMax = std::numeric_limits<int>::max();
  const auto outOfRange = [&ctx](const std::string& value) {
    ctx.Error(fmt::format("integer {} is out of range ({} to {})", value, kMin, kMax));
    return false;
  };
  // This test has to come before the signed one, because the JSON library also counts unsigned
  // numbers as integers. Reading a value above the int64_t maximum as signed would wrap it to a
  // negative number and report the wrong value.
  if (j.is_number_unsigned()) {
    const uint64_t v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(kMax)) return outOfRange(std::to_string(v));
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    if (v < kMin || v > kMax) return outOfRange(std::to_string(v));
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
    const double v = j.get<double>();
    // A double holds both int limits exactly, so the comparison is precise. It must precede the
    // cast, since converting an out-of-range double to int is undefined; 1e10 stops here.
    if (v < static_cast<double>(kMin) || v > static_cast<double>(kMax)) return outOfRange(fmt::format("{}", v));
    out = static_cast<int>(v);
    return true;
  }
  return ctx.Expect(false, "an integer", j);
}

bool ReadFloat(float& out, const Json& j, LoadContext& ctx) {
  if (!ctx.Expect(j.is_number(), "a number", j)) return false;
  const double v = j.get<double>();
  // Checked while still a double, because narrowing a value beyond float's range is undefined.
  // 1e39 is refused, whereas 0.1 passes and is just rounded to the nearest float.
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    ctx.Error(fmt::format("number {} is beyond the range of a float (about -3.4e38 to 3.4e38)", v));
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Curves and scene references

void Codec<EasingCurve>::Read(EasingCurve& out, const Json& j, LoadContext& ctx) {
  // Fills f from an array of exactly four numbers and returns false at the first bad one. f may
  // then be partly written, so callers use it only on true.
  auto fourNumbers = [&](const Json& v, float (&f)[4]) {
    if (!ctx.Expect(v.is_array() && v.size() == 4, "[t0, v0, t1, v1]", v)) return false;
    for (size_t i = 0; i < 4; ++i) {
      LoadContext::Scope s(ctx, i);
      if (!detail::ReadFloat(f[i], v[i], ctx)) return false;
    }
    return true;
  };
  // The short forms count only when they are the object's single key. An object with "linear" and
  // another key falls through and is reported as not being a curve.
  if (j.is_object() && j.size() == 1 && (j.contains("linear") || j.contains("easeInOut"))) {
    const bool linear = j.contains("linear");
    LoadContext::Scope s(ctx, linear ? "linear" : "easeInOut");
    float f[4];
    if (fourNumbers(linear ? j["linear"] : j["easeInOut"], f))
      out = linear ? EasingCurve::Linear(f[0], f[1], f[2], f[3]) : EasingCurve::EaseInOut(f[0], f[1], f[2], f[3]);
    return;
  }
  // The key list may be wrapped in {"keys": ...} or stand as a bare array; both continue below
  // through the same pointer. The scope is optional because only the wrapped form has a "keys"
  // step, and it must outlive the if block to cover the whole key loop.
  const Json* keys = &j;
  std::optional<LoadContext::Scope> scope;
  if (j.is_object() && j.size() == 1 && j.contains("keys")) {
    keys = &j["keys"];
    scope.emplace(ctx, "keys");
  }
  if (!ctx.Expect(keys->is_array(), "a curve: {\"keys\": [[time, value, in, out], ...]}, {\"linear\": [...]} or {\"easeInOut\": [...]}", *keys))
    return;
  // Keys are gathered aside and out is assigned only after the last one has been read, so a bad
  // key leaves the previous curve whole. An empty list gives a curve built from no keys.
  std::vector<CurveKey> parsed;
  for (size_t i = 0; i < keys->size(); ++i) {
    LoadContext::Scope s(ctx, i);
    const Json& k = (*keys)[i];
    if (!ctx.Expect(k.is_array() && (k.size() == 2 || k.size() == 4), "a key [time, value] or [time, value, in, out]", k))
      return;
    // The zeros serve as tangents when a key has only two numbers: [0.5, 1] becomes time 0.5,
    // value 1, in 0, out 0.
    float f[4] = {0, 0, 0, 0};
    for (size_t n = 0; n < k.size(); ++n) {
      LoadContext::Scope s2(ctx, n);
      if (!detail::ReadFloat(f[n], k[n], ctx)) return;
    }
    parsed.push_back({f[0], f[1], f[2], f[3]});
  }
  out = EasingCurve(std::move(parsed));
}

Json Codec<EasingCurve>::Write(const EasingCurve& c, WriteContext&) {
  Json keys = Json::array();
  // Writes four numbers for each key, even with zero tangents. A curve read from "linear" or
  // "easeInOut" also comes out as keys, since only its keys are consulted here.
  for (const CurveKey& k : c.Keys()) keys.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
  return Json{{"keys", keys}};
}

// A plain string is shorthand for a reference with no path and build index -1; the object form may
// set all three. out is replaced, and the name passed to NameScene, only once the name is known to
// be non-empty.
void Codec<SceneReference>::Read(SceneReference& out, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    if (j.get<std::string>().empty()) {
      ctx.Error("an empty scene name; write a scene's name, or null for none");
      return;
    }
    out = SceneReference{j.get<std::string>(), "", -1};
    ctx.NameScene(out.name);
    return;
  }
  if (!ctx.Expect(j.is_object(), "a scene name or {\"name\", \"path\", \"buildIndex\"}", j)) return;
  // The object form starts from the same defaults as the string form, so omitted fields mean no
  // path and no index. An unknown field is reported but does not end the loop, which lets one load
  // report several mistakes.
  SceneReference read{"", "", -1};
  for (auto it = j.begin(); it != j.end(); ++it) {
    LoadContext::Scope s(ctx, it.key());
    if (it.key() == "name") Codec<std::string>::Read(read.name, it.value(), ctx);
    else if (it.key() == "path") Codec<std::string>::Read(read.path, it.value(), ctx);
    else if (it.key() == "buildIndex") Codec<int>::Read(read.buildIndex, it.value(), ctx);
    else ctx.Error("unknown field \"" + it.key() + "\" of a scene reference");
  }
  if (read.name.empty()) {
    ctx.Error("a scene reference needs \"name\", a non-empty scene name");
    return;
  }
  out = std::move(read);
  ctx.NameScene(out.name);
}

Json Codec<SceneReference>::Write(const SceneReference& s, WriteContext&) {
  // Uses the string form only when it loses nothing: name "Hall" with an empty path and index -1
  // becomes "Hall". Index 0 is a real value, so it forces the object form.
  if (s.path.empty() && s.buildIndex < 0) return s.name;
  return Json{{"name", s.name}, {"path", s.path}, {"buildIndex", s.buildIndex}};
}

// ---------------------------------------------------------------------------
// References

namespace detail {

// Null means that the failure has already been reported, so callers need no message of their own.
// HasTree() only selects the wording, adding a hint about assets when there is no object tree to
// search.
SceneObject* ResolveObject(const Json& j, LoadContext& ctx) {
  if (!ctx.Expect(j.is_string(), "an object path such as \"Room/Path1/Node2\"", j)) return nullptr;
  const std::string path = j.get<std::string>();
  SceneObject* object = ctx.FindObject(path);
  if (!object)
    ctx.Error(ctx.HasTree() ? "no object at path \"" + path + "\""
                            : "no object at path \"" + path +
                                  "\": object paths work inside templates and scenes; write {\"asset\": id} for an asset");
  return object;
}

// An unknown id goes through ctx.Missing, while an asset of the wrong kind goes through ctx.Error,
// so the context can tell the two apart. matches decides whether the found asset is acceptable,
// and wantedName is used only in the message.
DataAsset* ResolveAsset(const Json& j, LoadContext& ctx, const std::function<bool(DataAsset&)>& matches,
                        const std::string& wantedName) {
  if (!ctx.Expect(j.is_string(), "an asset id", j)) return nullptr;
  const std::string id = j.get<std::string>();
  DataAsset* asset = ctx.FindAsset(id);
  if (!asset) {
    ctx.Missing("no asset with id \"" + id + "\"");
    return nullptr;
  }
  if (!matches(*asset)) {
    ctx.Error(fmt::format("asset \"{}\" is a {}, expected a {}", id, asset->KindName(), wantedName));
    return nullptr;
  }
  return asset;
}

// Finds the object first, then filters its components by the optional kind name and by matches.
// The result must be unambiguous: one match, or an index that picks among several. Each failure is
// reported before null is returned.
Component* ResolveComponent(const Json& j, LoadContext& ctx, const std::type_info&, const KindDesc* wanted,
                            const std::function<bool(Component&)>& matches, const std::string& wantedName) {
  std::string path;
  std::string kindName;
  // -1 stands for no index given. Negative indexes are refused below so that authored content
  // can't produce this marker itself.
  int index = -1;
  if (j.is_string()) {
    path = j.get<std::string>();
  } else if (j.is_object() && j.contains("object")) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      LoadContext::Scope s(ctx, it.key());
      if (it.key() == "object") {
        if (!ctx.Expect(it.value().is_string(), "an object path", it.value())) return nullptr;
        path = it.value().get<std::string>();
      } else if (it.key() == "component") {
        if (!ctx.Expect(it.value().is_string(), "a component kind", it.value())) return nullptr;
        kindName = it.value().get<std::string>();
      } else if (it.key() == "index") {
        // Stricter than ReadInt alone, which would also accept a whole float such as 1.0.
        if (!ctx.Expect(it.value().is_number_integer(), "an index from 0", it.value())) return nullptr;
        if (!ReadInt(index, it.value(), ctx)) return nullptr;
        if (index < 0) {
          ctx.Error(fmt::format("index {} is negative; indexes count from 0", index));
          return nullptr;
        }
      } else {
        ctx.Error("unknown field \"" + it.key() + "\" of a component reference");
        return nullptr;
      }
    }
  } else {
    ctx.Expect(false, "an object path or {\"object\": path, \"component\": kind}", j);
    return nullptr;
  }
  SceneObject* object = ctx.FindObject(path);
  if (!object) {
    ctx.Error("no object at path \"" + path + "\"");
    return nullptr;
  }
  const KindDesc* kind = wanted;
  if (!kindName.empty()) {
    kind = ctx.Types().Find(kindName);
    if (!kind || kind->category != KindCategory::Component) {
      ctx.Error("unknown component kind \"" + kindName + "\"");
      return nullptr;
    }
  }
  std::vector<Component*> found;
  for (const auto& c : object->Components()) {
    const KindDesc* actual = ctx.Types().KindOfObject(*c);
    // IsA lets a component of a derived kind satisfy the written kind name. Without a name,
    // matches alone decides.
    const bool kindOk = !kindName.empty() ? (actual && actual->IsA(*kind)) : true;
    if (kindOk && matches(*c)) found.push_back(c.get());
  }
  const std::string what = kindName.empty() ? wantedName : kindName;
  if (found.empty()) {
    ctx.Error(fmt::format("object \"{}\" has no {} component", path, what));
    return nullptr;
  }
  // The index counts matching components, not all components of the object. With kinds A, B, B and
  // "component": "B", index 1 gives the third component and index 2 is out of range.
  if (index >= 0) {
    if (index >= static_cast<int>(found.size())) {
      ctx.Error(fmt::format("object \"{}\" has {} {} component(s), index {} is out of range", path, found.size(), what,
                            index));
      return nullptr;
    }
    return found[index];
  }
  // Several matches without an index are an error and not a silent choice of the first, which
  // would make the reference depend on component order.
  if (found.size() > 1) {
    ctx.Error(fmt::format("object \"{}\" has {} {} components; add \"index\" to say which", path, found.size(), what));
    return nullptr;
  }
  return found[0];
}

Json WriteComponentRef(const Component& c, WriteContext& ctx) {
  // The registered name is preferred because ResolveComponent looks names up in the same registry;
  // KindName() fills in for a kind that is not registered.
  const KindDesc* kind = ctx.Types().KindOfObject(c);
  return Json{{"object", ctx.ObjectPath(c.Owner())},
              {"component", kind ? kind->name : std::string(c.KindName())}};
}

// ---------------------------------------------------------------------------
// Records

void ReadRecord(void* record, const KindDesc& kind, const Json& j, LoadContext& ctx) {
  // record must point to a value of the type that kind describes, since the field functions
  // receive it untyped. Fields absent from the JSON are not touched and keep the values they had,
  // and an unknown field is reported without stopping the others.
  if (!ctx.Expect(j.is_object(), "an object with the fields of " + kind.name, j)) return;
  for (auto it = j.begin(); it != j.end(); ++it) {
    LoadContext::Scope s(ctx, it.key());
    const FieldDesc* field = kind.FindField(it.key());
    if (!field) {
      ctx.Error("unknown field \"" + it.key() + "\" of " + kind.name);
      continue;
    }
    field->read(record, it.value(), ctx);
    // Runs after the read because it checks the value now stored in the record, not the JSON.
    CheckFieldRange(*field, record, ctx);
  }
}

Json WriteRecord(const void* record, const KindDesc& kind, WriteContext& ctx) {
  Json out = Json::object();
  // Every described field is written, whether or not it still has its default value.
  for (const auto& f : kind.fields) out[f.name] = f.write(record, ctx);
  return out;
}

void RemapRecord(void* record, const KindDesc& kind, const ReferenceMap& map) {
  // Each field's own remap function does the work, so the caller needs no knowledge of which
  // fields hold references.
  for (const auto& f : kind.fields) f.remap(record, map);
}

// ---------------------------------------------------------------------------
// Connections

namespace {
// The argument kind a JSON literal can stand for.
bool LiteralFits(const Json& v, ArgKind kind) {
  // Looks at the JSON's shape only; ranges and paths are checked later by the readers. One literal
  // can fit several kinds: 3 fits Int, Float and Enum, and "x" fits String, Enum and Object. 3.0
  // fits Float but not Int.
  switch (kind) {
    case ArgKind::Bool: return v.is_boolean();
    case ArgKind::Int: return v.is_number_integer();
    case ArgKind::Float: return v.is_number();
    case ArgKind::String: return v.is_string();
    case ArgKind::Enum: return v.is_number_integer() || v.is_string();
    case ArgKind::Object: return v.is_string() || v.is_object() || v.is_null();
    case ArgKind::Vector2:
    case ArgKind::Vector3: {
      const size_t n = kind == ArgKind::Vector2 ? 2 : 3;
      if (!v.is_array() || v.size() != n) return false;
      for (const Json& x : v)
        if (!x.is_number()) return false;
      return true;
    }
    case ArgKind::Record:
    case ArgKind::None: return false;
  }
  return false;
}
}  // namespace

// Replaces out with the connections that could be read, in authored order, which is also the order
// they run in. A faulty entry is reported and skipped while the rest are kept. If j is not a list,
// out is left as it was.
void ReadConnections(std::vector<Connection>& out, ArgKind payload, const Json& j, LoadContext& ctx,
                     std::type_index payloadRecord) {
  if (!ctx.Expect(j.is_array(), "a list of connections", j)) return;
  out.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    LoadContext::Scope s(ctx, i);
    const Json& c = j[i];
    if (!ctx.Expect(c.is_object(), "a connection {\"object\" or \"asset\", \"call\", ...}", c)) continue;
    Object* target = nullptr;
    bool ok = true;
    const Json* arg = nullptr;
    std::string call;
    // First pass over the keys: it collects "call" and "arg" and reports unknown keys. Failures
    // only clear ok, so the target below is still examined and its errors surface in the same
    // load.
    for (auto it = c.begin(); it != c.end(); ++it) {
      const std::string& key = it.key();
      if (key == "call") {
        LoadContext::Scope s2(ctx, key);
        if (ctx.Expect(it.value().is_string(), "an operation name", it.value())) call = it.value().get<std::string>();
        else ok = false;
      } else if (key == "arg") {
        arg = &it.value();
      } else if (key != "object" && key != "component" && key != "asset" && key != "index") {
        LoadContext::Scope s2(ctx, key);
        ctx.Error("unknown field \"" + key + "\" of a connection");
        ok = false;
      }
    }
    // The target forms are tried in a fixed order: "asset" wins over "component", which wins over
    // a bare "object".
    if (c.contains("asset")) {
      LoadContext::Scope s2(ctx, "asset");
      target = ResolveAsset(c["asset"], ctx, [](DataAsset&) { return true; }, "asset");
    } else if (c.contains("component")) {
      // Copies only the keys that ResolveComponent knows, because it rejects any other field, and
      // "call" or "arg" would make it fail.
      Json ref = Json::object();
      for (const char* k : {"object", "component", "index"})
        if (c.contains(k)) ref[k] = c[k];
      if (!c.contains("object")) {
        ctx.Error("a connection to a component needs \"object\"");
        ok = false;
      } else {
        target = ResolveComponent(ref, ctx, typeid(Component), nullptr, [](Component&) { return true; }, "component");
      }
    } else if (c.contains("object")) {
      LoadContext::Scope s2(ctx, "object");
      target = ResolveObject(c["object"], ctx);
    } else {
      ctx.Error("a connection needs a target: \"object\" (with \"component\") or \"asset\"");
      ok = false;
    }
    if (call.empty()) {
      // Silent when ok is already false, so a "call" of the wrong type does not get a second
      // message.
      if (ok) ctx.Error("a connection needs \"call\", the operation to run");
      ok = false;
    }
    if (!ok || !target) continue;
    const KindDesc* kind = ctx.Types().KindOfObject(*target);
    if (!kind) {
      ctx.Error(fmt::format("the target's kind {} is not registered", target->KindName()));
      continue;
    }
    // Operations may share a name and differ in argument, so the name yields a list and the
    // argument decides between them.
    const auto candidates = kind->OperationsNamed(call);
    if (candidates.empty()) {
      LoadContext::Scope s2(ctx, "call");
      ctx.Error(fmt::format("{} has no operation \"{}\"", kind->name, call));
      continue;
    }
    Connection connection;
    connection.target = target;
    const OperationDesc* chosen = nullptr;
    // The first fitting operation is kept, except that a later Int one replaces a Float one for an
    // integer literal. With candidates Float then Int, 3 first picks Float and then switches to
    // Int; 3.5 fits only Float and stays there.
    if (arg) {
      // A constant written in the connection.
      // The nearest operation the literal fits; an int literal prefers an int operation over a float one.
      for (const OperationDesc* op : candidates)
        if (op->arg != ArgKind::None && LiteralFits(*arg, op->arg) &&
            (!chosen || (chosen->arg == ArgKind::Float && op->arg == ArgKind::Int && arg->is_number_integer())))
          chosen = op;
      if (!chosen) {
        LoadContext::Scope s2(ctx, "arg");
        std::string takes;
        for (const OperationDesc* op : candidates) takes += (takes.empty() ? "" : " or ") + std::string(ToString(op->arg));
        ctx.Error(fmt::format("{}.{} takes {}, not {}", kind->name, call, takes, JsonKindName(*arg)));
        continue;
      }
      LoadContext::Scope s2(ctx, "arg");
      // The constant is stored as the type the chosen operation takes, so a literal 3 for a Float
      // operation becomes a float. Inside this switch, break goes on to add the connection, while
      // continue skips to the next entry of the outer loop.
      switch (chosen->arg) {
        case ArgKind::Bool: connection.constant = arg->get<bool>(); break;
        case ArgKind::Int: {
          int value = 0;
          // LiteralFits checked only that this is an integer, so 3000000000 gets this far and is
          // refused here, dropping the connection.
          if (!ReadInt(value, *arg, ctx)) continue;
          connection.constant = value;
          break;
        }
        case ArgKind::Float: {
          float value = 0;
          if (!ReadFloat(value, *arg, ctx)) continue;
          connection.constant = value;
          break;
        }
        case ArgKind::String: connection.constant = arg->get<std::string>(); break;
        case ArgKind::Enum:
          if (arg->is_number_integer()) {
            int value = 0;
            if (!ReadInt(value, *arg, ctx)) continue;
            connection.constant = value;
          } else {
            // Enum names are checked when the operation's enum has names registered with its kind.
            ctx.Error("write enum arguments of connections as numbers");
            continue;
          }
          break;
        case ArgKind::Object: {
          Ref<Object> ref;
          Codec<Ref<Object>>::Read(ref, *arg, ctx);
          connection.constant = ref;
          break;
        }
        case ArgKind::Vector2: {
          Vector2 v;
          Codec<Vector2>::Read(v, *arg, ctx);
          connection.constant = v;
          break;
        }
        case ArgKind::Vector3: {
          Vector3 v;
          Codec<Vector3>::Read(v, *arg, ctx);
          connection.constant = v;
          break;
        }
        case ArgKind::Record:
        case ArgKind::None: break;
      }
    } else {
      // The signal's payload when the operation takes it, otherwise no argument.
      // Candidates come nearest kind first: an override wins over its base.
      for (const OperationDesc* op : candidates)
        if (!chosen && payload != ArgKind::None && op->arg == payload &&
            (payload != ArgKind::Record || op->argRecord == payloadRecord))
          chosen = op;
      // passPayload makes Invoke hand over the signal's value in place of the constant. Otherwise
      // an operation without argument is sought and the constant stays empty. For an int signal
      // and candidates None and Int, the Int one is chosen.
      if (chosen) {
        connection.passPayload = true;
      } else {
        for (const OperationDesc* op : candidates)
          if (!chosen && op->arg == ArgKind::None) chosen = op;
      }
      if (!chosen) {
        LoadContext::Scope s2(ctx, "call");
        std::string takes;
        for (const OperationDesc* op : candidates) takes += (takes.empty() ? "" : " or ") + std::string(ToString(op->arg));
        ctx.Error(fmt::format("{}.{} takes {}, but the signal passes {}; write \"arg\" to pass a constant", kind->name,
                              call, takes, ToString(payload)));
        continue;
      }
    }
    // Only a pointer to the description is kept, so the kind's operations must stay in place for
    // as long as the connection may be invoked or written.
    connection.operation = chosen;
    out.push_back(std::move(connection));
  }
}

Json WriteConnections(const std::vector<Connection>& connections, WriteContext& ctx) {
  Json out = Json::array();
  for (const Connection& c : connections) {
    Object* target = c.target.Get();
    // A connection whose target is gone or whose operation is unset has nothing to name, so it is
    // left out of the list.
    if (!target || !c.operation) continue;
    Json entry = Json::object();
    if (auto* asset = dynamic_cast<DataAsset*>(target)) entry["asset"] = asset->Name();
    else if (auto* comp = dynamic_cast<Component*>(target)) entry = WriteComponentRef(*comp, ctx);
    else if (auto* obj = dynamic_cast<SceneObject*>(target)) entry["object"] = ctx.ObjectPath(*obj);
    // Must follow the target step, because the component case replaces the whole entry and would
    // discard a "call" set earlier.
    entry["call"] = c.operation->name;
    // A payload connection is written without "arg"; its absence is what makes ReadConnections
    // look for an operation that takes the payload.
    if (!c.passPayload) {
      std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // An empty constant belongs to an operation without argument and a record has no
            // literal form, so neither writes "arg". Object handles and vectors need their codecs;
            // the remaining types, bool, int, float and string, convert to JSON directly.
            if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, RecordArg>) {
            } else if constexpr (std::is_same_v<V, Ref<Object>>) {
              entry["arg"] = Codec<Ref<Object>>::Write(v, ctx);
            } else if constexpr (std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3>) {
              entry["arg"] = Codec<V>::Write(v, ctx);
            } else {
              entry["arg"] = v;
            }
          },
          c.constant);
    }
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace detail
}  // namespace yg
