#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FixTractorWorld.h"
#include "core/OpenHomeSceneButton.h"
#include "core/WindowManager.h"
#include "drag/DragItemsPanel.h"
#include "drag/ZoneHint.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/ui/Graphic.h"
#include "minigames/fixtractor/FixTractorFadingZone.h"
#include "minigames/fixtractor/FixTractorTool.h"

namespace fixtractortest {
namespace {

using FixTractor::FixTractorDragDropManager;
using Part = FixTractorWorld::Part;
using Place = FixTractorWorld::Place;
using Tool = FixTractorWorld::Tool;

class FixTractorGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the panel art comes from the source tree";
        ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the tractor and sounds come from the build";
        ASSERT_NE(t.manager, nullptr);
        ASSERT_EQ(t.PartsOnOffer().size(), 4u);
        t.w.trace().Clear();
    }

    FixTractorWorld t{{.seed = 5}};
};

// The parts of a play: four to fit first, two for the end that no tool works on, and the rest on the
// tractor from the start; another seed deals other parts.
TEST(FixTractorDeal, DealsFourPartsFirstTwoForTheEndAndFitsTheRest) {
    std::set<std::set<std::string>> firstParts;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        FixTractorWorld t({.seed = seed});
        ASSERT_NE(t.manager, nullptr);
        std::set<std::string> first;
        for (Part* part : t.Parts(0)) {
            EXPECT_TRUE(part->gameObject()->activeInHierarchy());
            first.insert(part->ID());
        }
        EXPECT_EQ(first.size(), size_t{FixTractorDragDropManager::ITEMS_AMOUNT});
        firstParts.insert(first);

        const std::vector<Part*> last = t.Parts(FixTractorDragDropManager::CLOSING_GROUP);
        EXPECT_EQ(last.size(), size_t{FixTractorDragDropManager::CLOSING_ITEMS_AMOUNT});
        for (Part* part : last) {
            EXPECT_FALSE(part->HoldsToolPlace()) << part->ID();
            EXPECT_FALSE(part->gameObject()->activeInHierarchy()) << part->ID();
            RiloCore::DropZone* hole = t.HoleOf(*part);
            EXPECT_EQ(hole->Group(), FixTractorDragDropManager::CLOSING_GROUP);
            EXPECT_EQ(hole->ContainsItem(), nullptr) << part->ID();
            EXPECT_TRUE(hole->image()->activeSelf()) << part->ID();
        }
        const std::vector<Part*> fitted = t.Parts(RiloCore::DragManagerBase::NOT_USED_GROUP);
        EXPECT_EQ(fitted.size(), t.dragDrop()->items().size() - 6);
        for (Part* part : fitted) {
            RiloCore::DropZone* hole = t.HoleOf(*part);
            EXPECT_TRUE(part->InsideDropZone()) << part->ID();
            EXPECT_EQ(hole->ContainsItem(), part);
            EXPECT_FALSE(hole->image()->activeSelf()) << part->ID();
            EXPECT_TRUE(part->gameObject()->activeInHierarchy()) << part->ID();
        }
        EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Error), 0u);
    }
    EXPECT_GT(firstParts.size(), 1u);
}

