/*
 * Checks how the tractor game's JSON layout is parsed, once with good text and once with a row of
 * texts that must be refused. The first test follows one small layout from text to parts, places,
 * tools and centre-based coordinates. The second assembles its texts from shared fragments and
 * expects an empty result and a single logged error for each. Both read the log through a
 * TestWorld, which therefore has to exist before Parse is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "minigames/fixtractor/FixTractorLayout.h"

namespace {

using FixTractor::FixTractorLayout;

// The seat has no "toolPlace" and the pump's place has an empty "picture". Parse must accept both,
// giving false and an empty string, without logging anything.
const char* kSmallTractor = R"({
  "tractorSize": [1500, 1000], "tractor": "Art/FixTractor/tractor", "yard": "Art/FixTractor/yard",
  "yardUpright": "Art/FixTractor/yard_upright",
  "parts": [
    {"id": "wheel", "bounds": [1082, 658, 308, 308], "part": "p_wheel", "hole": "h_wheel", "toolPlace": true},
    {"id": "seat", "bounds": [304, 164, 226, 208], "part": "p_seat", "hole": "h_seat"}
  ],
  "places": [
    {"tool": "pump", "bounds": [1270, 680, 120, 120], "picture": "", "point": [1330, 730]},
    {"tool": "brush", "bounds": [869, 558, 182, 108], "picture": "patch", "point": [960, 612]}
  ],
  "tools": [
    {"id": "screwdriver", "group": 1, "picture": "t", "size": [300, 300], "tip": [44, 256], "grip": [205, 95]}
  ]
})";

TEST(FixTractorLayout, ReadsPartsPlacesAndToolsAndPlacesThemAroundTheTractorCentre) {
    farmtest::TestWorld w;
    const auto layout = FixTractorLayout::Parse(kSmallTractor);
    ASSERT_TRUE(layout);
    EXPECT_EQ(w.logs().Count(), 0u);
    ASSERT_EQ(layout->parts.size(), 2u);
    EXPECT_TRUE(layout->parts[0].toolPlace);
    EXPECT_FALSE(layout->parts[1].toolPlace);
    EXPECT_EQ(layout->parts[1].bounds, (engine::Rect{304, 164, 226, 208}));
    ASSERT_EQ(layout->places.size(), 2u);
    EXPECT_EQ(layout->places[0].tool, FixTractorLayout::Tool::WheelPump);
    EXPECT_TRUE(layout->places[0].picture.empty());
    EXPECT_EQ(layout->places[1].tool, FixTractorLayout::Tool::PaintBrush);
    ASSERT_EQ(layout->tools.size(), 1u);
    EXPECT_EQ(layout->tools[0].group, 1);
    EXPECT_EQ(layout->tools[0].tip, (engine::Vector2{44, 256}));
    // 960 - 750 across; 500 - 612 up, as the art's y runs down.
    EXPECT_EQ(layout->FromTractorCentre({960, 612}), (engine::Vector2{210, -112}));
}

TEST(FixTractorLayout, AnUnusableLayoutGivesNothingAndOneError) {
    // Ends in a comma so that the next member can follow directly; each case adds the closing
    // brace itself.
    const std::string head =
        R"({"tractorSize": [1500, 1000], "tractor": "t", "yard": "y", "yardUpright": "u", )";
    const std::string tool =
        R"("tools": [{"id": "pump", "group": 3, "picture": "t", "size": [300, 300], "tip": [1, 2], "grip": [3, 4]}])";
    const std::string part = R"("parts": [{"id": "seat", "bounds": [1, 2, 3, 4], "part": "p", "hole": "h"}])";
    // In order: no JSON at all, no tractorSize, no yardUpright, no parts, no tools, a part without
    // a hole, a part of zero width, a place for an unknown tool, a place without a point, and a
    // tool of zero width.
    const std::string cases[] = {
        "not json",
        R"({"tractor": "t", "yard": "y", "yardUpright": "u", )" + part + ", " + tool + "}",
        R"({"tractorSize": [1500, 1000], "tractor": "t", "yard": "y", )" + part + ", " + tool + "}",
        head + tool + "}",
        head + part + "}",
        head + R"("parts": [{"id": "seat", "bounds": [1, 2, 3, 4], "part": "p"}], )" + tool + "}",
        head + R"("parts": [{"id": "seat", "bounds": [1, 2, 0, 4], "part": "p", "hole": "h"}], )" + tool +
            "}",
        head + part + R"(, "places": [{"tool": "hammer", "bounds": [1, 2, 3, 4], "point": [1, 2]}], )" +
            tool + "}",
        head + part + R"(, "places": [{"tool": "pump", "bounds": [1, 2, 3, 4]}], )" + tool + "}",
        head + part +
            R"(, "tools": [{"id": "pump", "group": 3, "picture": "t", "size": [0, 300], "tip": [1, 2], "grip": [3, 4]}]})",
    };
    for (const std::string& text : cases) {
        // A new world for each text starts the error count at zero, so an error from one case
        // cannot count towards the next.
        farmtest::TestWorld w;
        EXPECT_FALSE(FixTractorLayout::Parse(text)) << text;
        EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 1u) << text;
    }
}

}  // namespace
