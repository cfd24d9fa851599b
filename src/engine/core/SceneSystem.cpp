/*
 * Queues scene loads and unloads and carries them out in ProcessPending. A request is checked when
 * made, then waits in pending_ with an AsyncOperation that holds the frame from which it may run
 * and is marked done afterwards. Load runs the recipe between BeginBuild and EndBuild, while
 * building_ directs new roots into the scene; Unload tears the roots down before the Scene is
 * destroyed. The persistent scene stays outside loaded_, so a single load leaves it alone.
 */
#include "engine/core/SceneSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"

namespace engine {

namespace {
const char* ModeName(LoadSceneMode mode) {
    return mode == LoadSceneMode::Single ? "single" : "additive";
}
}  // namespace

SceneSystem::SceneSystem(Lifecycle& lifecycle)
    : lifecycle_(lifecycle), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // Objects made before the first load live in an untitled scene, which the first single load replaces.
    loaded_.push_back(std::make_unique<Scene>("", -1));
    active_ = loaded_.back().get();
}

SceneSystem::~SceneSystem() = default;

// Registering a name again replaces its recipe, even for a load already pending, since Load looks
// it up only when it runs.
void SceneSystem::Register(std::string name, SceneRecipe recipe) {
    recipes_[std::move(name)] = std::move(recipe);
}

bool SceneSystem::IsRegistered(std::string_view name) const {
    return recipes_.find(name) != recipes_.end();
}

int SceneSystem::BuildIndexOf(std::string_view name) const {
    const auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::shared_ptr<AsyncOperation> SceneSystem::RequestLoad(std::string_view name, LoadSceneMode mode,
                                                         bool async) {
    if (!IsRegistered(name)) {
        Log::Error("Scene [" + std::string(name) + "] couldn't be loaded because it is not registered");
        return nullptr;
    }
    // Loads asked for while loads are carried out wait for the next frame, so a scene cannot loop a frame.
    const int64_t frame = World::current().clock().frameCount() + (async || processing_ ? 1 : 0);
    // Asked for in frame 10, a plain load is due in frame 10 and an asynchronous one in frame 11;
    // during ProcessPending both get 11.
    auto operation = std::make_shared<AsyncOperation>(frame);
    pending_.push_back({std::string(name), mode, nullptr, operation});
    return operation;
}

// The pointer is only compared until it is found in loaded_; its name is read after that.
std::shared_ptr<AsyncOperation> SceneSystem::RequestUnload(Scene* scene) {
    const bool loaded =
        std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == scene; });
    if (!scene || !loaded) {
        Log::Error("Scene to unload is not loaded");
        return nullptr;
    }
    if (loaded_.size() == 1) {
        Log::Error("Unloading the last loaded scene [" + scene->name() + "] is not supported");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(World::current().clock().frameCount() + 1);
    pending_.push_back({{}, LoadSceneMode::Additive, scene, operation});
    return operation;
}

void SceneSystem::ProcessPending(int64_t frame) {
    processing_ = true;
    // The index advances only past jobs that stay, as the erase moves the next one into the same
    // place. A job held back by allowSceneActivation does not block those behind it.
    for (size_t i = 0; i < pending_.size();) {
        const Pending& candidate = pending_[i];
        if (candidate.operation->readyFrame() > frame || !candidate.operation->allowSceneActivation) {
            ++i;
            continue;
        }
        // A copy is needed because the erase, and any request queued while the job runs, can
        // invalidate the reference.
        const Pending job = candidate;
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        if (job.name.empty()) {
            Unload(job.unloadTarget.get());
        } else {
            Load(job);
        }
        job.operation->MarkDone();
    }
    processing_ = false;
}

void SceneSystem::Load(const Pending& pending) {
    Scene* previous = active_;
    if (pending.mode == LoadSceneMode::Single) {
        while (!loaded_.empty()) Unload(loaded_.front().get());
        // The old active scene has been destroyed by now, so activeSceneChanged must carry null
        // instead.
        previous = nullptr;
    }
    loaded_.push_back(std::make_unique<Scene>(pending.name, BuildIndexOf(pending.name)));
    Lifecycle::TreeChanged();
    Scene* scene = loaded_.back().get();
    // An additive load becomes active only when no other scene is.
    if (pending.mode == LoadSceneMode::Single || !active_) active_ = scene;

    building_ = scene;
    lifecycle_.BeginBuild();
    // The lookup is not tested because RequestLoad lets only registered names into the queue and
    // no method here removes a recipe.
    recipes_.find(pending.name)->second(*scene);
    // Cleared before EndBuild, so roots made during EndBuild go to the active scene, which after
    // an additive load may be a different one.
    building_ = nullptr;
    lifecycle_.EndBuild();

    Trace::Emit("scene_loaded", Json::Object({{"name", scene->name()},
                                              {"index", scene->buildIndex()},
                                              {"mode", ModeName(pending.mode)}}));
    sceneLoaded.Invoke(scene, pending.mode);
    if (previous != active_) activeSceneChanged.Invoke(previous, active_);
}

// The notice goes out after the roots are torn down but while the Scene still exists, so listeners
// can read its name. The untitled first scene leaves without one. The pointer dangles once the
// erase is done.
void SceneSystem::Unload(Scene* scene) {
    if (!scene) return;
    scene->loaded_ = false;
    lifecycle_.TeardownRoots(scene->roots_);
    if (!scene->name().empty()) {
        Trace::Emit("scene_unloaded", Json::Object({{"name", scene->name()}}));
        sceneUnloaded.Invoke(scene);
    }
    if (active_ == scene) active_ = nullptr;
    std::erase_if(loaded_, [scene](const auto& s) { return s.get() == scene; });
    Lifecycle::TreeChanged();
    // The earliest loaded of the remaining scenes takes over, without an activeSceneChanged notice
    // from here.
    if (!active_ && !loaded_.empty()) active_ = loaded_.front().get();
}

// Null and the persistent scene are refused, as neither is in loaded_. Choosing the scene that is
// already active succeeds without a notice.
bool SceneSystem::SetActive(Scene* scene) {
    const bool loaded =
        std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == scene; });
    if (!loaded) return false;
    Scene* previous = active_;
    active_ = scene;
    if (previous != scene) activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene* SceneSystem::targetForNewRoots() const {
    if (building_) return building_;
    // With no active scene, as after the last one is unloaded, new roots go to the persistent
    // scene.
    return active_ ? active_ : persistent_.get();
}

std::vector<Scene*> SceneSystem::UpdateOrder() const {
    std::vector<Scene*> order{persistent_.get()};
    for (const auto& scene : loaded_) order.push_back(scene.get());
    return order;
}

void SceneSystem::UnloadEverything() {
    while (!loaded_.empty()) Unload(loaded_.front().get());
    // The persistent scene goes last and loses only its roots; the Scene object itself stays.
    lifecycle_.TeardownRoots(persistent_->roots_);
}

}  // namespace engine
