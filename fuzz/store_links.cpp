// The store links: the first byte picks the store, the rest is the package identifier and, after a
// line break, the store's own identifier. Either both links are empty, or each is its store's fixed
// prefix followed by the identifier it was given, made only of [A-Za-z0-9._].
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using RiloCore::GameSettings;
using Store = GameSettings::AndroidStoreType;

namespace {

struct StoreLinks {
    Store store;
    std::string_view app;
    std::string_view web;
    bool webTakesStoreId;
};

constexpr StoreLinks kStores[] = {
    {Store::GooglePlay, "market://details?id=", "https://play.google.com/store/apps/details?id=", false},
    {Store::AmazonAppStore, "amzn://apps/android?p=", "https://www.amazon.com/gp/mas/dl/android?p=", false},
    {Store::HUAWEIAppGallery, "appmarket://details?id=", "https://appgallery.huawei.com/marketshare/app/C",
     true},
};

bool IsPlain(std::string_view id) {
    if (id.empty()) return false;
    for (const unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

// The identifier after the prefix, or nothing when the link does not start with it.
std::string_view After(std::string_view link, std::string_view prefix) {
    return link.starts_with(prefix) ? link.substr(prefix.size()) : std::string_view{};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const StoreLinks& store = kStores[data[0] % std::size(kStores)];
    const std::string_view rest = farmfuzz::AsText(data + 1, size - 1);
    const std::size_t cut = rest.find('\n');
    const std::string package(rest.substr(0, cut));
    const std::string storeId(cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1));

    GameSettings settings;
    settings.androidStore = store.store;
    engine::World& world = engine::World::current();
    auto* object = engine::GameObject::Create("Settings");
    object->AddComponent<RiloCore::SettingsManager>(settings);
    world.StepFixed();
    const auto [app, web] = RiloCore::Utils::GetStoreUrl(package, storeId);
    engine::Destroy(object);
    world.StepFixed();

    const std::string& webId = store.webTakesStoreId ? storeId : package;
    const bool plain = IsPlain(package) && IsPlain(webId) && package.size() <= 255 && webId.size() <= 255;
    if (app.empty() && web.empty()) {
        if (plain) std::abort();  // a plain identifier always makes its links
        return 0;
    }
    if (!plain || After(app, store.app) != package || After(web, store.web) != webId) std::abort();
    return 0;
}
