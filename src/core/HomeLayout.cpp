/*
 * Keeps track of the current home layout and delays its canvas until no screen is loading.
 */
#include "core/HomeLayout.h"

#include "core/ScreenLoader.h"

namespace RiloCore {

void HomeLayout::Awake() {
    _instance = this;
}

void HomeLayout::Start() {
    StartRoutine(CreateCanvasAfterTheMove());
}

void HomeLayout::OnDestroy() {
    // A newer layout may already have taken the reference; an older one must not clear it.
    if (_instance.get() == this) _instance = nullptr;
}

engine::Routine HomeLayout::CreateCanvasAfterTheMove() {
    co_await engine::WaitWhile([] {
        const ScreenLoader* loader = ScreenLoader::instance();
        return loader && loader->IsLoadingScreen();
    });
    CreateCanvas();
}

}  // namespace RiloCore
