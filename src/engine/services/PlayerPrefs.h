#pragma once

#include <string>
#include <string_view>

#include "engine/services/PrefsStore.h"

namespace engine {

// The game's PlayerPrefs: static calls over the store in use (see PrefsStore for the rules).
// With no store in use, a scratch store in memory serves: writes are kept there (and traced),
// reads see them or return the defaults, and Save writes nothing and returns false.
class PlayerPrefs {
  public:
    // The store must outlive its use; nullptr goes back to the scratch store. Every call empties
    // the scratch store.
    static void Use(PrefsStore* store);
    static PrefsStore* Store();    // the store in use, or nullptr
    static PrefsStore& Current();  // the store in use, or the scratch store

    static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
    static int GetInt(std::string_view key, int fallback = 0) { return Current().GetInt(key, fallback); }
    static int GetCounter(std::string_view key) { return Current().GetCounter(key); }
    static int IncrementCounter(std::string_view key) { return Current().IncrementCounter(key); }
    static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
    static std::string GetString(std::string_view key, std::string_view fallback = "") {
        return Current().GetString(key, fallback);
    }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
    static void DeleteAll() { Current().DeleteAll(); }
    static bool Save() { return Current().Save(); }
    static bool IsDirty() { return Current().IsDirty(); }
};

}  // namespace engine
