/*
 * Passes each record error on to the process-wide log at error level.
 */
#include "engine/services/JsonRecord.h"

#include "engine/services/Log.h"

namespace engine::json_record {

void LogError(std::string_view message) {
    Log::Error(message);
}

}  // namespace engine::json_record
