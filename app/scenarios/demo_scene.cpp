#include "app/scenarios/demo_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "foundation/action.h"
#include "foundation/event_variable.h"
#include "foundation/init_random_state.h"
#include "foundation/random_chance.h"

namespace yg::scenarios {

namespace {

constexpr float kCountdownSeconds = 3.0f;
constexpr float kVoyageSeconds = 2.0f;
constexpr float kRavenPeriod = 0.4f;
constexpr float kRavenChance = 0.4f;
constexpr int kFriendlyShorePercent = 50;

// Tells lines to the sink with the engine's current simulated time. Shared by every listener
// of the scene; formatting goes through a buffer on the stack, so telling does not allocate.
class Teller {
 public:
  Teller(const Engine& engine, DemoSink sink) : engine_(engine), sink_(std::move(sink)) {}

  void Tell(std::string_view text) const {
    if (sink_) sink_(engine_.GetTime().time, text);
  }
  template <typename... Args>
  void Tell(fmt::format_string<Args...> format, Args&&... args) const {
    char buffer[160];
    const auto result = fmt::format_to_n(buffer, sizeof buffer, format, std::forward<Args>(args)...);
    Tell(std::string_view(buffer, std::min(result.size, sizeof buffer)));
  }

 private:
  const Engine& engine_;
  DemoSink sink_;
};

}  // namespace

DemoScene BuildDemoScene(Engine& engine, int seed, DemoSink sink) {
  auto teller = std::make_shared<const Teller>(engine, std::move(sink));
  AssetRegistry& assets = engine.Assets();
  DemoScene scene;
  scene.seed = seed;
  scene.horn = &assets.Create<SharedEvent<>>("demo.horn");
  scene.landfall = &assets.Create<SharedEvent<>>("demo.landfall");
  scene.order = &assets.Create<SharedValue<std::string>>("demo.order");
  scene.shore = &assets.Create<SharedValue<std::string>>("demo.shore");
  scene.caws = &assets.Create<SharedValue<int>>("demo.caws", 0);
  scene.hornTime = &assets.Create<SharedValue<float>>("demo.hornTime", -1.0f);
  auto& countdownText = assets.Create<SharedValue<std::string>>("demo.countdownText");

  // Built inactive so that every field is set before the first moment runs; activated last.
  SceneObject& root = engine.CreateObject("Longship");
  root.SetActive(false);
  scene.root = &root;

  // Seeds the global generator at the first frame: the raven and the lookout draw from it.
  root.CreateChild("Fate").AddComponent<InitRandomState>().seed.UseConstant(seed);

  // The countdown publishes the seconds left every frame; the shared text only changes, and so
  // is only told, when a whole second has passed.
  auto& countdown = root.CreateChild("Countdown").AddComponent<TimerComponent>();
  countdown.time = kCountdownSeconds;
  scene.countdown = &countdown;
  countdown.onTickString.AddListener([&countdownText](const std::string& text) { countdownText.SetValue(text); });
  countdownText.OnChanged().Subscribe([teller](const std::string& text) {
    teller->Tell("countdown: {} second{} left", text, text == "1" ? "" : "s");
  });
  countdown.onComplete.AddListener([teller, &engine, horn = scene.horn, hornTime = scene.hornTime] {
    hornTime->SetValue(static_cast<float>(engine.GetTime().time));
    teller->Tell("countdown: done, horn sounds");
    horn->Raise();
  });

  // The crew musters on the first frame: the order is to wait, and the countdown starts.
  auto& muster = root.CreateChild("Muster").AddComponent<Action>();
  muster.OnAct.AddListener([teller, order = scene.order, &countdown] {
    teller->Tell("muster: the crew boards, the countdown begins");
    order->SetValue("wait");
    countdown.StartTimer();
  });

  // The helmsman answers the horn by changing the shared order.
  scene.horn->Subscribe([teller, order = scene.order] {
    teller->Tell("helmsman: \"row!\"");
    order->SetValue("row");
  });

  // Rows for the voyage, then makes landfall through a plain action that raises the event.
  SceneObject& voyageObject = root.CreateChild("Voyage");
  voyageObject.SetActive(false);
  auto& shoreAction = voyageObject.AddComponent<Action>();
  shoreAction.actOnStart = false;
  shoreAction.OnAct.AddListener([landfall = scene.landfall] { landfall->Raise(); });
  auto& voyage = voyageObject.AddComponent<DelayAction>();
  voyage.time = kVoyageSeconds;
  voyage.action = &shoreAction;
  scene.voyage = &voyage;

  // Once the ship rows, a raven follows it and caws now and then.
  SceneObject& ravenObject = root.CreateChild("Raven");
  ravenObject.SetActive(false);
  auto& caw = ravenObject.AddComponent<Action>();
  caw.actOnStart = false;
  caw.OnAct.AddListener([teller, caws = scene.caws] {
    caws->SetValue(caws->Value() + 1);
    teller->Tell("raven: caws (chance {})", kRavenChance);
  });
  auto& raven = ravenObject.AddComponent<RepeatAction>();
  raven.time = kRavenPeriod;
  raven.chance = kRavenChance;
  raven.action = &caw;
  scene.raven = &raven;

  // The oarsmen wait for the order "row"; then the voyage starts and the raven takes wing.
  auto& oarsmen = root.CreateChild("Oarsmen").AddComponent<EventVariable>();
  oarsmen.Name = "row";
  oarsmen.stringVariable = scene.order;
  oarsmen.Reponse.AddListener([teller, &voyageObject, &ravenObject] {
    teller->Tell("oarsmen: the longship leaves the fjord, a raven follows");
    voyageObject.SetActive(true);
    ravenObject.SetActive(true);
  });

  // At landfall the lookout draws what kind of shore it is.
  auto& lookout = root.CreateChild("Lookout").AddComponent<RandomChance>();
  lookout.chance = kFriendlyShorePercent;
  lookout.OnChanceTrue.AddListener([teller, shore = scene.shore] {
    shore->SetValue("friendly");
    teller->Tell("lookout: a friendly shore (chance {}%), the jarl feasts", kFriendlyShorePercent);
  });
  lookout.OnChanceFalse.AddListener([teller, shore = scene.shore] {
    shore->SetValue("hostile");
    teller->Tell("lookout: a hostile shore (chance {}%), shields up", kFriendlyShorePercent);
  });
  scene.landfall->Subscribe([&lookout] { lookout.RandomEvent(); });

  root.SetActive(true);
  return scene;
}

long long DemoFrames(double seconds) {
  if (!(seconds > 0)) return 0;
  return std::llround(seconds / static_cast<double>(kDemoFrameTime));
}

std::string DemoSummary(const DemoScene& scene, const Engine& engine) {
  const Time& time = engine.GetTime();
  const float hornTime = scene.hornTime->Value();
  const std::string horn = hornTime < 0 ? std::string("no horn yet") : fmt::format("horn at {:.3f} s", hornTime);
  const std::string& shore = scene.shore->Value();
  const std::string landfall = shore.empty() ? std::string("no landfall yet") : "landfall on a " + shore + " shore";
  const int caws = scene.caws->Value();
  return fmt::format("summary: seed {}, {} frames ({:.3f} s), {}, raven cawed {} time{}, {}", scene.seed,
                     time.frameCount, time.time, horn, caws, caws == 1 ? "" : "s", landfall);
}

DemoScene PlayDemo(Engine& engine, int seed, double seconds, const DemoSink& sink) {
  DemoScene scene = BuildDemoScene(engine, seed, sink);
  const long long frames = DemoFrames(seconds);
  for (long long i = 0; i < frames; ++i) engine.Step(kDemoFrameTime);
  if (sink) sink(engine.GetTime().time, DemoSummary(scene, engine));
  return scene;
}

std::string FormatDemoLine(double time, std::string_view text) { return fmt::format("[{:.3f}] {}\n", time, text); }

}  // namespace yg::scenarios
