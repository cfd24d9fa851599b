/*
 * Builds the whole Climb down logs scene in code. BuildClimbDownLogs() lays out land, piles, paths
 * and troop inside one landscape, which MovingBackground brings to a target per stage, then puts
 * panel, HUD and cover over it. The managers come last, on one object, and are given the pieces
 * built before. Places follow from the stage index times kStretch, so land, piles, paths and
 * targets must keep using the same spacing.
 */
#include "minigames/climbdownlogs/ClimbDownLogsScene.h"

#include <array>
#include <string>
#include <vector>

#include "animation/MovingBackground.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZonesGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/ChickCharacter.h"
#include "game/DropGameScene.h"
#include "game/GameHud.h"
#include "game/GameType.h"
#include "game/ShellCanvas.h"
#include "game/TroopScene.h"
#include "game/Walker.h"
#include "minigames/climbdownlogs/ClimbDownLogsDragDropItem.h"
#include "minigames/climbdownlogs/ClimbDownLogsDragDropManager.h"
#include "minigames/climbdownlogs/ClimbDownLogsDropZone.h"
#include "minigames/climbdownlogs/ClimbDownLogsManager.h"

namespace ClimbDownLogs {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Farm::AddPicture;
using Farm::CreateCentred;

constexpr const char* kArt = "Art/ClimbDownLogs/";
// Taken from the manager, so that ledges, paths and targets match the number of piles it plays.
constexpr int kPlayed = ClimbDownLogsDragDropManager::VISIBLE_GROUPS_AMOUNT;

// The landscape's own units: stage g's pile leans on the face of a grassy ledge whose foot is at
// (g * kStretch, kGroundY); the chicks wait on the ledge and climb down the pile's logs.
constexpr float kStretch = 2400;
constexpr float kGroundY = -250;
constexpr float kLogHeight = 90;
// Three logs of 90 above the ground at -250 put the ledge's top at 20, level with the top log, so
// the chicks can step straight across. A change in the number of logs has to be made here too.
constexpr float kLedgeTop = kGroundY + 3 * kLogHeight;
constexpr Vector2 kLedgeArt{1000, 330};
constexpr Vector2 kMeadowArt{2000, 760};
// The meadow reaches from 410 down to -350, so its lower edge lies 100 below the ground line.
constexpr float kMeadowTop = kGroundY + 660;
// Far below the upright view, whose lower edge is at -1050.
constexpr float kDeepBottom = -3200;
constexpr engine::Color kGrass{0x5c / 255.0f, 0xb8 / 255.0f, 0x5c / 255.0f, 1};
constexpr engine::Color kCover{0xd8 / 255.0f, 0xf1 / 255.0f, 0xfb / 255.0f, 0};

// A pile, from the bottom: the logs lie against the ledge's face, each shorter than the one below,
// so that their ends make a staircase down.
constexpr std::array<float, 3> kLogLengths{330, 230, 130};
// The scene's piles, one wood each; the first three stand at the stages' places.
const std::vector<std::string> kWoods{"oak", "birch", "pine", "moss", "cherry"};

// The part of a stage brought to the screen, by screen shape, centred above the pile's foot.
struct Shape {
    // Size of the target rectangle in landscape units.
    Vector2 view;
    // Middle of the view, with x measured from the pile's foot and y in the landscape.
    Vector2 centre;
    float panelWidth;
};
// Shows x from -1100 to 900 about the foot, so the next ledge, which begins at 1400, is outside
// it.
constexpr Shape kLandscape{{2000, 1050}, {-100, kGroundY + 150}, 1000};
// Narrower and taller: x from -560 to 440, which still holds the waiting place and the whole pile.
constexpr Shape kUpright{{1000, 2000}, {-60, kGroundY + 200}, 860};

// The troop: five chicks walking in from the left in single file.
constexpr int kChicks = 5;
constexpr float kChickScale = 0.6f;
constexpr float kChickStartX = -3000;
// Also sets the formation, since the offsets are measured from these places: five chicks stand
// from 140 ahead of the centre to 140 behind it.
constexpr float kChickSpacing = 70;
constexpr std::array<float, kChicks> kChickDepth{0, 8, -4, 10, -2};
// At 500 units a second this adds 225 units between neighbours on the way.
constexpr float kDelayBetweenChicks = 0.45f;
// The centre of the waiting troop, from the ledge's face. With offsets of up to 140 the chicks
// stand between -380 and -100, clear of the edge at 0.
constexpr float kWaitX = -240;
// 2400 * 2 + 3400 = 8200, well past the last view, which ends at 5700 in landscape shape, so even
// the chicks behind the centre walk out of sight.
constexpr float kWalkOffX = kStretch * (kPlayed - 1) + 3400;

// Up the ledge's slope to its top, from the ledge's face.
constexpr std::array<Vector2, 4> kUpTheLedge{
    {{-1000, kGroundY + 20}, {-860, kGroundY + 70}, {-700, kGroundY + 190}, {-540, kLedgeTop}}};
// Down the staircase of log ends, from the pile's foot.
constexpr std::array<Vector2, 7> kDownThePile{{{40, kLedgeTop},
                                               {110, kLedgeTop},
                                               {160, kLedgeTop - kLogHeight},
                                               {200, kLedgeTop - kLogHeight},
                                               {260, kLedgeTop - 2 * kLogHeight},
                                               {300, kLedgeTop - 2 * kLogHeight},
                                               {400, kGroundY}}};

constexpr float kRowSpacing = 40;

// The box is given by its lower left corner while objects are placed by their middle, hence the
// half sizes: x -4800 with width 15400 gives a centre of 2900.
void Colour(const std::string& name, Transform* parent, engine::Color colour, engine::Rect box) {
    GameObject* object =
        CreateCentred(name, parent, box.size(), {box.x + box.width / 2, box.y + box.height / 2});
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = colour;
    image->raycastTarget = false;
}

// The land runs from two stretches before the first pile to one past the walk-off point, here
// -4800 to 10600, so that it covers the walk-in and the walk-off too.
void BuildLand(Transform* landscape) {
    const float left = -2 * kStretch;
    const float right = kWalkOffX + kStretch;
    const float meadowBottom = kMeadowTop - kMeadowArt.y;
    // The colour reaches 2 units over the meadow's lower edge, up to -348, so that no seam shows.
    Colour("DeepGrass", landscape, kGrass, {left, kDeepBottom, right - left, meadowBottom + 2 - kDeepBottom});
    for (float x = left; x < right; x += kMeadowArt.x)
        AddPicture(CreateCentred("Meadow", landscape, kMeadowArt, {x, kMeadowTop - kMeadowArt.y / 2}),
                   "Art/Scenery/meadow");
    // A ledge ends with its right side at the foot of its pile: ledge 1 covers x from 1400 to
    // 2400.
    for (int g = 0; g < kPlayed; ++g)
        AddPicture(CreateCentred("Ledge " + std::to_string(g), landscape, kLedgeArt,
                                 {g * kStretch - kLedgeArt.x / 2, kGroundY + kLedgeArt.y / 2}),
                   std::string(kArt) + "ledge");
}

// Plain pointers to components that live on the scene's objects. gaps and logs run in step, three
// entries for each set, so the log at index 4 belongs in the gap at index 4.
struct Piles {
    std::vector<RiloCore::DropZonesGroup*> sets;
    std::vector<RiloCore::ZoneBase*> gaps;
    std::vector<RiloCore::GroupedDragItemBase*> logs;
};

// Each gap holds its log until the game sends the logs to the panel.
Piles BuildPiles(Transform* landscape) {
    Piles piles;
    for (size_t p = 0; p < kWoods.size(); ++p) {
        // Oak, birch and pine get x 0, 2400 and 4800; moss and cherry stand beyond the last stage,
        // at 7200 and 9600, until the manager deals the places.
        GameObject* pile = CreateCentred("Pile " + kWoods[p], landscape, {0, 0},
                                         {static_cast<float>(p) * kStretch, kGroundY});
        // The group of its place; the manager deals the groups out again at the start.
        const int group = p < kPlayed ? static_cast<int>(p) : 0;
        std::vector<RiloCore::DropZone*> gaps;
        for (size_t k = 0; k < kLogLengths.size(); ++k) {
            const float length = kLogLengths[k];
            // The gap and its log share this id, such as "birch_log1", and it differs from those
            // of the other gaps.
            const std::string id = kWoods[p] + "_log" + std::to_string(k);
            const Vector2 size{length, kLogHeight};
            // The left end touches the ledge's face and the rows stack from the foot: log 1, 230
            // long, has its centre at (115, 135) and fills heights 90 to 180.
            GameObject* gapObject = CreateCentred("Gap " + id, pile->transform(), size,
                                                  {length / 2, (static_cast<float>(k) + 0.5f) * kLogHeight});
            GameObject* gapPicture = Farm::CreateFullScreen("Picture", gapObject->transform());
            // Gaps are drawn by length alone and shared by the woods, while a log's picture also
            // depends on its wood, so a new wood needs three log pictures and no new gaps.
            AddPicture(gapPicture, std::string(kArt) + "gap_" + std::to_string(static_cast<int>(length)));
            auto* gap = gapObject->AddComponent<ClimbDownLogsDropZone>();
            gap->SetID(id);
            gap->SetGroup(group);
            gap->SetImage(gapPicture);

            // The log starts as a child of its gap and at its size, so it lies in place until it
            // goes to the panel.
            GameObject* logObject = CreateCentred("Log " + id, gapObject->transform(), size);
            auto* logPicture = AddPicture(
                Farm::CreateFullScreen("Picture", logObject->transform()),
                std::string(kArt) + "log_" + kWoods[p] + "_" + std::to_string(static_cast<int>(length)));
            // The picture has to receive the pointer, or the log couldn't be picked up.
            logPicture->raycastTarget = true;
            auto* log = logObject->AddComponent<ClimbDownLogsDragDropItem>();
            log->SetID(id);
            log->SetGroup(group);
            log->SetImages(nullptr, logPicture->gameObject());
            gap->SetItem(log);

            gaps.push_back(gap);
            piles.gaps.push_back(gap);
            piles.logs.push_back(log);
        }
        auto* set = pile->AddComponent<RiloCore::DropZonesGroup>();
        // Bottom log first; the manager fills the panel in this order.
        set->SetDropZones(gaps);
        piles.sets.push_back(set);
    }
    return piles;
}

// The fixed steps are shifted to the ledge whose face is at ledgeX, and the waiting place is added
// as the end. For 2400 the points run from x 1400 to 1860 and then to 2160.
std::vector<Vector2> UpTo(float ledgeX) {
    std::vector<Vector2> points;
    for (const Vector2& step : kUpTheLedge) points.push_back({ledgeX + step.x, step.y});
    points.push_back({ledgeX + kWaitX, kLedgeTop});
    return points;
}

// The walk-in up to the first ledge, then one path per stage: down its pile and up to the next
// ledge, or off the land.
std::vector<Transform*> BuildPaths(Transform* landscape, Transform** walkIn) {
    *walkIn = Farm::BuildWalkPath(landscape, "WalkIn", UpTo(0));
    std::vector<Transform*> stages;
    // The index in the list is the group the walkers' manager is asked for, so the paths are built
    // in stage order.
    for (int g = 0; g < kPlayed; ++g) {
        const float x = g * kStretch;
        std::vector<Vector2> points;
        for (const Vector2& step : kDownThePile) points.push_back({x + step.x, step.y});
        // The earlier paths have 12 points, 7 down and 5 up, and end at a waiting place; the last
        // has 8 and ends off the land.
        if (g + 1 < kPlayed) {
            for (const Vector2& point : UpTo(x + kStretch)) points.push_back(point);
        } else {
            points.push_back({kWalkOffX, kGroundY});
        }
        stages.push_back(Farm::BuildWalkPath(landscape, "Path " + std::to_string(g), points));
    }
    return stages;
}

// The walkers come back leader first, as the delays and the report of the last arrival go by their
// place in the list. Without the chick template the list is empty and the troop's paths finish at
// once.
std::vector<Farm::Walker*> BuildTroop(Transform* landscape) {
    GameObject* troop = CreateCentred("Troop", landscape, {0, 0});
    // The last chick first, so that the leader draws in front.
    std::vector<GameObject*> chicks(kChicks);
    for (int i = kChicks - 1; i >= 0; --i) {
        GameObject* chick = Farm::ChickCharacter::Create(troop->transform());
        if (!chick) return {};
        chick->SetName("Chick " + std::to_string(i));
        chick->rectTransform()->anchoredPosition = {kChickStartX - kChickSpacing * i,
                                                    kGroundY + kChickDepth[i]};
        chick->transform()->SetLocalScale({kChickScale, kChickScale, 1});
        chicks[i] = chick;
    }
    std::vector<Farm::Walker*> walkers;
    for (GameObject* chick : chicks) walkers.push_back(chick->AddComponent<Farm::Walker>());
    return walkers;
}

GameObject* BuildCover(Transform* screen) {
    GameObject* cover = Farm::CreateFullScreen("Cover", screen);
    cover->AddComponent<engine::ui::Image>()->color = kCover;
    // Switched off until the hand-over, so it neither draws nor takes the pointer over the game.
    cover->SetActive(false);
    return cover;
}

void BuildClimbDownLogs(bool autoplay) {
    // Read once while building; the targets and the panel keep this shape afterwards.
    const Shape& shape = RiloCore::Utils::IsPortrait() ? kUpright : kLandscape;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    // Later children draw in front, so the order here is sky, stage, panel, HUD and cover.
    Farm::CreateSky(screen->transform());

    GameObject* stage = Farm::CreateFullScreen("Stage", screen->transform());
    GameObject* landscape = CreateCentred("Landscape", stage->transform(), {0, 0});
    BuildLand(landscape->transform());
    const Piles piles = BuildPiles(landscape->transform());
    Transform* walkIn = nullptr;
    const std::vector<Transform*> paths = BuildPaths(landscape->transform(), &walkIn);
    // Built after the land and the piles, so that the chicks draw in front of the logs they climb
    // down.
    const std::vector<Farm::Walker*> walkers = BuildTroop(landscape->transform());
    std::vector<engine::RectTransform*> targets;
    // One target per stage, in stage order and at the pile spacing: in landscape shape the centres
    // are at x -100, 2300 and 4700.
    for (int g = 0; g < kPlayed; ++g)
        targets.push_back(CreateCentred("Target " + std::to_string(g), landscape->transform(), shape.view,
                                        {g * kStretch + shape.centre.x, shape.centre.y})
                              ->rectTransform());
    auto* background = landscape->AddComponent<RiloCore::MovingBackground>();
    background->SetParent(stage->rectTransform());
    background->SetTargets(targets);
    background->SetScaleForScreen(true);

    RiloCore::DragItemsPanel* panel =
        Farm::BuildItemPanel(screen->transform(), {shape.panelWidth, kLogHeight, kRowSpacing});
    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());
    GameObject* cover = BuildCover(screen->transform());

