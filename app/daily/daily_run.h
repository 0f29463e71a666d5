#pragma once
// The daily run: one seed a UTC day for every player, made from the day and the content's
// version, so that a day's runs are comparable and a change of content makes a new one.

#include <ctime>
#include <filesystem>
#include <string>

namespace yg::daily {

// "2027-01-03": the UTC day of `when`.
std::string UtcDay(std::time_t when);
// True for a real day written so.
bool ValidDay(const std::string& day);
// The version of a content folder: a digest of its content files (16 hex digits).
std::string ContentVersion(const std::filesystem::path& folder);
// The day's seed (0 .. 2^31-1) for that content version.
int DailySeed(const std::string& day, const std::string& contentVersion);

}  // namespace yg::daily
