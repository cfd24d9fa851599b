#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Pixels shown as they are (raw images, video frames, downloaded pictures).
struct Texture {
    std::string name;
    std::shared_ptr<const Image> image;
    int width() const { return image ? image->Width() : 0; }
    int height() const { return image ? image->Height() : 0; }
};

}  // namespace engine
