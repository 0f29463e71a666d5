/*
 * Keeps amounts that refill with real time and saves them in a preferences store. The public calls
 * that read or change a kind look it up with Require, which throws for a kind that was not
 * configured, and then run Sync. Sync loads the stored state when needed and adds the units earned
 * since the last one. Changes are written by Persist before subscribers hear of them. The unit in
 * progress is held as its start time, not as a countdown, so the time left is worked out from the
 * clock at each call.
 */
#include "platform/energy/time_based_values.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/log/logger.h"
#include "platform/storage/player_prefs.h"

namespace yg {

// Clearing the loaded flag makes the next Sync read the store again, so a stored amount is clamped
// to the new maximum. The interval is at least 1 because Sync divides by it.
void TimeBasedValues::Configure(int kind, int maximum, int intervalSeconds) {
  Kind& k = kinds_[kind];
  k.maximum = std::max(0, maximum);
  k.interval = std::max(1, intervalSeconds);
  k.loaded = false;
}

// Amounts already saved stay in the store, but each kind must be configured again before use.
void TimeBasedValues::Reset() {
  kinds_.clear();
  store_ = nullptr;
  clock_ = nullptr;
  logger_ = nullptr;
  timeLeftChanged_.Clear();
  amountChanged_.Clear();
}

std::string TimeBasedValues::AmountKey(int kind) { return fmt::format("TimeBasedValue.{}.amount", kind); }
std::string TimeBasedValues::ClockKey(int kind) { return fmt::format("TimeBasedValue.{}.lastUnit", kind); }
std::string TimeBasedValues::SeenKey(int kind) { return fmt::format("TimeBasedValue.{}.lastSeen", kind); }

double TimeBasedValues::Now() const {
  if (clock_) return clock_();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

PlayerPrefs& TimeBasedValues::Store() const { return store_ ? *store_ : Preferences(); }

bool TimeBasedValues::Lasting() const { return !Store().File().empty(); }

void TimeBasedValues::Warn(const std::string& message) const {
  if (logger_) logger_->Warning(message);
  else std::fprintf(stderr, "[warning] %s\n", message.c_str());
}

// The reference stays valid while other kinds are added, since map entries do not move; Reset ends
// it.
TimeBasedValues::Kind& TimeBasedValues::Require(int kind) {
  const auto it = kinds_.find(kind);
  if (it == kinds_.end()) throw std::runtime_error(fmt::format("time-based value kind {} is not configured", kind));
  return it->second;
}

bool TimeBasedValues::Sync(int id, Kind& k) {
  const double now = Now();
  // Read at first use, and again when the store was opened on another file since.
  PlayerPrefs& store = Store();
  if (!k.loaded || k.loadedFrom != &store || k.loadedGeneration != store.Generation()) {
    k.loaded = true;
    k.loadedFrom = &store;
    k.loadedGeneration = store.Generation();
    if (store.HasKey(AmountKey(id))) {
      k.amount = std::clamp(store.GetInt(AmountKey(id), k.maximum), 0, k.maximum);
      // Times are stored as text. A missing, unreadable or non-finite value gives the fallback
      // instead.
      const auto stored = [&](const std::string& key, double otherwise) {
        const std::string text = store.GetString(key, "");
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        return end && end != text.c_str() && std::isfinite(value) ? value : otherwise;
      };
      k.lastUnit = stored(ClockKey(id), now);
      // A store of a build that kept no latest time: the interval's start is the latest seen.
      k.lastSeen = std::max(k.lastUnit, stored(SeenKey(id), k.lastUnit));
    } else {
      // A first launch starts full.
      k.amount = k.maximum;
      k.lastUnit = now;
      k.lastSeen = now;
    }
  }
  if (now < k.lastSeen) {
    // The clock went back: nothing is earned for the jump, nor later for the time up to the
    // latest time seen (a clock set back and forth again); the unit in progress starts over.
    if (k.amount < k.maximum && k.lastUnit != k.lastSeen) {
      // Making the two times equal also stops this branch from saving again on each frame while
      // the clock stays behind.
      k.lastUnit = k.lastSeen;
      Persist(id, k);
    }
    return false;
  }
  k.lastSeen = now;
  if (k.amount >= k.maximum) {
    // The start follows the clock while the amount is full, so time spent full earns nothing after
    // a later use.
    k.lastUnit = now;
    return false;
  }
  // With an interval of 1800, a start of 1000 and a clock of 5000, 4000 / 1800 gives 2 whole
  // units.
  const double earned = std::floor((now - k.lastUnit) / k.interval);
  if (earned < 1) return false;
  const int missing = k.maximum - k.amount;
  // Compared as a double before any cast, so a very long absence cannot overflow the int.
  if (earned >= missing) {
    k.amount = k.maximum;
    k.lastUnit = now;
  } else {
    k.amount += static_cast<int>(earned);
    // Moves on by whole intervals only, which keeps the remainder: in the example above the start
    // becomes 4600, and 400 seconds already count toward the next unit.
    k.lastUnit += earned * k.interval;
  }
  Persist(id, k);
  return true;
}

void TimeBasedValues::Persist(int id, const Kind& k) {
  PlayerPrefs& store = Store();
  store.SetInt(AmountKey(id), k.amount);
  store.SetString(ClockKey(id), fmt::format("{:.3f}", k.lastUnit));
  store.SetString(SeenKey(id), fmt::format("{:.3f}", k.lastSeen));
  if (const std::string error = store.Save(); !error.empty()) Warn("Energy could not be stored: " + error);
}

// Splits the interval into minutes and seconds: 1830 becomes 30 and 30.
TimeBasedValueRecord TimeBasedValues::RecordOf(int id, const Kind& k) const {
  return TimeBasedValueRecord{id, k.amount, k.maximum, k.interval / 60, k.interval % 60};
}

void TimeBasedValues::PublishAmount(int id, Kind& k) {
  const TimeBasedValueRecord record = RecordOf(id, k);
  amountChanged_.Invoke(k.amount, record);
}

// Reading can itself add earned units, save them and call subscribers before it returns.
int TimeBasedValues::GetAmount(int kind) {
  Kind& k = Require(kind);
  if (Sync(kind, k)) PublishAmount(kind, k);
  return k.amount;
}

TimeBasedValueRecord TimeBasedValues::Record(int kind) {
  Kind& k = Require(kind);
  if (Sync(kind, k)) PublishAmount(kind, k);
  return RecordOf(kind, k);
}

double TimeBasedValues::TimeLeft(int kind) {
  Kind& k = Require(kind);
  if (Sync(kind, k)) PublishAmount(kind, k);
  if (k.amount >= k.maximum) return 0;
  // The clock is read again after Sync and may have passed the end of the unit by then, hence the
  // floor of 0.
  return std::max(0.0, k.interval - (Now() - k.lastUnit));
}

bool TimeBasedValues::Use(int kind, int amount) {
  Kind& k = Require(kind);
  Sync(kind, k);
  if (amount < 0 || amount > k.amount) {
    Warn(amount < 0 ? fmt::format("Cannot use a negative amount of energy ({})", amount)
                    : fmt::format("Not enough energy: {} asked, {} left", amount, k.amount));
    return false;
  }
  const bool wasFull = k.amount >= k.maximum;
  k.amount -= amount;
  // Leaving the maximum starts a new interval; below it the running one goes on. The later of the
  // two times is taken because the clock may be behind the latest time seen.
  if (wasFull) k.lastUnit = std::max(Now(), k.lastSeen);
  Persist(kind, k);
  PublishAmount(kind, k);
  return true;
}

void TimeBasedValues::Add(int kind, int amount) {
  Kind& k = Require(kind);
  Sync(kind, k);
  const bool wasFull = k.amount >= k.maximum;
  // Summed in 64 bits so that a large amount cannot overflow before the clamp: 6 + 5 with a
  // maximum of 8 gives 8. A negative amount takes units away, down to 0.
  const int64_t next = static_cast<int64_t>(k.amount) + amount;
  k.amount = static_cast<int>(std::clamp<int64_t>(next, 0, k.maximum));
  if (wasFull && k.amount < k.maximum) k.lastUnit = std::max(Now(), k.lastSeen);
  Persist(kind, k);
  PublishAmount(kind, k);
}

void TimeBasedValues::Set(int kind, int amount) {
  Kind& k = Require(kind);
  Sync(kind, k);
  const bool wasFull = k.amount >= k.maximum;
  k.amount = std::clamp(amount, 0, k.maximum);
  if (wasFull && k.amount < k.maximum) k.lastUnit = std::max(Now(), k.lastSeen);
  Persist(kind, k);
  PublishAmount(kind, k);
}

void TimeBasedValues::Refresh(int kind) {
  Kind& k = Require(kind);
  Sync(kind, k);
  const TimeBasedValueRecord record = RecordOf(kind, k);
  if (k.amount < k.maximum) {
    const double left = std::max(0.0, k.interval - (Now() - k.lastUnit));
    // Remembered so that Update does not publish the same second again.
    k.publishedWhole = static_cast<int64_t>(left);
    timeLeftChanged_.Invoke(left, record);
  }
  amountChanged_.Invoke(k.amount, record);
}

void TimeBasedValues::Update() {
  // Subscribers run inside this loop, so they must not call Reset, which clears the map being
  // walked.
  for (auto& [id, k] : kinds_) {
    if (Sync(id, k)) PublishAmount(id, k);
    if (k.amount >= k.maximum) {
      // No time left truncates to -1, so the first one after a full amount is published.
      k.publishedWhole = -1;
      continue;
    }
    const double left = std::max(0.0, k.interval - (Now() - k.lastUnit));
    const auto whole = static_cast<int64_t>(left);
    if (whole == k.publishedWhole) continue;
    k.publishedWhole = whole;
    timeLeftChanged_.Invoke(left, RecordOf(id, k));
  }
}

// For example, 1799.6 seconds of 1800 gives 179900 / 1800 = 99, so 0.99.
float TimeBasedValues::Fraction(double timeLeftSeconds, int intervalSeconds) {
  if (intervalSeconds <= 0) return 0;
  const auto seconds = static_cast<int64_t>(timeLeftSeconds);
  return static_cast<float>(seconds * 100 / intervalSeconds) / 100.0f;
}

TimeBasedValues& TimeBasedValuesLibrary() {
  static thread_local TimeBasedValues library;
  return library;
}

}  // namespace yg