// The whole timeline by hand: parts, the three tools, the last parts, the game-over scene.
TEST_F(FixTractorGame, GoesFromThePartsThroughTheToolsToTheLastPartsAndTheEnd) {
    t.FitEveryPartOnOffer();
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1}));
    t.w.Advance(1);
    for (int group = 1; group <= 3; ++group) {
        SCOPED_TRACE("tool group " + std::to_string(group));
        Tool* tool = t.ToolOfGroup(group);
        ASSERT_NE(tool, nullptr);
        // Only this stage's tool is on offer.
        for (const auto& other : t.dragAction()->items())
            EXPECT_EQ(other->gameObject()->activeInHierarchy(), other.get() == tool) << other->ID();
        t.UseTool(*tool);
        for (Place* place : t.PlacesOf(*tool)) EXPECT_TRUE(place->ActionDone());
        t.w.Advance(1);
    }
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(t.CountClip(FixTractor::FixTractorScrewDriver::ACTION_SOUND), 3u);
    EXPECT_EQ(t.CountClip(FixTractor::FixTractorPaintBrush::ACTION_SOUND), 3u);
    EXPECT_EQ(t.CountClip(FixTractor::FixTractorWheelPump::ACTION_SOUND), 2u);

    const std::vector<Part*> last = t.PartsOnOffer();
    ASSERT_EQ(last.size(), 2u);
    for (Part* part : last) EXPECT_EQ(part->Group(), FixTractorDragDropManager::CLOSING_GROUP);
    EXPECT_FALSE(t.GameOverLoaded());
    t.FitEveryPartOnOffer();
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_FALSE(RiloCore::WindowManager::instance()->IsBackButtonEnable);
    EXPECT_EQ(t.manager->homeButton()->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    t.w.Advance(0.5);
    EXPECT_TRUE(t.GameOverLoaded());
    for (const auto& item : t.dragDrop()->items())
        EXPECT_TRUE(dynamic_cast<Part*>(item.get())->InsideDropZone()) << item->ID();
    EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Error), 0u);
}

// How long each tool works once it is at its place, where it ends, and what the place looks like
// after: the screwdriver and the pump take 0.6 s and end where they began; the brush strokes three
// times and takes about 1.2 s. The screw and the patch lose their unfinished look.
TEST_F(FixTractorGame, EachToolWorksForItsTimeAndLeavesItsPlaceFinished) {
    t.FitEveryPartOnOffer();
    t.w.Advance(1);
    struct Case {
        int group;
        const char* sound;
        double seconds;
        bool endsWhereItArrived;
        bool hasLook;
    };
    for (const Case c : {Case{1, FixTractor::FixTractorScrewDriver::ACTION_SOUND, 0.6, true, true},
                         Case{2, FixTractor::FixTractorPaintBrush::ACTION_SOUND, 1.2, false, true},
                         Case{3, FixTractor::FixTractorWheelPump::ACTION_SOUND, 0.6, true, false}}) {
        SCOPED_TRACE(c.sound);
        Tool* tool = t.ToolOfGroup(c.group);
        ASSERT_NE(tool, nullptr);
        t.PickUp(*tool);
        for (Place* place : t.PlacesOf(*tool)) {
            t.CarryTo(*tool, *place);
            ASSERT_TRUE(t.StepUntil([&] { return t.CountClip(c.sound) > 0; }));
            t.w.trace().Clear();
            const double arrived = engine::Time::time();
            const engine::Vector2 at = FixTractorWorld::Position(*tool);
            EXPECT_LT(engine::Vector2::Distance(at, FixTractorWorld::Position(*place->ActionPoint())), 0.5f);
            float farthest = 0;
            ASSERT_TRUE(t.StepUntil([&] {
                farthest = std::max(farthest, std::fabs(FixTractorWorld::Position(*tool).x - at.x));
                return place->ActionDone();
            }));
            EXPECT_NEAR(engine::Time::time() - arrived, c.seconds, 2.0 / 60);
            if (c.endsWhereItArrived) {
                EXPECT_LT(engine::Vector2::Distance(FixTractorWorld::Position(*tool), at), 0.5f);
                EXPECT_GT(farthest, 10.0f);
            }
            auto* fading = dynamic_cast<FixTractor::FixTractorFadingZone*>(place);
            EXPECT_EQ(fading && fading->image(), c.hasLook);
            if (fading && fading->image()) {
                t.w.Advance(0.5);
                EXPECT_NEAR(fading->image()->GetComponent<engine::ui::Graphic>()->color.a, 0, 1e-3);
            }
            t.w.Advance(0.4);
            break;  // one place of each tool is enough here
        }
        t.finger.Release();
        t.w.Advance(0.4);
        // A second place of the tool keeps the stage going.
        for (Place* place : t.PlacesOf(*tool)) {
            if (!place->ActionDone()) {
                t.PickUp(*tool);
                t.CarryTo(*tool, *place);
                t.StepUntil([&] { return place->ActionDone(); });
                t.finger.Release();
                t.w.Advance(0.4);
            }
        }
        t.w.Advance(1);
    }
    EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Error), 0u);
}

