/*
 * Checks EaseValue, which maps a time from 0 to 1 onto a curve. A table groups the curves into
 * families of in, out and in-out, with flags for the shape each should have. Most tests loop over
 * that table and sample the curves evenly, comparing them with each other through symmetry rules.
 * One test pins single values, so that a whole family cannot be wrong in a consistent way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// The flags say what the range test demands. Bounce has both false: it stays within 0 and 1 but
// falls back on its way up.
struct Family {
    const char* name;
    Ease in, out, inOut;
    bool overshoots;  // back and elastic leave [0, 1]
    bool monotonic;
};

const Family kFamilies[] = {
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, false, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, false, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, false, true},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, false, true},
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, false, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, false, true},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, false, true},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, true, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, true, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, false, false},
};

// Loops run from 0 to kSamples inclusive, so both ends are sampled, and sample 200 is exactly 0.5,
// where the in-out curves change halves.
constexpr int kSamples = 400;

float Sample(int i) {
    return static_cast<float>(i) / kSamples;
}

// Compared without tolerance, because a tween that ends on a curve value must land on its target
// and not merely near it.
TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Family& f : kFamilies) {
        for (Ease e : {f.in, f.out, f.inOut}) {
            EXPECT_EQ(EaseValue(e, 0.f), 0.f) << f.name;
            EXPECT_EQ(EaseValue(e, 1.f), 1.f) << f.name;
        }
    }
    EXPECT_EQ(EaseValue(Ease::Linear, 0.f), 0.f);
    EXPECT_EQ(EaseValue(Ease::Linear, 1.f), 1.f);
}

TEST(Ease, TimeOutsideTheUnitRangeIsClamped) {
    EXPECT_EQ(EaseValue(Ease::OutElastic, -0.5f), 0.f);
    EXPECT_EQ(EaseValue(Ease::InBack, 2.f), 1.f);
    // NaN counts as the start; it would otherwise spread into whatever the curve drives.
    EXPECT_EQ(EaseValue(Ease::OutExpo, std::nanf("")), 0.f);
}

// The values follow from the formulas. InOutQuad at 0.25 is the in curve at 0.5, halved: 0.25 / 2
// = 0.125. InExpo at 0.5 is 2 to the power -5, or 0.03125. OutBounce has a point in two of its
// arcs, at 0.2 and 0.5.
TEST(Ease, KnownValuesOfTheCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},       {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 0.2928932f},      {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InExpo, 0.5f, 0.03125f},        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},      {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},     {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},      {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

// An out curve is the in curve turned by half a circle: OutQuad at 0.5 is 1 - 0.25 = 0.75. The
// tolerance is needed because 1 - t and the subtraction both round.
TEST(Ease, OutMirrorsInAndInOutPassesThroughTheMiddle) {
    for (const Family& f : kFamilies) {
        for (int i = 0; i <= kSamples; ++i) {
            const float t = Sample(i);
            EXPECT_NEAR(EaseValue(f.out, t), 1 - EaseValue(f.in, 1 - t), 1e-5f) << f.name << " at " << t;
        }
        EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-6f) << f.name;
    }
}

TEST(Ease, InOutRunsTheInCurveAtDoubleSpeedThenItsMirror) {
    // Back and elastic have in-out curves of their own, with a wider overshoot and period.
    for (const Family& f : kFamilies) {
        if (f.overshoots) continue;
        for (int i = 0; i <= kSamples; ++i) {
            const float t = Sample(i);
            // For Quad at t = 0.25 this gives in(0.5) / 2 = 0.125, and at t = 0.75 it gives 1 -
            // in(0.5) / 2 = 0.875.
            const float expected = t < 0.5f ? EaseValue(f.in, 2 * t) / 2 : 1 - EaseValue(f.in, 2 - 2 * t) / 2;
            EXPECT_NEAR(EaseValue(f.inOut, t), expected, 1e-5f) << f.name << " at " << t;
        }
    }
}

TEST(Ease, BackAndElasticOvershootTheOthersStayWithinRange) {
    for (const Family& f : kFamilies) {
        for (Ease e : {f.in, f.out, f.inOut}) {
            // The extremes start at the range's own ends, so they move only when a sample leaves
            // the range.
            float lowest = 0, highest = 1, previous = 0;
            bool rising = true;
            for (int i = 0; i <= kSamples; ++i) {
                const float v = EaseValue(e, Sample(i));
                lowest = std::fmin(lowest, v);
                highest = std::fmax(highest, v);
                // Equal neighbours pass, since flat stretches near the ends can round to the same
                // float.
                rising = rising && v >= previous;
                previous = v;
            }
            if (f.overshoots) {
                // One side is enough, as an in curve dips below 0 and an out curve rises above 1.
                // The margin of 0.01 keeps rounding from counting as overshoot.
                EXPECT_TRUE(lowest < -0.01f || highest > 1.01f) << f.name << " should overshoot";
            } else {
                EXPECT_GE(lowest, 0.f) << f.name;
                EXPECT_LE(highest, 1.f) << f.name;
            }
            if (f.monotonic) {
                EXPECT_TRUE(rising) << f.name;
            }
        }
        if (f.overshoots) {
            // The two points mirror each other: InBack at 0.3 is about -0.08, so OutBack at 0.7 is
            // about 1.08.
            EXPECT_LT(EaseValue(f.in, 0.3f), 0.f) << f.name << " in goes below the start";
            EXPECT_GT(EaseValue(f.out, 0.7f), 1.f) << f.name << " out goes past the end";
        }
    }
}

}  // namespace
