#pragma once
// A screen authored as content with the game's kinds, stepped frame by frame and played with
// pointer reports; looks up assets, objects and components by name.

#include <gtest/gtest.h>

#include <string>

#include "app/scenarios/game_content.h"
#include "platform/content/content_loader.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/reactive.h"
#include "platform/ui.h"

namespace yg::test {

struct WidgetScreen {
  // Loads `json` (one file) and, when it has a scene "Screen", loads it and runs a first frame.
  explicit WidgetScreen(const std::string& json) {
    RegisterGameKinds(engine.Types());
    ContentLoader loader(engine);
    const auto errors = loader.LoadTexts({{"screen.json", json}});
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Format(errors.front()));
    engine.Scenes().LoadScene("Screen");
    Frame();
  }
  void Frame(float dt = 0.02f) { engine.Step(dt); }
  void Seconds(float s, float dt = 0.02f) {
    const int frames = static_cast<int>(s / dt + 0.5f);
    for (int i = 0; i < frames; ++i) Frame(dt);
  }
  template <typename T>
  T& Asset(const std::string& id) {
    T* a = engine.Assets().Find<T>(id);
    EXPECT_NE(a, nullptr) << id;
    return *a;
  }
  SceneObject& Object(const std::string& path) {
    Scene* scene = engine.Scenes().GetSceneByName("Screen");
    SceneObject* o = scene ? scene->Find(path) : nullptr;
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  template <typename T>
  T& Get(const std::string& path) {
    T* c = Object(path).GetComponent<T>();
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  // A tap at the centre of the element `path`, played in the next frame.
  void Tap(const std::string& path) {
    const Rect r = Get<RectTransform>(path).WorldRect();
    Canvas* canvas = Get<RectTransform>(path).RootCanvas();
    const Vector2 at = canvas->CanvasToScreen(r).Center();
    engine.GetInput().PointerDown(0, at);
    engine.GetInput().PointerUp(0, at);
    Frame();
  }

  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
};

// A canvas object "Canvas" with an event system, for scenes written inline.
inline std::string CanvasScene(const std::string& assets, const std::string& children, const std::string& templates = "[]") {
  return R"({"assets": )" + assets + R"(, "templates": )" + templates + R"(,
  "scenes": [{"name": "Screen", "objects": [
    {"name": "EventSystem", "components": [{"kind": "EventSystem"}]},
    {"name": "Canvas", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"}], "children": )" +
         children + R"(}]}],
  "build": ["Screen"]})";
}

}  // namespace yg::test
