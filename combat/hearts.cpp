/*
 * Builds the row as child objects, each a RectTransform holder with copies of the template's root
 * inside. A spawn destroys the previous holders and reads health and heartCut once, so the number
 * of hearts follows later changes only when SpawnAll is called again.
 */
#include "combat/hearts.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"

namespace yg {

void Hearts::SpawnAll() {
  Engine& engine = GetEngine();
  for (Ref<SceneObject>& heart : hearts)
    if (heart) engine.Destroy(*heart);
  hearts.clear();
  int cut = heartCut.Value();
  if (cut < 1) {
    LogWarning("Hearts on " + Name() + ": heartCut " + std::to_string(cut) + " counts as 1");
    cut = 1;
  }
  // Health 6 with heartCut 2 gives 6 / 2 + 1 = 4 hearts. Negative health counts as 0, which still
  // gives one.
  const int count = std::max(0, health.Value()) / cut + 1;
  for (int i = 0; i < count; ++i) {
    SceneObject& heart = Owner().CreateChild("Heart" + std::to_string(i));
    heart.AddComponent<RectTransform>();
    hearts.emplace_back(&heart);
    // Without a template the empty holders are still made.
    if (!heartTemplate || !heartTemplate->Root()) continue;
    for (int piece = 0; piece < cut; ++piece) {
      SceneObject& copy = engine.Instantiate(*heartTemplate->Root(), &heart);
      Image* image = copy.GetComponent<Image>();
      if (!image) continue;
      image->type = Image::Type::Filled;
      image->fillMethod = Image::FillMethod::Radial360;
      image->SetFillAmount(0.5f);
      // With a common fill origin, the two directions cover opposite halves of the circle.
      image->fillClockwise = piece % 2 == 0;
      instances.emplace_back(image);
    }
  }
}

void Hearts::AutoDestroy() { GetEngine().Destroy(Owner()); }

void Hearts::Describe(KindBuilder<Hearts>& k) {
  k.Field("heartTemplate", &Hearts::heartTemplate);
  k.Field("heartCut", &Hearts::heartCut);
  k.Field("health", &Hearts::health);
  k.Op("SpawnAll", &Hearts::SpawnAll);
  k.Op("AutoDestroy", &Hearts::AutoDestroy);
}

}  // namespace yg
