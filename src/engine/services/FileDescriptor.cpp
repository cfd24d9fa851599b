/*
 * Writes data to disk over POSIX calls, with WriteAll as the write step of ReplaceFileAtomically.
 * Errors travel as errno values until the outer function turns them into text.
 */
#include "engine/services/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool WriteAll(int fd, std::string_view data, int& error) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        // A write may take only part of the data; the loop continues with the rest.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view data, std::string& error) {
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::string("cannot create the file: ") + std::strerror(errno);
        return false;
    }
    int code = 0;
    // Names the first step that failed and stays empty while all is well; code keeps its errno,
    // which later calls may overwrite.
    std::string step;
    if (!WriteAll(fd, data, code)) {
        step = "cannot write";
    } else if (::fsync(fd) != 0) {
        code = errno;
        step = "cannot flush";
    }
    // Runs after a failed write too, so the descriptor is not leaked, but an earlier error is
    // kept.
    if (::close(fd) != 0 && step.empty()) {
        code = errno;
        step = "cannot close";
    }
    if (step.empty() && ::rename(temp.c_str(), file.c_str()) != 0) {
        code = errno;
        step = "cannot rename it into place";
    }
    if (!step.empty()) {
        ::unlink(temp.c_str());
        error = step + ": " + std::strerror(code);
        return false;
    }
    // The new file is already in place, so a failure here does not change the result.
    if (const int folder = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace engine
