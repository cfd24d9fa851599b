#include "engine/media/VideoClipLoader.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/media/VideoClip.h"

namespace engine {

void RegisterVideoClipLoader() {
    // Nothing is read here: a damaged file is reported once, by the player that prepares it.
    Resources::AddLoader<VideoClip>({".fvid"},
                                    [](const std::filesystem::path& file, const std::string& path) {
                                        return std::make_shared<VideoClip>(VideoClip{path, file});
                                    });
}

}  // namespace engine
