#include "app/web/frame_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace yg::web {

namespace {

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
uint32_t Rgba(const Color& c, float alpha) {
  return static_cast<uint32_t>(Channel(c.r)) << 24 | static_cast<uint32_t>(Channel(c.g)) << 16 |
         static_cast<uint32_t>(Channel(c.b)) << 8 | Channel(c.a * alpha);
}
int16_t Pixel(float v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32000L, 32000L)); }

// Sprites draw first (order below 2^31, by sorting order), then canvases by sort order and element.
constexpr uint32_t kToolkitBase = 0x80000000u;
uint32_t SpriteOrder(int sortingOrder, size_t index) {
  const int64_t layer = std::clamp<int64_t>(sortingOrder, -1024, 1023) + 1024;
  return static_cast<uint32_t>((layer << 20) | std::min<size_t>(index, 0xFFFFF));
}

}  // namespace

void FrameBuilder::Reset() {
  previous_.clear();
  frame_ = 0;
}

DrawItem& FrameBuilder::Next() {
  if (used_ == current_.size()) current_.emplace_back();
  DrawItem& item = current_[used_++];
  item.flags = 0;
  item.fill = 255;
  item.align = 0;
  item.fontSize = 0;
  item.text.clear();
  return item;
}

void FrameBuilder::AddSprites(Engine& engine, SceneObject& object) {
  if (!object.ActiveInHierarchy()) return;
  const Screen& screen = engine.GetScreen();
  Camera* camera = screen.MainCamera();
  if (auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->IsActiveAndEnabled() && camera) {
    const Transform& t = object.GetTransform();
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    const Vector3 centre = camera->WorldToScreenPoint(p);
    if (centre.z > 0) {
      const Vector3 right = camera->WorldToScreenPoint(p + Vector3(std::fabs(s.x) * 0.5f, 0, 0));
      const Vector3 up = camera->WorldToScreenPoint(p + Vector3(0, std::fabs(s.y) * 0.5f, 0));
      const float halfW = std::hypot(right.x - centre.x, right.y - centre.y);
      const float halfH = std::hypot(up.x - centre.x, up.y - centre.y);
      DrawItem& item = Next();
      item.id = static_cast<uint32_t>(sprite->InstanceId());
      item.kind = ItemKind::Sprite;
      item.order = SpriteOrder(sprite->sortingOrder, used_);
      item.x = Pixel(centre.x - halfW);
      item.y = Pixel(static_cast<float>(screen.height) - (centre.y + halfH));
      item.w = Pixel(halfW * 2);
      item.h = Pixel(halfH * 2);
      item.rgba = Rgba(sprite->color, 1);
      if (sprite->flipX) item.flags |= kFlagFlipX;
      item.text.assign(sprite->sprite);
    }
  }
  for (const auto& child : object.Children()) AddSprites(engine, *child);
}

void FrameBuilder::AddToolkit(Engine& engine) {
  const float screenHeight = static_cast<float>(engine.GetScreen().height);
  uint32_t order = kToolkitBase;
  for (Canvas* canvas : engine.Ui().Canvases()) {
    for (const UiElement& e : canvas->Elements()) {
      ++order;
      if (!e.graphic || !e.graphic->IsActiveAndEnabled() || e.alpha <= 0) continue;
      const Rect r = canvas->CanvasToScreen(e.worldRect);
      DrawItem& item = Next();
      item.id = static_cast<uint32_t>(e.graphic->InstanceId());
      item.order = order;
      item.x = Pixel(r.x);
      item.y = Pixel(screenHeight - (r.y + r.height));
      item.w = Pixel(r.width);
      item.h = Pixel(r.height);
      item.rgba = Rgba(e.graphic->GetColor(), e.alpha);
      if (e.selectable) {
        item.flags |= kFlagInteractable;
        const auto state = e.selectable->CurrentState();
        if (state == Selectable::State::Pressed) item.flags |= kFlagPressed;
        if (state == Selectable::State::Disabled || !e.interactable) item.flags |= kFlagDisabled;
      }
      if (e.text) {
        item.kind = ItemKind::Text;
        item.align = static_cast<uint8_t>(e.text->alignment);
        item.fontSize = static_cast<uint16_t>(std::clamp(e.text->FontSize() * canvas->ScaleFactor(), 1.0f, 4000.0f));
        item.text.assign(e.text->PlainText());
      } else {
        item.kind = ItemKind::Box;
        if (e.image) {
          item.fill = Channel(e.image->FillAmount());
          item.text.assign(e.image->sprite);
        }
      }
    }
  }
}

void FrameBuilder::Build(Engine& engine, FrameMessage& out) {
  used_ = 0;
  SceneManager& scenes = engine.Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    Scene& scene = scenes.GetSceneAt(i);
    if (!scene.IsLoaded()) continue;
    for (const auto& root : scene.Roots()) AddSprites(engine, *root);
  }
  AddToolkit(engine);
  std::sort(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(used_),
            [](const DrawItem& a, const DrawItem& b) { return a.id < b.id; });

  out.frame = ++frame_;
  out.width = static_cast<uint16_t>(std::clamp(engine.GetScreen().width, 0, 65535));
  out.height = static_cast<uint16_t>(std::clamp(engine.GetScreen().height, 0, 65535));
  out.changed.clear();
  out.removed.clear();
  size_t i = 0, j = 0;
  while (i < used_ || j < previous_.size()) {
    if (j == previous_.size() || (i < used_ && current_[i].id < previous_[j].id)) {
      out.changed.push_back(current_[i++]);
    } else if (i == used_ || previous_[j].id < current_[i].id) {
      out.removed.push_back(previous_[j++].id);
    } else {
      if (!(current_[i] == previous_[j])) out.changed.push_back(current_[i]);
      ++i;
      ++j;
    }
  }
  // Keep the current items as the previous ones without giving up either list's storage.
  if (previous_.size() < used_) previous_.resize(used_);
  for (size_t k = 0; k < used_; ++k) std::swap(previous_[k], current_[k]);
  previous_.resize(used_);
}

}  // namespace yg::web
