/*
 * Builds the whole ending in code each time the scene loads: land, hiding places, obstacles,
 * paths, troop, tool panel and HUD, and last the managers that tie them together. Tools and
 * obstacles find each other by a shared id, the obstacle's name, and all belong to group 0.
 * Creation order matters, because later siblings are drawn over earlier ones and because the
 * controller looks up the other managers on its own object. Positions on the playfield are in its
 * own units, measured from its middle.
 */
#include "minigames/endgamecoop/EndGameCoopScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/ChickCharacter.h"
#include "game/DropGameScene.h"
#include "game/GameHud.h"
#include "game/ShellCanvas.h"
#include "game/TroopGameAutoPlayer.h"
#include "game/TroopScene.h"
#include "game/Walker.h"
#include "minigames/endgamecoop/CoopGameBase.h"
#include "minigames/endgamecoop/EndGameCoopDragActionManager.h"
#include "minigames/endgamecoop/EndGameCoopManager.h"
#include "minigames/endgamecoop/EndGameCoopObstacles.h"
#include "minigames/endgamecoop/EndGameCoopPeekingChicks.h"
#include "minigames/endgamecoop/EndGameCoopTools.h"
#include "minigames/endgamecoop/EndGameCoopWalkersManager.h"

namespace EndGameCoop {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The playfield, in its own units, is fitted to cover the screen; what matters stays within
// kSafeHalfWidth of the middle, which every landscape screen shows (and, upright, the playfield's
// scale keeps it on screen too).
struct Shape {
    Vector2 playfield;
    float playfieldY;  // upright, the farm sits low, near the panel
    float panelWidth;
};
// Upright, the playfield is narrower and much taller, and it sits 300 units lower.
constexpr Shape kLandscape{{2000, 1050}, 0, 980};
constexpr Shape kUpright{{1250, 2600}, -300, 900};

constexpr float kPathY = -100;
constexpr Vector2 kFarmArt{2400, 700};
// The farm picture ends at -100 + 40 = -60, a little above the line the troop walks on.
constexpr float kFarmArtBottom = kPathY + 40;
constexpr Vector2 kRoadArt{2800, 150};

// Where the troop comes from, waits, and goes.
constexpr Vector2 kSpawnPlace{-1350, kPathY};
// Centred on x -1350, the area reaches from -1510 to -1190, outside the landscape playfield's left
// edge at -1000.
constexpr Vector2 kSpawnArea{320, 50};
// The mud begins at -170 - 150 = -320, so the troop's waiting point is 160 units short of it.
constexpr float kWaitX = -480;
// Beyond the landscape playfield's right edge at 1000, so the troop walks out of it.
constexpr float kExitX = 1500;
constexpr float kChickScale = 0.7f;
constexpr float kDelayBetweenChicks = 0.3f;

struct Obstacle {
    const char* name;
    float x;
    Vector2 size;
    Vector2 actionPoint;  // from the obstacle's middle
};
// The three obstacles cover x from -320 to -20, 10 to 330 and 370 to 670, so their colliders do
// not overlap. Keep gaps between them when moving or resizing one.
constexpr Obstacle kMud{"Mud", -170, {300, 130}, {10, 120}};
constexpr Obstacle kLog{"Log", 170, {320, 140}, {0, 30}};
constexpr Obstacle kRamp{"Ramp", 520, {300, 160}, {-30, 120}};

// The hiding places: a chick behind each cover, at the chick's scale.
struct Hideout {
    const char* cover;
    Vector2 place;
    Vector2 coverSize;
    float chickScale;
};
// The nearest to the middle first, so that the first arrivals' chicks show on every screen.
const std::vector<Hideout> kHideouts{
    {"bush", {-330, 110}, {240, 130}, 0.45f},    {"bush", {330, 120}, {240, 130}, 0.45f},
    {"hay_bale", {-640, 40}, {220, 150}, 0.55f}, {"hay_bale", {640, 50}, {220, 150}, 0.55f},
    {"bush", {-900, 120}, {240, 130}, 0.45f},    {"bush", {960, 130}, {240, 130}, 0.45f},
};

// How far a cover stands in the grass, and how much of a chick it hides.
constexpr float kCoverSink = 10;
// A share of the chick's scaled size, measured down from the cover's top edge.
constexpr float kChickHidden = 0.45f;

constexpr float kRowHeight = 230;
constexpr float kRowSpacing = 70;

constexpr engine::Color kGrassShade{0x3e / 255.0f, 0x9a / 255.0f, 0x3e / 255.0f, 1};
constexpr engine::Color kCover{0xd8 / 255.0f, 0xf1 / 255.0f, 0xfb / 255.0f, 1};

GameObject* Place(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
    return Farm::CreateCentred(name, parent, size, position);
}

GameObject* Picture(const std::string& name, Transform* parent, const std::string& art, Vector2 size,
                    Vector2 position = {}) {
    return Farm::AddPicture(Farm::CreateCentred(name, parent, size, position), "Art/EndGameCoop/" + art)
        ->gameObject();
}

// A missing sprite is logged but the emitter is still returned, so callers can hand it on without
// a test.
engine::ParticleSystem* AddParticles(Transform* parent, const std::string& art, Vector2 position,
                                     const engine::ParticleSettings& settings) {
    GameObject* emitter = Place("Particles", parent, {10, 10}, position);
    auto* particles = emitter->AddComponent<engine::ParticleSystem>(settings);
    particles->sprite = engine::Resources::Load<engine::Sprite>("Art/EndGameCoop/" + art);
    if (!particles->sprite) engine::Log::Error("Sprite is null for path Art/EndGameCoop/" + art);
    return particles;
}

// Bits flying up and falling back while a tool works; emission starts off.
engine::ParticleSettings Flying(float rate, engine::ParticleSettings::Range size) {
    // Shot straight up at 180 to 360, a bit rises for 0.2 to 0.4 seconds against a gravity of 900.
    // Even the shortest life of 0.5 seconds therefore shows it falling again, and it fades to
    // clear by its end.
    engine::ParticleSettings settings;
    settings.emission.enabled = false;
    settings.emission.rateOverTime = rate;
    settings.startLifetime = {0.5f, 0.9f};
    settings.startSpeed = {180, 360};
    settings.startSize = size;
    settings.spreadAngle = 50;
    settings.gravity = 900;
    settings.colorAtDeath = {1, 1, 1, 0};
    return settings;
}

void BuildLand(Transform* content) {
    // The middle lies at -60 - 1500 + 2 = -1558 and half the height is 1500, so the top edge is at
    // -58. The 2 units of overlap with the farm picture keep a seam from showing.
    auto* deep = Place("Grass", content, {6000, 3000}, {0, kFarmArtBottom - 1500 + 2})
                     ->AddComponent<engine::ui::Image>();
    deep->color = kGrassShade;
    deep->raycastTarget = false;
    // Half the height is added to turn the wanted bottom edge into a middle: -60 + 350 = 290.
    Picture("Farm", content, "farm", kFarmArt, {0, kFarmArtBottom + kFarmArt.y / 2});
    // The road reaches from -195 to -45, so it covers the farm picture's lower edge at -60 and has
    // the walking line at -100 within it.
    Picture("Road", content, "road", kRoadArt, {0, kPathY - 20});
}

// Returns the chicks in the order of the hiding places, which is the order they pop up in. There
// are six places, so a seventh arrival finds none left.
std::vector<GameObject*> BuildHideouts(Transform* content) {
    std::vector<GameObject*> chicks;
    for (size_t i = 0; i < kHideouts.size(); ++i) {
        const Hideout& hideout = kHideouts[i];
        GameObject* chick = Farm::ChickCharacter::Create(content);
        // Without a chick the rest of the places stay empty, covers included; the list is then
        // shorter, which ShowNext copes with.
        if (!chick) break;
        chick->SetName("Hidden chick " + std::to_string(i));
        // Its head shows over the cover once it is out.
        const float coverTop = hideout.place.y + hideout.coverSize.y - kCoverSink;
        chick->rectTransform()->anchoredPosition = {
            hideout.place.x, coverTop - kChickHidden * Farm::ChickCharacter::SIZE * hideout.chickScale};
        // ShowNext takes this scale as the size to grow to, so it must be set here even though the
        // chick is hidden.
        chick->transform()->SetLocalScale({hideout.chickScale, hideout.chickScale, 1});
        chick->SetActive(false);
        chicks.push_back(chick);
        // Created after its chick so that it is drawn in front of it. The first bush has its
        // middle at 110 + 65 - 10 = 165 and so stands from 100 to 230.
        Picture(std::string("Cover ") + hideout.cover, content, hideout.cover, hideout.coverSize,
                hideout.place + Vector2{0, hideout.coverSize.y / 2 - kCoverSink});
    }
    return chicks;
}

// An obstacle on the road with its collider and action point; its looks are its first children.
template <class Zone>
Zone* BuildObstacle(Transform* content, const Obstacle& obstacle, GameObject** looks) {
    GameObject* object = Place(obstacle.name, content, obstacle.size, {obstacle.x, kPathY});
    *looks = Place("Looks", object->transform(), obstacle.size, {});
    // The point moves with the obstacle: the mud's offset of (10, 120) puts it at (-160, 20) on
    // the playfield.
    GameObject* point = Place("ActionPoint", object->transform(), {0, 0}, obstacle.actionPoint);
    object->AddComponent<engine::BoxCollider2D>(obstacle.size);
    auto* zone = object->AddComponent<Zone>();
    // CreateTool gives the matching tool the same name as its id; that pairs the two, so change
    // them together.
    zone->SetID(obstacle.name);
    // One group for all three means that the group is completed only by the whole road, and the
    // controller offers the tools with the same 0.
    zone->SetGroup(0);
    zone->SetActionPoint(point->transform());
    return zone;
}

struct Obstacles {
    std::vector<RiloCore::ZoneBase*> zones;
};

Obstacles BuildObstacles(Transform* content) {
    Obstacles obstacles;
    GameObject* looks = nullptr;

    // The looks pointer is reused by the next obstacle, so an obstacle's pictures have to be added
    // before the next one is built.
    auto* mud = BuildObstacle<EndGameCoopMud>(content, kMud, &looks);
    GameObject* step1 = Picture("Step1", looks->transform(), "mud_1", kMud.size);
    GameObject* step2 = Picture("Step2", looks->transform(), "mud_2", kMud.size);
    GameObject* step3 = Picture("Step3", looks->transform(), "mud_3", kMud.size);
    step2->SetActive(false);
    step3->SetActive(false);
    mud->SetSteps(step1, step2, step3);
    obstacles.zones.push_back(mud);

    auto* log = BuildObstacle<EndGameCoopLog>(content, kLog, &looks);
    // The right half is passed as the first part, which AnimateSplit pushes to the right; swapped,
    // the halves would cross. They overlap by 10 units in the middle, from -5 to 5, so no gap
    // shows when they replace the whole log.
    GameObject* half1 = Picture("SplitLog1", looks->transform(), "log_half_right", {170, 140}, {80, 0});
    GameObject* half2 = Picture("SplitLog2", looks->transform(), "log_half_left", {170, 140}, {-80, 0});
    GameObject* full = Picture("FullLog", looks->transform(), "log_full", kLog.size);
    half1->SetActive(false);
    half2->SetActive(false);
    log->SetParts(full, half1, half2);
    // The sawdust hangs on the log and not on the saw, so it stays at the cut while the saw moves.
    log->SetParticleSystem(AddParticles(looks->transform(), "sawdust", {0, 40}, Flying(40, {14, 26})));
    obstacles.zones.push_back(log);

    auto* ramp = BuildObstacle<EndGameCoopRamp>(content, kRamp, &looks);
    GameObject* broken = Picture("Broken", looks->transform(), "ramp_broken", kRamp.size);
    GameObject* fixed = Picture("Fixed", looks->transform(), "ramp_fixed", kRamp.size);
    fixed->SetActive(false);
    ramp->SetLooks(broken, fixed);
    obstacles.zones.push_back(ramp);
    return obstacles;
}

// A tool's picture with its working motion, looping while it works.
engine::Animator* AddToolPicture(GameObject* tool, const std::string& art, Vector2 size, Vector2 pivot,
                                 const std::shared_ptr<engine::AnimatorController>& controller) {
    GameObject* picture = Picture("Picture", tool->transform(), art, size);
    picture->GetComponent<engine::ui::Image>()->raycastTarget = true;
    picture->rectTransform()->pivot = pivot;
    // Moving the pivot alone would shift the picture, so its position is moved by the same amount
    // to keep it centred on the tool. For the hammer's pivot (0.9, 0.2) and size 300 by 210 that
    // is (120, -63).
    picture->rectTransform()->anchoredPosition = {(pivot.x - 0.5f) * size.x, (pivot.y - 0.5f) * size.y};
    auto* animator = picture->AddComponent<engine::Animator>(controller);
    // The collider sits on the tool itself, so the working motion of the picture does not move it.
    tool->AddComponent<engine::BoxCollider2D>(size);
    return animator;
}

// The id must be the name of the obstacle that the tool works on, and the group the obstacles'
// group.
template <class Tool>
Tool* CreateTool(Transform* row, const char* id, Vector2 size) {
    GameObject* object = Place(std::string(id) + "Tool", row, size, {});
    auto* tool = object->AddComponent<Tool>();
    tool->SetID(id);
    tool->SetGroup(0);
    return tool;
}

std::vector<RiloCore::GroupedDragItemBase*> BuildTools(Transform* row) {
    std::vector<RiloCore::GroupedDragItemBase*> tools;

    constexpr Vector2 kShovel{140, 245};
    // The picture turns about its blade's tip, below the tool's middle.
    constexpr float kBlade = -kShovel.y / 2;
    auto* shovel = CreateTool<EndGameCoopShovel>(row, kMud.name, kShovel);
    auto digging = std::make_shared<engine::AnimatorController>();
    digging->AddState("Rest");
    // The keys set the picture's position outright, so each includes the blade's offset of -122.5;
    // keys around 0 would lift the shovel by half its length. First and last keys are equal, here
    // and in the other tools' motions, so the loop has no jump.
    digging->AddState(EndGameCoopShovel::STATE, 0.7f, true)
        .Rotation("", {{0, 0}, {0.3f, -28}, {0.5f, -10}, {0.7f, 0}})
        .Position("", {{0, {0, kBlade, 0}},
                       {0.3f, {0, kBlade - 40, 0}},
                       {0.5f, {-10, kBlade + 10, 0}},
                       {0.7f, {0, kBlade, 0}}});
    shovel->SetAnimator(AddToolPicture(shovel->gameObject(), "shovel", kShovel, {0.5f, 0}, digging));
    shovel->SetImages(nullptr, shovel->animator()->gameObject());
    shovel->SetParticleSystem(AddParticles(shovel->transform(), "dirt", {0, kBlade}, Flying(24, {18, 34})));
    // The slant is put on the tool, because the digging motion overwrites the picture's own
    // rotation.
    shovel->transform()->SetLocalRotation(25);
    tools.push_back(shovel);

    constexpr Vector2 kSaw{380, 170};
    auto* saw = CreateTool<EndGameCoopSaw>(row, kLog.name, kSaw);
    auto sawing = std::make_shared<engine::AnimatorController>();
    sawing->AddState("Rest");
    // With its pivot in the middle, the saw rests at 0 and the keys are the bare stroke: 120 units
    // across in a quarter of a second, then back.
    sawing->AddState(EndGameCoopSaw::STATE, 0.5f, true)
        .Position("", {{0, {-60, 0, 0}}, {0.25f, {60, -6, 0}}, {0.5f, {-60, 0, 0}}});
    saw->SetAnimator(AddToolPicture(saw->gameObject(), "saw", kSaw, {0.5f, 0.5f}, sawing));
    saw->SetImages(nullptr, saw->animator()->gameObject());
    tools.push_back(saw);

    constexpr Vector2 kHammer{300, 210};
    auto* hammer = CreateTool<EndGameCoopHammer>(row, kRamp.name, kHammer);
    auto hammering = std::make_shared<engine::AnimatorController>();
    hammering->AddState("Rest");
    hammering->AddState(EndGameCoopHammer::STATE, 0.4f, true)
        .Rotation("", {{0, 0}, {0.2f, 35}, {0.32f, -8}, {0.4f, 0}});
    // It swings about the end of its handle.
    hammer->SetAnimator(AddToolPicture(hammer->gameObject(), "hammer", kHammer, {0.9f, 0.2f}, hammering));
    hammer->SetImages(nullptr, hammer->animator()->gameObject());
    // The sparks start at x -110, at the other end from the pivot at x 120, where the swing is
    // widest.
    hammer->SetParticleSystem(AddParticles(hammer->transform(), "spark", {-110, -60}, Flying(18, {16, 28})));
    tools.push_back(hammer);
    return tools;
}

// One recipe serves both the first walker, created with the scene, and those the walkers manager
// adds, so the whole troop is built alike.
std::shared_ptr<const engine::ObjectTemplate> WalkerTemplate() {
    return std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{"Chick", true, [](GameObject& root) {
                                   Farm::ChickCharacter::Build(root);
                                   root.AddComponent<Farm::Walker>();
                               }});
}

