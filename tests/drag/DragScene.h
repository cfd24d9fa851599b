#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gestures.h"
#include "TestWorld.h"
#include "core/SoundManager.h"
#include "drag/DragDropItem.h"
#include "drag/DragDropManagerBase.h"
#include "drag/DragItemBase.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZone.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/services/Json.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"

namespace dragtest {

using namespace engine;
using namespace RiloCore;
using engine::ui::Image;

// What the hooks of items, zones and managers saw, in the order they ran.
using HookLog = std::vector<std::string>;

// A plain held item: it keeps nothing when the drag ends unless told to.
class HeldItem : public DragItemBase {
  public:
    bool keepOnDrop = false;
    int dragEnds = 0, pointerDowns = 0, pointerUps = 0, backAtStart = 0, snapStops = 0;

    using DragItemBase::IsInteractalbe;
    using DragItemBase::TweenToPosition;

  protected:
    bool OnItemDragEnd() override {
        ++dragEnds;
        return keepOnDrop;
    }
    void OnItemPointerDown() override { ++pointerDowns; }
    void OnItemPointerUp() override { ++pointerUps; }
    void OnBackToStartingPosition() override {
        ++backAtStart;
        DragItemBase::OnBackToStartingPosition();
    }
    void OnSnapToOffsetPositionStopped() override { ++snapStops; }
};

class LoggedDropItem : public DragDropItem {
  public:
    explicit LoggedDropItem(HookLog* log) : log_(log) {}
    Vector2 destinationOffset;
    int misses = 0;

    using DragDropItem::IsInteractalbe;

  protected:
    void OnFailedToMatchDropZone() override { ++misses; }
    Vector2 GetSnapToDropZoneDestinationOffset() const override { return destinationOffset; }
    void OnBeginSnapToDropZone(DropZone& zone) override { log_->push_back(name() + ":begin:" + zone.name()); }
    void OnFitInsideDropZone(DropZone& zone) override { log_->push_back(name() + ":fit:" + zone.name()); }

  private:
    HookLog* log_;
};

class LoggedZone : public DropZone {
  public:
    explicit LoggedZone(HookLog* log) : log_(log) {}
    void OnItemSet() override { log_->push_back(name() + ":set"); }

  private:
    HookLog* log_;
};

class LoggedDropManager : public DragDropManagerBase {
  public:
    explicit LoggedDropManager(HookLog* log) : log_(log) {}

    using DragManagerBase::RefreshDropZonesVisibility;
    using DragManagerBase::RemoveAndDestroyNotUsedGroup;
    using DragManagerBase::ShowOnlyItemsOfGroup;

  protected:
    void OnGroupPanelAboutToShow(int group) override {
        log_->push_back("about to show " + std::to_string(group));
    }

