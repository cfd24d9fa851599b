/*
 * Builds a jointed figure out of separate pictures, gives it four animation clips and registers it
 * as an object template. RegisterFarmerCharacter has the skeleton data made once, up front:
 * RigBuilder turns joints in the art into bones and slots, then the clips are added. The
 * template's build function holds that data, so the figures made from it share one rig. Clips find
 * bones and slots by name, so a name changed in AddParts or AddArm must change in the clips too.
 * The pictures are loaded during registration, not when a figure is created.
 */
#include "game/FarmerCharacter.h"

#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"

namespace Farm {

namespace {

using engine::KeyCurve;
using engine::SkeletonClip;
using engine::Vector2;
using SpriteRef = std::shared_ptr<const engine::Sprite>;

// The easing of the motion tracks, written on each key that has another after it; the last key of
// a track goes without.
constexpr KeyCurve kSmooth = KeyCurve::Smooth;

// Every part is drawn in one coordinate system (pixels, y down, his feet at (160, 432)), each picture
// centred on its joint, so a bone's place is its joint there.
constexpr Vector2 kFeet{160, 432};

// A missing picture is passed on as null after the log entry, so the rest of the rig is still
// built.
SpriteRef Art(const std::string& name) {
    const std::string path = "Art/Characters/Farmer/" + name;
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) engine::Log::Error("Farmer: no sprite at " + path);
    return sprite;
}

// Adds bones at their joints in the art and slots showing one picture each.
class RigBuilder {
  public:
    // The empty name stands for the root, so a bone without a parent is measured from his feet.
    explicit RigBuilder(engine::SkeletonData& data) : data_(data) { joints_[""] = kFeet; }

    // Add a parent before its children: looking up an unknown name in the map would quietly create
    // an entry for it, and the child's offset would be measured from the wrong point. Joints are
    // recorded as drawn, without the rotation, so a turned bone carries its children round with
    // it.
    void Bone(const std::string& name, const std::string& parent, Vector2 joint, float rotation = 0) {
        const Vector2 offset = joint - joints_[parent];
        joints_[name] = joint;
        // Bones count y upwards and the art downwards, hence the minus: the hip at (160, 318) is
        // (0, -114) from the feet in the art and becomes (0, 114), above them.
        data_.AddBone(name, parent, {{offset.x, -offset.y, 0}, rotation, engine::Vector3::one()});
    }
    void Slot(const std::string& name, const std::string& bone, const std::string& picture, float alpha = 1) {
        data_.AddSlot(name, bone, {Art(picture), alpha});
    }
    // A bone with a slot of the same name.
    void Part(const std::string& name, const std::string& parent, Vector2 joint, const std::string& picture,
              float rotation = 0) {
        Bone(name, parent, joint, rotation);
        Slot(name, name, picture);
    }

