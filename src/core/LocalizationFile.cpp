#include "core/LocalizationFile.h"

#include "engine/core/Resources.h"
#include "engine/services/JsonRecord.h"

namespace RiloCore {

LocalizationFile LocalizationFile::Load(std::string_view path) {
    LocalizationFile file;
    const auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return file;
    if (!engine::FromJsonText(text->text, file.data, &file.error)) {
        // Half a file would mix languages; none of it is used.
        file.state = State::Malformed;
        file.data = {};
        return file;
    }
    file.state = State::Read;
    return file;
}

}  // namespace RiloCore
