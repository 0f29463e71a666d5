#pragma once
// Content for the progression tests, loaded with the game's kinds, and a finger that taps the
// interface through the event system as a player would.

#include <gtest/gtest.h>

#include <string>

#include "app/scenarios/game_content.h"
#include "platform/content/content_loader.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "progression/character_data_database.h"

namespace yg::progressiontest {

struct ProgressionWorld {
  ProgressionWorld() { CharacterDataDatabase::InitializeOnLoad(); }
  ~ProgressionWorld() { CharacterDataDatabase::InitializeOnLoad(); }

  // Loads `json` (errors fail the test) and, when given, loads `scene` and steps once.
  void Load(const std::string& json, const std::string& scene = "") {
    RegisterGameKinds(engine.Types());
    ContentLoader loader(engine);
    std::string errors;
    for (const auto& e : loader.LoadTexts({{"fixture.json", json}})) errors += Format(e) + "\n";
    ASSERT_EQ(errors, "");
    if (!scene.empty()) {
      engine.Scenes().LoadScene(scene);
      engine.Step(0.02f);
    }
  }
  // A press and release at an element placed at `anchored` from the centre of a 1080x1920
  // canvas of scale 1, then one frame.
  void Tap(float x, float y) {
    const Vector2 at{540 + x, 960 + y};
    engine.GetInput().PointerDown(-1, at);
    engine.GetInput().PointerUp(-1, at);
    engine.Step(0.02f);
  }
  // Taps the middle of an interface object as it is laid out now.
  void TapObject(SceneObject& object) {
    Canvas* canvas = engine.Ui().Canvases().front();
    canvas->Elements();
    const Rect r = canvas->CanvasToScreen(object.GetComponent<RectTransform>()->WorldRect());
    const Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    engine.GetInput().PointerDown(-1, at);
    engine.GetInput().PointerUp(-1, at);
    engine.Step(0.02f);
  }
  template <typename T>
  T& Asset(const std::string& id) {
    T* asset = engine.Assets().Find<T>(id);
    if (!asset) throw std::runtime_error("no asset " + id);
    return *asset;
  }
  SceneObject& Object(const std::string& scene, const std::string& path) {
    Scene* s = engine.Scenes().GetSceneByName(scene);
    SceneObject* o = s ? s->Find(path) : nullptr;
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }

  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
};

}  // namespace yg::progressiontest
