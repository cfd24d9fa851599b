/*
 * Builds the whole crops scene in code and registers its builder with the shell. BuildCrops picks
 * the layout for the screen's orientation, lays out field, beds, tools and night, then puts the
 * managers on one object and hands them the panels, zones, items and templates. A tool and its
 * beds carry the same ID and group, and a crop and its box places carry the same theme name as ID.
 * Creation order matters throughout, since later siblings draw over earlier ones and some code
 * relies on child order.
 */
#include "minigames/crops/CropsScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/NonDrawingGraphic.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/GameHud.h"
#include "game/GameType.h"
#include "game/ShellCanvas.h"
#include "minigames/crops/CropsAutoPlayer.h"
#include "minigames/crops/CropsBox.h"
#include "minigames/crops/CropsCrop.h"
#include "minigames/crops/CropsDragActionManager.h"
#include "minigames/crops/CropsDragApplyManager.h"
#include "minigames/crops/CropsDragDropCrop.h"
#include "minigames/crops/CropsDragDropManager.h"
#include "minigames/crops/CropsDropZone.h"
#include "minigames/crops/CropsFadingSoilBase.h"
#include "minigames/crops/CropsManager.h"
#include "minigames/crops/CropsNightAnimator.h"
#include "minigames/crops/CropsRake.h"
#include "minigames/crops/CropsRakeSoil.h"
#include "minigames/crops/CropsScarecrow.h"
#include "minigames/crops/CropsSceneParts.h"
#include "minigames/crops/CropsSeedsSack.h"
#include "minigames/crops/CropsStorageManager.h"
#include "minigames/crops/CropsWateringCan.h"

