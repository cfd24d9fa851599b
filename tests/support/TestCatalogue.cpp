/*
 * Builds the catalogue document and serves it, with two generated pictures, from the local server.
 * For each game Offer adds three linked entries: its id in the bundle's list, the addresses of its
 * pictures, and a record that refers to those pictures by key. The document is routed last, once
 * complete, and a later Offer replaces it.
 */
#include "TestCatalogue.h"

#include "engine/render/PngCodec.h"
#include "engine/services/Json.h"

namespace farmtest {

namespace {

TestHttpServer::Reply Png(int width, int height) {
    engine::Image image(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) image.Set(x, y, {143, 211, 244, 255});
    const auto bytes = engine::PngCodec::EncodePng(image);
    TestHttpServer::Reply reply;
    reply.body.assign(bytes.begin(), bytes.end());
    reply.contentType = "image/png";
    return reply;
}

}  // namespace

std::string TestCatalogue::Package(int id) {
    return "com.littleacorn.game" + std::to_string(id);
}

void TestCatalogue::Offer(int count, int firstId) {
    // Routes ignore the query, so these two serve every game's own picture address.
    server_.Route("/pics/icon.png", Png(64, 64));
    server_.Route("/pics/banner.png", Png(166, 60));
    engine::Json document = engine::Json::Object();
    engine::Json& common = document["common"];
    engine::Json& ids = common["bundles"]["all_android_games"]["gameIDs"];
    ids = engine::Json::Array();
    common["games"] = engine::Json::Object();
    // Offer(2) gives games 21 and 22 with priorities 0.979 and 0.978, so a lower id has the higher
    // priority.
    for (int id = firstId; id < firstId + count; ++id) {
        const std::string key = std::to_string(id);
        ids.Push(key);
        // Each picture has an address of its own: the cache names pictures by address.
        common["images"]["more_games"]["icon_" + key]["url"] = url() + "/pics/icon.png?game=" + key;
        common["images"]["more_games"]["banner_" + key]["url"] = url() + "/pics/banner.png?game=" + key;
        common["games"][key] = engine::Json::Object(
            {{"bundleID", Package(id)},
             {"priority", 1.0 - id / 1000.0},
             {"title", "Game " + key},
             {"imageUrls",
              engine::Json::Object({{"icon", "icon_" + key}, {"wideBanner", "banner_" + key}})}});
    }
    server_.Route(PATH, TestHttpServer::Reply::Text(document.Dump()));
}

}  // namespace farmtest
