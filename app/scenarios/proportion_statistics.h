#pragma once
// Honest figures for counts of runs won: the Wilson score interval of a proportion, Newcombe's
// interval for the difference of two paired proportions (the same seeds played twice) and the
// exact McNemar test of the discordant pairs.

namespace yg::scenarios {

// The normal quantile of a two-sided 95% interval.
inline constexpr double kZ95 = 1.959963984540054;

struct ProportionInterval {
  double rate = 0;  // successes / trials (0 for no trials)
  double low = 0;
  double high = 1;
};

// Wilson score interval of `successes` out of `trials` (0..1; no trials gives [0, 1]).
ProportionInterval WilsonInterval(long successes, long trials, double z = kZ95);

// The pairs of outcomes of the same seeds played on a first and a second setting.
struct PairedCounts {
  long bothWon = 0;
  long firstOnly = 0;   // won on the first, lost on the second
  long secondOnly = 0;  // lost on the first, won on the second
  long neitherWon = 0;
  long Pairs() const { return bothWon + firstOnly + secondOnly + neitherWon; }
};

struct DifferenceInterval {
  double difference = 0;  // second win rate minus the first
  double low = 0;
  double high = 0;
};

// Newcombe's hybrid score interval (his method 10, without continuity correction) for the
// second rate minus the first.
DifferenceInterval NewcombePairedDifference(const PairedCounts& counts, double z = kZ95);

// Two-sided exact McNemar test: the binomial probability, under no difference, of discordant
// pairs as uneven as these or more (1 when there are none).
double McNemarExactP(long firstOnly, long secondOnly);

}  // namespace yg::scenarios