namespace Crops {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Sizes in reference units of the canvas (2048 x 945 landscape, 945 x 2048 upright). The playfield
// is fitted to cover the screen; it is wider (landscape) or taller (upright) than any screen of
// that orientation, so all that matters sits in its middle.
struct Shape {
    Vector2 playfield;
    std::vector<Vector2> beds;  // back rows first, so nearer crops draw over farther ones
    Vector2 box;
    Vector2 scarecrow;
    float scarecrowScale;
    Vector2 sky;    // where the sun and the moon go round
    float horizon;  // where the hills meet the field: the sun and the moon go down behind it
};
// Rows are 230 apart while a crop picture reaches 204 above its bed's centre, so a front crop's
// top, at -120 + 204 = 84, overlaps the back bed, which starts at 50. That is why the back row has
// to come first.
const Shape kLandscape{
    .playfield = {2400, 945},
    .beds = {{-300, 110}, {0, 110}, {300, 110}, {-300, -120}, {0, -120}, {300, -120}},
    .box = {0, -330},
    .scarecrow = {-540, 60},
    .scarecrowScale = 0.75f,
    .sky = {0, -400},
    .horizon = 40,
};
// Holds six beds like the landscape shape, but as three rows of two. BuildBeds goes by the length
// of the list, in this order.
const Shape kUpright{
    .playfield = {945, 2300},
    .beds = {{-200, 330}, {200, 330}, {-200, 80}, {200, 80}, {-200, -170}, {200, -170}},
    .box = {0, -450},
    .scarecrow = {330, -360},
    .scarecrowScale = 0.6f,
    .sky = {0, -200},
    .horizon = 130,
};

// The art is drawn a quarter larger than the field shows it.
constexpr float ART_SCALE = 0.8f;
// 256 x 120 on the field; the pictures and colliders of all three kinds of bed use it.
constexpr Vector2 BED_SIZE = Vector2{320, 150} * ART_SCALE;
// 256 x 264, which is 144 taller than the bed, so the rise below comes to 72 and lines up the
// bottom edges.
constexpr Vector2 CROP_PICTURE_SIZE = Vector2{320, 330} * ART_SCALE;
// The crop pictures share the bed's bottom edge.
constexpr float CROP_PICTURE_RISE = (CROP_PICTURE_SIZE.y - BED_SIZE.y) / 2;
// 160 x 176, used both for the crop being dragged and for its picture in the box, so a dropped
// crop keeps its size.
constexpr Vector2 HARVESTED_SIZE = Vector2{200, 220} * ART_SCALE;
constexpr Vector2 BOX_SIZE = Vector2{420, 250} * ART_SCALE;
constexpr Vector2 BOX_PLACE_SIZE{150, 150};
// Puts the two place centres 164 apart: the 150 wide places keep a gap of 14, the 160 wide crop
// pictures a gap of 4, and both stay within the 336 wide box.
constexpr float BOX_PLACE_X = 82;
constexpr float BOX_PLACE_Y = 30;
constexpr int BOX_PLACES = 2;

// Where a carried tool's centre stands to work a bed, from the bed's centre: the sack's mouth and
// the can's spout, tipped, are then over the bed.
constexpr Vector2 SACK_ACTION_POINT{90, 150};
constexpr Vector2 CAN_ACTION_POINT{140, 170};

// Opaque here on purpose: the see-through part comes from the canvas group in BuildNight, so this
// alpha does not multiply with NIGHT_ALPHA.
constexpr engine::Color NIGHT_BLUE{0x14 / 255.0f, 0x1e / 255.0f, 0x4f / 255.0f, 1};
constexpr float NIGHT_ALPHA = 0.78f;
constexpr float NIGHT_COVER_SIZE = 6000;  // covers the screen whatever the playfield's scale

const char* const SOIL = "Art/Crops/Soil/";
const char* const TOOLS = "Art/Crops/Tools/";

std::string StagePicture(ThemeType theme, const char* stage) {
    return ThemeFolder(theme) + "stage_" + stage;
}

// A crop: its stages share the bed's place; the ripe look holds the picked and not-picked
// pictures and the part the child pulls out.
engine::ObjectTemplate CropTemplate(ThemeType theme) {
    // The theme is captured by value because the builder outlives this call.
    return {"Crop", true, [theme](GameObject& root) {
                root.rectTransform()->sizeDelta = BED_SIZE;
                Transform* at = root.transform();
                const Vector2 rise{0, CROP_PICTURE_RISE};
                GameObject* start =
                    CreatePicture("Start", at, StagePicture(theme, "start"), CROP_PICTURE_SIZE, rise);
                GameObject* midway =
                    CreatePicture("Midway", at, StagePicture(theme, "midway"), CROP_PICTURE_SIZE, rise);
                // Ready is a plain holder: switching it on or off takes the bed, both pictures and
                // the draggable crop along in one go.
                GameObject* ready = CreateCentred("Ready", at, CROP_PICTURE_SIZE, rise);
                CreatePicture("Bed", ready->transform(), std::string(SOIL) + "bed_wet", CROP_PICTURE_SIZE);
                // The pictures, at their natural size, come from ApplyRandomSprites.
                GameObject* picked = CreateCentred("Picked", ready->transform(), CROP_PICTURE_SIZE);
                // The pictures must not take pointer events, or they would compete with the
                // draggable crop for them.
                picked->AddComponent<engine::ui::Image>()->raycastTarget = false;
                GameObject* notPicked = CreateCentred("NotPicked", ready->transform(), CROP_PICTURE_SIZE);
                notPicked->AddComponent<engine::ui::Image>()->raycastTarget = false;

                // Created after the two pictures, so the part the child pulls out lies on top of
                // them.
                GameObject* item = CreateCentred("DragCrop", ready->transform(), HARVESTED_SIZE, {0, 0});
                // Draws nothing; it only gives the pointer a full-size area to grab, whatever the
                // picture above it lets through.
                GameObject* hit = CreateCentred("Hit", item->transform(), HARVESTED_SIZE);
                hit->AddComponent<RiloCore::NonDrawingGraphic>();
                GameObject* big =
                    CreatePicture("Picture", item->transform(), HarvestedCropPicture(theme), HARVESTED_SIZE);
                auto* dragCrop = item->AddComponent<CropsDragDropCrop>();
                // Has to equal the ID that BoxTemplate gives its drop zones for the same theme.
                dragCrop->SetID(std::string(ThemeName(theme)));
                dragCrop->SetImages(hit, big);

                auto* crop = root.AddComponent<CropsCrop>();
                crop->SetTheme(theme);
                crop->SetStages(start, midway, ready);
                crop->SetLooks(picked, notPicked);
                crop->SetDragDropCrop(dragCrop);
                // Switched off only after the crop has received them, so a new crop shows nothing
                // until one of its stages is turned on.
                start->SetActive(false);
                midway->SetActive(false);
                ready->SetActive(false);
            }};
}

// Theme and place are fixed when the template is made: the box that is built later keeps the
// position of the shape passed in here.
engine::ObjectTemplate BoxTemplate(ThemeType theme, Vector2 place) {
    return {"CropsBox", true, [theme, place](GameObject& root) {
                root.rectTransform()->sizeDelta = BOX_SIZE;
                root.rectTransform()->anchoredPosition = place;
                GameObject* crate = CreatePicture("Crate", root.transform(), "Art/Crops/Field/box", BOX_SIZE);
                crate->GetComponent<engine::ui::Image>()->raycastTarget = true;  // a tap jiggles the box
                std::vector<CropsDropZone*> zones;
                for (int k = 0; k < BOX_PLACES; ++k) {
                    // Place 0 goes to x = -82 and place 1 to x = 82. With more than two places,
                    // the extra ones would land on top of place 1.
                    const float x = (k == 0 ? -1 : 1) * BOX_PLACE_X;
                    GameObject* object = CreateCentred("Place" + std::to_string(k), root.transform(),
                                                       BOX_PLACE_SIZE, {x, BOX_PLACE_Y});
                    GameObject* picture = CreatePicture("Crop", object->transform(),
                                                        HarvestedCropPicture(theme), HARVESTED_SIZE);
                    auto* zone = object->AddComponent<CropsDropZone>();
                    // The same theme name as the ID of the draggable crop in CropTemplate; change
                    // both together.
                    zone->SetID(std::string(ThemeName(theme)));
                    zone->SetImage(picture);
                    zones.push_back(zone);
                }
                root.AddComponent<CropsBox>()->SetDropZones(zones);
            }};
}

// The zones of the two apply stages, kept apart because each list goes to its own manager.
struct Beds {
    std::vector<RiloCore::ZoneBase*> rake;
    std::vector<RiloCore::ZoneBase*> action;  // the seed beds, then the watering beds
};

// A bed of a carried tool: its picture first, its action point second, shown later.
template <class Soil>
Soil* BuildFadingBed(Transform* parent, int index, const std::string& id, int group, Vector2 at,
                     const char* look, Vector2 actionPoint) {
    GameObject* object = CreateCentred(id + std::to_string(index), parent, BED_SIZE, at);
    GameObject* picture = CreatePicture("Picture", object->transform(), std::string(SOIL) + look, BED_SIZE);
    CreateCentred("ActionPoint", object->transform(), {0, 0}, actionPoint);
    object->AddComponent<engine::BoxCollider2D>(BED_SIZE);
    auto* soil = object->AddComponent<Soil>();
    soil->SetID(id);
    soil->SetGroup(group);
    soil->SetImage(picture);
    // Only the picture is hidden. The bed object, its collider and its action point stay active,
    // and the picture appears when the bed before it is finished.
    picture->SetActive(false);
    return soil;
}

// Stacks three beds on every place, rough, seed and watering, and links them so that finishing one
// reveals the next. Six places give 6 rake zones and 12 action zones, with indices 0 to 5 for
// sowing and 6 to 11 for watering.
Beds BuildBeds(Transform* content, const Shape& shape) {
    Beds beds;
    // The rake beds are the first children of their parent: their sibling index keys the crops.
    GameObject* rakeBeds = CreateCentred("RakeBeds", content, {0, 0});
    // The parents are created in working order, so a seed bed draws over the rough one and a
    // watering bed over both.
    GameObject* seedBeds = CreateCentred("SeedBeds", content, {0, 0});
    GameObject* waterBeds = CreateCentred("WaterBeds", content, {0, 0});
    std::vector<CropsFadingSoilBase*> waterList;
    for (int k = 0; k < static_cast<int>(shape.beds.size()); ++k) {
        const Vector2 at = shape.beds[k];
        GameObject* object =
            CreateCentred("RakeBed" + std::to_string(k), rakeBeds->transform(), BED_SIZE, at);
        GameObject* steps[3];
        for (int s = 0; s < 3; ++s) {
            steps[s] = CreatePicture("Step" + std::to_string(s), object->transform(),
                                     std::string(SOIL) + "bed_rough_" + std::to_string(s), BED_SIZE);
            // Matches the step counter of CropsRakeSoil, which starts at 0 and therefore never
            // calls for the first look itself.
            steps[s]->SetActive(s == 0);
        }
        object->AddComponent<engine::BoxCollider2D>(BED_SIZE);
        auto* rakeSoil = object->AddComponent<CropsRakeSoil>();
        rakeSoil->SetID("Rake");
        rakeSoil->SetGroup(CropsManager::RAKE_GROUP);
        rakeSoil->SetSteps(steps[0], steps[1], steps[2]);

        auto* seedSoil = BuildFadingBed<CropsSeedsSoil>(
            seedBeds->transform(), k, "Seeds", CropsManager::SOW_GROUP, at, "bed_raked", SACK_ACTION_POINT);
        auto* waterSoil =
            BuildFadingBed<CropsWateringSoil>(waterBeds->transform(), k, "Water", CropsManager::WATER_GROUP,
                                              at, "bed_seeded", CAN_ACTION_POINT);
        // The chain of one place: the raked-through bed shows the seed bed, and the seed bed is
        // given the watering bed to show in turn.
        rakeSoil->SetSoilToReveal(seedSoil);
        seedSoil->SetSoilToReveal(waterSoil);
        beds.rake.push_back(rakeSoil);
        beds.action.push_back(seedSoil);
        waterList.push_back(waterSoil);
    }
    // Appended after the loop because pushing both kinds inside it would alternate them and break
    // the order that Beds promises.
    beds.action.insert(beds.action.end(), waterList.begin(), waterList.end());
    return beds;
}

// A tool in its panel cell: a thumbnail, and the big picture while held.
struct ToolParts {
    GameObject* object;
    GameObject* thumb;
    GameObject* big;
};
// Leaves the tool without a parent; BuildCrops hands it to a panel with AddItem. The child name
// "Big" is more than a label, since RakeController looks the picture up by it.
ToolParts BuildToolObject(const std::string& name, const std::string& picture, Vector2 pictureSize,
                          float bigScale) {
    GameObject* object = CreateCentred(name, nullptr, {PANEL_CELL, PANEL_CELL});
    // Fits the longer side to nine tenths of the cell and keeps the proportions. For the rake, 224
    // x 300, the height becomes 0.9 of a cell and the width about 0.67.
    const float thumbScale = PANEL_CELL * 0.9f / std::max(pictureSize.x, pictureSize.y);
    GameObject* thumb =
        CreatePicture("Thumb", object->transform(), std::string(TOOLS) + picture, pictureSize * thumbScale);
    thumb->GetComponent<engine::ui::Image>()->raycastTarget = true;
    GameObject* big =
        CreatePicture("Big", object->transform(), std::string(TOOLS) + picture, pictureSize * bigScale);
    big->GetComponent<engine::ui::Image>()->raycastTarget = true;
    return {object, thumb, big};
}

// Shared by seeds and water drops. The given speed and size are upper limits: a speed of 160
// yields 96 to 160, and a size of 18 yields 12.6 to 18.
engine::ParticleSettings FallingBits(float rate, float speed, float size) {
    engine::ParticleSettings settings;
    // In world space, bits that have already left keep falling where they are when the tool moves
    // on.
    settings.simulationSpace = engine::ParticleSettings::Space::World;
    settings.emission.rateOverTime = rate;
    settings.startLifetime = {0.5f, 0.8f};
    settings.startSpeed = {speed * 0.6f, speed};
    settings.startSize = {size * 0.7f, size};
    settings.direction = 270;
    settings.spreadAngle = 18;
    settings.gravity = 600;
    settings.colorAtDeath = {1, 1, 1, 0.2f};
    return settings;
}

// Takes the settings by value, so the caller's copy stays untouched when this one is moved into
// the component.
engine::ParticleSystem* AddParticles(GameObject* object, engine::ParticleSettings settings,
                                     const std::string& sprite) {
    auto* particles = object->AddComponent<engine::ParticleSystem>(std::move(settings));
    particles->sprite = engine::Resources::Load<engine::Sprite>(sprite);
    return particles;
}

// Swings the big picture 10 degrees to either side while WORKING_BOOL is set. It turns the child
// "Big", whereas CropsRake tilts the tool object itself, so the two add up: held at 20 degrees,
// the rake swings between 10 and 30.
std::shared_ptr<engine::AnimatorController> RakeController() {
    auto rake = std::make_shared<engine::AnimatorController>();
    rake->AddState("Idle").Rotation("Big", {{0, 0}});
    // The last key equals the first, so the loop closes without a jump.
    rake->AddState("Work", 0.4f, true).Rotation("Big", {{0, 0}, {0.1f, -10}, {0.3f, 10}, {0.4f, 0}});
    rake->AddTransition("Idle", CropsRake::WORKING_BOOL, true, "Work");
    rake->AddTransition("Work", CropsRake::WORKING_BOOL, false, "Idle");
    return rake;
}

// One puff: six particles in a single burst at the start and none after that, since the rate is 0
// and the system does not loop. CropsRake makes a new puff each time instead of restarting an old
// one.
engine::ObjectTemplate DustPuff() {
    return {"DustPuff", true, [](GameObject& root) {
                engine::ParticleSettings settings;
                settings.looping = false;
                settings.duration = 0.2f;
                settings.emission.rateOverTime = 0;
                // Time 0, six particles.
                settings.emission.bursts.push_back({0, 6});
                settings.startLifetime = {0.5f, 0.8f};
                settings.startSpeed = {40, 120};
                settings.startSize = {30, 54};
                settings.spreadAngle = 80;
                settings.sizeAtDeath = 1.6f;
                settings.colorAtDeath = {1, 1, 1, 0};
                AddParticles(&root, settings, std::string(TOOLS) + "dust");
            }};
}

CropsRake* BuildRake() {
    constexpr Vector2 size{224, 300};
    constexpr float scale = 0.75f;
    ToolParts parts = BuildToolObject("Rake", "rake", size, scale);
    // The head does the work: the collider and the dust sit there.
    parts.object->AddComponent<engine::BoxCollider2D>(Vector2{180, 70}, Vector2{0, -88});
    // With the picture drawn 225 high, its lower edge is at -112.5, so the dust starts just above
    // that edge and inside the head's collider, which spans -123 to -53.
    GameObject* dust = CreateCentred("DustPoint", parts.object->transform(), {0, 0}, {0, -100});
    auto* animator = parts.object->AddComponent<engine::Animator>(RakeController());
    auto* rake = parts.object->AddComponent<CropsRake>();
    rake->SetID("Rake");
    rake->SetGroup(CropsManager::RAKE_GROUP);
    rake->SetImages(parts.thumb, parts.big);
    rake->SetAnimator(animator);
    rake->SetDustPuff(DustPuff(), dust->transform());
    return rake;
}

CropsSeedsSack* BuildSack() {
    constexpr Vector2 size{220, 260};
    constexpr float scale = 0.8f;
    ToolParts parts = BuildToolObject("SeedsSack", "seeds_sack", size, scale);
    // The theme's label comes at its natural size with SetTheme.
    GameObject* icon = CreateCentred("Icon", parts.big->transform(), {0, 0}, {0, -40});
    auto* iconImage = icon->AddComponent<engine::ui::Image>();
    iconImage->raycastTarget = false;
    // Where the mouth of the tipped sack is.
    GameObject* seeds =
        CreateCentred("Seeds", parts.object->transform(), {40, 40}, Vector2{-88, -66} * scale);
    AddParticles(seeds, FallingBits(40, 160, 18), std::string(TOOLS) + "seed");
    parts.object->AddComponent<engine::BoxCollider2D>(Vector2{170, 200});
    auto* sack = parts.object->AddComponent<CropsSeedsSack>();
    sack->SetID("Seeds");
    sack->SetGroup(CropsManager::SOW_GROUP);
    sack->SetImages(parts.thumb, parts.big);
    sack->SetParts(parts.big, iconImage, seeds);
    return sack;
}

// Stream and drops belong to the tool object and are placed for the tipped can, so they do not
// turn with the big picture.
CropsWateringCan* BuildCan() {
    constexpr Vector2 size{260, 220};
    constexpr float scale = 0.8f;
    ToolParts parts = BuildToolObject("WateringCan", "watering_can", size, scale);
    // Below the spout of the tipped can.
    const Vector2 spout = Vector2{-137, -12} * scale;
    // The stream is 120 high and its centre lies 60 below the spout, so its top meets the spout.
    // With the can at CAN_ACTION_POINT it runs from about 160 down to 40 above the bed's centre,
    // ending inside the bed.
    GameObject* water = CreatePicture("Water", parts.object->transform(), std::string(TOOLS) + "water_stream",
                                      Vector2{48, 150} * scale, spout - Vector2{0, 75 * scale});
    GameObject* drops =
        CreateCentred("Drops", parts.object->transform(), {30, 30}, spout - Vector2{0, 110 * scale});
    engine::ParticleSettings settings = FallingBits(30, 120, 20);
    // No drops fall from a can that has just been built; the can receives the particle system
    // through SetParts below.
    settings.emission.enabled = false;
    auto* dropParticles = AddParticles(drops, settings, std::string(TOOLS) + "water_drop");
    parts.object->AddComponent<engine::BoxCollider2D>(Vector2{200, 170});
    auto* can = parts.object->AddComponent<CropsWateringCan>();
    can->SetID("Water");
    can->SetGroup(CropsManager::WATER_GROUP);
    can->SetImages(parts.thumb, parts.big);
    can->SetParts(water, parts.big, dropParticles);
    return can;
}

// Builds two layers over the field: the dark cover with its stars, then a clipped window holding
// the sun and the moon. The window comes second, so both bodies stay bright in front of the dark.
GameObject* BuildNight(Transform* content, const Shape& shape, CropsNightAnimator& night) {
    GameObject* cover = CreateCentred("NightCover", content, {NIGHT_COVER_SIZE, NIGHT_COVER_SIZE});
    auto* dark = cover->AddComponent<engine::ui::Image>();
    dark->color = NIGHT_BLUE;
    dark->raycastTarget = false;
    // The group fades everything under the cover, so the stars come and go with the dark and need
    // no fading of their own.
    cover->AddComponent<engine::ui::CanvasGroup>()->alpha = NIGHT_ALPHA;
    CreatePicture("Stars", cover->transform(), "Art/Crops/Sky/stars", {2048, 945}, {0, 260});
    GameObject* above = CreateCentred("AboveTheHills", content, {NIGHT_COVER_SIZE, NIGHT_COVER_SIZE});
    // With its pivot on the bottom edge, the window starts exactly at the horizon and reaches
    // upwards. The mask cuts off whatever hangs below, which makes the bodies vanish behind the
    // hills.
    above->rectTransform()->pivot = {0.5f, 0};
    above->rectTransform()->anchoredPosition = {0, shape.horizon};
    above->AddComponent<engine::ui::RectMask2D>();
    GameObject* sky = CreateCentred("Sky", above->transform(), {0, 0});
    sky->rectTransform()->anchorMin = sky->rectTransform()->anchorMax = {0.5f, 0};
    // Anchored to the window's bottom edge, the sky is measured from the horizon, so the horizon
    // is subtracted to keep shape.sky in field units. In landscape this gives -400 - 40 = -440. A
    // 240 high body at local y 120 then has its top at field y -160, below the horizon at 40 and
    // fully hidden.
    sky->rectTransform()->anchoredPosition = {shape.sky.x, shape.sky.y - shape.horizon};
    GameObject* sun = CreatePicture("Sun", sky->transform(), "Art/Crops/Sky/sun", {240, 240});
    GameObject* moon = CreatePicture("Moon", sky->transform(), "Art/Crops/Sky/moon", {220, 220});
    night.SetParts(cover, sun, moon);
    return cover;
}

void BuildCrops(bool autoplay) {
    // The orientation is read once, here; the beds, the night and the box templates all use the
    // same shape.
    const Shape& shape = RiloCore::Utils::IsPortrait() ? kUpright : kLandscape;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    CreateBackground(screen->transform(), "Art/Crops/Field/field_background");

    GameObject* content = CreateCentred("Content", screen->transform(), shape.playfield);
    Transform* field = content->transform();
    GameObject* scarecrow = CreatePicture("Scarecrow", field, "Art/Crops/Field/scarecrow",
                                          Vector2{300, 450} * shape.scarecrowScale, shape.scarecrow);
    scarecrow->GetComponent<engine::ui::Image>()->raycastTarget = true;
    scarecrow->AddComponent<CropsScarecrow>();
    const Beds beds = BuildBeds(field, shape);
    // Comes after the beds, so crops placed under it draw over the soil.
    GameObject* cropsParent = CreateCentred("Crops", field, {0, 0});
    GameObject* soil = CreateCentred("Soil", field, {0, 0});

    // Panels, HUD and hand-over cover are created after the content, so they stay in front of the
    // field and are not darkened by the night.
    RiloCore::DragItemsPanel* applyPanel = CreatePanel("RakePanel", screen->transform(), 1);
    RiloCore::DragItemsPanel* actionPanel = CreatePanel("ToolPanel", screen->transform(), 1);
    CropsRake* rake = BuildRake();
    CropsSeedsSack* sack = BuildSack();
    CropsWateringCan* can = BuildCan();
    applyPanel->AddItem(rake);
    actionPanel->AddItem(sack);
    actionPanel->AddItem(can);
    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());
    GameObject* cover = CreateHandOverCover(screen->transform(), 0);

