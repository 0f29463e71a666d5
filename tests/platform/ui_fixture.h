#pragma once
// A small interface built in code: a canvas on a screen of a chosen size, elements placed by
// anchors, an event system, and a probe that records the events it receives.

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace yg::uitest {

// Records every pointer and selection event its object receives, as "Kind Object".
struct EventProbe : Component,
                    PointerEnterHandler,
                    PointerExitHandler,
                    PointerDownHandler,
                    PointerUpHandler,
                    PointerClickHandler,
                    BeginDragHandler,
                    DragHandler,
                    EndDragHandler,
                    DropHandler {
  static constexpr std::string_view kKindName = "EventProbe";
  std::vector<std::string>* log = nullptr;
  void Note(const char* what) { log->push_back(std::string(what) + " " + Name()); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  void OnDrop(PointerEventData&) override { Note("Drop"); }
};

struct UiScene {
  explicit UiScene(int width = 800, int height = 600) {
    engine.GetScreen().width = width;
    engine.GetScreen().height = height;
    events = &engine.CreateObject("EventSystem").AddComponent<EventSystem>();
    canvasObject = &engine.CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = &canvasObject->AddComponent<Canvas>();
  }

  // An element under `parent` at a fixed rectangle of its parent: bottom-left corner (x, y).
  SceneObject& Box(SceneObject& parent, std::string name, float x, float y, float w, float h, bool image = true) {
    SceneObject& o = parent.CreateChild(std::move(name));
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({x, y});
    rt.SetSizeDelta({w, h});
    if (image) o.AddComponent<Image>();
    return o;
  }
  EventProbe& Probe(SceneObject& o) {
    auto& p = o.AddComponent<EventProbe>();
    p.log = &log;
    return p;
  }

  void Down(Vector2 p, int id = -1) { engine.GetInput().PointerDown(id, p); }
  void MoveTo(Vector2 p, int id = -1) { engine.GetInput().PointerMove(id, p); }
  void Up(Vector2 p, int id = -1) { engine.GetInput().PointerUp(id, p); }
  void Frame(float dt = 1.0f / 60) { engine.Step(dt); }
  // Press, then move in `steps` moves to `to`, then release, a frame each.
  void Drag(Vector2 from, Vector2 to, int steps = 4, int id = -1) {
    Down(from, id);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), id);
      Frame();
    }
    Up(to, id);
    Frame();
  }

  Engine engine;
  EventSystem* events = nullptr;
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  std::vector<std::string> log;
};

}  // namespace yg::uitest
