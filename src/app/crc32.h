// CRC-32 as zip, gzip and PNG compute it (the polynomial 0xEDB88320, reflected, starting and
// ending with all bits inverted), so that any tool checks the kept game's sum.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessarix {

// The sum of bytes, or of bytes that follow those whose sum is `crc` (sums are chained).
uint32_t crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace tessarix