    // The managers come before the controller on its object, so their steps run first.
    GameObject* managerObject = GameObject::Create("CropsManager", canvas->transform());
    auto* applyManager = managerObject->AddComponent<CropsDragApplyManager>();
    applyManager->SetPanel(applyPanel);
    applyManager->SetZones(beds.rake);
    applyManager->SetItems({rake});
    auto* actionManager = managerObject->AddComponent<CropsDragActionManager>();
    actionManager->SetPanel(actionPanel);
    actionManager->SetZones(beds.action);
    actionManager->SetItems({sack, can});
    auto* dropManager = managerObject->AddComponent<CropsDragDropManager>();
    auto* night = managerObject->AddComponent<CropsNightAnimator>();
    // Called after scarecrow, beds, crops and soil have been added to the field, because the cover
    // darkens only what was created before it.
    BuildNight(field, shape, *night);
    auto* storage = managerObject->AddComponent<CropsStorageManager>();
    // Casting the index relies on the ThemeType values running from 0 to THEME_COUNT - 1 without a
    // gap. Every theme gets its own crop and box template.
    for (int t = 0; t < THEME_COUNT; ++t) {
        const auto theme = static_cast<ThemeType>(t);
        storage->SetTemplates(theme, CropTemplate(theme), BoxTemplate(theme, shape.box));
    }
    auto* manager = managerObject->AddComponent<CropsManager>();
    manager->SetHud(hud);
    manager->SetClickBlocker(hud.clickBlocker);
    manager->SetScreen(screen->rectTransform());
    manager->SetContent(field);
    manager->SetSeedsSack(sack);
    manager->SetCropsParent(cropsParent->transform());
    manager->SetSoil(soil->transform());
    manager->SetCover(cover);

    // Last, because the auto player takes the managers by reference and their panels, zones and
    // items are set by now.
    if (autoplay) AddCropsAutoPlayer(*applyManager, *actionManager, *dropManager, hud.clickBlocker);
}

}  // namespace

// The one function here that other code can call; the rest sits in the unnamed namespace.
void RegisterCropsScene(bool autoplay) {
    Farm::RegisterGameScene(Farm::GameType::Crops, BuildCrops, autoplay);
}

}  // namespace Crops
