/*
 * Draws small lists of quads through an 80 x 60 offscreen backend and checks single pixels of the
 * frame that comes back, so the expectations are about what reaches the screen. The fixture gives
 * each test a new backend and log capture, which is why counts of uploads, rasterizations, text
 * renders and errors can be stated as exact numbers. Two row orders meet here: Image rows run from
 * the top, while draw items and ScreenPixel count y from the bottom. Each Draw call is one frame,
 * and the tests of kept and released pictures depend on how many frames pass and what they show.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "VideoFixtures.h"
#include "engine/render/PngCodec.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TraceCapture.h"
#include "engine/ui/DrawList.h"
#include "engine/video/OffscreenBackend.h"

namespace engine {
namespace {

using namespace engine::testing;

// Many probes are plain numbers that have to lie inside 80 x 60, such as (69, 49) or (50, 50), so
// a smaller screen breaks tests that never name these constants.
constexpr int kWidth = 80;
constexpr int kHeight = 60;

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        screen_ = OffscreenBackend::Open(kWidth, kHeight);
        // A fatal failure in SetUp keeps the test body from running, so the tests use screen_
        // without checking it again.
        ASSERT_NE(screen_, nullptr);
    }

    // Returns the frame by value, so a picture taken early can still be compared after later
    // frames have been drawn.
    Image Draw(const ui::DrawList& list) {
        screen_->Draw(list);
        return screen_->Frame();
    }
    Image Draw(const ui::DrawItem& item) { return Draw(ui::DrawList{{item}}); }

    // Declared before screen_, so the capture exists before the backend opens and is destroyed
    // after it.
    LogCapture log_;
    std::unique_ptr<OffscreenBackend> screen_;
};

// Left half red, right half blue.
std::shared_ptr<const Image> HalvesImage(int width, int height) {
    auto image = std::make_shared<Image>(width, height);
    // The split is width / 2 in whole numbers: a width of 20 gives ten red and ten blue columns,
    // an odd width of 5 would give two red and three blue.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image->Set(x, y, x < width / 2 ? kRedPixel : kBluePixel);
    return image;
}

// Compares red, green and blue only; alpha is left out. The tolerance absorbs rounding in
// blending, where half of 255 may come out as 127 or 128.
void ExpectNear(Rgba8 actual, Rgba8 expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// The rows of a frame (screen y, from the bottom) holding pixels that are clearly not sky.
int InkHeight(const Image& frame) {
    // Both start outside the frame, so the first inked pixel sets both. With no ink high stays at
    // -1 and the result is 0; ink in rows 12 to 18 gives 18 - 12 + 1 = 7.
    int low = frame.Height();
    int high = -1;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const Rgba8 p = ScreenPixel(frame, x, y);
            // The three channel differences are added up, and a sum of 60 or less counts as sky.
            // Faint antialiased edges therefore do not stretch the measured height.
            if (std::abs(p.r - kSkyPixel.r) + std::abs(p.g - kSkyPixel.g) + std::abs(p.b - kSkyPixel.b) >
                60) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
    return high < 0 ? 0 : high - low + 1;
}

// An empty list still has to produce a full frame; the two opposite corners show that the clear
// reached the whole target.
TEST_F(RendererTest, ClearsToTheSky) {
    const Image frame = Draw(ui::DrawList{});
    ASSERT_EQ(frame.Width(), kWidth);
    ASSERT_EQ(frame.Height(), kHeight);
    EXPECT_EQ(frame.At(0, 0), kSkyPixel);
    EXPECT_EQ(frame.At(kWidth - 1, kHeight - 1), kSkyPixel);
}

TEST_F(RendererTest, SpriteLandsOnItsPixelsCountedFromTheBottom) {
    // The rectangle is x, y, width, height, so it covers x 10 to 29 and y 5 to 14. The probes sit
    // on both sides of its edges: 10 and 29 are red, 9 and 30 are sky. The picture has one colour,
    // so enlarging it from 4 x 4 cannot blur the result.
    const Image frame = Draw(SpriteItem(BitmapSprite(FilledImage(4, 4, kRedPixel)), {10, 5, 20, 10}));
    EXPECT_EQ(ScreenPixel(frame, 10, 5), kRedPixel);
    EXPECT_EQ(ScreenPixel(frame, 29, 14), kRedPixel);
    EXPECT_EQ(ScreenPixel(frame, 9, 5), kSkyPixel);
    EXPECT_EQ(ScreenPixel(frame, 30, 5), kSkyPixel);
    EXPECT_EQ(ScreenPixel(frame, 10, 4), kSkyPixel);
    EXPECT_EQ(ScreenPixel(frame, 10, 15), kSkyPixel);
    // In SDL's rows, counted from the top, the square sits near the bottom.
    EXPECT_EQ(frame.At(15, kHeight - 1 - 5), kRedPixel);
    // Row 5 from the top is y 54 from the bottom, far above the sprite. A frame stored upside down
    // would be red here.
    EXPECT_EQ(frame.At(15, 5), kSkyPixel);
}

TEST_F(RendererTest, TurnsAndMirrorsMoveTheMarkedCorner) {
    // A picture whose top-left quarter is red and the rest blue, drawn 20 x 20 around (40, 30).
    auto marked = std::make_shared<Image>(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) marked->Set(x, y, x < 10 && y < 10 ? kRedPixel : kBluePixel);
    const auto sprite = BitmapSprite(marked);

    // The order matters: the values index cornerX and cornerY, and the loop below runs from
    // TopLeft to BottomRight.
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    struct Case {
        const char* name;
        float degrees;
        Vector2 scale;
        Corner red;
    };
    // Positive degrees turn anticlockwise, and the last case pins the order of mirror and turn.
    // Mirroring first moves red from top left to top right, and the quarter turn then brings it
    // back to top left. Turning first would leave it at the bottom right.
    const Case cases[] = {
        {"upright", 0, {1, 1}, TopLeft},
        {"quarter turn anticlockwise", 90, {1, 1}, BottomLeft},
        {"quarter turn clockwise", -90, {1, 1}, TopRight},
        {"half turn", 180, {1, 1}, BottomRight},
        {"mirrored left to right", 0, {-1, 1}, TopRight},
        {"mirrored top to bottom", 0, {1, -1}, BottomLeft},
        {"mirrored and turned anticlockwise", 90, {-1, 1}, TopLeft},
    };
    // Centres of the quarters on screen (y up).
    const int cornerX[] = {35, 45, 35, 45};
    // The probes lie 5 pixels from the middle lines of the picture, clear of any blending where
    // the two colours meet.
    const int cornerY[] = {35, 35, 25, 25};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image frame = Draw(TransformedSpriteItem(sprite, {20, 20}, {40, 30}, c.degrees, c.scale));
        for (int corner = TopLeft; corner <= BottomRight; ++corner) {
            EXPECT_EQ(ScreenPixel(frame, cornerX[corner], cornerY[corner]),
                      corner == c.red ? kRedPixel : kBluePixel)
                << "quarter " << corner;
        }
        // The picture covers x 30 to 49 and y 20 to 39 in every case, so these two probes are just
        // outside it. They catch a turn or mirror that shifts the quad by a pixel.
        EXPECT_EQ(ScreenPixel(frame, 29, 30), kSkyPixel);
        EXPECT_EQ(ScreenPixel(frame, 40, 40), kSkyPixel);
    }
}

TEST_F(RendererTest, ColourTintsAndAlphaFades) {
    // Mixes a over b with weight t. Adding 0.5 before the cast rounds to the nearest value: 255
    // over 0 at 0.5 is 127.5, which becomes 128 and not 127.
    auto channel = [](double a, double b, double t) {
        return static_cast<std::uint8_t>(a * t + b * (1 - t) + 0.5);
    };
    struct Case {
        const char* name;
        Rgba8 picture;
        Color color;
        Rgba8 expected;
    };
    // The item's colour multiplies the picture's, and its alpha then blends the product with the
    // sky. White tinted {1, 0.5, 0} gives 255, 128, 0, while an alpha of 0 has to leave the sky as
    // it was.
    const Case cases[] = {
        {"tinted orange", kWhitePixel, {1, 0.5f, 0, 1}, {255, 128, 0, 255}},
        {"half faded red",
         kRedPixel,
         {1, 1, 1, 0.5f},
         {channel(255, kSkyPixel.r, 0.5), channel(0, kSkyPixel.g, 0.5), channel(0, kSkyPixel.b, 0.5), 255}},
        {"blue tint at a quarter",
         kWhitePixel,
         {0, 0, 1, 0.25f},
         {channel(0, kSkyPixel.r, 0.25), channel(0, kSkyPixel.g, 0.25), channel(255, kSkyPixel.b, 0.25),
          255}},
        {"fully faded", kRedPixel, {1, 1, 1, 0}, kSkyPixel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DrawItem item = SpriteItem(BitmapSprite(FilledImage(4, 4, c.picture)), {10, 10, 20, 20});
        item.color = c.color;
        ExpectNear(ScreenPixel(Draw(item), 20, 20), c.expected);
    }
}

TEST_F(RendererTest, SolidQuadsTakeTheItemsColourAndTurn) {
    ui::DrawItem item;
    item.kind = ui::DrawItem::Kind::Solid;
    // Centred on its own origin, so the 45 degree turn pivots about the middle of the square
    // before the translation puts that middle at (40, 30).
    item.rect = {-10, -10, 20, 20};
    item.transform = Affine2D::TRS({40, 30}, 45, {1, 1});
    item.color = {0, 1, 0, 1};
    const Image frame = Draw(item);
    ExpectNear(ScreenPixel(frame, 40, 30), {0, 255, 0, 255});
    // The corners of the upright square are outside the turned one; its tips are inside.
    EXPECT_EQ(ScreenPixel(frame, 31, 21), kSkyPixel);
    EXPECT_EQ(ScreenPixel(frame, 49, 39), kSkyPixel);
    // Half the diagonal of a 20 pixel square is about 14.1, so the upper tip reaches y 44. The
    // upright square would end at y 40, so green at 42 appears only if the quad was really turned.
    ExpectNear(ScreenPixel(frame, 40, 42), {0, 255, 0, 255});
}

TEST_F(RendererTest, HorizontalFillDrawsThePartFromItsOrigin) {
    // 20 pixels wide: red on the left half, blue on the right, drawn over x 10..30.
    const auto sprite = BitmapSprite(HalvesImage(20, 10));
    struct Case {
        const char* name;
        float amount;
        ui::FillOrigin origin;
        // One probe for each quarter of the 20 pixels: 12 lies in 10..15, 17 in 15..20, 22 in
        // 20..25 and 27 in 25..30.
        Rgba8 at12, at17, at22, at27;
    };
    // A fill cuts the picture and does not squeeze it. Half from the left is red at both 12 and
    // 17; a squeezed picture would already be blue at 17. Three quarters from the right leaves x
    // 15..30, so only the probe at 12 shows sky.
    const Case cases[] = {
        {"half from the left", 0.5f, ui::FillOrigin::Left, kRedPixel, kRedPixel, kSkyPixel, kSkyPixel},
        {"half from the right", 0.5f, ui::FillOrigin::Right, kSkyPixel, kSkyPixel, kBluePixel, kBluePixel},
        {"a quarter from the left", 0.25f, ui::FillOrigin::Left, kRedPixel, kSkyPixel, kSkyPixel, kSkyPixel},
        {"three quarters from the right", 0.75f, ui::FillOrigin::Right, kSkyPixel, kRedPixel, kBluePixel,
         kBluePixel},
        {"full", 1, ui::FillOrigin::Right, kRedPixel, kRedPixel, kBluePixel, kBluePixel},
        {"empty", 0, ui::FillOrigin::Left, kSkyPixel, kSkyPixel, kSkyPixel, kSkyPixel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DrawItem item = SpriteItem(sprite, {10, 10, 20, 10});
        item.fillAmount = c.amount;
        item.fillOrigin = c.origin;
        const Image frame = Draw(item);
        EXPECT_EQ(ScreenPixel(frame, 12, 15), c.at12);
        EXPECT_EQ(ScreenPixel(frame, 17, 15), c.at17);
        EXPECT_EQ(ScreenPixel(frame, 22, 15), c.at22);
        EXPECT_EQ(ScreenPixel(frame, 27, 15), c.at27);
    }
}

TEST_F(RendererTest, FillOfAMirroredPictureStartsFromTheOriginOnScreen) {
    // Mirrored, the red half shows on the right; a fill from the left then shows the blue half.
    ui::DrawItem item =
        TransformedSpriteItem(BitmapSprite(HalvesImage(20, 10)), {20, 10}, {40, 30}, 0, {-1, 1});
    item.fillAmount = 0.5f;
    item.fillOrigin = ui::FillOrigin::Left;
    const Image frame = Draw(item);
    EXPECT_EQ(ScreenPixel(frame, 45, 30), kRedPixel);
    EXPECT_EQ(ScreenPixel(frame, 35, 30), kSkyPixel);
}

TEST_F(RendererTest, PicturesCrossingTheScreenEdgeShowTheirOnScreenPart) {
    // 10 x 10 pixels drawn twice as large across an edge.
    const auto leftRed = BitmapSprite(HalvesImage(10, 10));
    auto topRedImage = std::make_shared<Image>(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) topRedImage->Set(x, y, y < 5 ? kRedPixel : kBluePixel);
    const auto topRed = BitmapSprite(topRedImage);
    struct Case {
        const char* name;
        std::shared_ptr<const Sprite> sprite;
        Vector2 centre;
        Vector2 scale;
        Vector2 probe;
        Rgba8 expected;
    };
    // The 20 pixel quad is centred on the edge, so half of it is off screen. At the left edge it
    // covers x -10 to 10, and the probe at 5 lies in its right half, which is blue. Mirrored, the
    // same place has to show red, so the hidden part must come off the other end of the picture.
    const Case cases[] = {
        {"across the left edge", leftRed, {0, 30}, {1, 1}, {5, 30}, kBluePixel},
        {"across the left edge, mirrored", leftRed, {0, 30}, {-1, 1}, {5, 30}, kRedPixel},
        {"across the right edge", leftRed, {kWidth, 30}, {1, 1}, {kWidth - 5, 30}, kRedPixel},
        {"across the right edge, mirrored", leftRed, {kWidth, 30}, {-1, 1}, {kWidth - 5, 30}, kBluePixel},
        {"across the top", topRed, {40, kHeight}, {1, 1}, {40, kHeight - 5}, kBluePixel},
        {"across the top, upside down", topRed, {40, kHeight}, {1, -1}, {40, kHeight - 5}, kRedPixel},
        {"across the bottom, upside down", topRed, {40, 0}, {1, -1}, {40, 5}, kBluePixel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image frame = Draw(TransformedSpriteItem(c.sprite, {20, 20}, c.centre, 0, c.scale));
        EXPECT_EQ(ScreenPixel(frame, static_cast<int>(c.probe.x), static_cast<int>(c.probe.y)), c.expected);
    }
}

TEST_F(RendererTest, ClipRectangleCutsDrawingAndAppliesToItsItemOnly) {
    ui::DrawItem clipped = SpriteItem(BitmapSprite(FilledImage(4, 4, kRedPixel)), {10, 10, 40, 20});
    // This lies wholly inside the item, which covers x 10 to 49 and y 10 to 29, so the borders
    // probed below are the clip's own: x 20 to 29 and y 15 to 24.
    clipped.clip = Rect{20, 15, 10, 10};
    ui::DrawItem free = SpriteItem(BitmapSprite(FilledImage(4, 4, kBluePixel)), {60, 40, 10, 10});
    // The item without a clip is drawn second on purpose. If the first item's clip stayed set, the
    // blue square at (60, 40) would be cut away.
    const Image frame = Draw(ui::DrawList{{clipped, free}});
    EXPECT_EQ(ScreenPixel(frame, 20, 15), kRedPixel);
    EXPECT_EQ(ScreenPixel(frame, 29, 24), kRedPixel);
    EXPECT_EQ(ScreenPixel(frame, 19, 15), kSkyPixel);
    EXPECT_EQ(ScreenPixel(frame, 30, 15), kSkyPixel);
    EXPECT_EQ(ScreenPixel(frame, 20, 14), kSkyPixel);
    EXPECT_EQ(ScreenPixel(frame, 20, 25), kSkyPixel);
    EXPECT_EQ(ScreenPixel(frame, 60, 40), kBluePixel);
    EXPECT_EQ(ScreenPixel(frame, 69, 49), kBluePixel);

    clipped.clip = Rect{0, 0, 5, 5};  // away from the item
    EXPECT_EQ(ScreenPixel(Draw(clipped), 20, 15), kSkyPixel);
}

TEST_F(RendererTest, TextureShowsItsUvRectangleMeasuredFromTheBottom) {
    // Top half red, bottom half blue.
    auto image = std::make_shared<Image>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image->Set(x, y, y < 4 ? kRedPixel : kBluePixel);
    auto texture = std::make_shared<Texture>();
    texture->image = image;
    ui::DrawItem item;
    item.kind = ui::DrawItem::Kind::Texture;
    item.texture = texture;
    item.rect = {10, 10, 20, 20};

    // v counts from the bottom, so a start of 0.5 with height 0.5 is the upper, red half. Each
    // probe sits where the whole picture would show the other colour: (12, 12) is in the lower
    // part of the quad yet has to be red, and (27, 27) in the upper part yet has to be blue.
    item.uv = {0, 0.5f, 1, 0.5f};
    EXPECT_EQ(ScreenPixel(Draw(item), 12, 12), kRedPixel);
    item.uv = {0, 0, 1, 0.5f};
    EXPECT_EQ(ScreenPixel(Draw(item), 27, 27), kBluePixel);
}

TEST_F(RendererTest, TextureOfADroppedPictureIsReleased) {
    auto texture = std::make_shared<Texture>();
    texture->image = FilledImage(4, 4, kRedPixel);
    ui::DrawItem item;
    item.kind = ui::DrawItem::Kind::Texture;
    item.texture = texture;
    item.rect = {10, 10, 20, 20};
    Draw(item);
    EXPECT_EQ(screen_->renderer().textures().size(), 1u);
    // The same picture again: the upload count must stay at 1, which shows that the texture was
    // found and not made anew.
    Draw(item);
    EXPECT_EQ(screen_->renderer().textures().uploads(), 1);

    texture->image = FilledImage(4, 4, kBluePixel);  // the red picture is gone now
    EXPECT_EQ(ScreenPixel(Draw(item), 20, 20), kBluePixel);
    // The size is 1 after a single frame, so the red picture's texture went along with its picture
    // and did not wait out the frames an unshown texture is kept.
    EXPECT_EQ(screen_->renderer().textures().size(), 1u);
    EXPECT_EQ(screen_->renderer().textures().uploads(), 2);
}

TEST_F(RendererTest, VectorArtIsRasterizedAtItsDrawnSizeAndReused) {
    const std::string path = FixturePath("halves.svg");
    ui::DrawItem item = SpriteItem(VectorSprite(path), {10, 10, 40, 20});
    Image frame = Draw(item);
    // The quad covers x 10 to 49, so its middle falls between 29 and 30. Both neighbours must have
    // their pure colour, which a raster stretched from another size could blur.
    EXPECT_EQ(ScreenPixel(frame, 10, 10), kRedPixel);
    EXPECT_EQ(ScreenPixel(frame, 29, 29), kRedPixel);
    EXPECT_EQ(ScreenPixel(frame, 30, 10), kBluePixel);
    EXPECT_EQ(ScreenPixel(frame, 49, 29), kBluePixel);
    EXPECT_EQ(ScreenPixel(frame, 50, 20), kSkyPixel);
    const Renderer& renderer = screen_->renderer();
    EXPECT_EQ(renderer.vectorArt().rasterizations(), 1);

    for (int frameIndex = 0; frameIndex < 3; ++frameIndex) Draw(item);
    EXPECT_EQ(renderer.vectorArt().rasterizations(), 1) << "same size";

    // 42 x 21 is only 5 percent larger than 40 x 20, close enough to be drawn from the raster that
    // is already there.
    item.rect = {10, 10, 42, 21};
    Draw(item);
    EXPECT_EQ(renderer.vectorArt().rasterizations(), 1) << "a few pixels larger";

    item.rect = {0, 0, 80, 40};
    Draw(item);
    EXPECT_EQ(renderer.vectorArt().rasterizations(), 2) << "twice the size";

    // The rectangle is still 80 x 40; halved by the transform it covers 40 x 20 on screen. The
    // count stays at 2, so the size on screen decides and not the rectangle alone.
    item.transform = Affine2D::TRS({0, 0}, 0, {0.5f, 0.5f});  // a scale counts like a size
    Draw(item);
    EXPECT_EQ(renderer.vectorArt().rasterizations(), 2) << "back at 40 x 20";
}

TEST_F(RendererTest, PicturesNoLongerShownLetGoOfTheirMemory) {
    const ui::DrawItem art = SpriteItem(VectorSprite(FixturePath("halves.svg")), {10, 10, 40, 20});
    const Renderer& renderer = screen_->renderer();
    Draw(art);
    EXPECT_EQ(renderer.vectorArt().size(), 1u);
    EXPECT_EQ(renderer.textures().size(), 0u) << "vector art keeps its own textures";
    // Not shown for longer than a texture is kept.
    for (long frame = 0; frame <= TextureCache::kKeepFrames; ++frame) Draw(ui::DrawList{});
    EXPECT_EQ(renderer.vectorArt().size(), 0u);

    // A scene goes: what the next frame does not show is forgotten after it, what it shows is kept.
    const ui::DrawItem other = SpriteItem(VectorSprite(FixturePath("cartoon.svg")), {10, 10, 30, 30});
    Draw(ui::DrawList{{art, other}});
    EXPECT_EQ(renderer.vectorArt().size(), 2u);
    // Nothing is dropped by the call itself; the next frame decides. A picture that both the old
    // and the new scene show is therefore not rasterized twice, but the call has to come before
    // the new scene's first frame.
    screen_->ForgetUnshownPictures();
    Draw(other);
    EXPECT_EQ(renderer.vectorArt().size(), 1u);
    // The size alone cannot tell a kept raster from one that was dropped and made again, so the
    // two draws below are judged by how this count changes.
    const long rasterizations = renderer.vectorArt().rasterizations();
    Draw(other);
    EXPECT_EQ(renderer.vectorArt().rasterizations(), rasterizations) << "the shown raster was kept";
    Draw(art);
    EXPECT_EQ(renderer.vectorArt().rasterizations(), rasterizations + 1) << "the other was forgotten";
}

TEST_F(RendererTest, ArtDrawnReleasedAndDrawnAgainLooksTheSame) {
    const ui::DrawItem art = SpriteItem(VectorSprite(FixturePath("halves.svg")), {10, 10, 40, 20});
    const ui::DrawItem bitmap = SpriteItem(BitmapSprite(HalvesImage(8, 8)), {55, 10, 20, 20});
    const Image first = Draw(ui::DrawList{{art, bitmap}});
    for (long frame = 0; frame <= TextureCache::kKeepFrames; ++frame) Draw(ui::DrawList{});
    // Both caches have to be empty first; otherwise the second drawing would reuse the old
    // textures and the comparison would prove nothing.
    ASSERT_EQ(screen_->renderer().vectorArt().size(), 0u);
    ASSERT_EQ(screen_->renderer().textures().size(), 0u);
    EXPECT_EQ(Draw(ui::DrawList{{art, bitmap}}).Bytes(), first.Bytes());
    EXPECT_EQ(screen_->renderer().vectorArt().rasterizations(), 2);
    // Only the bitmap is counted here, as vector art keeps its own textures: one upload for the
    // first drawing and one after the release.
    EXPECT_EQ(screen_->renderer().textures().uploads(), 2);
}

// The software renderer tints from copies of the textures, made after the art's raster went.
TEST_F(RendererTest, TintedAndFadingArtIsRightFromItsTextureAlone) {
    ui::DrawItem art = SpriteItem(VectorSprite(FixturePath("halves.svg")), {10, 10, 40, 20});
    // An untinted frame comes first, so that the raster is already turned into a texture when the
    // tinted frames ask for it.
    Draw(art);
    art.color = {0.5f, 1, 1, 1};
    Image frame = Draw(art);
    // Halving red turns 255 into 127.5, about 128. The blue half has no red to lose and must look
    // unchanged.
    ExpectNear(ScreenPixel(frame, 15, 15), {128, 0, 0, 255});
    ExpectNear(ScreenPixel(frame, 45, 15), kBluePixel);
    auto mix = [](Rgba8 over, double alpha) {
        auto channel = [alpha](int a, int b) {
            return static_cast<std::uint8_t>(a * alpha + b * (1 - alpha) + 0.5);
        };
        return Rgba8{channel(over.r, kSkyPixel.r), channel(over.g, kSkyPixel.g), channel(over.b, kSkyPixel.b),
                     255};
    };
    for (float alpha : {0.9f, 0.6f, 0.3f}) {
        SCOPED_TRACE(alpha);
        art.color = {1, 1, 1, alpha};
        frame = Draw(art);
        ExpectNear(ScreenPixel(frame, 15, 15), mix(kRedPixel, alpha));
        ExpectNear(ScreenPixel(frame, 45, 15), mix(kBluePixel, alpha));
    }
    // Tints and fades work from the texture that exists; had one of them needed the art again, the
    // count would be above 1.
    EXPECT_EQ(screen_->renderer().vectorArt().rasterizations(), 1);
}

// SDL's allocator, failing every allocation of at least `limit` bytes while this lives.
class FailingSdlAllocations {
  public:
    // The real functions are saved before the hooks go in, because the hooks forward to them, and
    // the limit is set before SDL can call a hook. The free function stays SDL's own, since the
    // memory comes from the saved allocators either way.
    explicit FailingSdlAllocations(std::size_t limit) {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        limit_ = limit;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, free_);
    }
    // Blocks handed out by the hooks came from the saved functions, so the restored free can still
    // release them later.
    ~FailingSdlAllocations() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }

  private:
    static void* Malloc(size_t size) { return size >= limit_ ? nullptr : malloc_(size); }
    static void* Calloc(size_t count, size_t size) {
        return count * size >= limit_ ? nullptr : calloc_(count, size);
    }
    static void* Realloc(void* memory, size_t size) {
        return size >= limit_ ? nullptr : realloc_(memory, size);
    }

    // Static because SDL takes plain function pointers and passes no context to them. All
    // instances would share this state, so only one may live at a time: a second would save the
    // hooks themselves as the real functions, and they would then call themselves.
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline std::size_t limit_ = 0;
};

TEST_F(RendererTest, APictureThatCannotBeUploadedIsReportedOnceAndTheRestIsDrawn) {
    const ui::DrawItem bigArt = SpriteItem(VectorSprite(FixturePath("halves.svg")), {0, 0, 300, 300});
    const ui::DrawItem bigBitmap =
        SpriteItem(BitmapSprite(FilledImage(300, 300, kBluePixel)), {40, 30, 20, 20});
    const ui::DrawItem small = SpriteItem(BitmapSprite(FilledImage(4, 4, kRedPixel)), {10, 10, 10, 10});
    {
        // The limit is 204,800 bytes. A 300 x 300 picture at 4 bytes a pixel needs 360,000 and
        // fails, while the 80 x 60 screen needs 19,200 and the small sprite 64. The block ends the
        // failing before the log is checked.
        const FailingSdlAllocations noRoomForBigTextures(200 * 1024);
        for (int frame = 0; frame < 5; ++frame) {
            const Image shown = Draw(ui::DrawList{{bigArt, bigBitmap, small}});
            EXPECT_EQ(ScreenPixel(shown, 15, 15), kRedPixel);
            // Both big pictures cover this point, so sky here means that neither was drawn.
            EXPECT_EQ(ScreenPixel(shown, 50, 40), kSkyPixel);
        }
    }
    // One error for each of the two big pictures, although both were asked for in five frames.
    EXPECT_EQ(log_.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot upload a 300x300 picture"));
}

TEST_F(RendererTest, MissingArtDrawsNothingAndIsReportedOnce) {
    ui::DrawItem missingSvg = SpriteItem(VectorSprite("/nonexistent/chick.svg"), {10, 10, 20, 20});
    ui::DrawItem emptySprite = SpriteItem(BitmapSprite(nullptr, "empty"), {40, 10, 20, 20});
    for (int frameIndex = 0; frameIndex < 10; ++frameIndex) {
        // The width grows from 20 to 110, so a failure remembered by size would be reported again
        // and again.
        missingSvg.rect.width = 20.f + 10.f * frameIndex;  // new sizes must not retry either
        const Image frame = Draw(ui::DrawList{{missingSvg, emptySprite}});
        EXPECT_EQ(ScreenPixel(frame, 15, 15), kSkyPixel);
        EXPECT_EQ(ScreenPixel(frame, 45, 15), kSkyPixel);
    }
    // One error for the file and one for the sprite without a picture, which has no path and is
    // reported by its name.
    EXPECT_EQ(log_.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "chick.svg"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "'empty'"));
}

TEST_F(RendererTest, DegenerateQuadsDrawNothingAndHugeOnesDoNoHarm) {
    const std::string path = FixturePath("halves.svg");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ui::DrawItem broken = SpriteItem(VectorSprite(path), {10, 10, 20, 20});
    // Each item is broken in its own way: a transform that is not a number, a height scaled to
    // zero, a negative width, text under the broken transform, and a sound sprite whose clip is
    // not a number. They share one frame, so a single bad item cannot hide behind another's early
    // exit.
    broken.transform = {nan, 0, 0, 1, 0, 0};
    ui::DrawItem flat = SpriteItem(VectorSprite(path), {10, 10, 20, 20});
    flat.transform = Affine2D::TRS({0, 0}, 0, {1, 0});
    ui::DrawItem inverted = SpriteItem(VectorSprite(path), {10, 10, -20, 20});
    ui::DrawItem brokenText;
    brokenText.kind = ui::DrawItem::Kind::Text;
    brokenText.text = {"Noto Sans", FontStyle::Regular, 20, 27, {{"Hi", {10, 50}, 20}}};
    brokenText.transform = broken.transform;
    ui::DrawItem brokenClip = SpriteItem(BitmapSprite(FilledImage(4, 4, kRedPixel)), {10, 10, 20, 20});
    brokenClip.clip = Rect{nan, 0, 80, 60};
    const Image frame = Draw(ui::DrawList{{broken, flat, inverted, brokenText, brokenClip}});
    EXPECT_EQ(ScreenPixel(frame, 20, 20), kSkyPixel);
    EXPECT_EQ(ScreenPixel(frame, 12, 45), kSkyPixel);
    // The broken art is turned away before a raster is made, since no usable pixel size follows
    // from a NaN, zero or negative extent.
    EXPECT_EQ(screen_->renderer().vectorArt().rasterizations(), 0);

    // Wider than the largest raster: drawn from it, scaled up.
    ui::DrawItem wide = TransformedSpriteItem(VectorSprite(path), {20, 0.1f}, {40, 30}, 0, {300, 300});
    const Image covered = Draw(wide);
    EXPECT_EQ(ScreenPixel(covered, 30, 30), kRedPixel);
    EXPECT_EQ(ScreenPixel(covered, 50, 30), kBluePixel);
    // Absurdly large: nothing to see, nothing to crash.
    wide.transform = Affine2D::TRS({40, 30}, 0, {1e9f, 100});
    Draw(wide);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(RendererTest, TextIsDrawnInItsColourInsideItsLineBox) {
    ui::DrawItem item;
    item.kind = ui::DrawItem::Kind::Text;
    item.text.fontFamily = "Noto Sans";
    item.text.fontSize = 20;
    item.text.lines = {{"Hi", {10, 50}, 20}};
    item.color = {1, 0, 0, 1};

    const Image frame = Draw(item);
    int reddish = 0;
    int outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgba8 p = ScreenPixel(frame, x, y);
            if (p == kSkyPixel) continue;
            // The line hangs down from y 50, so its box is x 10 to 39 and y 21 to 50. Any pixel
            // that differs from the sky counts as outside, even a faint one.
            const bool inBox = x >= 10 && x < 40 && y <= 50 && y > 50 - 30;
            if (!inBox) ++outside;
            // Only strong red counts; antialiased edges mixed with the sky may fall short, so the
            // test asks for more than 20 such pixels and not for an exact number.
            if (p.r > 200 && p.g < 80 && p.b < 80) ++reddish;
        }
    EXPECT_GT(reddish, 20);
    EXPECT_EQ(outside, 0);

    item.color = {0, 0, 1, 1};  // a new colour reuses the rendered line
    Draw(item);
    EXPECT_EQ(screen_->renderer().textLines().renders(), 1);
}

TEST_F(RendererTest, TextOnAScaledCanvasIsRenderedAtItsScreenSize) {
    ui::DrawItem item;
    item.kind = ui::DrawItem::Kind::Text;
    item.text.fontFamily = "Noto Sans";
    item.text.fontSize = 10;
    item.text.lines = {{"Hd", {0, 20}, 20}};
    item.color = {0, 0, 0, 1};
    item.transform = Affine2D::TRS({10, 10}, 0, {1, 1});
    const int upright = InkHeight(Draw(item));
    item.transform = Affine2D::TRS({10, 10}, 0, {2, 2});
    const int doubled = InkHeight(Draw(item));
    // Guards the next check: with no ink both heights would be 0, and twice nothing would pass as
    // doubled.
    ASSERT_GT(upright, 4);
    EXPECT_NEAR(doubled, 2 * upright, 2);
    // Two renders show that the larger text was rendered afresh at its screen size and not
    // stretched from the small one. The translation is the same in both, so the scale alone made
    // the difference.
    EXPECT_EQ(screen_->renderer().textLines().renders(), 2);
}

TEST_F(RendererTest, ScreenshotIsAPngOfTheScreenAndIsTraced) {
    // Starts before the screenshot is taken, so that its event is caught.
    TraceCapture trace;
    Draw(SpriteItem(BitmapSprite(FilledImage(4, 4, kRedPixel)), {0, 0, 10, 10}));
    const std::string path = ScratchPath("shot.png");
    ASSERT_TRUE(screen_->SaveScreenshot(path));

    const auto saved = PngCodec::LoadPng(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Width(), kWidth);
    EXPECT_EQ(saved->Height(), kHeight);
    EXPECT_EQ(ScreenPixel(*saved, 5, 5), kRedPixel);
    EXPECT_EQ(ScreenPixel(*saved, 50, 50), kSkyPixel);
    // The single probes above could miss rows that were swapped or left out in writing; comparing
    // all the bytes cannot.
    EXPECT_EQ(saved->Bytes(), screen_->Frame().Bytes()) << "every band of rows in its place";
    const auto events = trace.Filter("screenshot");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["file"].AsString(), path);
}

TEST_F(RendererTest, ScreenshotToAnUnwritablePathFailsWithOneError) {
    Draw(ui::DrawList{});
    // The folder does not exist, so the file cannot be created. The failure must show both in the
    // return value and as exactly one error in the log.
    EXPECT_FALSE(screen_->SaveScreenshot("/nonexistent/folder/shot.png"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine
