/*
 * Builds the common parts of a troop game's scene under the landscape and the screen. The walkers
 * from BuildChickTroop() and the holders from BuildWalkPath() are what AddTroopManager() takes,
 * and its result goes on to AddTroopPlayer(). List order carries meaning throughout: index 0 is
 * the leader, the first point or the first stage.
 */
#include "game/TroopScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/ChickCharacter.h"
#include "game/DropGameScene.h"
#include "game/ShellCanvas.h"
#include "game/TroopGameAutoPlayer.h"
#include "game/Walker.h"
#include "game/WalkersManager.h"

namespace Farm {

namespace {

// The alpha is zero, so a fade has just the alpha to raise.
constexpr engine::Color kCover{0xd8 / 255.0f, 0xf1 / 255.0f, 0xfb / 255.0f, 0};

}  // namespace

std::vector<Walker*> BuildChickTroop(engine::Transform* landscape, const TroopShape& shape) {
    engine::GameObject* troop = CreateCentred("Troop", landscape, {0, 0});
    const int count = static_cast<int>(shape.depths.size());
    // The last chick first, so that the leader draws in front.
    std::vector<engine::GameObject*> chicks(count);
    for (int i = count - 1; i >= 0; --i) {
        engine::GameObject* chick = ChickCharacter::Create(troop->transform());
        if (!chick) return {};
        chick->SetName("Chick " + std::to_string(i));
        chick->rectTransform()->anchoredPosition = {shape.leadX - shape.spacing * i,
                                                    shape.y + shape.depths[i]};
        chick->transform()->SetLocalScale({shape.scale, shape.scale, 1});
        chicks[i] = chick;
    }
    // Collected from chick 0 up, not in the order of creation, because WalkersManager delays the
    // walkers by index and takes the last one's arrival as the troop's.
    std::vector<Walker*> walkers;
    for (engine::GameObject* chick : chicks) walkers.push_back(chick->AddComponent<Walker>());
    return walkers;
}

engine::GameObject* BuildHandOverCover(engine::Transform* screen) {
    engine::GameObject* cover = CreateFullScreen("Cover", screen);
    cover->AddComponent<engine::ui::Image>()->color = kCover;
    cover->SetActive(false);
    return cover;
}

void BuildGround(engine::Transform* landscape, const GroundShape& shape) {
    // With top 100 and art 300 high the art ends at -200 and the plain colour begins at -198.
    const float artBottom = shape.top - shape.artSize.y;
    // A little under the art, so that no seam shows between the two.
    const float deepTop = artBottom + 2;
    engine::GameObject* deep =
        CreateCentred("DeepGround", landscape, {shape.right - shape.left, deepTop - shape.deepBottom},
                      {(shape.left + shape.right) / 2, (deepTop + shape.deepBottom) / 2});
    auto* image = deep->AddComponent<engine::ui::Image>();
    image->color = shape.deep;
    image->raycastTarget = false;
    // Pictures are laid until one reaches the right edge, and the last may pass it: from 0 to 2500
    // with art 1000 wide the centres are 500, 1500 and 2500.
    for (float x = shape.left + shape.artSize.x / 2; x - shape.artSize.x / 2 < shape.right;
         x += shape.artSize.x)
        AddPicture(CreateCentred("Ground", landscape, shape.artSize, {x, shape.top - shape.artSize.y / 2}),
                   shape.art);
}

engine::Transform* BuildWalkPath(engine::Transform* landscape, const std::string& name,
                                 const std::vector<engine::Vector2>& points) {
    engine::GameObject* holder = CreateCentred(name, landscape, {0, 0});
    // Walker reads the points by child index, so the order of creation is the order of walking.
    for (size_t i = 0; i < points.size(); ++i)
        CreateCentred(name + " " + std::to_string(i), holder->transform(), {0, 0}, points[i]);
    return holder->transform();
}

WalkersManager* AddTroopManager(engine::GameObject& managerObject, const std::vector<Walker*>& walkers,
                                engine::Transform* walkIn, const std::vector<engine::Transform*>& stages,
                                float delayBetweenWalkers) {
    auto* troop = managerObject.AddComponent<WalkersManager>();
    // Start() works out the formation from the walkers and the offset type, so both have to be set
    // before it runs.
    troop->SetWalkers(walkers);
    troop->SetFirstTargetHolder(walkIn);
    troop->SetTargetsHolders(stages);
    troop->SetDelayBetweenWalkers(delayBetweenWalkers);
    // The chicks share the points on the way and take their own places at the end of the path.
    troop->SetOffsetType(WalkersOffsetType::LastTargetOnly);
    return troop;
}

void AddTroopPlayer(RiloCore::DragDropManagerBase* drops, engine::GameObject* clickBlocker,
                    WalkersManager* walkers) {
    auto* player = engine::GameObject::Create("AutoPlayer")->AddComponent<TroopGameAutoPlayer>();
    player->AddDropManager(drops);
    player->SetClickBlocker(clickBlocker);
    player->SetWalkers(walkers);
}

}  // namespace Farm
