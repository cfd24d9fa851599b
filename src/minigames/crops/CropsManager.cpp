/*
 * Sequences the whole game by chaining callbacks. Awake finds the stage managers and subscribes to
 * their group events; Start picks the theme, builds the crops and the box from its templates and
 * fits the content to the screen. Finished groups then lead from raking to sowing, watering and
 * the night, and the box reports each filling through OnCropsBoxFull until the tractor scene
 * loads. A click blocker is raised as a group completes and lowered when the transition or the
 * box's arrival ends.
 */
#include "minigames/crops/CropsManager.h"

#include <string>

#include "core/FitContentToScreen.h"
#include "core/Utils.h"
#include "drag/DragApplyItemBase.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"
#include "game/GraphicFade.h"
#include "minigames/crops/CropsBox.h"
#include "minigames/crops/CropsCrop.h"
#include "minigames/crops/CropsDragActionManager.h"
#include "minigames/crops/CropsDragApplyManager.h"
#include "minigames/crops/CropsDragDropCrop.h"
#include "minigames/crops/CropsDragDropManager.h"
#include "minigames/crops/CropsDropZone.h"
#include "minigames/crops/CropsFadingSoilBase.h"
#include "minigames/crops/CropsNightAnimator.h"
#include "minigames/crops/CropsSeedsSack.h"
#include "minigames/crops/CropsStorageManager.h"
#include "minigames/cropstractor/CropsTractorManager.h"

namespace Crops {

ThemeType CropsManager::GetNextTheme() {
    // A first play never starts with the last theme.
    int theme = engine::PlayerPrefs::HasKey(THEME_KEY) ? engine::PlayerPrefs::GetInt(THEME_KEY)
                                                       : engine::Random::Range(0, THEME_COUNT - 1);
    // The remainder of a negative number is not positive in C++, so the count is added before the
    // second remainder: -1 becomes the last theme, and a value equal to THEME_COUNT becomes 0.
    theme = ((theme % THEME_COUNT) + THEME_COUNT) % THEME_COUNT;
    // Stored as the play begins, so a play that is left early still moves the theme on.
    engine::PlayerPrefs::SetInt(THEME_KEY, theme + 1 == THEME_COUNT ? 0 : theme + 1);
    return static_cast<ThemeType>(theme);
}

void CropsManager::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}
void CropsManager::SetScreen(engine::RectTransform* screen) {
    _screen = screen;
}
void CropsManager::SetContent(engine::Transform* content) {
    _content = content;
}
void CropsManager::SetSeedsSack(CropsSeedsSack* seedsSack) {
    _seedsSack = seedsSack;
}
void CropsManager::SetCropsParent(engine::Transform* cropsParent) {
    _cropsParent = cropsParent;
}
void CropsManager::SetSoil(engine::Transform* soil) {
    _soil = soil;
}
void CropsManager::SetCover(engine::GameObject* cover) {
    _cover = cover;
}

void CropsManager::Awake() {
    _dragActionManager = GetComponent<CropsDragActionManager>();
    _dragDropManager = GetComponent<CropsDragDropManager>();
    _dragApplyManager = GetComponent<CropsDragApplyManager>();
    _nightAnimator = GetComponent<CropsNightAnimator>();
    _storageManager = GetComponent<CropsStorageManager>();
    if (!_dragActionManager || !_dragDropManager || !_dragApplyManager || !_nightAnimator ||
        !_storageManager) {
        engine::Log::Error("CropsManager [" + name() + "] is missing a manager beside it");
        return;
    }
    // The callbacks hold a Ref and test it on each call, since they can run after this component
    // is gone.
    engine::Ref<CropsManager> self(this);
    _dragApplyManager->OnGroupCompletedAction.Add([self](RiloCore::DragApplyItemBase* item) {
        if (self) self->OnApplyGroupCompleted(item);
    });
    _dragActionManager->OnGroupCompletedAction.Add([self](int group) {
        if (self) self->OnActionGroupCompleted(group);
    });
}

void CropsManager::Start() {
    GameBase::Start();
    if (!_storageManager) return;
    // Chosen first, because both template lookups and the sack depend on it.
    _currentTheme = GetNextTheme();
    CreateCrops();
    CreateBox();
    if (_seedsSack) _seedsSack->SetTheme(_currentTheme);
    RiloCore::FitContentToScreen::Run(_content.get(), _screen.get(), nullptr,
                                      RiloCore::FitContentToScreen::EffectType::XY);
}

void CropsManager::CreateCrops() {
    const engine::ObjectTemplate* cropTemplate = _storageManager->GetCropTemplate(_currentTheme);
    if (!cropTemplate) return;
    const std::map<int, engine::Vector3> positions = _dragApplyManager->GetGroupItemsPositions(RAKE_GROUP);
    const std::vector<CropsFadingSoilBase*> wateringBeds = _dragActionManager->GetSoilZones(WATER_GROUP);
    // The indices must run from 0 without gaps: with beds at 0, 1 and 3 the loop covers 0 to 2,
    // logs the missing 2 and never reaches 3.
    for (int k = 0; k < static_cast<int>(positions.size()); ++k) {
        const auto position = positions.find(k);
        if (position == positions.end()) {
            engine::Log::Error("CropsManager: no rake bed at the index [" + std::to_string(k) + "]");
            continue;
        }
        engine::GameObject* object =
            engine::Instantiate(*cropTemplate, position->second, 0, _cropsParent.get());
        auto* crop = object->GetComponent<CropsCrop>();
        auto* item = object->GetComponentInChildren<CropsDragDropCrop>(true);
        if (!crop || !item) {
            engine::Log::Error("CropsManager: the crop template of [" +
                               std::string(ThemeName(_currentTheme)) + "] lacks its crop or its drag item");
            continue;
        }
        // Makes the content the item's parent during a drag, in place of its own.
        item->SetOverrideParentWhenDrag(_content.get());
        _dragDropManager->AddItem(item);
        _crops.emplace_back(crop);
        // Pairs beds by two different orders, sibling index for the rake beds and list order for
        // the watering beds, so the scene must keep the two in step.
        if (k < static_cast<int>(wateringBeds.size())) wateringBeds[k]->SetCropToReveal(crop);
    }
}

