#pragma once

#include <string>

namespace RiloCore {

// The identity of the app.
struct GameSettings {
    enum class AndroidStoreType { GooglePlay = 1, AmazonAppStore = 2, HUAWEIAppGallery = 3 };

    AndroidStoreType androidStore = AndroidStoreType::GooglePlay;
    int gameId = 0;  // the app's number in the maker's catalogue
    std::string schemeUrl;
    std::string productName;
    std::string companyName;
    std::string version;
    int bundleVersionCode = 0;
    std::string androidIdentifier;  // the package name in store links
    std::string iosIdentifier;
    std::string huaweiStoreId;

    // Every field but the store, which the asset names in words ("GooglePlay").
    template <class V>
    void Fields(V& v) {
        v("gameId", gameId);
        v("schemeUrl", schemeUrl);
        v("productName", productName);
        v("companyName", companyName);
        v("version", version);
        v("bundleVersionCode", bundleVersionCode);
        v("androidIdentifier", androidIdentifier);
        v("iosIdentifier", iosIdentifier);
        v("huaweiStoreId", huaweiStoreId);
    }
};

// True for the app-gallery store only.
inline bool IsUDP(GameSettings::AndroidStoreType store) {
    return store == GameSettings::AndroidStoreType::HUAWEIAppGallery;
}

}  // namespace RiloCore
