/*
 * Builds the chick out of separate pictures and gives it its animations. The part tables hold each
 * picture's place and joint in one shared frame; AddPart turns a row into a UI rectangle that
 * rotates about its joint. Build hangs the shadow and the two overlaid views under a root and adds
 * an animator whose tracks find the parts by path, so the object names, the tables and the tracks
 * have to agree. Create instantiates the template that Register stores, so Register has to run
 * first.
 */
#include "game/ChickCharacter.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Farm::ChickCharacter {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The art is drawn in one frame of SIZE x SIZE pixels, y down, the ground at kGroundY; each picture's
// view box is its place in that frame.
constexpr float kGroundY = 196;

constexpr const char* kBlinkState = "Blink";
// Paths from the chick's root down through the objects that BuildChick creates; an object renamed
// there needs its path changed here, or the tracks no longer reach it.
constexpr const char* kBody = "Facing/Body";
constexpr const char* kFront = "Facing/Body/Front";
constexpr const char* kSide = "Facing/Body/Side";

// One picture of a view. The name is also the last step of the path by which tracks address the
// part. Parts with alpha 0, the lids and the open beak, stay unseen until a track raises their
// alpha.
struct Part {
    const char* name;
    const char* picture;
    float x, y, width, height;  // view box in the frame
    float jointX, jointY;       // where it turns, in the frame
    bool takesHits = false;
    float alpha = 1;
};

// Back to front.
const std::vector<Part> kFrontParts{
    {"FootLeft", "foot_left", 50, 166, 56, 34, 80, 172},
    {"FootRight", "foot_right", 94, 166, 56, 34, 120, 172},
    {"BodyPicture", "body_front", 24, 18, 152, 170, 100, 112, true},
    {"WingLeft", "wing_left", 6, 88, 54, 70, 52, 100},
    {"WingRight", "wing_right", 140, 88, 54, 70, 148, 100},
    {"EyeLeft", "eye_left", 52, 74, 48, 52, 76, 100},
    {"EyeRight", "eye_right", 100, 74, 48, 52, 124, 100},
    {"LidLeft", "lid_left", 52, 74, 48, 52, 76, 100, false, 0},
    {"LidRight", "lid_right", 100, 74, 48, 52, 124, 100, false, 0},
    {"Beak", "beak_front", 82, 112, 36, 34, 100, 120},
    {"BeakOpen", "beak_open", 80, 108, 40, 44, 100, 120, false, 0},
};
// This view has no open beak, so the states that open it, idle and jump, do so in the front view.
const std::vector<Part> kSideParts{
    {"FootBack", "foot_side_back", 62, 166, 50, 34, 84, 172},
    {"FootFront", "foot_side_front", 90, 166, 50, 34, 112, 172},
    {"BodyPicture", "body_side", 14, 22, 160, 166, 96, 114, true},
    {"Wing", "wing_side", 46, 98, 80, 62, 112, 108},
    {"Eye", "eye_side", 106, 74, 44, 50, 128, 99},
    {"Lid", "lid_side", 106, 74, 44, 50, 128, 99, false, 0},
    {"Beak", "beak_side", 146, 98, 46, 36, 154, 116},
};

// From the frame (y down, origin top-left) to a child of a frame-sized rectangle (y up, centred).
constexpr Vector2 FromFrame(float x, float y) {
    // The frame's centre becomes the origin and y is flipped: with SIZE 200, (0, 0) gives (-100,
    // 100) and the ground point (100, 196) gives (0, -96).
    return {x - SIZE / 2, SIZE / 2 - y};
}

// The body stands on the ground, where it squashes and stretches from; animated places of the body
// are this plus a lift.
constexpr Vector2 kBodyRest = FromFrame(SIZE / 2, kGroundY);
// The rest place is (0, -96), so Lifted(12) is (0, -84, 0) and Lifted(0) is standing on the
// ground.
constexpr Vector3 Lifted(float y) {
    return {kBodyRest.x, kBodyRest.y + y, 0};
}

// Facing, the body and both views share this one size, so frame coordinates mean the same place in
// each of them.
GameObject* CreateFrame(const std::string& name, engine::Transform* parent) {
    GameObject* frame = GameObject::CreateUI(name, parent);
    frame->rectTransform()->sizeDelta = {SIZE, SIZE};
    return frame;
}

void AddPart(engine::Transform* group, const Part& part) {
    GameObject* object = GameObject::CreateUI(part.name, group);
    engine::RectTransform* rect = object->rectTransform();
    rect->sizeDelta = {part.width, part.height};
    // The pivot is the joint as a fraction of the view box, with y counted from the bottom, hence
    // the 1 minus. FootLeft has its joint at (80, 172) in a box from (50, 166) of 56 x 34, which
    // gives about (0.54, 0.82). Since the next line places that pivot at the joint, the picture
    // lands on its view box and still turns about the joint.
    rect->pivot = {(part.jointX - part.x) / part.width, 1 - (part.jointY - part.y) / part.height};
    rect->anchoredPosition = FromFrame(part.jointX, part.jointY);
    auto* image = object->AddComponent<engine::ui::Image>();
    const std::string path = std::string("Art/Characters/Chick/") + part.picture;
    image->sprite = engine::Resources::Load<engine::Sprite>(path);
    // A missing picture is logged and the rest of the chick is still built.
    if (!image->sprite) engine::Log::Error("Chick: no sprite at " + path);
    image->raycastTarget = part.takesHits;
    image->color.a = part.alpha;
}

