#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Json.h"

namespace engine {

// A key-value store of integers and strings, kept in the file prefs.json of a folder:
// one JSON object, each member an integer (32-bit) or a string, in the order the keys were first
// set. A store made without a folder lives in memory only.
//
// - Every SetInt / SetString emits the trace event {"ev":"pref","key":K,"value":V}.
// - Save writes the whole store by replacing the file atomically: prefs.json.tmp in the same
//   folder is written, flushed and fsync'ed, renamed over prefs.json, and the folder is fsync'ed.
//   A crash leaves either the old file or the new one. A failure is logged as an error, leaves
//   the previous file intact and keeps the data in memory, still dirty. Failures in a row are
//   logged once: again only after a save has worked.
// - Open ignores and removes a leftover prefs.json.tmp. A corrupt prefs.json (unreadable,
//   unparsable, or of the wrong shape) is logged as an error, renamed to
//   prefs.json.corrupt-<UTC timestamp>[-n] (never deleted), and the store starts empty. If it
//   cannot be moved aside, Save tries again first and fails rather than overwrite it.
// - A key set as an integer reads as the default through GetString, and the reverse.
// Saving is explicit: the destructor does not save. Thread-safe.
class PrefsStore {
  public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kTempFileName = "prefs.json.tmp";
    static constexpr const char* kCorruptPrefix = "prefs.json.corrupt-";

    PrefsStore() = default;  // in memory, no folder
    explicit PrefsStore(const std::filesystem::path& folder) { Open(folder); }
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Drops what is in memory and loads the folder's file. True when the file was loaded or absent;
    // false when it was corrupt (then the store is empty, see above).
    bool Open(const std::filesystem::path& folder);
    bool HasFolder() const;
    std::filesystem::path folder() const;
    std::filesystem::path filePath() const;  // empty without a folder

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int fallback = 0) const;
    // A count kept under the key: an integer, or a decimal string read as its number (a counter
    // written as text is not lost). Anything else is logged and counts as 0.
    int GetCounter(std::string_view key) const;
    // Adds one to the count, stopping at the largest int; returns the new count.
    int IncrementCounter(std::string_view key);
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store when it has unsaved changes. True when the file now holds the store;
    // false on failure (logged) and for a store without a folder (nothing to write, not logged).
    bool Save();
    bool IsDirty() const;

    std::vector<std::string> Keys() const;  // in file order
    Json Snapshot() const;                  // the whole store, as written to the file

  private:
    // Each returns what went wrong, or an empty string. Mutex held.
    std::string MoveCorruptAside(const std::string& reason);
    std::string SaveLocked();
    int CounterLocked(std::string_view key) const;

    mutable std::mutex mutex_;
    std::filesystem::path folder_;
    Json data_ = Json::Object();
    bool dirty_ = false;
    bool corruptPending_ = false;  // a corrupt file could not be moved aside yet
    bool saveFailing_ = false;     // the last save failed and said so
};

}  // namespace engine