// Parts misplaced: the negative sound and the part back in its bubble; a tool lifted off its place
// while it glides there still does the job and goes home.
TEST_F(FixTractorGame, AWrongPartGoesBackAndALiftedToolStillFinishesItsPlace) {
    Part* part = t.PartsOnOffer().front();
    Part* other = t.PartsOnOffer().back();
    const engine::Vector2 from = FixTractorWorld::Centre(*part),
                          to = FixTractorWorld::Centre(*t.HoleOf(*other));
    t.finger.Press(from.x, from.y);
    t.finger.DragTo(to.x, to.y);
    t.finger.Release();
    t.w.Advance(0.4);
    EXPECT_FALSE(part->InsideDropZone());
    EXPECT_EQ(t.CountClip(Part::NO_FIT_SOUND), 1u);
    EXPECT_TRUE(part->transform()->Find("Bubble")->gameObject()->activeSelf());

    t.FitEveryPartOnOffer();
    t.w.Advance(1);
    Tool* screwdriver = t.ToolOfGroup(1);
    Place* place = t.PlacesOf(*screwdriver).front();
    t.PickUp(*screwdriver);
    t.CarryTo(*screwdriver, *place);
    ASSERT_TRUE(t.StepUntil([&] { return screwdriver->currentZone() != nullptr; }));
    t.finger.Release();
    ASSERT_TRUE(t.StepUntil([&] { return place->ActionDone(); }));
    t.w.Advance(0.5);
    EXPECT_EQ(screwdriver->currentMode(), RiloCore::DragItemBase::Mode::Thumb);
    EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Error), 0u);
}

// A tap on a hole wiggles its part in the panel; a hole whose part comes only at the end does
// nothing yet.
TEST_F(FixTractorGame, ATappedHoleShowsItsPartOnlyWhileThePartIsOnOffer) {
    Part* part = t.PartsOnOffer().front();
    Part* later = t.Parts(FixTractorDragDropManager::CLOSING_GROUP).front();
    for (Part* tapped : {later, part}) {
        const engine::Vector2 hole = FixTractorWorld::Centre(*t.HoleOf(*tapped));
        const float x = tapped->transform()->localPosition().x;
        t.w.trace().Clear();
        t.finger.Tap(hole.x, hole.y);
        t.w.Advance(0.15);
        const bool onOffer = tapped == part;
        EXPECT_EQ(std::fabs(tapped->transform()->localPosition().x - x) > 5, onOffer) << tapped->ID();
        EXPECT_EQ(t.CountClip(RiloCore::ZoneHint::SOUND), onOffer ? 1u : 0u) << tapped->ID();
        t.w.Advance(1.5);
    }
}

// On every shape of screen the whole tractor shows between the progress bar and the panel.
TEST(FixTractorLayoutOnScreen, TheTractorShowsWholeBetweenTheBarAndThePanel) {
    struct Size {
        int width, height;
    };
    for (const Size size :
         {Size{1920, 1080}, Size{1440, 1080}, Size{2400, 1080}, Size{1080, 2340}, Size{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        FixTractorWorld t({.width = size.width, .height = size.height});
        ASSERT_NE(t.manager, nullptr);
        const engine::GameObject* tractor =
            t.manager->transform()->parent()->Find("Screen/Content/Scenery/Tractor")->gameObject();
        const auto box = tractor->rectTransform()->GetWorldCorners();
        const auto panel = t.dragDrop()->Panel()->rectTransform()->GetWorldCorners();
        const auto bar = t.manager->progressBar()->rectTransform()->GetWorldCorners();
        EXPECT_GE(box[0].x, 0);
        EXPECT_LE(box[2].x, size.width);
        EXPECT_GE(box[0].y, panel[1].y - 1);
        // The art has room above the roof light; the light itself stays below the bar.
        EXPECT_LE(box[2].y - (box[2].y - box[0].y) * 0.02f, bar[0].y);
    }
}

}  // namespace
}  // namespace fixtractortest