GameObject* AddView(engine::Transform* body, const char* name, const std::vector<Part>& parts, float alpha) {
    GameObject* view = CreateFrame(name, body);
    // The group's alpha lets a state switch a whole view with a single track, while lids and beaks
    // keep alphas of their own inside it.
    view->AddComponent<engine::ui::CanvasGroup>()->alpha = alpha;
    for (const Part& part : parts) AddPart(view->transform(), part);
    return view;
}

// In(kFront, "Beak") gives "Facing/Body/Front/Beak".
std::string In(const char* group, const char* part) {
    return std::string(group) + "/" + part;
}

// The side view shown, the front view hidden, for the whole of a state.
void ShowSide(engine::AnimationState& state, float from, float to) {
    // Two equal keys hold a value still between them. Both views need a track, because the chick
    // is built with the front at 1 and the side at 0.
    state.Alpha(kFront, {{from, 0}, {to, 0}}).Alpha(kSide, {{from, 1}, {to, 1}});
}

// The wings get opposite signs because they mirror each other. The beak opens by swapping two
// pictures: the closed one fades out from 0.9 to 0.92 while the open one fades in, and the reverse
// runs from 1.15 to 1.17, so the keys of both tracks have to move together.
void AddIdle(engine::AnimatorController& controller) {
    auto& idle = controller.AddState("ChickIdle", 1.4f);
    idle.Rotation(kBody, {{0, 0}, {0.3f, 7}, {0.7f, -7}, {1.1f, 0}})
        .Rotation(In(kFront, "WingLeft"), {{0.2f, 0}, {0.35f, -30}, {0.5f, 0}, {0.65f, -30}, {0.8f, 0}})
        .Rotation(In(kFront, "WingRight"), {{0.2f, 0}, {0.35f, 30}, {0.5f, 0}, {0.65f, 30}, {0.8f, 0}})
        .Alpha(In(kFront, "Beak"), {{0.9f, 1}, {0.92f, 0}, {1.15f, 0}, {1.17f, 1}})
        .Alpha(In(kFront, "BeakOpen"), {{0.9f, 0}, {0.92f, 1}, {1.15f, 1}, {1.17f, 0}});
}

// One loop is two steps, 0.5 seconds. Each track ends on the value it began with, so the loop
// closes without a jump. The feet swing in opposite phase, 24 against -24, and the body is highest
// in the middle of each step, at 0.125 and 0.375.
void AddWalk(engine::AnimatorController& controller) {
    constexpr float kStep = 0.25f;  // one foot forward
    auto& walk = controller.AddState("ChickWalk", 2 * kStep, true);
    ShowSide(walk, 0, 2 * kStep);
    walk.Position(kBody, {{0, Lifted(0)},
                          {kStep / 2, Lifted(12)},
                          {kStep, Lifted(0)},
                          {1.5f * kStep, Lifted(12)},
                          {2 * kStep, Lifted(0)}})
        .Rotation(kBody, {{0, -4}, {kStep, 4}, {2 * kStep, -4}})
        .Rotation(In(kSide, "FootBack"), {{0, 24}, {kStep, -24}, {2 * kStep, 24}})
        .Rotation(In(kSide, "FootFront"), {{0, -24}, {kStep, 24}, {2 * kStep, -24}})
        .Rotation(In(kSide, "Wing"),
                  {{0, 0}, {kStep / 2, 22}, {kStep, 0}, {1.5f * kStep, 22}, {2 * kStep, 0}});
}

// The body crouches until 0.12, leaves the ground, peaks 100 units up at 0.4, lands at 0.62 and
// squashes again at 0.7. The shadow's scale uses the same three times as the position, so it is
// smallest when the chick is highest; a change to one needs the same change to the other.
void AddJump(engine::AnimatorController& controller) {
    auto& jump = controller.AddState("ChickJump", 0.9f);
    jump.Scale(kBody, {{0, {1, 1, 1}},
                       {0.12f, {1.12f, 0.84f, 1}},
                       {0.25f, {0.92f, 1.12f, 1}},
                       {0.45f, {1, 1, 1}},
                       {0.62f, {1, 1, 1}},
                       {0.7f, {1.1f, 0.88f, 1}},
                       {0.85f, {1, 1, 1}}})
        .Position(kBody, {{0.12f, Lifted(0)}, {0.4f, Lifted(100)}, {0.62f, Lifted(0)}})
        .Rotation(In(kFront, "WingLeft"), {{0.1f, 0}, {0.3f, -70}, {0.4f, -50}, {0.5f, -70}, {0.7f, 0}})
        .Rotation(In(kFront, "WingRight"), {{0.1f, 0}, {0.3f, 70}, {0.4f, 50}, {0.5f, 70}, {0.7f, 0}})
        .Rotation(In(kFront, "FootLeft"), {{0.15f, 0}, {0.35f, -25}, {0.6f, 0}})
        .Rotation(In(kFront, "FootRight"), {{0.15f, 0}, {0.35f, 25}, {0.6f, 0}})
        .Alpha(In(kFront, "Beak"), {{0.15f, 1}, {0.17f, 0}, {0.75f, 0}, {0.77f, 1}})
        .Alpha(In(kFront, "BeakOpen"), {{0.15f, 0}, {0.17f, 1}, {0.75f, 1}, {0.77f, 0}})
        .Scale("Shadow", {{0.12f, {1, 1, 1}}, {0.4f, {0.6f, 0.6f, 1}}, {0.62f, {1, 1, 1}}});
}

