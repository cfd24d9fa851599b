#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace FixTractor {

// The tractor, its loose parts, the places the tools work on and the tools, as the art describes
// them (Art/FixTractor/tractor_layout.json, drawn by tools/tractorart).
struct FixTractorLayout {
    static constexpr const char* RESOURCE = "Art/FixTractor/tractor_layout";

    enum class Tool { ScrewDriver, PaintBrush, WheelPump };

    struct Part {
        std::string id;
        // In tractor pixels, from the tractor's top-left corner, y down.
        engine::Rect bounds;
        std::string partPicture;
        std::string holePicture;
        // A tool works on this part, so it must be on the tractor before the tools come out.
        bool toolPlace = false;
    };
    struct Place {
        Tool tool = Tool::ScrewDriver;
        engine::Rect bounds;
        // What the place shows until the tool has been; empty for none.
        std::string picture;
        // Where the tool's working end goes, in tractor pixels.
        engine::Vector2 point;
    };
    struct ToolArt {
        Tool tool = Tool::ScrewDriver;
        int group = 0;
        std::string picture;
        engine::Vector2 size;
        // The working end and the handle, in picture pixels from the top-left corner, y down.
        engine::Vector2 tip;
        engine::Vector2 grip;
    };

    engine::Vector2 tractorSize;
    std::string tractorPicture;
    std::string yardPicture;
    std::string yardUprightPicture;
    std::vector<Part> parts;
    std::vector<Place> places;
    std::vector<ToolArt> tools;

    // A point in tractor pixels relative to the tractor's centre, y up, as a child of it sees it.
    engine::Vector2 FromTractorCentre(engine::Vector2 point) const;

    // Nothing, with one logged error, when the text is not a layout.
    static std::optional<FixTractorLayout> Parse(std::string_view text);
    static std::optional<FixTractorLayout> Load(std::string_view path = RESOURCE);
};

}  // namespace FixTractor
