#pragma once

#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/SoundFixture.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/services/Json.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiRuntime.h"

namespace gametest {

// A headless world with tweens, the UI systems and a sound manager that knows every clip and the
// event the game layer plays, on its first frame, with the log and trace cleared.
class GameWorld : public farmtest::TestWorld {
  public:
    explicit GameWorld(engine::WorldOptions options = {}, bool withSoundManager = true)
        : farmtest::TestWorld(options) {
        engine::TweenSystem::Install(world());
        engine::ui::UiRuntime::Install(world());
        farmtest::HeadlessAudioClock::Install(world());
        for (const char* clip :
             {"Farm Gameplay Music", "Farm Gameplay BG", "Progress Bar Opt 1", "First Star Opt 1",
              "Second Star Opt 1", "Third Star Opt 1", "JohnnySuccess Opt 1", "Swipe Left", "Birds",
              "Hide and Seek BG ADD Layer", "ChickFound Opt 1"})
            farmtest::AddToneClip("Sound", clip, 3.0);
        if (withSoundManager) {
            auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
            RiloCore::AudioSimultaneousConfigCollection success;
            success.simultaneousConfigs.push_back({{{"JohnnySuccess Opt 1", 1.0f, 1.0f}}});
            sound->AddAudioEvents({{"JohnnySuccess", success}});
        }
        Step();
        logs().Clear();
        trace().Clear();
    }

    // The clips played since the last clear, in order.
    std::vector<std::string> clips() {
        std::vector<std::string> names;
        for (const engine::Json& event : trace().Filter("sound")) names.push_back(event["clip"].AsString());
        return names;
    }
};

}  // namespace gametest
