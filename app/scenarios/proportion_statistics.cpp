#include "app/scenarios/proportion_statistics.h"

#include <algorithm>
#include <cmath>

namespace yg::scenarios {

ProportionInterval WilsonInterval(long successes, long trials, double z) {
  if (trials <= 0) return {};
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(successes) / n;
  const double z2 = z * z;
  const double denominator = 1 + z2 / n;
  const double centre = (p + z2 / (2 * n)) / denominator;
  const double half = z / denominator * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  // The ends are exact at 0 and N successes; clamp the rounding elsewhere.
  const double low = successes == 0 ? 0.0 : std::max(0.0, centre - half);
  const double high = successes == trials ? 1.0 : std::min(1.0, centre + half);
  return {p, low, high};
}

DifferenceInterval NewcombePairedDifference(const PairedCounts& c, double z) {
  const long n = c.Pairs();
  if (n <= 0) return {0, -1, 1};
  const double a = static_cast<double>(c.bothWon), b = static_cast<double>(c.firstOnly),
               cc = static_cast<double>(c.secondOnly), d = static_cast<double>(c.neitherWon);
  const ProportionInterval first = WilsonInterval(c.bothWon + c.firstOnly, n, z);
  const ProportionInterval second = WilsonInterval(c.bothWon + c.secondOnly, n, z);
  // Correlation of the two outcomes over the pairs (0 when a margin is empty).
  const double margins = (a + b) * (cc + d) * (a + cc) * (b + d);
  const double phi = margins > 0 ? (a * d - b * cc) / std::sqrt(margins) : 0.0;
  // The first minus the second, then turned around.
  const double theta = first.rate - second.rate;
  const double l1 = first.rate - first.low, u1 = first.high - first.rate;
  const double l2 = second.rate - second.low, u2 = second.high - second.rate;
  const double delta = std::sqrt(std::max(0.0, l1 * l1 - 2 * phi * l1 * u2 + u2 * u2));
  const double epsilon = std::sqrt(std::max(0.0, u1 * u1 - 2 * phi * u1 * l2 + l2 * l2));
  const double low = std::max(-1.0, theta - delta), high = std::min(1.0, theta + epsilon);
  return {-theta, -high, -low};
}

double McNemarExactP(long firstOnly, long secondOnly) {
  const long n = firstOnly + secondOnly;
  if (n <= 0) return 1.0;
  const long k = std::min(firstOnly, secondOnly);
  // 2 * P(X <= k) for X ~ Binomial(n, 1/2), summed in logs so large counts do not overflow.
  const double logHalfN = -static_cast<double>(n) * std::log(2.0);
  double tail = 0;
  for (long i = 0; i <= k; ++i)
    tail += std::exp(std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) + logHalfN);
  return std::min(1.0, 2 * tail);
}

}  // namespace yg::scenarios
