#pragma once
// SHA-256 (FIPS 180-4) of a byte string, as 64 lower-case hex digits: the daily board keeps a
// player's secret only as this hash.

#include <string>
#include <string_view>

namespace yg::daily {

std::string Sha256Hex(std::string_view bytes);

}  // namespace yg::daily
