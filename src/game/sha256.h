// SHA-256 of a byte string, for checking the reveal password without
// keeping it anywhere in the clear.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zimbral {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

}  // namespace zimbral