  private:
    // Not owned; the builder must not outlive the data it fills.
    engine::SkeletonData& data_;
    // Joints of the bones added so far, in the art's coordinates.
    std::map<std::string, Vector2> joints_;
};

// The arm on one side: behind the torso, the hand over the sleeve.
void AddArm(RigBuilder& rig, const std::string& side, float x, float outward) {
    // The upper arm leans outward and the lower arm turns back by the same angle, so the forearm
    // hangs straight: -10 + 10 = 0 on the left. Outward is negative on the left and positive on
    // the right, and the clips raise the arms with the same signs.
    rig.Part("upper_arm_" + side, "torso", {x, 240}, "upper_arm_" + side, outward);
    rig.Part("lower_arm_" + side, "upper_arm_" + side, {x, 294}, "lower_arm_" + side, -outward);
    rig.Part("hand_" + side, "lower_arm_" + side, {x, 340}, "hand_open_" + side);
}

// Back to front: legs, arms, torso, head and face, hat. Left and right are as seen on screen.
void AddParts(RigBuilder& rig) {
    rig.Bone("hip", "", {160, 318});
    rig.Part("leg_left", "hip", {138, 316}, "leg_left");
    rig.Part("boot_left", "leg_left", {138, 398}, "boot_left");
    rig.Part("leg_right", "hip", {182, 316}, "leg_right");
    rig.Part("boot_right", "leg_right", {182, 398}, "boot_right");
    // Shares the hip's joint, so its offset is zero. The two are separate bones so that a clip can
    // lean or stretch the upper body alone, while moving the hip takes the legs along.
    rig.Bone("torso", "hip", {160, 318});
    AddArm(rig, "left", 94, -10);
    AddArm(rig, "right", 226, 10);
    // The bone had to exist before the arms could hang from it, but its picture is added after
    // theirs to lie in front of them. That is why the torso is not a single Part call.
    rig.Slot("torso", "torso", "torso");
    rig.Part("head", "torso", {160, 226}, "head");
    rig.Part("eye_left", "head", {127, 156}, "eye_open");
    rig.Part("eye_right", "head", {193, 156}, "eye_open");
    // A second picture on the right eye's bone, invisible until the thumb-up clip raises its
    // alpha. Sharing the bone keeps it in place on the eye.
    rig.Slot("wink_right", "eye_right", "eye_happy", 0);
    rig.Part("brow_left", "head", {125, 122}, "brow");
    rig.Part("brow_right", "head", {195, 122}, "brow");
    rig.Part("mouth", "head", {160, 206}, "mouth_closed");
    rig.Part("hat", "head", {160, 92}, "hat");
}

// Breathing, a slight sway of the arms and a blink every four seconds.
SkeletonClip Idle() {
    const SpriteRef open = Art("eye_open"), closed = Art("eye_closed");
    // The clip loops, so each track ends on the value it began with; otherwise he would jump every
    // four seconds. A breath takes two seconds and makes the torso 2.5 % taller at its peak, so
    // there are two to a loop, while the head tilts once. The blink lasts from 2.5 to 2.62, and
    // both eyes need the same times.
    return SkeletonClip("idle", 4)
        .Scale("torso", {{0, {1, 1}, kSmooth},
                         {1, {1, 1.025f}, kSmooth},
                         {2, {1, 1}, kSmooth},
                         {3, {1, 1.025f}, kSmooth},
                         {4, {1, 1}}})
        .Rotate("head", {{0, 0, kSmooth}, {2, 1.5f, kSmooth}, {4, 0}})
        .Rotate("upper_arm_left",
                {{0, 0, kSmooth}, {1, -1.5f, kSmooth}, {2, 0, kSmooth}, {3, -1.5f, kSmooth}, {4, 0}})
        .Rotate("upper_arm_right",
                {{0, 0, kSmooth}, {1, 1.5f, kSmooth}, {2, 0, kSmooth}, {3, 1.5f, kSmooth}, {4, 0}})
        .Sprites("eye_left", {{0, open}, {2.5f, closed}, {2.62f, open}})
        .Sprites("eye_right", {{0, open}, {2.5f, closed}, {2.62f, open}});
}

// Waves with his right arm, smiling with happy eyes, and puts it down again.
SkeletonClip Hello() {
    const SpriteRef eyeOpen = Art("eye_open"), eyeHappy = Art("eye_happy");
    // The upper arm is up from 0.3 to 1.15 while the forearm swings between 40 and 10 every 0.15
    // seconds. The hand turns against it at the same times, -10 with 40 and 15 with 10, so retime
    // these tracks together. The hand's picture changes at 0.15 and 1.25, while the arm is on its
    // way up or down, which makes the swap less noticeable. Moves are offsets with y up, unlike
    // the joints: 7 lifts a brow.
    return SkeletonClip("hello", 1.5f)
        .Rotate("upper_arm_right", {{0, 0, kSmooth}, {0.3f, 115, kSmooth}, {1.15f, 115, kSmooth}, {1.45f, 0}})
        .Rotate("lower_arm_right", {{0, 0, kSmooth},
                                    {0.3f, 40, kSmooth},
                                    {0.45f, 10, kSmooth},
                                    {0.6f, 40, kSmooth},
                                    {0.75f, 10, kSmooth},
                                    {0.9f, 40, kSmooth},
                                    {1.05f, 10, kSmooth},
                                    {1.15f, 30, kSmooth},
                                    {1.45f, 0}})
        .Rotate("hand_right", {{0.3f, -10, kSmooth},
                               {0.45f, 15, kSmooth},
                               {0.6f, -10, kSmooth},
                               {0.75f, 15, kSmooth},
                               {0.9f, -10, kSmooth},
                               {1.05f, 15, kSmooth},
                               {1.15f, 0}})
        .Sprites(
            "hand_right",
            {{0, Art("hand_open_right")}, {0.15f, Art("hand_wave_right")}, {1.25f, Art("hand_open_right")}})
        .Sprites("mouth", {{0, Art("mouth_smile")}, {1.3f, Art("mouth_closed")}})
        .Sprites("eye_left", {{0, eyeOpen}, {0.35f, eyeHappy}, {0.9f, eyeOpen}})
        .Sprites("eye_right", {{0, eyeOpen}, {0.35f, eyeHappy}, {0.9f, eyeOpen}})
        .Move("brow_left",
              {{0, {0, 0}, kSmooth}, {0.25f, {0, 7}, kSmooth}, {1.1f, {0, 7}, kSmooth}, {1.4f, {0, 0}}})
        .Move("brow_right",
              {{0, {0, 0}, kSmooth}, {0.25f, {0, 7}, kSmooth}, {1.1f, {0, 7}, kSmooth}, {1.4f, {0, 0}}})
        .Rotate(
            "head",
            {{0, 0, kSmooth}, {0.35f, -6, kSmooth}, {0.8f, -3, kSmooth}, {1.15f, -6, kSmooth}, {1.45f, 0}})
        .Rotate("torso", {{0, 0, kSmooth}, {0.3f, -3, kSmooth}, {1.15f, -3, kSmooth}, {1.45f, 0}})
        .Move("hip", {{0, {0, 0}, kSmooth}, {0.15f, {0, 6}, kSmooth}, {0.3f, {0, 0}}});
}

// Says something: mouth shapes, nods, raised brows and a presenting gesture of his left hand.
SkeletonClip Talk() {
    const SpriteRef open = Art("mouth_open"), closed = Art("mouth_closed"), o = Art("mouth_o"),
                    smile = Art("mouth_smile");
    // The mouth changes shape every 0.06 to 0.12 seconds and closes on the clip's last moment. The
    // forearm turns with the upper arm, so at 0.3 it has turned -28 - 90 = -118 in all, apart from
    // the torso's lean, which brings the hand above the elbow.
    return SkeletonClip("talk1", 1)
        .Sprites("mouth", {{0, open},
                           {0.1f, o},
                           {0.2f, open},
                           {0.32f, closed},
                           {0.4f, smile},
                           {0.52f, open},
                           {0.62f, o},
                           {0.72f, open},
                           {0.84f, closed},
                           {0.9f, smile},
                           {1, closed}})
        .Rotate("head",
                {{0, 0, kSmooth}, {0.25f, 4, kSmooth}, {0.5f, -3, kSmooth}, {0.75f, 3, kSmooth}, {1, 0}})
        .Move("head", {{0, {0, 0}, kSmooth},
                       {0.15f, {0, -4}, kSmooth},
                       {0.3f, {0, 0}, kSmooth},
                       {0.55f, {0, -4}, kSmooth},
                       {0.7f, {0, 0}}})
        .Move("brow_left", {{0, {0, 0}, kSmooth},
                            {0.2f, {0, 6}, kSmooth},
                            {0.45f, {0, 0}, kSmooth},
                            {0.7f, {0, 5}, kSmooth},
                            {0.95f, {0, 0}}})
        .Move("brow_right", {{0, {0, 0}, kSmooth},
                             {0.2f, {0, 6}, kSmooth},
                             {0.45f, {0, 0}, kSmooth},
                             {0.7f, {0, 5}, kSmooth},
                             {0.95f, {0, 0}}})
        .Rotate("upper_arm_left", {{0, 0, kSmooth}, {0.3f, -28, kSmooth}, {0.75f, -22, kSmooth}, {1, 0}})
        .Rotate("lower_arm_left",
                {{0, 0, kSmooth}, {0.3f, -90, kSmooth}, {0.5f, -75, kSmooth}, {0.75f, -90, kSmooth}, {1, 0}})
        .Sprites("hand_left",
                 {{0, Art("hand_open_left")}, {0.15f, Art("hand_wave_left")}, {0.85f, Art("hand_open_left")}})
        .Rotate("torso", {{0, 0, kSmooth}, {0.3f, 2, kSmooth}, {0.7f, -1, kSmooth}, {1, 0}});
}

// A hop and a proud thumb up with his left hand, with a wink; he keeps the thumb up at the end.
SkeletonClip ThumbUp() {
    // The arm swings a little too far and settles: upper arm and forearm add up to -60 - 125 =
    // -185 at 0.3 and to -55 - 115 = -170 at the end, with the forearm nearly upright. The tracks
    // of the arm, head, mouth and left brow end in their pose instead of returning to the start.
    // The two alpha tracks must switch at the same times, 0.4 and 0.85, or the eye would show
    // twice or not at all. The torso squashes at 0.5, just after the hop lands at 0.4.
    return SkeletonClip("thumb_up", 1)
        .Rotate("upper_arm_left", {{0, 0, kSmooth}, {0.3f, -60, kSmooth}, {0.42f, -55}})
        .Rotate("lower_arm_left",
                {{0, 0, kSmooth}, {0.3f, -125, kSmooth}, {0.42f, -112, kSmooth}, {0.55f, -115}})
        .Rotate("hand_left", {{0.3f, 10, kSmooth}, {0.45f, -5, kSmooth}, {0.6f, 0}})
        .Sprites("hand_left", {{0, Art("hand_open_left")}, {0.12f, Art("hand_thumb_left")}})
        // The wink hides the open eye rather than swapping its picture, so the idle's blinks go on.
        .Alpha("eye_right", {{0, 1, KeyCurve::Stepped}, {0.4f, 0, KeyCurve::Stepped}, {0.85f, 1}})
        .Alpha("wink_right", {{0, 0, KeyCurve::Stepped}, {0.4f, 1, KeyCurve::Stepped}, {0.85f, 0}})
        .Move("brow_right", {{0.3f, {0, 0}, kSmooth}, {0.4f, {0, -5}, kSmooth}, {0.85f, {0, 0}}})
        .Move("brow_left", {{0.3f, {0, 0}, kSmooth}, {0.4f, {0, 6}}})
        .Sprites("mouth", {{0, Art("mouth_closed")}, {0.2f, Art("mouth_smile")}})
        .Rotate("head", {{0, 0, kSmooth}, {0.35f, 7, kSmooth}, {1, 5}})
        .Move("hip", {{0, {0, 0}, kSmooth}, {0.2f, {0, 10}, kSmooth}, {0.4f, {0, 0}}})
        .Scale("torso", {{0.4f, {1, 1}, kSmooth}, {0.5f, {1.04f, 0.95f}, kSmooth}, {0.65f, {1, 1}}});
}

std::shared_ptr<const engine::SkeletonData> FarmerRig() {
    auto data = std::make_shared<engine::SkeletonData>();
    RigBuilder rig(*data);
    AddParts(rig);
    data->AddClip(Idle());
    data->AddClip(Hello());
    data->AddClip(Talk());
    data->AddClip(ThumbUp());
    return data;
}

}  // namespace

void RegisterFarmerCharacter() {
    auto rig = FarmerRig();
    // The copied pointer keeps the rig alive for as long as the template holds this function.
    auto build = [rig](engine::GameObject& root) {
        engine::RectTransform* rect = root.rectTransform();
        rect->pivot = {0.5f, 0};
        // The size of the art's coordinate system down to his feet: 160 is half of 320, and 432 is
        // the bottom edge. So the pivot above falls on kFeet, where the root bone is; change the
        // three together.
        rect->sizeDelta = {320, 432};
        engine::SkeletonGraphic::Build(root, rig);
        // Must match the name given to the clip in Idle().
        root.AddComponent<engine::SkeletonAnimation>()->SetIdleAnimation("idle");
    };
    engine::Resources::Add<engine::ObjectTemplate>(
        "Characters/Farmer",
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"Farmer", true, build}));
}

}  // namespace Farm
