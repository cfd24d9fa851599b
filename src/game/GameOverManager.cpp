#include "game/GameOverManager.h"

#include <string>

#include "core/Constants.h"
#include "core/IOSRiloAPI.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "core/WindowManager.h"
#include "engine/services/PlayerPrefs.h"

namespace GameOver {

void GameOverManager::Start() {
    if (auto* windows = RiloCore::WindowManager::instance()) windows->IsBackButtonEnable = true;
    if (auto* sound = RiloCore::SoundManager::instance()) sound->PlayEvent(END_SESSION_EVENT);
    RiloCore::Utils::IncrementPlayerPrefsInt(RiloCore::Constants::PlayerPrefsKeys::FINISH_GAME);
    if (CountSession()) RiloCore::Utils::SetTimer(this, MORE_GAMES_DELAY, OfferMoreGames);
}

bool GameOverManager::CountSession() {
    const int played = engine::PlayerPrefs::GetCounter(SESSIONS_PLAYED_KEY);
    // The count goes round 0..7; one found beyond (a hand-edited file) starts the round again.
    engine::PlayerPrefs::SetInt(SESSIONS_PLAYED_KEY, played >= 7 ? 0 : played + 1);
    return played == 1 || played == 4 || played == 7;
}

void GameOverManager::OfferMoreGames() {
    if (RiloCore::Utils::IsIOS()) {
        RiloCore::IOSRiloAPI::OpenMoreGames();
        return;
    }
    // The window manager opens nothing while the catalogue is empty.
    if (RiloCore::WindowManager* windows = RiloCore::WindowManager::instance())
        windows->OpenWindow(RiloCore::Constants::WindowsNames::MoreGames);
}

}  // namespace GameOver
