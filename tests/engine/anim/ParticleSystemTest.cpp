/*
 * Steps particle emitters through a test world for a known number of frames and checks how many
 * particles live, where they are and what they draw. The tests start from one shared setting,
 * change the few values they are about, add the component to a fresh UI object and then step.
 * Drawing is checked by collecting the items an emitter appends to a list, given a base transform
 * and tint. The expected numbers rest on 60 frames making one second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/DrawList.h"

using namespace engine;

namespace {

// At 60 a second one particle is born per frame, so the count equals the frames stepped until the
// first ones die. The lifetime is 1 s times the multiplier 2, so none dies before 2 s, and zero
// spread sends them straight up.
ParticleSettings Dust() {
    ParticleSettings settings;
    settings.emission.rateOverTime = 60;
    settings.startLifetime = {1, 1};
    settings.startLifetimeMultiplier = 2;
    settings.startSpeed = {30, 30};
    settings.spreadAngle = 0;
    settings.startSize = {10, 10};
    return settings;
}

std::vector<ui::DrawItem> DrawItemsOf(const ParticleSystem& particles) {
    ui::DrawList list;
    ui::DrawItem base;
    base.transform = particles.transform()->localToWorld();
    base.color = particles.effectiveColor();
    particles.AppendDrawItems(list, base);
    return list.items;
}

TEST(ParticleSystemTest, PlaysOnActivationAndLeavesNothingWhenHidden) {
    farmtest::TestWorld w;
    GameObject* emitter = GameObject::CreateUI("Dust");
    auto* particles = emitter->AddComponent<ParticleSystem>(Dust());
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FALSE(particles->raycastTarget) << "particles never catch the pointer";
    w.Step(30);
    EXPECT_EQ(particles->particleCount(), 30);

    // Hiding has to drop the 30 live particles at once, with no frame stepped in between.
    emitter->SetActive(false);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
    emitter->SetActive(true);
    EXPECT_TRUE(particles->isPlaying());
}

TEST(ParticleSystemTest, WaitsForPlayWhenNotPlayingOnAwake) {
    farmtest::TestWorld w;
    ParticleSettings settings = Dust();
    settings.playOnAwake = false;
    auto* particles = GameObject::CreateUI("Dust")->AddComponent<ParticleSystem>(settings);
    w.Step(30);
    EXPECT_EQ(particles->particleCount(), 0);
    particles->Play();
    w.Step(30);
    EXPECT_EQ(particles->particleCount(), 30);
}

TEST(ParticleSystemTest, SameSeedSameParticlesFromTheWorldRandom) {
    auto run = [](uint64_t seed) {
        farmtest::TestWorld w({.seed = seed});
        ParticleSettings settings = Dust();
        // With zero spread the x positions would match whatever the seed, so the angle is widened
        // to let the random numbers show.
        settings.spreadAngle = 60;
        auto* particles = GameObject::CreateUI("Dust")->AddComponent<ParticleSystem>(settings);
        w.Step(20);
        std::vector<float> xs;
        for (const auto& p : particles->particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(run(11), run(11));
    EXPECT_NE(run(11), run(12));
}

TEST(ParticleSystemTest, DrawsEachParticleAsASquareWithSizeAndColourOverLife) {
    farmtest::TestWorld w;
    ParticleSettings settings = Dust();
    settings.emission.rateOverTime = 0;
    // With the steady rate at zero, this burst of 3 at time 0 is the only source, which makes the
    // item count exact.
    settings.emission.bursts = {{0, 3}};
    settings.sizeAtDeath = 3;
    settings.colorAtDeath = {1, 1, 1, 0};
    settings.startColor = {1, 0.5f, 0, 1};
    GameObject* emitter = GameObject::CreateUI("Sparkle");
    emitter->transform()->SetLocalPosition({200, 100});
    auto* particles = emitter->AddComponent<ParticleSystem>(settings);
    particles->sprite = std::make_shared<Sprite>();
    particles->color = {1, 1, 1, 0.8f};
    w.Step(61);  // born in the first frame, half their 2 s lives later

    const auto items = DrawItemsOf(*particles);
    ASSERT_EQ(items.size(), 3u);
    for (const auto& item : items) {
        EXPECT_EQ(item.kind, ui::DrawItem::Kind::Sprite);
        EXPECT_EQ(item.sprite, particles->sprite);
        EXPECT_NEAR(item.rect.width, 20, 1e-3) << "half way from size x1 to x3";
        EXPECT_NEAR(item.rect.height, 20, 1e-3);
        EXPECT_NEAR(item.rect.center().y, 30, 1e-3) << "one second up at 30 units a second";
        // 0.8 from the graphic times 0.5 from the fade gives 0.4, while green keeps the 0.5 of the
        // start colour because the other two colours have 1 there.
        EXPECT_NEAR(item.color.a, 0.4f, 1e-3) << "graphic alpha times half faded";
        EXPECT_NEAR(item.color.g, 0.5f, 1e-3);
        const Vector2 onScreen = item.transform.Apply(item.rect.center());
        EXPECT_NEAR(onScreen.x, 200, 1e-3);
        EXPECT_NEAR(onScreen.y, 130, 1e-3);
    }
}

TEST(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    for (auto space : {ParticleSettings::Space::Local, ParticleSettings::Space::World}) {
        farmtest::TestWorld w;
        ParticleSettings settings = Dust();
        settings.startSpeed = {0, 0};
        settings.emission.rateOverTime = 0;
        settings.emission.bursts = {{0, 1}};
        settings.simulationSpace = space;
        GameObject* emitter = GameObject::CreateUI("Trail");
        auto* particles = emitter->AddComponent<ParticleSystem>(settings);
        // The burst is born here, while the emitter is still at the origin. With zero speed, a
        // later offset can only come from the emitter's move.
        w.Step(1);
        emitter->transform()->SetLocalPosition({500, 0});
        w.Step(1);

        const auto items = DrawItemsOf(*particles);
        ASSERT_EQ(items.size(), 1u);
        const float screenX = items[0].transform.Apply(items[0].rect.center()).x;
        EXPECT_NEAR(screenX, space == ParticleSettings::Space::World ? 0 : 500, 1e-3);
    }
}

}  // namespace
