#pragma once

namespace engine::ui {

// Space a layout group keeps free inside its rectangle.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
};

}  // namespace engine::ui
