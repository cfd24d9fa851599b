/*
 * Turns the puzzle's JSON text into a layout of boards and holes, or into nothing with one logged
 * error. Load fetches the text and hands it to Parse, which walks down through the board and hole
 * readers. Those return the first problem as text, empty meaning success, and Parse alone logs it.
 * One bad hole therefore rejects the whole layout, so callers never see half of one.
 */
#include "minigames/puzzle/PuzzleLayout.h"

#include "engine/core/Resources.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"

namespace Puzzle {

namespace {

using engine::Json;

bool ReadSize(const Json& value, engine::Vector2& size) {
    // Exactly two numbers, both above zero. A zero or negative size is still written to the
    // output, so only the result tells whether it is usable.
    if (value.size() != 2 || !value[0].IsNumber() || !value[1].IsNumber()) return false;
    size = {static_cast<float>(value[0].AsDouble()), static_cast<float>(value[1].AsDouble())};
    return size.x > 0 && size.y > 0;
}

bool ReadBounds(const Json& value, engine::Rect& bounds) {
    if (value.size() != 4) return false;
    float numbers[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!value[i].IsNumber()) return false;
        numbers[i] = static_cast<float>(value[i].AsDouble());
    }
    bounds = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return bounds.width > 0 && bounds.height > 0;
}

// Empty when the member is missing, empty or not text.
std::string ReadText(const Json& object, std::string_view key) {
    return object[key].AsString();
}

// Why the hole is not usable, or empty when it is.
std::string ReadHole(const Json& value, PuzzleLayout::Hole& hole) {
    hole.id = ReadText(value, "id");
    hole.name = ReadText(value, "name");
    hole.holePicture = ReadText(value, "hole");
    hole.piecePicture = ReadText(value, "piece");
    // Checked first, because the messages below name the hole by its id.
    if (hole.id.empty()) return "a hole has no id";
    if (hole.holePicture.empty() || hole.piecePicture.empty())
        return "hole [" + hole.id + "] has no pictures";
    if (!ReadBounds(value["bounds"], hole.bounds)) return "hole [" + hole.id + "] has no bounds";
    return {};
}

std::string ReadBoard(const Json& value, PuzzleLayout::Board& board) {
    board.picture = ReadText(value, "board");
    if (board.picture.empty()) return "a board has no picture";
    // An empty list of holes is accepted here; only the picture is required.
    for (const Json& entry : value["holes"].items()) {
        PuzzleLayout::Hole hole;
        if (std::string problem = ReadHole(entry, hole); !problem.empty()) return problem;
        board.holes.push_back(std::move(hole));
    }
    return {};
}

}  // namespace

engine::Vector2 PuzzleLayout::HoleCentreOnBoard(const Hole& hole) const {
    const engine::Vector2 centre = hole.bounds.center();
    // Moves the origin from corner to centre and flips y. On a 1000 x 800 board a centre at (300,
    // 200) becomes (-200, 200).
    return {centre.x - boardSize.x / 2, boardSize.y / 2 - centre.y};
}

std::optional<PuzzleLayout> PuzzleLayout::Parse(std::string_view text) {
    std::string error;
    const std::optional<Json> document = Json::Parse(text, &error);
    if (!document) {
        engine::Log::Error("The puzzle layout is not JSON [" + error + "]");
        return std::nullopt;
    }
    PuzzleLayout layout;
    std::string problem;
    if (!ReadSize((*document)["boardSize"], layout.boardSize)) problem = "no board size";
    for (const Json& entry : (*document)["boards"].items()) {
        // Stops at the first problem, so a later board can't overwrite its message.
        if (!problem.empty()) break;
        Board board;
        problem = ReadBoard(entry, board);
        layout.boards.push_back(std::move(board));
    }
    if (problem.empty() && layout.boards.empty()) problem = "no boards";
    if (!problem.empty()) {
        engine::Log::Error("The puzzle layout is not usable [" + problem + "]");
        return std::nullopt;
    }
    return layout;
}

std::optional<PuzzleLayout> PuzzleLayout::Load(std::string_view path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Error("The puzzle layout is missing [" + std::string(path) + "]");
        return std::nullopt;
    }
    return Parse(asset->text);
}

}  // namespace Puzzle
