#pragma once

#include <string_view>

namespace engine {

// Writes all of data to a file descriptor, going on after interruptions. On failure: false, with
// errno's value in error.
bool WriteAll(int fd, std::string_view data, int& error);

}  // namespace engine
