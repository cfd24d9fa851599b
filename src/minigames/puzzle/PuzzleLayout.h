#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Puzzle {

// The boards and their holes as the art describes them (Art/Puzzle/puzzle_layout.json).
struct PuzzleLayout {
    static constexpr const char* RESOURCE = "Art/Puzzle/puzzle_layout";

    struct Hole {
        std::string id;
        std::string name;
        // In board pixels, from the board's top-left corner, y down.
        engine::Rect bounds;
        std::string holePicture;
        std::string piecePicture;
    };
    struct Board {
        std::string picture;
        std::vector<Hole> holes;
    };

    engine::Vector2 boardSize;
    std::vector<Board> boards;

    // The centre of a hole relative to the board's centre, y up, as a child of the board sees it.
    engine::Vector2 HoleCentreOnBoard(const Hole& hole) const;

    // Nothing, with one logged error, when the text is not a layout.
    static std::optional<PuzzleLayout> Parse(std::string_view text);
    static std::optional<PuzzleLayout> Load(std::string_view path = RESOURCE);
};

}  // namespace Puzzle
