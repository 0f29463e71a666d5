#pragma once
// Time-based values: amounts that refill by one unit per interval of real time up to a maximum,
// also while the application is closed. Each kind's amount and refill clock are kept in the
// preferences store; the clock is the system's real time unless a test sets its own.
//
// A use beyond the amount is refused with a warning and changes nothing; add and set are
// clamped to 0..maximum. Elapsed time counts only forward from the latest time seen (kept in
// the store too): a clock that went back refills nothing and keeps the amount, the unit in
// progress starts over, and the time up to the latest time seen is not counted again when the
// clock is set forward, so setting it back and forth refills nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/reactive/callback_list.h"

namespace yg {

class Logger;
class PlayerPrefs;

// What the library reports about one kind.
struct TimeBasedValueRecord {
  int kind = 0;
  int amount = 0;
  int maximum = 0;
  int intervalMinutes = 0;
  int intervalSeconds = 0;  // seconds past the minutes (1800 s: 30 minutes 0 seconds)
  int IntervalTotalSeconds() const { return intervalMinutes * 60 + intervalSeconds; }
};

class TimeBasedValues {
 public:
  // Seconds of real time since the epoch.
  using Clock = std::function<double()>;

  // Declares a kind; its stored amount and clock are read at its first use.
  void Configure(int kind, int maximum, int intervalSeconds);
  bool IsConfigured(int kind) const { return kinds_.contains(kind); }
  // The store (default: the process's preferences) and the clock (default: the system's).
  void SetStore(PlayerPrefs* store) { store_ = store; }
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  // Whether the amounts outlive the process (the store is kept in a file).
  bool Lasting() const;
  // Where warnings go (standard error when none).
  void SetLogger(Logger* logger) { logger_ = logger; }
  // The clock's time now.
  double Now() const;
  // Forgets every kind and subscriber and goes back to the default store and clock.
  void Reset();

  int GetAmount(int kind);
  TimeBasedValueRecord Record(int kind);
  // Seconds until the next unit, 0 at the maximum.
  double TimeLeft(int kind);
  // Spends `amount`; false (with a warning, nothing changed) when more than the amount is asked.
  bool Use(int kind, int amount);
  void Add(int kind, int amount);
  void Set(int kind, int amount);
  // Publishes the kind's time left (while refilling) and amount at once.
  void Refresh(int kind);
  // Adds the units earned since the last look and publishes the time left of the kinds that
  // are refilling when its whole seconds changed. Called every frame by the scene behaviour.
  void Update();

  // Raised while a unit is refilling: (time left in seconds, record).
  CallbackList<double, const TimeBasedValueRecord&>& OnTimeLeftChanged() { return timeLeftChanged_; }
  // Raised after every change of an amount: (amount, record).
  CallbackList<int, const TimeBasedValueRecord&>& OnAmountChanged() { return amountChanged_; }

  // The gauge's fraction of an interval still to wait, in steps of 0.01:
  // (whole seconds left × 100, integer-divided by the interval in seconds) ÷ 100.
  static float Fraction(double timeLeftSeconds, int intervalSeconds);

  // The store keys of a kind.
  static std::string AmountKey(int kind);
  static std::string ClockKey(int kind);
  static std::string SeenKey(int kind);

 private:
  struct Kind {
    int maximum = 0;
    int interval = 1;
    bool loaded = false;
    const PlayerPrefs* loadedFrom = nullptr;  // the store read, and its generation then
    uint64_t loadedGeneration = 0;
    int amount = 0;
    double lastUnit = 0;  // real time of the last added unit (where the unit in progress began)
    double lastSeen = 0;  // the latest real time seen; time counts only from here on
    int64_t publishedWhole = -1;
  };
  Kind& Require(int kind);
  // Reads the store on first use, then adds the units earned up to now. Returns true when the
  // amount changed.
  bool Sync(int id, Kind& k);
  void Persist(int id, const Kind& k);
  void PublishAmount(int id, Kind& k);
  TimeBasedValueRecord RecordOf(int id, const Kind& k) const;
  PlayerPrefs& Store() const;
  void Warn(const std::string& message) const;

  std::map<int, Kind> kinds_;
  PlayerPrefs* store_ = nullptr;
  Clock clock_;
  Logger* logger_ = nullptr;
  CallbackList<double, const TimeBasedValueRecord&> timeLeftChanged_;
  CallbackList<int, const TimeBasedValueRecord&> amountChanged_;
};

// The time-based values (the library is one per application): one per thread, as the
// preferences store that keeps them.
TimeBasedValues& TimeBasedValuesLibrary();

}  // namespace yg
