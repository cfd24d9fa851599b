/*
 * Checks which screen areas are reported as changed between two frames and that redrawing just
 * those areas gives the right picture. FrameDamage::Compare() takes a draw list with one look per
 * item, returns the damaged boxes and keeps the frame for the next call, so each test first feeds
 * it a frame to compare with. The last test runs the whole path, from the renderer's Prepare()
 * through Compare() to DrawAreas(), beside a renderer that draws every frame in full.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "VideoFixtures.h"
#include "engine/video/FrameCapture.h"
#include "engine/video/FrameDamage.h"
#include "engine/video/Renderer.h"

namespace engine {
namespace {

using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

ui::DrawItem Solid(Rect onScreen, Color color = {1, 0, 0, 1}) {
    ui::DrawItem item;
    item.kind = ui::DrawItem::Kind::Solid;
    item.rect = onScreen;
    item.color = color;
    return item;
}

// A look whose bounds are the item's rectangle in SDL's rows from the top, as the renderer gives them.
ItemLook LookOf(const ui::DrawItem& item, bool stretched = false) {
    const Rect& r = item.rect;
    // Boxes are left, top, right, bottom, while item rectangles count up from the bottom. {50, 50,
    // 10, 10} on a 300 high screen becomes {50, 240, 60, 250}. The casts cut off fractions, so the
    // items here use whole numbers.
    return {{static_cast<int>(r.x), kHeight - static_cast<int>(r.y + r.height),
             static_cast<int>(r.x + r.width), kHeight - static_cast<int>(r.y)},
            nullptr,
            stretched};
}

// Changes the state of damage: the items passed become the frame the next call compares with.
// Flags missing at the end of stretched count as false, so most tests leave it out.
std::vector<PixelBox> Compare(FrameDamage& damage, const std::vector<ui::DrawItem>& items,
                              const std::vector<bool>& stretched = {}) {
    std::vector<ItemLook> looks;
    for (std::size_t i = 0; i < items.size(); ++i)
        looks.push_back(LookOf(items[i], i < stretched.size() && stretched[i]));
    return damage.Compare(ui::DrawList{items}, looks, kWidth, kHeight);
}

const PixelBox kScreen{0, 0, kWidth, kHeight};

TEST(FrameDamageTest, FirstFrameSizeChangesAndInvalidationRedrawTheWholeScreen) {
    FrameDamage damage;
    const std::vector<ui::DrawItem> items{Solid({10, 10, 5, 5})};
    EXPECT_THAT(Compare(damage, items), ElementsAre(kScreen));
    EXPECT_THAT(Compare(damage, items), IsEmpty()) << "the same frame again";
    damage.Invalidate();
    EXPECT_THAT(Compare(damage, items), ElementsAre(kScreen));
    // The frame before this was drawn after the invalidation, so one more column of width is the
    // sole reason left for a full redraw.
    EXPECT_THAT(damage.Compare(ui::DrawList{items}, {LookOf(items[0])}, kWidth + 1, kHeight),
                ElementsAre(PixelBox{0, 0, kWidth + 1, kHeight}));
}

TEST(FrameDamageTest, AChangedItemDamagesWhereItWasAndWhereItIs) {
    const ui::DrawItem still = Solid({0, 0, 10, 10});
    const ui::DrawItem moving = Solid({50, 50, 10, 10});
    struct Case {
        const char* what;
        std::vector<ui::DrawItem> next;
        std::vector<PixelBox> expected;
    };
    // Each variant copies the moving item and changes one field, so a case fails if the comparison
    // overlooks that field.
    ui::DrawItem recoloured = moving;
    recoloured.color = {0, 0, 1, 1};
    ui::DrawItem faded = moving;
    faded.color.a = 0.5f;
    ui::DrawItem filled = moving;
    filled.fillAmount = 0.5f;
    ui::DrawItem clipped = moving;
    clipped.clip = Rect{0, 0, 55, 80};
    ui::DrawItem texted = moving;
    texted.text.lines.push_back({"hi", {0, 0}, 5});
    // The small move joins {50, 240, 60, 250} and {52, 240, 62, 250} into one box. The clip ends
    // at x = 55, yet the box stays whole because the bounds come from the look. An item added in
    // the middle shifts the moving one from index 1 to 2, and that must not count as a change.
    const std::vector<Case> cases = {
        {"moved far: two boxes",
         {still, Solid({300, 200, 10, 10})},
         {{50, 240, 60, 250}, {300, 90, 310, 100}}},
        {"moved a little: one box", {still, Solid({52, 50, 10, 10})}, {{50, 240, 62, 250}}},
        {"recoloured", {still, recoloured}, {{50, 240, 60, 250}}},
        {"faded", {still, faded}, {{50, 240, 60, 250}}},
        {"fill changed", {still, filled}, {{50, 240, 60, 250}}},
        {"clip changed", {still, clipped}, {{50, 240, 60, 250}}},
        {"text changed", {still, texted}, {{50, 240, 60, 250}}},
        {"removed", {still}, {{50, 240, 60, 250}}},
        {"one added at the end", {still, moving, Solid({0, 290, 10, 10})}, {{0, 0, 10, 10}}},
        {"one added in the middle", {still, Solid({0, 290, 10, 10}), moving}, {{0, 0, 10, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDamage damage;
        // A fresh FrameDamage reports the whole screen first, so this result is dropped; the call
        // is there to store the starting frame.
        Compare(damage, {still, moving});
        EXPECT_EQ(Compare(damage, c.next), c.expected);
    }
}

TEST(FrameDamageTest, ATexturesNewFrameIsAChangeThoughTheItemIsTheSame) {
    // Needed just for its renderer, which the uploads use; its 4 x 4 size has no bearing on the
    // boxes.
    const SoftwareScreen screen(4, 4);
    ui::DrawItem item = Solid({10, 10, 10, 10});
    item.kind = ui::DrawItem::Kind::Texture;
    FrameDamage damage;
    ItemLook look = LookOf(item);
    look.picture = PictureTexture::Upload(screen.renderer, *FilledImage(2, 2, kRedPixel));
    damage.Compare(ui::DrawList{{item}}, {look}, kWidth, kHeight);
    EXPECT_THAT(damage.Compare(ui::DrawList{{item}}, {look}, kWidth, kHeight), IsEmpty());
    // A second upload makes another texture for an unchanged item, so the look's picture is what
    // has to give the change away.
    look.picture = PictureTexture::Upload(screen.renderer, *FilledImage(2, 2, kBluePixel));
    EXPECT_THAT(damage.Compare(ui::DrawList{{item}}, {look}, kWidth, kHeight),
                ElementsAre(PixelBox{10, 280, 20, 290}));
}

TEST(FrameDamageTest, AreasGrowOverTheStretchedPicturesTheyReach) {
    const ui::DrawItem stretched = Solid({0, 0, 100, 100});
    const ui::DrawItem exact = Solid({200, 0, 100, 100});
    // Covers {90, 206, 210, 210} in pixels and so overlaps the stretched picture at {0, 200, 100,
    // 300} and the exact one at {200, 200, 300, 300}. Joined with the first, the area ends at x =
    // 210; taking the exact one whole too would push it to 300.
    const ui::DrawItem spark = Solid({90, 90, 120, 4});
    FrameDamage damage;
    Compare(damage, {stretched, exact, spark}, {true, false, false});
    ui::DrawItem brighter = spark;
    brighter.color = {1, 1, 0, 1};
    // The spark's box reaches both pictures: only the stretched one is taken whole.
    EXPECT_THAT(Compare(damage, {stretched, exact, brighter}, {true, false, false}),
                ElementsAre(PixelBox{0, 200, 210, 300}));
}

TEST(FrameDamageTest, MergeJoinsOverlappingAndNearBoxesAndKeepsAtMostTheLimit) {
    EXPECT_THAT(FrameDamage::Merge({{0, 0, 10, 10}, {5, 5, 20, 20}}, 8), ElementsAre(PixelBox{0, 0, 20, 20}));
    EXPECT_THAT(FrameDamage::Merge({{0, 0, 10, 10}, {0, 12, 10, 20}}, 8), ElementsAre(PixelBox{0, 0, 10, 20}))
        << "two pixels apart";
    EXPECT_THAT(FrameDamage::Merge({{0, 0, 10, 10}, {500, 500, 510, 510}, {}}, 8),
                ElementsAre(PixelBox{0, 0, 10, 10}, PixelBox{500, 500, 510, 510}))
        << "far apart, and the empty box dropped";
    // A chain that overlaps only once the first two are joined.
    EXPECT_THAT(FrameDamage::Merge({{0, 0, 100, 10}, {200, 0, 300, 10}, {90, 0, 210, 200}}, 8),
                ElementsAre(PixelBox{0, 0, 300, 200}));
    std::vector<PixelBox> many;
    // The boxes are 10 wide with gaps of 190, far too wide to join by nearness, so it is the limit
    // of 8 that forces the merging. The last one ends at 19 * 200 + 10 = 3810.
    for (int i = 0; i < 20; ++i) many.push_back({i * 200, 0, i * 200 + 10, 100});
    const auto merged = FrameDamage::Merge(many, 8);
    EXPECT_EQ(merged.size(), 8u);
    PixelBox covered;
    for (const PixelBox& box : merged) covered = covered.Union(box);
    EXPECT_EQ(covered, (PixelBox{0, 0, 19 * 200 + 10, 100})) << "nothing is lost by merging";
}

// Two software renderers side by side: one keeps its last frame and redraws the damaged areas only,
// the other draws every frame whole. They must agree pixel for pixel.
class PartialRedrawTest : public ::testing::Test {
  protected:
    struct Screen {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* target = nullptr;
        std::unique_ptr<Renderer> renderer;

        Screen() {
            surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            // Draws into the surface, whose pixels stay between frames. A partial redraw depends
            // on that for everything outside its areas.
            target = SDL_CreateSoftwareRenderer(surface);
            renderer = std::make_unique<Renderer>(target);
        }
        ~Screen() {
            // Reset by hand because members are destroyed after this body has run, which would be
            // too late: the Renderer uses target, and target draws into surface.
            renderer.reset();
            SDL_DestroyRenderer(target);
            SDL_FreeSurface(surface);
        }
    };

    // The order matters. Prepare() gives the looks, Compare() finds the areas and takes over list
    // and looks as the last frame, and DrawAreas() then draws from that kept frame, since looks
    // has been moved from.
    void DrawBoth(const ui::DrawList& list) {
        std::vector<ItemLook> looks = partial_.renderer->Prepare(list);
        const auto areas = damage_.Compare(list, std::move(looks), kWidth, kHeight);
        partial_.renderer->DrawAreas(damage_.last(), damage_.lastLooks(), areas);
        partial_.renderer->EndFrame();
        whole_.renderer->Draw(list);
        // Adds up the pixels of this frame's areas, so the test can tell a real saving from a run
        // that redraws the full screen each time.
        redrawn_ += [&] {
            long area = 0;
            for (const PixelBox& box : areas) area += box.Area();
            return area;
        }();
    }

    Screen partial_;
    Screen whole_;
    // Declared after the screens and so destroyed before them, which lets go of the looks it keeps
    // while the renderer that prepared them still exists.
    FrameDamage damage_;
    long redrawn_ = 0;
};

TEST_F(PartialRedrawTest, MovingTurningAndFadingPicturesOverABackdropLeaveTheSamePixels) {
    // The same size as the screen, so it is drawn without stretching. A stretched backdrop would
    // be reached by every area and turn each redraw into a full one.
    const auto backdrop = BitmapSprite(FilledImage(kWidth, kHeight, kWhitePixel));
    // Stretched four times: cut at an area's edge it would sample differently.
    const auto halves = BitmapSprite(FilledImage(5, 5, kBluePixel));
    const auto vector = VectorSprite(FixturePath("halves.svg"));
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        ui::DrawList list;
        list.items.push_back(SpriteItem(backdrop, {0, 0, kWidth, kHeight}));
        list.items.push_back(SpriteItem(halves, {5, 5, 20, 20}));
        list.items.push_back(
            TransformedSpriteItem(vector, {20, 20}, {50.f + frame, 40}, 7.f * frame, {1, 1}));
        ui::DrawItem fading = SpriteItem(vector, {70, 50, 20, 20});
        // Drops once, at frame 6, so this item is damaged by its alpha alone and is left as it was
        // in the other frames.
        fading.color.a = frame < 6 ? 1.f : 0.5f;
        list.items.push_back(fading);
        // Moves two pixels a frame from x = 20 and overlaps the stretched picture, which ends at x
        // = 25, in frames 0 to 2. Its path covers both cases: areas that must grow over that
        // picture and areas clear of it.
        list.items.push_back(Solid({20.f + 2 * frame, 10, 6, 6}, {0, 1, 0, 1}));
        DrawBoth(list);
        const Image partial = FrameCapture::Read(partial_.target);
        const Image whole = FrameCapture::Read(whole_.target);
        ASSERT_EQ(partial.Bytes().size(), whole.Bytes().size());
        EXPECT_TRUE(partial.Bytes() == whole.Bytes());
    }
    // Twelve full frames are 1,440,000 pixels and the limit is half, 720,000. The first frame is
    // drawn whole and takes 120,000, which leaves less than 600,000 for the other eleven.
    EXPECT_LT(redrawn_, 12L * kWidth * kHeight / 2) << "most of the screen was left alone";
}

}  // namespace
}  // namespace engine
