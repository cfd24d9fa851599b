/*
 * Keeps preferences as one JSON object in memory and mirrors it to a file. Open resets the state
 * and loads the file, the getters and setters work on memory under one mutex, changes raise the
 * dirty flag, and Save writes only when it is raised. A file that cannot be used is renamed aside
 * instead of overwritten; if that fails, a pending flag makes the next write try the rename again
 * first. CounterLocked, SaveLocked and MoveCorruptAside take no lock themselves and need the
 * caller to hold it.
 */
#include "engine/services/PrefsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/services/FileDescriptor.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"

namespace engine {

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Missing is kept apart from Failed because a first run has no file yet, which is no error.
enum class ReadResult { Ok, Missing, Failed };

// Appends to out, so the caller passes an empty string; error is set only when the result is not
// Ok.
ReadResult ReadFile(const std::filesystem::path& path, std::string& out, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return error == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data came; trying again loses nothing.
            if (errno == EINTR) continue;
            // Saved before close(), which may change errno.
            error = errno;
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

// Why the parsed file is not a prefs object, or empty when it is one.
std::string ShapeError(const Json& json) {
    if (!json.IsObject()) return std::string("the top level is ") + json.KindName() + ", not an object";
    // Only strings and 32-bit integers may enter the store, since the getters cast to int without
    // a range check. One value such as true, 1.5 or 2147483648 rejects the whole file, and the
    // first one found is named.
    for (const auto& [key, value] : json.members()) {
        if (value.IsString()) continue;
        if (value.IsInt() && value.AsInt() >= std::numeric_limits<int>::min() &&
            value.AsInt() <= std::numeric_limits<int>::max())
            continue;
        if (value.IsInt()) return "the key '" + key + "' holds an integer out of the 32-bit range";
        return "the key '" + key + "' holds a " + value.KindName() + ", not an integer or a string";
    }
    return {};
}

// The stamp has 16 characters and a resolution of one second, so two calls can return the same
// text; MoveCorruptAside adds a number for that case.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link counts as existing and its
    // name as taken. A path that cannot be examined counts as absent.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

void LogIfFailed(const std::string& failure) {
    if (!failure.empty()) Log::Error(failure);
}

void EmitPref(std::string_view key, Json value) {
    if (!Trace::IsActive()) return;
    Trace::Emit("pref", Json::Object().Set("key", key).Set("value", std::move(value)));
}

}  // namespace

bool PrefsStore::Open(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    // Everything is reset before the file is touched, so each early return below leaves a usable,
    // empty store. Unsaved changes from an earlier folder are dropped here.
    folder_ = folder;
    data_ = Json::Object();
    dirty_ = false;
    corruptPending_ = false;
    saveFailing_ = false;
    // An empty folder means a store in memory only: opening succeeds, and Save will return false.
    if (folder_.empty()) return true;

    const auto file = folder_ / kFileName;
    const auto temp = folder_ / kTempFileName;

    // A temporary file means a save was interrupted before its rename: the real file still holds
    // the previous data, so the temporary is ignored.
    if (Exists(temp)) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        if (ec)
            Log::Warning("PlayerPrefs: cannot remove the leftover '" + temp.string() + "': " + ec.message());
        else
            Log::Warning("PlayerPrefs: removed '" + temp.string() + "', left over from an interrupted save");
    }

    std::string text;
    int error = 0;
    switch (ReadFile(file, text, error)) {
        case ReadResult::Missing:
            return true;
        case ReadResult::Failed:
            // An unreadable file is treated like a corrupt one. MoveCorruptAside logs its own
            // success and returns text only when the rename failed, so this logs one error either
            // way.
            LogIfFailed(MoveCorruptAside("it cannot be read: " + ErrnoText(error)));
            return false;
        case ReadResult::Ok:
            break;
    }
    std::string parseError;
    std::optional<Json> json = Json::Parse(text, &parseError);
    if (!json) {
        LogIfFailed(MoveCorruptAside(parseError));
        return false;
    }
    if (std::string shape = ShapeError(*json); !shape.empty()) {
        LogIfFailed(MoveCorruptAside(shape));
        return false;
    }
    // Assigned only after both the parse and the shape check, so a rejected file leaves no keys
    // behind.
    data_ = std::move(*json);
    return true;
}

// Returns an empty string once the file is moved, having logged it. A failed rename is returned
// and not logged, so that Open can log it at once while Save applies its rule of telling a lasting
// failure once.
std::string PrefsStore::MoveCorruptAside(const std::string& reason) {
    const auto file = folder_ / kFileName;
    const std::string stamp = UtcStamp();
    std::filesystem::path aside;
    for (int n = 0; n < 1000; ++n) {
        // The first try has no number; if a file was already set aside in the same second, the
        // next names end in -1, -2 and so on.
        aside = folder_ / (kCorruptPrefix + stamp + (n ? "-" + std::to_string(n) : std::string()));
        if (!Exists(aside)) break;
    }
    // rename() would replace an existing target: the loop above found a free name, and link()
    // is not used so that directories can be moved aside too.
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        // Saved first, because building the message below may change errno.
        const int error = errno;
        // Makes SaveLocked move the file away before it writes, so the player's old data is not
        // overwritten.
        corruptPending_ = true;
        return "PlayerPrefs: the file '" + file.string() + "' is corrupt (" + reason +
               ") and cannot be moved aside (" + ErrnoText(error) +
               "); the prefs start empty and saving will not overwrite it";
    }
    corruptPending_ = false;
    Log::Error("PlayerPrefs: the file '" + file.string() + "' is corrupt (" + reason + "); kept aside as '" +
               aside.string() + "'; the prefs start empty");
    return {};
}

