/*
 * Turns the library into two JSON tables and checks it for mistakes. clipManifest joins the
 * recipes with the lengths measured after rendering, while eventTable needs the library alone.
 * problems gathers all its findings into one text instead of stopping at the first, and its checks
 * cover what the tables rely on, such as unique names. The ordered JSON type keeps the keys in the
 * order they are added.
 */
#include "Tables.h"

#include <cmath>
#include <set>

namespace soundgen {

nlohmann::ordered_json clipManifest(const Library& library,
                                    const std::map<std::string, double>& secondsByClip) {
    nlohmann::ordered_json clips = nlohmann::ordered_json::array();
    // `at` throws for a clip without a measured length, so secondsByClip must cover the whole
    // library, keyed by resourcePath. Lengths are rounded to milliseconds: 1.23456 becomes 1.235.
    for (const ClipRecipe& clip : library.clips)
        clips.push_back({{"name", clip.name},
                         {"folder", clipFolder(clip)},
                         {"language", clip.language},
                         {"seconds", std::round(secondsByClip.at(resourcePath(clip)) * 1000) / 1000},
                         {"kind", kindName(clip.kind)},
                         {"loop", clip.loop},
                         {"playVolume", clip.playVolume},
                         {"made", clip.made}});
    return {{"clips", clips}};
}

nlohmann::ordered_json eventTable(const Library& library) {
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const SoundEvent& event : library.events) {
        nlohmann::ordered_json collections = nlohmann::ordered_json::array();
        for (const auto& collection : event.collections) {
            nlohmann::ordered_json steps = nlohmann::ordered_json::array();
            for (const Variant& v : collection)
                steps.push_back({{"audioClipId", v.clip}, {"volume", v.volume}, {"pitch", v.pitch}});
            collections.push_back({{"stepConfigs", steps}});
        }
        // A repeated name would replace the earlier entry, which is why problems() reports it.
        table[event.name] = {{"simultaneousConfigs", collections}};
    }
    return table;
}

std::string problems(const Library& library) {
    std::string out;
    std::set<std::string> paths, names;
    for (const ClipRecipe& clip : library.clips) {
        if (!paths.insert(resourcePath(clip)).second) out += "clip named twice: " + resourcePath(clip) + "\n";
        // Events name the shared clips; a line in a language stands in for its shared clip.
        if (clip.language.empty()) names.insert(clip.name);
    }
    // A second pass, because a line in a language may come before its shared clip in the list.
    for (const ClipRecipe& clip : library.clips)
        if (!clip.language.empty() && !names.count(clip.name))
            out += "voice line without a shared clip: " + resourcePath(clip) + "\n";
    std::set<std::string> events;
    for (const SoundEvent& event : library.events) {
        if (!events.insert(event.name).second) out += "event named twice: " + event.name + "\n";
        for (const auto& collection : event.collections) {
            if (collection.size() < 2 || collection.size() > 4)
                out += "event " + event.name + " needs 2 to 4 variants a collection\n";
            // `names` holds shared clips alone, so a clip that exists only in a language is
            // reported here too.
            for (const Variant& v : collection)
                if (!names.count(v.clip))
                    out += "event " + event.name + " plays a clip that is not made: " + v.clip + "\n";
        }
    }
    return out;
}

}  // namespace soundgen
