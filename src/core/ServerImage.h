#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace RiloCore {

// One of the catalogue's general pictures. The document gives every field as text; each is
// converted once, when read, and a text that does not convert gives a neutral value.
class ServerImage {
  public:
    struct Pixels {
        int x = 0;
        int y = 0;
        bool operator==(const Pixels&) const = default;
    };

    // Nothing (logged) when the entry is no object of texts.
    static std::optional<ServerImage> FromJson(const std::string& name, const engine::Json& entry);

    // An integer; one that does not fit is clamped to the int range, anything else is 0.
    static int ParsePriority(std::string_view text);
    static int64_t ParseTimestamp(std::string_view text);
    // "(width,height)": the first and last characters dropped, the rest split at the comma.
    static std::optional<Pixels> ParseSize(std::string_view text);
    // A finite float; anything else is 0.
    static float ParseImageRatio(std::string_view text);

    const std::string& Url() const { return _url; }
    int Priority() const { return _priority; }
    int64_t Timestamp() const { return _timestamp; }
    Pixels Size() const { return _size; }
    float ImageRatio() const { return _imageRatio; }

  private:
    std::string _url;
    int _priority = 0;
    int64_t _timestamp = 0;
    Pixels _size;
    float _imageRatio = 0;
};

}  // namespace RiloCore
