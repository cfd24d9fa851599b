#include "engine/services/PlayerPrefs.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<PrefsStore*> current{nullptr};

// Never destroyed: static destructors may still read prefs.
PrefsStore& Scratch() {
    static auto* scratch = new PrefsStore();
    return *scratch;
}

}  // namespace

void PlayerPrefs::Use(PrefsStore* store) {
    Scratch().DeleteAll();
    current = store;
}

PrefsStore* PlayerPrefs::Store() {
    return current.load();
}

PrefsStore& PlayerPrefs::Current() {
    PrefsStore* store = current.load();
    return store ? *store : Scratch();
}

}  // namespace engine
