#pragma once

#include <cstdint>

namespace engine {

// One pixel with straight (not premultiplied) alpha, 8 bits a channel.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Rgba8&) const = default;
};

}  // namespace engine
