/*
 * Turns a moment into a UTC day, checks written days, and derives a day's seed by hashing the day
 * with the content version.
 */
#include "app/daily/daily_run.h"

#include <cstdio>

#include "app/daily/sha256.h"
#include "app/scenarios/simulation.h"

namespace yg::daily {

std::string UtcDay(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
  return text;
}

bool ValidDay(const std::string& day) {
  int y = 0, m = 0, d = 0;
  char extra = 0;
  // The extra %c must find nothing: a fourth match means text follows the day.
  if (day.size() != 10 || std::sscanf(day.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &extra) != 3) return false;
  if (y < 2000 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // 2028-02-29 passes with 28 + 1 days, while 2100-02-29 fails.
  return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

std::string ContentVersion(const std::filesystem::path& folder) { return scenarios::ContentDigest(folder); }

int DailySeed(const std::string& day, const std::string& contentVersion) {
  const std::string digest = Sha256Hex("yggrun daily " + day + " " + contentVersion);
  // Eight hex digits are 32 bits; the mask clears the top one, so ffffffff becomes 2147483647 and
  // never a negative int.
  return static_cast<int>(std::stoul(digest.substr(0, 8), nullptr, 16) & 0x7fffffffu);
}

}  // namespace yg::daily