  private:
    HookLog* log_;
};

// Rectangles keep their positions through their anchors, which costs a little float precision.
inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                     float tolerance = 1e-3f) {
    if (Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// Puts the object's centre at a point of its parent's rectangle, measured from the bottom-left corner;
// under the canvas that point is a screen point.
inline RectTransform* PlaceAt(GameObject* object, Vector2 centre, Vector2 size) {
    RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
    return rect;
}

inline GameObject* MakePicture(const std::string& name, GameObject* parent, Vector2 size,
                               bool raycastTarget) {
    GameObject* picture = GameObject::CreateUI(name, parent->transform());
    picture->rectTransform()->sizeDelta = size;
    picture->AddComponent<Image>()->raycastTarget = raycastTarget;
    return picture;
}

// An item 120 wide and high with a 120 thumbnail (unless big-only) and a 200 big picture.
template <class T, class... Args>
T* MakeItem(GameObject* parent, const std::string& name, Vector2 at, bool withThumb, Args&&... args) {
    GameObject* object = GameObject::CreateUI(name, parent->transform());
    PlaceAt(object, at, {120, 120});
    GameObject* thumb = withThumb ? MakePicture("Thumb", object, {120, 120}, true) : nullptr;
    GameObject* big = MakePicture("Big", object, {200, 200}, true);
    T* item = object->AddComponent<T>(std::forward<Args>(args)...);
    item->SetImages(thumb, big);
    return item;
}

inline LoggedDropItem* MakeDropItem(GameObject* parent, HookLog* log, const std::string& name,
                                    const std::string& id, int group, Vector2 at) {
    auto* item = MakeItem<LoggedDropItem>(parent, name, at, true, log);
    item->SetID(id);
    item->SetGroup(group);
    return item;
}

// A 100 by 100 zone whose picture takes no hits, so that it never hides an item from the finger.
inline LoggedZone* MakeZone(GameObject* parent, HookLog* log, const std::string& name, const std::string& id,
                            int group, Vector2 at) {
    GameObject* object = GameObject::CreateUI(name, parent->transform());
    PlaceAt(object, at, {100, 100});
    GameObject* picture = MakePicture("Picture", object, {100, 100}, false);
    auto* zone = object->AddComponent<LoggedZone>(log);
    zone->SetID(id);
    zone->SetGroup(group);
    zone->SetImage(picture);
    return zone;
}

// A headless world on a screen of the 2048 x 945 reference size, so canvas units are screen pixels,
// with tweens, a finger and a sound manager that knows the panel's and the drop's sounds.
class DragWorld {
  public:
    DragWorld() : finger(w) {
        TweenSystem::Install(w.world());
        for (const char* clip : {DragItemsPanel::SHOW_SOUND, DragItemsPanel::HIDE_SOUND, "Wrong"})
            AddClip(clip);
        auto* sounds = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        AudioSimultaneousConfigCollection negative;
        negative.simultaneousConfigs.push_back({{{"Wrong", 0.7f, 1.0f}}});
        sounds->AddAudioEvents({{DragDropItem::NEGATIVE_FEEDBACK_EVENT, negative}});
    }

    // Builds the scene in one go under a canvas, so that every creation step sees the finished scene,
    // then runs the first frame.
    GameObject* Build(const std::function<void(GameObject& canvas)>& recipe) {
        GameObject* canvas =
            Instantiate(ObjectTemplate{"Canvas", true, [&](GameObject& root) {
                                           root.AddComponent<ui::Canvas>();
                                           auto* scaler = root.AddComponent<ui::CanvasScaler>();
                                           scaler->uiScaleMode =
                                               ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
                                           scaler->referenceResolution = {2048, 945};
                                           recipe(root);
                                       }});
        w.Step();
        w.trace().Clear();
        return canvas;
    }

    // Picks the item up at its centre, carries it to the point and lets go.
    void DragAndRelease(const DragItemBase* item, Vector2 to) {
        const Vector3 from = item->transform()->position();
        finger.Press(from.x, from.y);
        finger.DragTo(to.x, to.y);
        finger.Release();
    }

    std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const Json& event : w.trace().Filter("sound")) clips.push_back(event["clip"].AsString());
        return clips;
    }

    size_t SoundEvents(const std::string& name) {
        size_t count = 0;
        for (const Json& event : w.trace().Filter("sound_event")) count += event["name"].AsString() == name;
        return count;
    }

    farmtest::TestWorld w{WorldOptions{.screenWidth = 2048, .screenHeight = 945}};
    farmtest::Pointer finger;

    // A clip of the game sounds; before Build, so that the sound manager finds it on its first frame.
    static void AddClip(const std::string& name) {
        const std::vector<float> samples(AudioClip::kSampleRate / 10 * 2, 0.01f);
        Resources::Add<AudioClip>(std::string(SoundManager::GAME_SOUNDS) + "/" + name,
                                  AudioClip::FromSamples(name, samples, 2, AudioClip::kSampleRate));
    }
};

}  // namespace dragtest
