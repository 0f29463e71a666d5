#pragma once
// CRC-32 (the polynomial of zip, PNG and Ethernet, reflected, 0xEDB88320) of a byte string, to
// tell a damaged file from a good one: every error of up to three bits is caught, and any
// single burst of up to 32 bits.

#include <cstdint>
#include <string_view>

namespace yg {

uint32_t Crc32(std::string_view bytes);

}  // namespace yg
