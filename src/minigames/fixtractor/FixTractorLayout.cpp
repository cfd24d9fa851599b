/*
 * Turns the JSON text of a tractor layout into a FixTractorLayout, or into nothing when a required
 * value is missing or has the wrong form. Load fetches the text and hands it to Parse, where Check
 * runs the readers in turn. The small readers return false on failure, and the larger ones turn
 * that into a message, an empty one meaning success. The first problem ends the reading, so
 * callers get a whole layout or none.
 */
#include "minigames/fixtractor/FixTractorLayout.h"

#include "engine/core/Resources.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"

namespace FixTractor {

namespace {

using engine::Json;
using Tool = FixTractorLayout::Tool;

// The count must match exactly, so three numbers for a point fail just as one does. Elements
// before a bad one are already written by then, so callers use the array only after true.
bool ReadNumbers(const Json& value, float* numbers, size_t count) {
    if (value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].IsNumber()) return false;
        numbers[i] = static_cast<float>(value[i].AsDouble());
    }
    return true;
}

bool ReadPoint(const Json& value, engine::Vector2& point) {
    float numbers[2];
    if (!ReadNumbers(value, numbers, 2)) return false;
    point = {numbers[0], numbers[1]};
    return true;
}

bool ReadBounds(const Json& value, engine::Rect& bounds) {
    float numbers[4];
    if (!ReadNumbers(value, numbers, 4)) return false;
    bounds = {numbers[0], numbers[1], numbers[2], numbers[3]};
    // A box without area is refused because the scene divides by a part's longer side to scale its
    // thumbnail.
    return bounds.width > 0 && bounds.height > 0;
}

bool ReadTool(const Json& value, Tool& tool) {
    const std::string name = value.AsString();
    if (name == "screwdriver")
        tool = Tool::ScrewDriver;
    else if (name == "brush")
        tool = Tool::PaintBrush;
    else if (name == "pump")
        tool = Tool::WheelPump;
    else
        return false;
    return true;
}

// Why the entry is not usable, or empty when it is.
std::string ReadPart(const Json& value, FixTractorLayout::Part& part) {
    part.id = value["id"].AsString();
    part.partPicture = value["part"].AsString();
    part.holePicture = value["hole"].AsString();
    part.toolPlace = value["toolPlace"].AsBool();
    // The id is tested first because the later messages quote it. The scene gives it to both the
    // part and its hole.
    if (part.id.empty()) return "a part has no id";
    if (part.partPicture.empty() || part.holePicture.empty()) return "part [" + part.id + "] has no pictures";
    if (!ReadBounds(value["bounds"], part.bounds)) return "part [" + part.id + "] has no bounds";
    return {};
}

std::string ReadPlace(const Json& value, FixTractorLayout::Place& place) {
    if (!ReadTool(value["tool"], place.tool)) return "a place has no tool";
    // An empty picture passes here: the scene then builds the place without a look.
    place.picture = value["picture"].AsString();
    if (!ReadBounds(value["bounds"], place.bounds) || !ReadPoint(value["point"], place.point))
        return "a place has no bounds or point";
    return {};
}

std::string ReadToolArt(const Json& value, FixTractorLayout::ToolArt& art) {
    if (!ReadTool(value["id"], art.tool)) return "a tool is not one of the three";
    // The scene gives this group to the tool and, through the first entry for the same tool, to
    // its places.
    art.group = static_cast<int>(value["group"].AsInt());
    art.picture = value["picture"].AsString();
    if (art.picture.empty()) return "a tool has no picture";
    // The sides are compared last, once ReadPoint has filled them. The scene divides by the width
    // to get the thumbnail's height: 200 x 100 at a thumbnail width of 80 gives 40.
    if (!ReadPoint(value["size"], art.size) || !ReadPoint(value["tip"], art.tip) ||
        !ReadPoint(value["grip"], art.grip) || art.size.x <= 0 || art.size.y <= 0)
        return "a tool has no size, tip or grip";
    return {};
}

// An entry joins the list only after its reader accepts it. Entries accepted before a failure
// stay, and Parse drops them with the layout.
template <class Entry, class Reader>
std::string ReadList(const Json& list, std::vector<Entry>& entries, Reader read) {
    for (const Json& value : list.items()) {
        Entry entry;
        if (std::string problem = read(value, entry); !problem.empty()) return problem;
        entries.push_back(std::move(entry));
    }
    return {};
}

std::string Check(const Json& document, FixTractorLayout& layout) {
    if (!ReadPoint(document["tractorSize"], layout.tractorSize) || layout.tractorSize.x <= 0 ||
        layout.tractorSize.y <= 0)
        return "no tractor size";
    layout.tractorPicture = document["tractor"].AsString();
    layout.yardPicture = document["yard"].AsString();
    layout.yardUprightPicture = document["yardUpright"].AsString();
    if (layout.tractorPicture.empty() || layout.yardPicture.empty() || layout.yardUprightPicture.empty())
        return "no tractor or yard picture";
    if (std::string problem = ReadList(document["parts"], layout.parts, ReadPart); !problem.empty())
        return problem;
    if (std::string problem = ReadList(document["places"], layout.places, ReadPlace); !problem.empty())
        return problem;
    if (std::string problem = ReadList(document["tools"], layout.tools, ReadToolArt); !problem.empty())
        return problem;
    if (layout.parts.empty() || layout.tools.empty()) return "no parts or no tools";
    return {};
}

}  // namespace

// Moves the origin to the centre and turns y over: on a 1000 x 600 tractor, (0, 0) becomes (-500,
// 300) and (1000, 600) becomes (500, -300).
engine::Vector2 FixTractorLayout::FromTractorCentre(engine::Vector2 point) const {
    return {point.x - tractorSize.x / 2, tractorSize.y / 2 - point.y};
}

std::optional<FixTractorLayout> FixTractorLayout::Parse(std::string_view text) {
    std::string error;
    const std::optional<Json> document = Json::Parse(text, &error);
    if (!document) {
        engine::Log::Error("The tractor layout is not JSON [" + error + "]");
        return std::nullopt;
    }
    FixTractorLayout layout;
    if (std::string problem = Check(*document, layout); !problem.empty()) {
        engine::Log::Error("The tractor layout is not usable [" + problem + "]");
        return std::nullopt;
    }
    return layout;
}

std::optional<FixTractorLayout> FixTractorLayout::Load(std::string_view path) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Error("The tractor layout is missing [" + std::string(path) + "]");
        return std::nullopt;
    }
    // The layout keeps its own strings, so the asset is needed only until Parse returns.
    return Parse(asset->text);
}

}  // namespace FixTractor
