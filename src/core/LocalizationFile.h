#pragma once

#include <string>
#include <string_view>

#include "core/LocalizationData.h"

namespace RiloCore {

// A localization file as found among the text resources. Reading logs nothing: the manager
// and the check each report in their own words.
struct LocalizationFile {
    enum class State { Missing, Malformed, Read };

    State state = State::Missing;
    LocalizationData data;  // empty unless read
    std::string error;      // why it is malformed

    static LocalizationFile Load(std::string_view path);
};

}  // namespace RiloCore