    GameObject* managerObject = GameObject::Create("ClimbDownLogsManager", canvas->transform());
    // Added before ClimbDownLogsManager, whose Awake() looks for it on this same object.
    auto* dragDropManager = managerObject->AddComponent<ClimbDownLogsDragDropManager>();
    dragDropManager->SetPanel(panel);
    dragDropManager->SetZones(piles.gaps);
    dragDropManager->SetItems(piles.logs);
    dragDropManager->SetDropZonesGroups(piles.sets);
    // The walkers' manager shares the object with the others and gets one path per stage, in the
    // order of the targets.
    auto* walkersManager = Farm::AddTroopManager(*managerObject, walkers, walkIn, paths, kDelayBetweenChicks);
    auto* manager = managerObject->AddComponent<ClimbDownLogsManager>();
    manager->SetHud(hud);
    // The same blocker goes to the built-in player below, so both work with one object.
    manager->SetClickBlocker(hud.clickBlocker);
    manager->SetMovingBackground(background);
    manager->SetCover(cover);

    if (autoplay) {
        Farm::AddTroopPlayer(dragDropManager, hud.clickBlocker, walkersManager);
    }
}

}  // namespace

// Passes the builder on without calling it here; autoplay is handed over with it and decides
// whether the built-in player is added.
void RegisterClimbDownLogsScene(bool autoplay) {
    Farm::RegisterGameScene(Farm::GameType::ClimbDownLogs, BuildClimbDownLogs, autoplay);
}

}  // namespace ClimbDownLogs