bool PrefsStore::HasFolder() const {
    std::lock_guard lock(mutex_);
    return !folder_.empty();
}

std::filesystem::path PrefsStore::folder() const {
    std::lock_guard lock(mutex_);
    return folder_;
}

std::filesystem::path PrefsStore::filePath() const {
    std::lock_guard lock(mutex_);
    return folder_.empty() ? std::filesystem::path() : folder_ / kFileName;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    {
        std::lock_guard lock(mutex_);
        Json* current = data_.Find(key);
        // Setting the value already held leaves the flag alone, so the next Save need not rewrite
        // the file. The kind counts too: the string "5" is replaced by the integer 5.
        if (!current || !current->IsInt() || current->AsInt() != value) {
            data_.Set(key, Json(value));
            dirty_ = true;
        }
    }
    // Emitted after the lock is released, so the trace does not run under this store's mutex, and
    // emitted even when the value did not change.
    EmitPref(key, Json(value));
}

int PrefsStore::GetInt(std::string_view key, int fallback) const {
    std::lock_guard lock(mutex_);
    const Json* value = data_.Find(key);
    // No conversion: a key holding the string "7" gives the fallback here, while GetCounter reads
    // it as 7.
    if (!value || !value->IsInt()) return fallback;
    return static_cast<int>(value->AsInt());
}

// Reads a counter stored as an integer or as decimal text; a missing key counts as 0 without an
// error.
int PrefsStore::CounterLocked(std::string_view key) const {
    const Json* value = data_.Find(key);
    if (!value) return 0;
    if (value->IsInt()) return static_cast<int>(value->AsInt());
    const std::string& text = value->StringRef();
    int count = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be the number: "7" gives 7, while "7x", " 7", an empty string and a
    // number too large for int are logged and give 0.
    if (value->IsString() && ec == std::errc() && end == text.data() + text.size()) return count;
    Log::Error("PlayerPrefs: the counter '" + std::string(key) + "' holds " + value->Dump() +
               ", not a number; it counts from 0");
    return 0;
}

int PrefsStore::GetCounter(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return CounterLocked(key);
}

int PrefsStore::IncrementCounter(std::string_view key) {
    int count = 0;
    {
        std::lock_guard lock(mutex_);
        // Reading, adding and storing happen under one lock, so two threads counting the same key
        // cannot lose a step.
        count = CounterLocked(key);
        // Stops at the largest int instead of overflowing.
        if (count < std::numeric_limits<int>::max()) ++count;
        // Stored as an integer whatever it was before: the string "7" becomes 8.
        data_.Set(key, Json(count));
        dirty_ = true;
    }
    EmitPref(key, Json(count));
    return count;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    {
        std::lock_guard lock(mutex_);
        Json* current = data_.Find(key);
        if (!current || !current->IsString() || current->StringRef() != value) {
            data_.Set(key, Json(value));
            dirty_ = true;
        }
    }
    EmitPref(key, Json(value));
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    const Json* value = data_.Find(key);
    if (!value || !value->IsString()) return std::string(fallback);
    return value->StringRef();
}

bool PrefsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return data_.Find(key) != nullptr;
}

void PrefsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    // Deleting a key that is not there leaves nothing to save.
    if (data_.Erase(key)) dirty_ = true;
}

void PrefsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    // Tested before the object is replaced; clearing an empty store does not make it dirty, but a
    // flag already raised stays raised.
    if (!data_.empty()) dirty_ = true;
    data_ = Json::Object();
}

bool PrefsStore::IsDirty() const {
    std::lock_guard lock(mutex_);
    return dirty_;
}

std::vector<std::string> PrefsStore::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    for (const auto& member : data_.members()) keys.push_back(member.first);
    return keys;
}

Json PrefsStore::Snapshot() const {
    std::lock_guard lock(mutex_);
    return data_;
}

bool PrefsStore::Save() {
    std::lock_guard lock(mutex_);
    // Tested before the dirty flag, so a store without a folder returns false even when nothing
    // has changed.
    if (folder_.empty()) return false;
    if (!dirty_) return true;
    // On failure dirty_ stays raised, so the next Save tries again.
    const std::string failure = SaveLocked();
    if (failure.empty()) {
        // Lets a later failure be logged once more.
        saveFailing_ = false;
        return true;
    }
    // The game saves once a frame while dirty: a lasting failure is told once, not every frame.
    if (!saveFailing_) Log::Error(failure + " (not logged again until a save works)");
    saveFailing_ = true;
    return false;
}

// Returns why the save failed, or an empty string when the file was written.
std::string PrefsStore::SaveLocked() {
    const auto file = folder_ / kFileName;
    const std::string failed = "PlayerPrefs: cannot save '" + file.string() + "': ";

    // If the corrupt file has been removed or renamed by hand since Open, there is nothing to move
    // and the save goes on.
    if (corruptPending_ && Exists(file)) {
        if (std::string stuck = MoveCorruptAside("found when opening"); !stuck.empty())
            return stuck + "; " + failed + "the corrupt file is still in the way; the prefs stay in memory";
    }
    corruptPending_ = false;

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return failed + "cannot create the folder: " + ec.message();

    std::string why;
    if (!ReplaceFileAtomically(file, data_.Dump(2) + "\n", why))
        return failed + why + "; the previous file is kept and the prefs stay in memory";
    // Cleared only after the file was replaced; each earlier return keeps the changes marked as
    // unsaved.
    dirty_ = false;
    return {};
}

}  // namespace engine
