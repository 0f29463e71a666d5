/*
 * Steps an engine once, then pauses, resumes and quits it, expecting one log entry for each in
 * that order; pausing and resuming share one event and are told apart by its bool argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/application_event.h"
#include "platform/engine.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

TEST(ApplicationEvent, PublishesPauseResumeAndQuit) {
  Engine engine;
  std::vector<std::string> log;
  auto& events = engine.CreateObject("app").AddComponent<ApplicationEvent>();
  events.onApplicationPause.AddListener([&](const bool& paused) { log.push_back(paused ? "paused" : "resumed"); });
  events.onApplicationQuit.AddListener([&] { log.push_back("quit"); });
  engine.Step(0.25f);
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  engine.Quit();
  EXPECT_THAT(log, ElementsAre("paused", "resumed", "quit"));
}

}  // namespace
}  // namespace yg
