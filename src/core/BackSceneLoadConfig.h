#pragma once

#include <map>
#include <string>

namespace RiloCore {

// Where the back key leads from a scene.
struct BackSceneLoadConfig {
    // The backScene value that asks whether to leave the app instead of loading a scene.
    static constexpr const char* ANDROID_DIALOG = "AndroidDialog";

    std::string backScene;
    bool withAnimation = false;

    template <class V>
    void Fields(V& v) {
        v("backScene", backScene);
        v("withAnimation", withAnimation);
    }
};

// Scene name → where the back key leads from it.
using Name_Back_Scene = std::map<std::string, BackSceneLoadConfig>;

}  // namespace RiloCore