void CropsManager::CreateBox() {
    const engine::ObjectTemplate* boxTemplate = _storageManager->GetCropsBoxTemplate(_currentTheme);
    if (!boxTemplate) return;
    engine::GameObject* object = engine::Instantiate(*boxTemplate, _soil.get());
    _cropsBox = object->GetComponent<CropsBox>();
    if (!_cropsBox) {
        engine::Log::Error("CropsManager: the box template of [" + std::string(ThemeName(_currentTheme)) +
                           "] has no CropsBox");
        return;
    }
    _cropsBox->SetManager(this);
    // The places are registered once; later boxes are this same object emptied and shown again, so
    // they need no new registration.
    _dragDropManager->AddDropZones(object->GetComponentsInChildren<CropsDropZone>(true));
}

void CropsManager::OnApplyGroupCompleted(RiloCore::DragApplyItemBase* item) {
    if (_progressBar) _progressBar->Proceed();
    if (_progressCharacter) _progressCharacter->ShowWithoutBackground();
    SetClickBlockerActive(true);
    if (!item) return;
    // Raking is group 0, so this gives 1, the sowing group. It is computed here so that the
    // callback needs no access to the item.
    const int nextGroup = item->Group() + 1;
    engine::Ref<CropsManager> self(this);
    // The stages are swapped only after the tool's next tween ends, with clicks blocked until then
    // and through the transition.
    item->AddToOnNextTweenFinish([self, nextGroup] {
        if (!self) return;
        self->_dragApplyManager->HidePanelAndDeactivateAllItems();
        self->_dragActionManager->ShowForGroup(nextGroup);
        self->UnblockAfterTransition();
    });
}

void CropsManager::OnActionGroupCompleted(int group) {
    SetClickBlockerActive(true);
    // Sowing earns no progress: it leads straight to watering within the same manager. What
    // follows this branch handles the end of watering.
    if (group == SOW_GROUP) {
        _dragActionManager->ChangeToGroup(WATER_GROUP);
        UnblockAfterTransition();
        return;
    }
    if (_progressBar) _progressBar->Proceed();
    if (_progressCharacter) _progressCharacter->ShowWithoutBackground();
    _dragActionManager->HidePanelAndDeactivateAllItems();
    // The crops grow while the night plays; clicks stay blocked until the box has slid in.
    for (const auto& crop : _crops)
        if (crop) crop->Animate();
    engine::Ref<CropsManager> self(this);
    _nightAnimator->Play([self] {
        if (!self || !self->_cropsBox) return;
        self->_cropsBox->TweenIn([self] {
            if (self) self->SetClickBlockerActive(false);
        });
    });
}

void CropsManager::OnCropsBoxFull(int counter) {
    engine::Ref<CropsManager> self(this);
    // With BOXES_TO_FILL at 3, the counters 1 and 2 bring another box and 3 ends the harvest.
    if (counter >= BOXES_TO_FILL) {
        HideHomeButton();
        if (_cropsBox)
            _cropsBox->TweenOut([self] {
                if (self) self->ShowTractor();
            });
        return;
    }
    SetClickBlockerActive(true);
    RiloCore::Utils::SetTimer(this, BOX_CHANGE_DELAY, [self] {
        if (!self || !self->_cropsBox) return;
        self->_cropsBox->ShowNext([self] {
            if (self) self->SetClickBlockerActive(false);
        });
    });
}

void CropsManager::ShowTractor() {
    // A static member, so it can be set before the load and still be read once this scene is gone.
    CropsTractor::CropsTractorManager::Theme = _currentTheme;
    // Without a cover the scene loads at once instead of waiting for a fade.
    if (!_cover) {
        OnCoverFadeComplete();
        return;
    }
    _cover->SetActive(true);
    engine::Ref<CropsManager> self(this);
    Farm::FadeAlpha(_cover.get(), 1, COVER_FADE_DURATION).From(0.0f).OnComplete([self] {
        if (self) self->OnCoverFadeComplete();
    });
}

void CropsManager::OnCoverFadeComplete() {
    engine::SceneManager::LoadScene(CropsTractor::CropsTractorManager::SCENE_NAME);
}

void CropsManager::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

// Expects the blocker to be up already and lowers it after the group transition time, so that taps
// do not reach the items while the panels change.
void CropsManager::UnblockAfterTransition() {
    engine::Ref<CropsManager> self(this);
    RiloCore::Utils::SetTimer(this, GetGroupTransitionDuration(), [self] {
        if (self) self->SetClickBlockerActive(false);
    });
}

}  // namespace Crops