// Points along the path's line, at the given x.
Transform* BuildPath(Transform* content, const std::string& name, const std::vector<float>& xs) {
    std::vector<Vector2> points;
    for (const float x : xs) points.push_back({x, kPathY});
    return Farm::BuildWalkPath(content, name, points);
}

void BuildEndGameCoop(bool autoplay) {
    // The shape is chosen once, while the scene is being built.
    const Shape& shape = RiloCore::Utils::IsPortrait() ? kUpright : kLandscape;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    Farm::CreateSky(screen->transform());

    GameObject* content = Place("Content", screen->transform(), shape.playfield, {0, shape.playfieldY});
    BuildLand(content->transform());
    const std::vector<GameObject*> hidden = BuildHideouts(content->transform());
    const Obstacles obstacles = BuildObstacles(content->transform());

    Transform* walkIn = BuildPath(content->transform(), "WalkIn", {kWaitX});
    // The points run from left to right over the middles of the three obstacles and then out of
    // the playfield; only the last one is the arrival that the chicks answer.
    Transform* onward = BuildPath(content->transform(), "Onward", {kMud.x, kLog.x, kRamp.x, kExitX});
    // The troop comes after the land, the covers and the obstacles, so the animals are drawn in
    // front of them.
    GameObject* troop = Place("Troop", content->transform(), {0, 0}, {});
    GameObject* spawn = Place("SpawnArea", troop->transform(), kSpawnArea, kSpawnPlace);
    const auto walkerTemplate = WalkerTemplate();
    // This walker is part of the troop's number, which is why the controller asks for one fewer.
    GameObject* first = engine::Instantiate(*walkerTemplate, troop->transform());
    first->rectTransform()->anchoredPosition = kSpawnPlace;
    first->transform()->SetLocalScale({kChickScale, kChickScale, 1});

    RiloCore::DragItemsPanel* panel =
        Farm::BuildItemPanel(screen->transform(), {shape.panelWidth, kRowHeight, kRowSpacing});
    const std::vector<RiloCore::GroupedDragItemBase*> tools =
        BuildTools(panel->horizontalLayoutGroup()->transform());
    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());
    // Added to the screen last, so it lies over the playfield, the panel and the HUD.
    GameObject* cover = Farm::CreateFullScreen("Cover", screen->transform());
    cover->AddComponent<engine::ui::Image>()->color = kCover;

    GameObject* managerObject = GameObject::Create("EndGameCoopManager", canvas->transform());
    // The action and walkers managers are added before the controller, whose Awake looks for them
    // on this same object and gives up its subscription if either is missing.
    auto* actionManager = managerObject->AddComponent<EndGameCoopDragActionManager>();
    actionManager->SetPanel(panel);
    actionManager->SetZones(obstacles.zones);
    actionManager->SetItems(tools);
    auto* walkers = managerObject->AddComponent<EndGameCoopWalkersManager>();
    walkers->SetWalkers({first->GetComponent<Farm::Walker>()});
    walkers->SetWalkerTemplate(walkerTemplate);
    walkers->SetSpawnArea(spawn->rectTransform());
    walkers->SetFirstTargetHolder(walkIn);
    walkers->SetTargetsHolders({onward});
    walkers->SetDelayBetweenWalkers(kDelayBetweenChicks);
    walkers->SetOffsetType(Farm::WalkersOffsetType::LastTargetOnly);
    auto* peeking = content->AddComponent<EndGameCoopPeekingChicks>();
    peeking->SetChicks(hidden);
    auto* manager = managerObject->AddComponent<EndGameCoopManager>();
    manager->SetHud(hud);
    manager->SetCover(cover);
    manager->SetPeekingChicks(peeking);
    manager->SetPlayfield(content->transform(), screen->rectTransform());

    // The automatic player is added to the finished scene and works through the same managers, so
    // the scene itself is built alike with or without it.
    if (autoplay) {
        auto* player = GameObject::Create("AutoPlayer")->AddComponent<Farm::TroopGameAutoPlayer>();
        player->AddActionManager(actionManager);
        player->SetClickBlocker(hud.clickBlocker);
        player->SetWalkers(walkers);
    }
}

}  // namespace

void RegisterEndGameCoopScene(bool autoplay) {
    // Only a builder is stored here; it runs when the scene is loaded, so autoplay is captured by
    // value. The name is the same constant that ShowEndGameCoop loads.
    engine::SceneManager::Register(Farm::CoopGameBase::END_GAME_COOP_SCENE,
                                   [autoplay](engine::Scene&) { BuildEndGameCoop(autoplay); });
}

}  // namespace EndGameCoop
