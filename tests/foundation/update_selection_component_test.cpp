/*
 * Runs a component whose ManualUpdate can be moved to another moment of the frame and given
 * another kind of delta time. Probe logs the delta it receives, and a marker on the same object
 * logs the ordinary and late frames, so one list shows both the place and the amount. The second
 * test calls GetDelta directly, after frames chosen so that the expected times can be worked out
 * by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/update_selection_component.h"
#include "platform/engine.h"

namespace yg {
namespace {

using ::testing::ElementsAreArray;
using Update = UpdateSelectionComponent::UpdateType;
using Delta = UpdateSelectionComponent::DeltaType;

// Records each ManualUpdate with the delta it received.
struct Probe : UpdateSelectionComponent {
  static constexpr std::string_view kKindName = "Probe";
  explicit Probe(std::vector<std::string>* out) : out(out) {}
  // std::to_string writes six decimals, and the expected entries are built with it too, so the
  // texts match exactly.
  void ManualUpdate(float d) override { out->push_back("probe " + std::to_string(d)); }
  std::vector<std::string>* out;
};

// Marks the ordinary frame and the late frame, so the probe's place between them shows.
struct SelectionMarker : Component {
  static constexpr std::string_view kKindName = "SelectionMarker";
  explicit SelectionMarker(std::vector<std::string>* out) : out(out) {}
  void OnFrame() override { out->push_back("frame"); }
  void OnLateFrame() override { out->push_back("late"); }
  std::vector<std::string>* out;
};

TEST(UpdateSelectionComponent, RunsAtTheSelectedMomentWithTheSelectedDelta) {
  const std::string quarter = "probe " + std::to_string(0.25f);
  const std::string eighth = "probe " + std::to_string(0.125f);
  struct Case {
    const char* name;
    Update update;
    Delta delta;
    std::vector<std::string> expected;
  };
  // A step of 0.25 with a fixed step of 0.125 gives two fixed updates, both ahead of the ordinary
  // frame. A number with no named moment never calls ManualUpdate, so the markers stand alone.
  const Case cases[] = {
      {"frame", Update::Default, Delta::Default, {quarter, "frame", "late"}},
      {"late", Update::Late, Delta::Default, {"frame", quarter, "late"}},
      // Each of the two fixed steps of the frame gets the frame's scaled delta.
      {"fixed, frame delta", Update::Fixed, Delta::Default, {quarter, quarter, "frame", "late"}},
      {"fixed, fixed delta", Update::Fixed, Delta::Fixed, {eighth, eighth, "frame", "late"}},
      {"unknown moment", static_cast<Update>(3), Delta::Default, {"frame", "late"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    engine.GetTime().fixedDeltaTime = 0.125f;
    std::vector<std::string> out;
    SceneObject& obj = engine.CreateObject("obj");
    // The probe is added before the marker, and in a moment they share its entry comes first.
    auto& probe = obj.AddComponent<Probe>(&out);
    probe.update = c.update;
    probe.delta = c.delta;
    obj.AddComponent<SelectionMarker>(&out);
    engine.Step(0.25f);
    EXPECT_THAT(out, ElementsAreArray(c.expected));
  }
}

TEST(UpdateSelectionComponent, GetDeltaReturnsTheNamedTime) {
  Engine engine;
  engine.GetTime().fixedDeltaTime = 0.25f;
  engine.GetTime().timeScale = 0.5f;
  std::vector<std::string> out;
  auto& probe = engine.CreateObject("obj").AddComponent<Probe>(&out);
  // The two frames differ in length so that an average can be told from the latest delta. At half
  // speed they count as 0.125 and 0.0625.
  engine.Step(0.25f);
  engine.Step(0.125f);
  // Smooth moves a fifth of the way from 0.125 to 0.0625, which gives 0.1125. FixedUnscaled is the
  // fixed step divided by the time scale, 0.25 / 0.5 = 0.5. A number with no named delta gives 0.
  const struct {
    Delta delta;
    float expected;
  } cases[] = {
      {Delta::Default, 0.0625f},
      {Delta::Fixed, 0.25f},
      {Delta::Smooth, 0.125f + (0.0625f - 0.125f) * 0.2f},  // moving average over the two frames
      {Delta::Unscaled, 0.125f},
      {Delta::FixedUnscaled, 0.5f},
      {static_cast<Delta>(5), 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.delta));
    // No step follows the change, so GetDelta picks the time by the field's current value when it
    // is called.
    probe.delta = c.delta;
    EXPECT_FLOAT_EQ(probe.GetDelta(), c.expected);
  }
}

}  // namespace
}  // namespace yg