// Starts and ends in the side view, with the front shown from 0.16 to 0.34. The views swap within
// a hundredth of a second right by 0.15 and 0.35, when the body is at its narrowest, 0.8 of its
// width, so the change of picture falls inside the squeeze.
void AddTurn(engine::AnimatorController& controller) {
    auto& turn = controller.AddState(TURN_STATE, 0.5f);
    turn.Alpha(kFront, {{0, 0}, {0.15f, 0}, {0.16f, 1}, {0.34f, 1}, {0.35f, 0}})
        .Alpha(kSide, {{0, 1}, {0.15f, 1}, {0.16f, 0}, {0.34f, 0}, {0.35f, 1}})
        .Scale(kBody, {{0, {1, 1, 1}},
                       {0.15f, {0.8f, 1.04f, 1}},
                       {0.25f, {1, 1, 1}},
                       {0.35f, {0.8f, 1.04f, 1}},
                       {0.5f, {1, 1, 1}}});
}

std::shared_ptr<const engine::AnimatorController> ChickController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Empty");
    AddIdle(*controller);
    AddWalk(*controller);
    AddJump(*controller);
    AddTurn(*controller);
    // Blinks go on whatever the chick does.
    auto& blink = controller->AddLayer("Blink").AddState(kBlinkState, 4.2f, true);
    // The lids are closed from 3.95 to 4.05 in each round of 4.2 seconds. All three are driven
    // together, as a lid in the hidden view does not show anyway. No state of the other layer has
    // a track on a lid, so the two layers do not compete.
    for (const std::string& lid : {In(kFront, "LidLeft"), In(kFront, "LidRight"), In(kSide, "Lid")})
        blink.Alpha(lid, {{3.9f, 0}, {3.95f, 1}, {4.05f, 1}, {4.1f, 0}});
    return controller;
}

void BuildChick(GameObject& root, const std::shared_ptr<const engine::AnimatorController>& controller) {
    engine::RectTransform* rect = root.rectTransform();
    rect->sizeDelta = {SIZE, SIZE};
    // The pivot's y is 1 - 196 / 200 = 0.02, so placing the root places the chick's feet.
    rect->pivot = {0.5f, 1 - kGroundY / SIZE};
    GameObject* shadow = GameObject::CreateUI("Shadow", root.transform());
    shadow->rectTransform()->sizeDelta = {128, 20};
    shadow->rectTransform()->anchoredPosition = FromFrame(100, 194);
    auto* shadowImage = shadow->AddComponent<engine::ui::Image>();
    shadowImage->sprite = engine::Resources::Load<engine::Sprite>("Art/Characters/Chick/shadow");
    shadowImage->raycastTarget = false;

    // A level of its own for mirroring: the states animate the scale of Body, so a flip set there
    // would be overwritten. The shadow stays outside it, directly under the root.
    GameObject* facing = CreateFrame("Facing", root.transform());
    GameObject* body = CreateFrame("Body", facing->transform());
    // The body squashes and stretches from the ground.
    body->rectTransform()->pivot = rect->pivot;
    // With the pivot moved down to the ground, the body has to be placed by its ground point to
    // keep its frame over the root's. This equals Lifted(0), so tracks start from the built pose.
    body->rectTransform()->anchoredPosition = kBodyRest;
    AddView(body->transform(), "Front", kFrontParts, 1);
    AddView(body->transform(), "Side", kSideParts, 0);

    auto* animator = root.AddComponent<engine::Animator>(controller);
    // Each chick blinks in its own time.
    animator->Play(kBlinkState, 1, engine::Random::value());
}

}  // namespace

void Register() {
    engine::Resources::Add<engine::ObjectTemplate>(
        TEMPLATE, std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"Chick", true, Build}));
}

// The controller is made on the first call and kept until the program ends. It is shared as const,
// so one chick cannot change the states of the others.
void Build(GameObject& root) {
    // One controller for every chick.
    static const std::shared_ptr<const engine::AnimatorController> controller = ChickController();
    BuildChick(root, controller);
}

GameObject* Create(engine::Transform* parent) {
    auto chick = engine::Resources::Load<engine::ObjectTemplate>(TEMPLATE);
    if (!chick) {
        engine::Log::Error(std::string("No template at ") + TEMPLATE);
        return nullptr;
    }
    return engine::Instantiate(*chick, parent);
}

}  // namespace Farm::ChickCharacter
