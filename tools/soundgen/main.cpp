// soundgen: makes every clip of the game into the build tree, and on request the tables that
// list them.
//
//   soundgen --out DIR --espeak PATH --sox PATH --scratch DIR [--tables DIR]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "Library.h"
#include "Tables.h"
#include "Wav.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// `tables` may stay empty, and then no tables are written; the other four are required.
struct Options {
    fs::path out, espeak, sox, scratch, tables;
};

Options parse(int argc, char** argv) {
    Options options;
    // The map points into `options`, so a value lands straight in its field; a flag given twice
    // keeps the last value.
    const std::map<std::string, fs::path*> flags{{"--out", &options.out},
                                                 {"--espeak", &options.espeak},
                                                 {"--sox", &options.sox},
                                                 {"--scratch", &options.scratch},
                                                 {"--tables", &options.tables}};
    for (int i = 1; i + 1 < argc; i += 2) {
        const auto flag = flags.find(argv[i]);
        if (flag == flags.end()) throw std::invalid_argument(std::string("unknown option ") + argv[i]);
        *flag->second = argv[i + 1];
    }
    if (options.out.empty() || options.espeak.empty() || options.sox.empty() || options.scratch.empty())
        throw std::invalid_argument(
            "usage: soundgen --out DIR --espeak PATH --sox PATH --scratch DIR [--tables DIR]");
    return options;
}

// Trims and edges a one-shot so that it starts and stops without a click, then sets its level.
void finish(Samples& samples, const ClipRecipe& clip) {
    // A loop is neither trimmed nor faded, as either would break the join between its end and its
    // start.
    if (clip.loop) {
        normaliseLoop(samples, levelFor(clip));
        return;
    }
    const bool voice = clip.kind == Kind::Voice;
    trimTail(samples, voice ? -50 : -45);
    if (clip.maxSeconds > 0 && lengthSeconds(samples) > clip.maxSeconds) {
        // A 2 s clip with a limit of 1 s is cut there and fades over its last 0.4 s instead of
        // stopping dead. A limit of 0 means none.
        samples.resize(toFrames(clip.maxSeconds));
        fadeOut(samples, clip.maxSeconds * 0.4);
    }
    fadeIn(samples, voice ? 0.01 : 0.001);
    // The fade takes at most a fifth of the clip: for other kinds than voice, 0.5 s of sound gets
    // 0.1 s and 2 s gets the full 0.25 s.
    fadeOut(samples, std::min(voice ? 0.06 : 0.25, lengthSeconds(samples) / 5));
    // Comes last, since the cuts and fades before it can change the level.
    normalise(samples, levelFor(clip));
}

fs::path clipPath(const fs::path& out, const ClipRecipe& clip) {
    return out / (resourcePath(clip) + ".wav");
}

// Renders the clips on every core; each clip has its own seed, so the order does not matter.
std::map<std::string, double> renderAll(const Library& library, const fs::path& out) {
    std::map<std::string, double> seconds;
    std::mutex guard;
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    const auto work = [&] {
        // The atomic counter hands each index to one thread, and a thread that is done early
        // simply takes the next.
        for (std::size_t i; (i = next++) < library.clips.size();) {
            const ClipRecipe& clip = library.clips[i];
            try {
                // Seeded from the name alone, so neither the place in the library nor the thread
                // affects the draws. The same name in another language gets the same seed.
                Rng rng(seedFromName(clip.name));
                Samples samples = clip.make(rng);
                finish(samples, clip);
                writeWav(clipPath(out, clip), samples);
                // Rendering and writing stay outside the lock, which guards just the shared map
                // and `failure`.
                const std::lock_guard lock(guard);
                seconds[resourcePath(clip)] = lengthSeconds(samples);
            } catch (...) {
                const std::lock_guard lock(guard);
                // An exception leaving a thread would end the program. The remaining clips still
                // get rendered, a later failure replaces an earlier one, and the one kept is
                // thrown again after the join.
                failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0, and then one thread does the work.
    std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& t : threads) t = std::thread(work);
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
    return seconds;
}

// A clip renamed or dropped must not linger in the build tree.
void removeStale(const Library& library, const fs::path& out) {
    std::set<fs::path> made;
    // Paths are compared as written, not resolved, so both sides have to start from the same
    // `out`.
    for (const ClipRecipe& clip : library.clips) made.insert(clipPath(out, clip));
    for (const Folder folder : {Folder::Framework, Folder::Game})
        for (const auto& entry : fs::recursive_directory_iterator(out / folderPath(folder)))
            if (entry.path().extension() == ".wav" && !made.count(entry.path())) fs::remove(entry.path());
}

void writeJson(const fs::path& path, const nlohmann::ordered_json& json) {
    std::ofstream file(path);
    file << json.dump(2) << '\n';
    // A failed open leaves the stream in a failed state, so this one check covers it too.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto started = std::chrono::steady_clock::now();
        const Options options = parse(argc, argv);
        const Speaker speaker(options.espeak, options.sox, options.scratch);
        const Library library = makeLibrary(speaker);
        // Checked before renderAll, so a library with mistakes leaves the clips in the build tree
        // as they were.
        if (const std::string wrong = problems(library); !wrong.empty()) throw std::logic_error(wrong);

        // Made before the threads start, because writeWav does not create folders.
        for (const ClipRecipe& clip : library.clips)
            fs::create_directories(clipPath(options.out, clip).parent_path());
        // Throws if any clip failed, so such a run removes no old clips and writes no tables. The
        // lengths it returns are needed by clipManifest below.
        const auto seconds = renderAll(library, options.out);
        removeStale(library, options.out);
        if (!options.tables.empty()) {
            writeJson(options.tables / "sound_clips.json", clipManifest(library, seconds));
            writeJson(options.tables / "audio_events.json", eventTable(library));
        }

        double total = 0;
        for (const auto& [name, s] : seconds) total += s;
        const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("soundgen: %zu clips, %.0f s of sound, %zu events, in %.1f s\n", library.clips.size(),
                    total, library.events.size(), took);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << '\n';
        return 1;
    }
}
