/*
 * Checks the flat list of quads that BuildDrawList makes from the scene: which graphics appear, in
 * which order, and with what colour, clip, rectangle and texture coordinates. Tests build a small
 * hierarchy, call BuildDrawList and look items up by the name of their source object. Most scene
 * changes are followed directly by another build with no frame in between, so the list has to
 * reflect the scene as it is at the call. The button test also steps the world and drives a
 * pointer, because its tint depends on input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gestures.h"
#include "TestWorld.h"
#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"

namespace uitest {
namespace {

using farmtest::Pointer;
using farmtest::TestWorld;

std::vector<std::string> DrawnNames(const DrawList& list) {
    std::vector<std::string> names;
    // An item without a source still gets an entry, so an unexpected one shows up in the
    // comparison instead of vanishing.
    for (const DrawItem& item : list.items) names.push_back(item.source ? item.source->name() : "?");
    return names;
}

std::optional<DrawItem> ItemOf(const DrawList& list, const std::string& name) {
    for (const DrawItem& item : list.items) {
        // Returns a copy, so callers may pass a temporary list and keep the result. Only the first
        // match is found; a sliced image has several items under one name and needs its own
        // search.
        if (item.source && item.source->name() == name) return item;
    }
    return std::nullopt;
}

// Sets a size but no bitmap. That is enough for fitting and native size; the nine-patch test adds
// the bitmap itself.
std::shared_ptr<Sprite> MakeSprite(Vector2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "picture";
    sprite->size = size;
    return sprite;
}

TEST(DrawList, CanvasesInSortingOrderAndGraphicsInHierarchyOrder) {
    TestWorld w;
    // Front is created first but has the higher sorting order, so creation order and drawing order
    // disagree.
    GameObject* front = MakeCanvas("Front", 1);
    GameObject* back = MakeCanvas("Back", 0);
    GameObject* a = MakeBox("A", front, {0, 0, 100, 100});
    MakeBox("A1", a, {0, 0, 10, 10});
    MakeBox("A2", front, {0, 0, 100, 100});
    MakeBox("B", back, {0, 0, 100, 100});
    GameObject* popup = GameObject::CreateUI("Popup", back->transform());
    auto* popupCanvas = popup->AddComponent<Canvas>();
    // Popup lies under Back, yet with its own order of 2 it draws after Front's 1.
    popupCanvas->overrideSorting = true;
    popupCanvas->sortingOrder = 2;
    MakeBox("P", popup, {0, 0, 10, 10});
    GameObject* inline_ = GameObject::CreateUI("Inline", back->transform());
    inline_->AddComponent<Canvas>();  // no sorting of its own: draws with Back, in hierarchy order
    MakeBox("I", inline_, {0, 0, 10, 10});
    MakeBox("B2", back, {0, 0, 100, 100});
    // Three ways for a graphic on a working canvas to be left out: an inactive object, a disabled
    // component and an alpha of zero.
    GameObject* hidden = MakeBox("Hidden", back, {0, 0, 100, 100});
    hidden->SetActive(false);
    MakeBox("Off", back, {0, 0, 100, 100})->GetComponent<Image>()->SetEnabled(false);
    MakeBox("Clear", back, {0, 0, 100, 100})->GetComponent<Image>()->color.a = 0;
    GameObject* outside = GameObject::CreateUI("Outside");
    outside->AddComponent<Image>();  // on no canvas: not drawn

    EXPECT_EQ(DrawnNames(BuildDrawList()), (std::vector<std::string>{"B", "I", "B2", "A", "A1", "A2", "P"}));
    popupCanvas->SetEnabled(false);  // a switched-off canvas hides what it holds
    EXPECT_EQ(DrawnNames(BuildDrawList()), (std::vector<std::string>{"B", "I", "B2", "A", "A1", "A2"}));
}

TEST(DrawList, TheListAfterAStillStretchShowsEveryChangeOfWhatDrawsAndInWhichOrder) {
    using Names = std::vector<std::string>;
    TestWorld w;
    GameObject* front = MakeCanvas("Front", 1);
    GameObject* back = MakeCanvas("Back", 0);
    MakeBox("A", front, {0, 0, 100, 100});
    MakeBox("B", back, {0, 0, 100, 100});
    GameObject* nested = GameObject::CreateUI("Nested", back->transform());
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    MakeBox("N", nested, {0, 0, 10, 10});
    GameObject* later = MakeBox("L", back, {0, 0, 10, 10});
    later->SetActive(false);
    // Builds several times with nothing changed before taking the names. If a build reuses work
    // from an earlier one, that state is settled by then, and each change below has to be noticed
    // against it.
    auto still = [&] {
        for (int i = 0; i < 3; ++i) BuildDrawList();
        return DrawnNames(BuildDrawList());
    };
    EXPECT_EQ(still(), (Names{"B", "N", "A"}));

    // Below Back's 0, so Front's A moves from last to first.
    front->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(DrawnNames(BuildDrawList()), (Names{"A", "B", "N"}));
    nestedCanvas->overrideSorting = true;
    nestedCanvas->sortingOrder = 5;
    EXPECT_EQ(DrawnNames(BuildDrawList()), (Names{"A", "B", "N"})) << "N sorts on its own now, still last";
    // Now below Front's -1 as well, so N leaves its place after B and leads the list.
    nestedCanvas->sortingOrder = -5;
    EXPECT_EQ(DrawnNames(BuildDrawList()), (Names{"N", "A", "B"}));
    EXPECT_EQ(still(), (Names{"N", "A", "B"}));

    // L is a later sibling of Nested under Back, so it follows B while N keeps its separate place
    // at the front.
    later->SetActive(true);
    EXPECT_EQ(DrawnNames(BuildDrawList()), (Names{"N", "A", "B", "L"}));
    later->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(DrawnNames(BuildDrawList()), (Names{"N", "A", "B"}));
    // A new object has to enter in the middle of the list: after A, its sibling on Front, and
    // before Back's B.
    MakeBox("New", front, {0, 0, 10, 10});
    EXPECT_EQ(DrawnNames(BuildDrawList()), (Names{"N", "A", "New", "B"}));
}

TEST(DrawList, GroupsMultiplyAlphaAndMasksIntersectIntoAScreenClip) {
    TestWorld w;
    GameObject* canvas = MakeCanvas();
    GameObject* window = GameObject::CreateUI("Window", canvas->transform());
    Place(window, {100, 100, 200, 200});
    window->AddComponent<CanvasGroup>()->alpha = 0.5f;
    window->AddComponent<RectMask2D>();
    GameObject* strip = GameObject::CreateUI("Strip", window->transform());
    Place(strip, {50, -50, 300, 100});  // (150, 50) to (450, 150) on the screen
    strip->AddComponent<CanvasGroup>()->alpha = 0.5f;
    strip->AddComponent<RectMask2D>();
    GameObject* picture = MakeBox("Picture", strip, {0, 0, 50, 50});
    picture->GetComponent<Image>()->color = {1, 0.5f, 0.25f, 0.8f};
    MakeBox("Free", canvas, {0, 0, 50, 50});

    const DrawList list = BuildDrawList();
    const auto inside = ItemOf(list, "Picture");
    ASSERT_TRUE(inside.has_value());
    // Alphas multiply down the hierarchy: 0.8 x 0.5 x 0.5 = 0.2. The groups leave the other
    // channels alone, so green stays 0.5.
    EXPECT_FLOAT_EQ(inside->color.a, 0.2f);
    EXPECT_FLOAT_EQ(inside->color.g, 0.5f);
    ASSERT_TRUE(inside->clip.has_value());
    // The window spans 100 to 300 on both axes and the strip (150, 50) to (450, 150). They share
    // (150, 100) to (300, 150), a clip 150 wide and 50 high.
    EXPECT_EQ(*inside->clip, (Rect{150, 100, 150, 50}));
    EXPECT_FALSE(ItemOf(list, "Free")->clip.has_value());
    EXPECT_FLOAT_EQ(ItemOf(list, "Free")->color.a, 1);

    // Disabled components stop counting while their object stays active: only the strip's group
    // and mask remain, giving 0.8 x 0.5 = 0.4 and the strip's full rectangle.
    window->GetComponent<CanvasGroup>()->SetEnabled(false);
    window->GetComponent<RectMask2D>()->SetEnabled(false);
    const auto after = ItemOf(BuildDrawList(), "Picture");
    EXPECT_FLOAT_EQ(after->color.a, 0.4f);
    EXPECT_EQ(after->clip, (Rect{150, 50, 300, 100}));
}

TEST(DrawList, TheQuadTransformMapsTheLocalRectangleOntoTheScreenExactly) {
    TestWorld w;
    GameObject* canvas = MakeCanvas();
    GameObject* flag = MakeBox("Flag", canvas, {300, 200, 120, 60});
    RectTransform* rect = flag->rectTransform();
    // An off-centre pivot, a turn and a mirrored, uneven scale together make an error in the order
    // of the steps visible; a centred, unturned box could hide it.
    rect->pivot = {0.25f, 0.5f};
    rect->SetLocalRotation(30);
    rect->SetLocalScale({-1.5f, 2, 1});  // mirrored
    const auto item = ItemOf(BuildDrawList(), "Flag");
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->kind, DrawItem::Kind::Solid);
    EXPECT_EQ(item->rect, rect->rect());
    const auto corners = rect->GetWorldCorners();
    // Bottom-left, top-left and top-right, in the order GetWorldCorners uses. Three corners that
    // are not in line fix an affine transform completely, so the fourth needs no check.
    const Vector2 local[] = {
        item->rect.min(), {item->rect.x, item->rect.y + item->rect.height}, item->rect.max()};
    for (int i = 0; i < 3; ++i) {
        const Vector2 screen = item->transform.Apply(local[i]);
        EXPECT_NEAR(screen.x, corners[i].x, 1e-3);
        EXPECT_NEAR(screen.y, corners[i].y, 1e-3);
    }
    // The scale's factors multiply to -1.5 x 2 = -3 and a rotation keeps the sign, so a negative
    // determinant shows that the mirroring survived.
    EXPECT_LT(item->transform.determinant(), 0);
}

TEST(DrawList, ImagesCarryTheirSpriteFillAndFittedQuad) {
    TestWorld w;
    GameObject* canvas = MakeCanvas();
    auto* bar = MakeBox("Bar", canvas, {0, 0, 200, 20})->GetComponent<Image>();
    bar->sprite = MakeSprite({400, 40});
    bar->type = Image::Type::Filled;
    bar->fillOrigin = FillOrigin::Right;
    // Beyond the full range on purpose: the item must carry 1, not 1.25.
    bar->fillAmount = 1.25f;
    auto* photo = MakeBox("Photo", canvas, {0, 0, 100, 100})->GetComponent<Image>();
    photo->sprite = MakeSprite({200, 100});
    // The item's rectangle is relative to the pivot, so centring the pivot makes a 100-unit box
    // start at -50.
    photo->rectTransform()->pivot = {0.5f, 0.5f};
    photo->preserveAspect = true;
    auto* raw = GameObject::CreateUI("Raw", canvas->transform())->AddComponent<RawImage>();
    raw->texture = std::make_shared<Texture>();
    raw->uvRect = {0, 0, 0.5f, 1};

    DrawList list = BuildDrawList();
    const auto barItem = ItemOf(list, "Bar");
    EXPECT_EQ(barItem->kind, DrawItem::Kind::Sprite);
    EXPECT_EQ(barItem->sprite, bar->sprite);
    EXPECT_FLOAT_EQ(barItem->fillAmount, 1);
    EXPECT_EQ(barItem->fillOrigin, FillOrigin::Right);
    // Twice as wide as high inside a square: half the height, centred.
    EXPECT_EQ(ItemOf(list, "Photo")->rect, (Rect{-50, -25, 100, 50}));
    EXPECT_EQ(ItemOf(list, "Raw")->kind, DrawItem::Kind::Texture);
    EXPECT_EQ(ItemOf(list, "Raw")->uv, raw->uvRect);

    // An empty bar yields no item at all, rather than one with a fill of zero.
    bar->fillAmount = 0;
    EXPECT_FALSE(ItemOf(BuildDrawList(), "Bar").has_value());

    // Spread anchors make the size depend on the parent. SetNativeSize has to bring them together
    // again for the rectangle to equal the sprite's 400 x 40.
    bar->rectTransform()->anchorMax = {1, 1};
    bar->SetNativeSize();
    EXPECT_EQ(bar->rectTransform()->anchorMax, bar->rectTransform()->anchorMin);
    EXPECT_EQ(bar->rectTransform()->rect().size(), Vector2(400, 40));
}

TEST(DrawList, AButtonTintsItsImageWhilePressedAndWhileItCannotBeUsed) {
    TestWorld w;
    Pointer finger(w);
    GameObject* object = MakeBox("Play", MakeCanvas(), {0, 0, 100, 100});
    object->GetComponent<Image>()->color = {1, 0, 0, 1};
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    w.Step();
    // Builds a new list on each call, so every check sees the colour of that moment.
    auto drawn = [] { return ItemOf(BuildDrawList(), "Play")->color; };

    finger.Press(50, 50);
    // The tint multiplies the image's own colour instead of replacing it: red becomes 1 x 0.78,
    // green and blue stay 0.
    EXPECT_EQ(drawn(), (Color{0.78f, 0, 0, 1}));
    finger.Release();
    EXPECT_EQ(drawn(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(clicks, 1);

    auto* group = object->AddComponent<CanvasGroup>();
    group->interactable = false;
    w.Step();
    // The tint for an unusable button also halves the alpha, which sets it apart from the pressed
    // one.
    EXPECT_EQ(drawn(), (Color{0.78f, 0, 0, 0.5f}));
    finger.Tap(50, 50);
    EXPECT_EQ(clicks, 1);
    // The group's flag and the button's own each block clicks alone. The count stays at 1 until
    // both are true again.
    group->interactable = true;
    button->interactable = false;
    finger.Tap(50, 50);
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    finger.Tap(50, 50);
    EXPECT_EQ(clicks, 2);
}

// A 40 x 20 bitmap with 10-pixel borders on a 200 x 100 box: corners keep their size (halved at
// 200 pixels per unit), the middle takes the rest, each patch shows its part of the picture.
TEST(DrawList, ASlicedImageDrawsNinePatchesWithTheirCornersKept) {
    TestWorld w;
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeBox("Frame", canvas, {0, 0, 200, 100});
    auto sprite = MakeSprite({40, 20});
    // The qualified name selects the bitmap type; plain Image in these tests is the component.
    sprite->image = std::make_shared<engine::Image>(40, 20);
    sprite->border = {10, 5, 10, 5};
    auto* image = box->GetComponent<Image>();
    image->sprite = sprite;
    image->type = Image::Type::Sliced;

    // Collects all the patches of the one box in list order, from bottom-left at index 0 through
    // the middle at 4 to top-right at 8.
    auto patches = [] {
        std::vector<DrawItem> items;
        for (const DrawItem& item : BuildDrawList().items)
            if (item.source && item.source->name() == "Frame") items.push_back(item);
        return items;
    };
    std::vector<DrawItem> items = patches();
    ASSERT_EQ(items.size(), 9u);
    const Rect whole = items[0].rect;  // bottom-left corner
    EXPECT_FLOAT_EQ(whole.width, 10);
    EXPECT_FLOAT_EQ(whole.height, 5);
    // The corner's share of the bitmap is 10/40 by 5/20, a quarter each way. The middle is left
    // with 20/40 of the width and, on the box, 200 - 2 x 10 = 180 by 100 - 2 x 5 = 90.
    EXPECT_EQ(items[0].uv, (Rect{0, 0, 0.25f, 0.25f}));
    EXPECT_FLOAT_EQ(items[4].rect.width, 180) << "the middle";
    EXPECT_FLOAT_EQ(items[4].rect.height, 90);
    EXPECT_FLOAT_EQ(items[4].uv.width, 0.5f);
    EXPECT_FLOAT_EQ(items[8].rect.x + items[8].rect.width, items[4].rect.x + 190)
        << "top-right ends at the edge";

    sprite->pixelsPerUnit = 200;
    items = patches();
    EXPECT_FLOAT_EQ(items[0].rect.width, 5);
    EXPECT_FLOAT_EQ(items[4].rect.width, 190);

    // Smaller than its borders: they shrink together and the middle goes.
    sprite->pixelsPerUnit = 100;
    // The borders need 20 units but only 10 are there, so each becomes 5 wide. The middle column
    // has no width left and is dropped, leaving three rows of two patches.
    Place(box, {0, 0, 10, 100});
    items = patches();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_FLOAT_EQ(items[0].rect.width, 5);

    // Without borders it is a simple picture.
    sprite->border = {};
    EXPECT_EQ(patches().size(), 1u);
}

}  // namespace
}  // namespace uitest
