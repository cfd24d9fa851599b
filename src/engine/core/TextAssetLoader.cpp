/*
 * Registers a loader that reads .json and .txt resources whole into a TextAsset, without parsing
 * them.
 */
#include "engine/core/TextAssetLoader.h"

#include <fstream>
#include <sstream>

#include "engine/core/Resources.h"
#include "engine/services/Log.h"

namespace engine {

void RegisterTextAssetLoader() {
    Resources::AddLoader<TextAsset>({".json", ".txt"},
                                    [](const std::filesystem::path& file, const std::string& path) {
                                        // Binary mode keeps the bytes as they are, line endings
                                        // included.
                                        std::ifstream in(file, std::ios::binary);
                                        if (!in) {
                                            Log::Error("Text resource [" + file.string() + "] can't be read");
                                            // The type is spelled out so that both returns of the
                                            // lambda deduce the same one.
                                            return std::shared_ptr<TextAsset>();
                                        }
                                        std::ostringstream text;
                                        text << in.rdbuf();
                                        // The asset keeps the path argument, not the file name. An
                                        // empty file gives an asset with empty text, not null.
                                        return std::make_shared<TextAsset>(TextAsset{path, text.str()});
                                    });
}

}  // namespace engine
