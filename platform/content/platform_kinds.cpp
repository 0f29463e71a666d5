/*
 * Fills a type registry with the platform's kinds, giving each the name that content files write
 * in "kind", along with the fields and operations bound here. A single entry point makes all the
 * registrations and hands the families that repeat per value type to three templates. Fields go
 * through pointers to members, through getter and setter pairs, or, where JSON keys are data
 * rather than fixed names, through hand-written descriptors that read, write and remap. Those
 * readers report a bad value to the load context, with its key in scope, so a load can point at
 * the exact entry.
 */
#include "platform/content/platform_kinds.h"

#include "platform/animation.h"
#include "platform/content/template.h"
#include "platform/feedback.h"
#include "platform/localization.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/reactive.h"
#include "platform/reflect.h"

namespace yg {

namespace {

// Registers four kinds for one value type, building each name around typeName: "int" gives
// "ValueTransform<int>", "SharedValue<int>", "SharedConstant<int>" and "SharedValueInstance<int>".
// These strings are what content is matched against, so changing typeName for a type breaks files
// that use the old name.
template <typename T>
void RegisterValueKinds(TypeRegistry& types, const std::string& typeName) {
  using Transforms = std::vector<Ref<ValueTransform<T>>>;
  types.Register<ValueTransform<T>>("ValueTransform<" + typeName + ">");
  types.Register<SharedValue<T>>("SharedValue<" + typeName + ">", [](KindBuilder<SharedValue<T>>& k) {
    // The type of k depends on T here, so its member templates need the "template" keyword. The
    // builders in the non-template function below do without it.
    k.template Base<SharedValueBase>();
    k.template Property<T>(
        "initialValue", [](const SharedValue<T>& v) { return v.InitialValue(); },
        [](SharedValue<T>& v, T value) { v.SetInitialValue(std::move(value)); });
    // The const_cast is there because the getter receives a const value while Transforms() is
    // called on a mutable one. The lambda's return type is deduced by value, so the caller gets a
    // copy of the list and cannot alter the asset through it. The setter replaces the whole list
    // rather than appending.
    k.template Property<Transforms>(
        "transforms", [](const SharedValue<T>& v) { return const_cast<SharedValue<T>&>(v).Transforms(); },
        [](SharedValue<T>& v, Transforms t) { v.Transforms() = std::move(t); });
    // A type that fails OperationArg still gets the kind and its fields, just without a "SetValue"
    // operation; the discarded branch is not instantiated for it.
    if constexpr (OperationArg<T>) k.template Call<T>("SetValue", [](SharedValue<T>& v, T value) { v.SetValue(value); });
  });
  // No operation is bound for a constant, so through this kind its value is set only as a field,
  // by way of SetAuthoredValue.
  types.Register<SharedConstant<T>>("SharedConstant<" + typeName + ">", [](KindBuilder<SharedConstant<T>>& k) {
    k.template Property<T>(
        "value", [](const SharedConstant<T>& c) { return c.Value(); },
        [](SharedConstant<T>& c, T value) { c.SetAuthoredValue(std::move(value)); });
  });
  types.Register<SharedValueInstance<T>>("SharedValueInstance<" + typeName + ">",
                                         [](KindBuilder<SharedValueInstance<T>>& k) {
                                           // The base is exposed as a reference to a SharedValue
                                           // of the same T, so an int instance is typed to take
                                           // only an int value as its base. The setter unwraps the
                                           // reference and leaves the rest to SetBase.
                                           k.template Property<Ref<SharedValue<T>>>(
                                               "base", [](const SharedValueInstance<T>& i) { return Ref(i.Base()); },
                                               [](SharedValueInstance<T>& i, Ref<SharedValue<T>> b) { i.SetBase(b.Get()); });
                                           if constexpr (OperationArg<T>)
                                             k.template Call<T>("SetValue", [](SharedValueInstance<T>& i, T value) {
                                               i.SetValue(value);
                                             });
                                         });
}

// Binds three members directly by pointer, so a Listener type must have accessible members named
// event, response and replay or this does not compile. No setter runs when they are loaded.
template <typename Listener, typename T>
void RegisterListenerKind(TypeRegistry& types, const std::string& name) {
  types.Register<Listener>(name, [](KindBuilder<Listener>& k) {
    k.Field("event", &Listener::event);
    k.Field("response", &Listener::response);
    k.Field("replay", &Listener::replay);
  });
}

template <typename T>
void RegisterEventKind(TypeRegistry& types, const std::string& name) {
  types.Register<SharedEvent<T>>(name, [](KindBuilder<SharedEvent<T>>& k) {
    k.template Base<SharedEventBase>();
    // The split must be made at compile time: with T as void, the lambda's parameter "T v" would
    // be ill-formed. The event without a payload therefore binds its Raise method directly, and
    // the others wrap it in a lambda taking the payload.
    if constexpr (std::is_void_v<T>) k.Op("Raise", &SharedEvent<T>::Raise);
    else k.template Call<T>("Raise", [](SharedEvent<T>& e, T v) { e.Raise(v); });
  });
}

}  // namespace

// Registers the kinds in one pass. The registry must already hold SceneObject and Component,
// because their descriptors are looked up and dereferenced without a check. The shared bases,
// SharedEventBase and SharedValueBase, are registered ahead of the kinds that name them with Base.
// Kinds registered with a name alone get no fields or operations from this function.
void RegisterPlatformKinds(TypeRegistry& types) {
  // The roots are registered by the registry itself; give them their operations.
  KindBuilder<SceneObject>(types, const_cast<KindDesc&>(*types.Find<SceneObject>()))
      .Op("SetActive", &SceneObject::SetActive)
      // Destroyed at the end of the frame (a spawned effect that is over).
      .Call("Destroy", [](SceneObject& o) { o.GetEngine().Destroy(o); });
  // Find returns a pointer to const, so the cast lets the builder extend the existing descriptor
  // in place instead of registering the type a second time.
  KindBuilder<Component>(types, const_cast<KindDesc&>(*types.Find<Component>()))
      .Op("SetEnabled", &Component::SetEnabled);
  types.Register<Template>("Template");
  types.Register<Rigidbody>("Rigidbody");
  types.Register<Collider>("Collider");
  types.Register<SphereCollider>("SphereCollider");
  types.Register<BoxCollider>("BoxCollider");
  types.Register<CapsuleCollider>("CapsuleCollider");

  types.Register<AnimatorHash>("AnimatorHash");
  types.Register<AnimatorParameter>("AnimatorParameter");
  types.Register<AnimatorCondition>("AnimatorCondition");
  types.Register<AnimatorTransition>("AnimatorTransition");
  types.Register<AnimationEvent>("AnimationEvent");
  types.Register<StateBehaviour>("StateBehaviour");
  types.Register<AnimatorState>("AnimatorState");
  types.Register<AnimatorController>("AnimatorController");
  types.Register<Animator>("Animator");

  types.Register<Renderer>("Renderer");
  types.Register<SpriteRenderer>("SpriteRenderer");
  types.Register<LineRenderer>("LineRenderer");
  types.Register<ParticleSystem>("ParticleSystem");
  types.Register<Camera>("Camera");

  // The interface toolkit.
  types.Register<RectTransform>("RectTransform");
  types.Register<Canvas>("Canvas");
  types.Register<CanvasGroup>("CanvasGroup");
  types.Register<Graphic>("Graphic");
  types.Register<Image>("Image");
  types.Register<Text>("Text");
  types.Register<RectMask>("RectMask");
  types.Register<Selectable>("Selectable");
  types.Register<Button>("Button");
  types.Register<ToggleGroup>("ToggleGroup");
  types.Register<Toggle>("Toggle");
  types.Register<Slider>("Slider");
  types.Register<ScrollRect>("ScrollRect");
  types.Register<RectOffset>("RectOffset");
  types.Register<LayoutGroup>("LayoutGroup");
  types.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  types.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  types.Register<EventSystem>("EventSystem");
  types.Register<PhysicsRaycaster>("PhysicsRaycaster");

  types.Register<FeedbackStep>("FeedbackStep");
  types.Register<FeedbackPlayer>("FeedbackPlayer");
  types.Register<PositionFeedback>("PositionFeedback");
  types.Register<LocalizationTable>("LocalizationTable", [](KindBuilder<LocalizationTable>& k) {
    k.Field("language", &LocalizationTable::language);
    FieldDesc texts;
    texts.name = "texts";
    texts.typeName = "Map<string, string>";
    // Each key of the object becomes a text key: {"play": "Start"} ends in Set("play", "Start").
    // Anything but an object is refused before the table is touched. The table is not cleared
    // first, so keys absent from the JSON are left as they were.
    texts.read = [](void* self, const Json& j, LoadContext& ctx) {
      if (!ctx.Expect(j.is_object(), "an object of key: text", j)) return;
      auto* table = static_cast<LocalizationTable*>(self);
      for (auto it = j.begin(); it != j.end(); ++it) {
        // Adds the key to the error path for this iteration only; its destructor takes it off
        // before the next entry.
        LoadContext::Scope s(ctx, it.key());
        std::string text;
        Codec<std::string>::Read(text, it.value(), ctx);
        table->Set(it.key(), std::move(text));
      }
    };
    texts.write = [](const void*, WriteContext&) -> Json { return Json::object(); };
    // Texts are plain strings with no references to objects, so there is nothing to remap.
    texts.remap = [](void*, const ReferenceMap&) {};
    // The descriptor is moved into the kind, so it must be complete by this point. Its lambdas
    // capture nothing and so do not depend on the local variable.
    k.Desc().fields.push_back(std::move(texts));
  });
  types.Register<Material>("Material", [](KindBuilder<Material>& k) {
    // Colour properties by name: {"Color_Top": [r, g, b, a], ...}.
    FieldDesc colors;
    colors.name = "colors";
    colors.typeName = "Map<string, Color>";
    colors.read = [](void* self, const Json& j, LoadContext& ctx) {
      if (!ctx.Expect(j.is_object(), "an object of property name: colour", j)) return;
      auto* m = static_cast<Material*>(self);
      for (auto it = j.begin(); it != j.end(); ++it) {
        LoadContext::Scope s(ctx, it.key());
        // Starts as opaque black, which is the colour stored if the codec leaves c unchanged.
        Color c(0, 0, 0, 1);
        Codec<Color>::Read(c, it.value(), ctx);
        m->SetColor(it.key(), c);
      }
    };
    // Mirrors the reader: one member per property name. A material without colours writes {} and
    // not null, since the reader accepts nothing but an object.
    colors.write = [](const void* self, WriteContext& ctx) -> Json {
      Json out = Json::object();
      for (const auto& [name, c] : static_cast<const Material*>(self)->colors) out[name] = Codec<Color>::Write(c, ctx);
      return out;
    };
    colors.remap = [](void*, const ReferenceMap&) {};
    k.Desc().fields.push_back(std::move(colors));
    // Texture properties by name: {"_MainTex": "hero_diffuse", ...}.
    FieldDesc textures;
    textures.name = "textures";
    textures.typeName = "Map<string, string>";
    textures.read = [](void* self, const Json& j, LoadContext& ctx) {
      if (!ctx.Expect(j.is_object(), "an object of property name: texture name", j)) return;
      auto* m = static_cast<Material*>(self);
      for (auto it = j.begin(); it != j.end(); ++it) {
        LoadContext::Scope s(ctx, it.key());
        // The type is tested first because get<std::string>() throws on any other JSON type. A bad
        // entry is skipped with continue, so the entries after it are still read and checked in
        // the same load.
        if (!ctx.Expect(it.value().is_string(), "a texture name", it.value())) continue;
        m->SetTexture(it.key(), it.value().get<std::string>());
      }
    };
    textures.write = [](const void* self, WriteContext&) -> Json {
      Json out = Json::object();
      for (const auto& [name, t] : static_cast<const Material*>(self)->textures) out[name] = t;
      return out;
    };
    // Textures are held by name, not as references, so copying a tree of objects leaves nothing to
    // redirect here.
    textures.remap = [](void*, const ReferenceMap&) {};
    k.Desc().fields.push_back(std::move(textures));
  });

  // The replay buffer size is declared once, on the base kind, rather than on each event kind
  // below. It goes through the setter, so loading a size behaves like setting it in code.
  types.Register<SharedEventBase>("SharedEventBase", [](KindBuilder<SharedEventBase>& k) {
    k.Property<int>(
        "replayBufferSize", [](const SharedEventBase& e) { return e.ReplayBufferSize(); },
        [](SharedEventBase& e, int n) { e.SetReplayBufferSize(n); });
  });
  RegisterEventKind<void>(types, "SharedEvent");
  RegisterEventKind<int>(types, "SharedEvent<int>");
  RegisterEventKind<float>(types, "SharedEvent<float>");
  RegisterEventKind<bool>(types, "SharedEvent<bool>");
  RegisterEventKind<std::string>(types, "SharedEvent<string>");
  // Registered by hand instead of through RegisterEventKind because the operation takes a raw
  // SceneObject pointer, which has to be wrapped in a Ref before Raise.
  types.Register<SceneObjectEvent>("SharedEvent<SceneObject>", [](KindBuilder<SceneObjectEvent>& k) {
    k.Base<SharedEventBase>();
    k.Call<SceneObject*>("Raise", [](SceneObjectEvent& e, SceneObject* object) { e.Raise(Ref<SceneObject>(object)); });
  });
  RegisterListenerKind<IntEventListener, int>(types, "IntEventListener");
  RegisterListenerKind<StringEventListener, std::string>(types, "StringEventListener");
  RegisterListenerKind<SceneObjectEventListener, Ref<SceneObject>>(types, "SceneObjectEventListener");

  // Gives the shared values one common kind whatever their T. The entries of a SharedCollection
  // are typed as references to it, so one collection can mix, say, an int value and a string
  // value.
  types.Register<SharedValueBase>("SharedValueBase");
  RegisterValueKinds<int>(types, "int");
  RegisterValueKinds<float>(types, "float");
  RegisterValueKinds<bool>(types, "bool");
  RegisterValueKinds<std::string>(types, "string");
  RegisterValueKinds<Vector2>(types, "Vector2");
  RegisterValueKinds<Vector3>(types, "Vector3");
  // Unlike the kinds from RegisterValueKinds, this one is given no "initialValue" or "transforms"
  // field here, only the operation that sets the object.
  types.Register<SharedObjectValue>("SharedValue<SceneObject>", [](KindBuilder<SharedObjectValue>& k) {
    k.Base<SharedValueBase>();
    k.Call<SceneObject*>("SetValue", [](SharedObjectValue& v, SceneObject* o) { v.SetValue(o); });
  });

  types.Register<SharedAction>("SharedAction", [](KindBuilder<SharedAction>& k) {
    // Do is overloaded, so each cast picks the one whose address is taken; without it the
    // expression is ambiguous. The five operations share a name and differ only in their argument:
    // none, bool, int, float or string.
    k.Op("Do", static_cast<void (SharedAction::*)()>(&SharedAction::Do));
    k.Op("Do", static_cast<void (SharedAction::*)(bool)>(&SharedAction::Do));
    k.Op("Do", static_cast<void (SharedAction::*)(int)>(&SharedAction::Do));
    k.Op("Do", static_cast<void (SharedAction::*)(float)>(&SharedAction::Do));
    k.Op("Do", static_cast<void (SharedAction::*)(const std::string&)>(&SharedAction::Do));
  });

  types.Register<SharedStringList>("SharedStringList", [](KindBuilder<SharedStringList>& k) {
    using Items = std::vector<std::string>;
    // Setting the items replaces the list: with ["a", "b"] held, loading ["c"] leaves ["c"], where
    // dropping the Clear would leave all three. The new items arrive by value, so clearing the
    // list cannot empty them too.
    k.Property<Items>(
        "items", [](const SharedStringList& l) { return l.Items(); },
        [](SharedStringList& l, Items items) {
          l.Clear();
          for (const auto& item : items) l.Add(item);
        });
    k.Call<std::string>("Add", [](SharedStringList& l, std::string s) { l.Add(s); });
    k.Call<std::string>("Remove", [](SharedStringList& l, std::string s) { l.Remove(s); });
    k.Op("Clear", &SharedStringList::Clear);
  });

  types.Register<SharedCollection>("SharedCollection", [](KindBuilder<SharedCollection>& k) {
    FieldDesc entries;
    entries.name = "entries";
    entries.typeName = "Map<string, Ref<SharedValueBase>>";
    entries.read = [](void* self, const Json& j, LoadContext& ctx) {
      if (!ctx.Expect(j.is_object(), "an object of key: shared value id", j)) return;
      auto* c = static_cast<SharedCollection*>(self);
      for (auto it = j.begin(); it != j.end(); ++it) {
        LoadContext::Scope s(ctx, it.key());
        Ref<SharedValueBase> value;
        Codec<Ref<SharedValueBase>>::Read(value, it.value(), ctx);
        // An entry whose reference came back empty adds no key, and the test also guards the
        // dereference. The reference must be resolved by the time Read returns, because value is a
        // local that is gone after this iteration.
        if (value) c->Set(it.key(), *value);
      }
    };
    // Walks keys and values by the same index and writes each value as its name, the form in which
    // the reader takes it. A slot without a value is written as null: "hp" holding a value named
    // "Health" and an empty "mp" give {"hp": "Health", "mp": null}.
    entries.write = [](const void* self, WriteContext&) -> Json {
      auto* c = static_cast<const SharedCollection*>(self);
      Json out = Json::object();
      for (size_t i = 0; i < c->Count(); ++i)
        out[c->KeyAt(i)] = c->ValueAt(i) ? Json(c->ValueAt(i)->Name()) : Json(nullptr);
      return out;
    };
    entries.remap = [](void*, const ReferenceMap&) {};
    k.Desc().fields.push_back(std::move(entries));
  });
  types.Register<SharedCollectionInstance>("SharedCollectionInstance", [](KindBuilder<SharedCollectionInstance>& k) {
    // Set through SetBase instead of being bound as a plain field, so the instance's own code runs
    // whenever its base is assigned.
    k.Property<Ref<SharedCollection>>(
        "base", [](const SharedCollectionInstance& i) { return Ref(i.Base()); },
        [](SharedCollectionInstance& i, Ref<SharedCollection> b) { i.SetBase(b.Get()); });
  });
}

}  // namespace yg
