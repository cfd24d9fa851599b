#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/PictureDecoder.h"
#include "engine/render/PngCodec.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

Image Stripes(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 5), 120, 255});
    return image;
}

Bytes Png(int width, int height) {
    return PngCodec::EncodePng(Stripes(width, height));
}

Bytes Jpeg(int width, int height) {
    const Image image = Stripes(width, height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Bytes().data()), width, height, 32,
                                           image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    const fs::path file = fs::temp_directory_path() / ("farm-jpeg-" + std::to_string(::getpid()) + ".jpg");
    const bool saved = IMG_SaveJPG(surface, file.c_str(), 90) == 0;
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    Bytes bytes(std::istreambuf_iterator<char>(in), {});
    fs::remove(file);
    return saved ? bytes : Bytes{};
}

// A PNG whose header claims another size.
Bytes WithClaimedSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PictureDecoder, OnlyPngAndJpegWithinTheLimitsBecomePictures) {
    const Bytes png = Png(40, 30);
    const Bytes jpeg = Jpeg(64, 48);
    ASSERT_FALSE(jpeg.empty());
    const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    const Bytes svg = {'<', 's', 'v', 'g', '>'};
    const struct {
        const char* what;
        Bytes bytes;
        PictureLimits limits;
        int width;  // 0: refused
        const char* why;
    } cases[] = {
        {"png", png, {}, 40, ""},
        {"jpeg", jpeg, {}, 64, ""},
        {"gif", gif, {}, 0, "neither a PNG nor a JPEG"},
        {"svg", svg, {}, 0, "neither a PNG nor a JPEG"},
        {"empty", {}, {}, 0, "neither a PNG nor a JPEG"},
        {"too many bytes", png, {.maxBytes = 10}, 0, "more than 10"},
        {"too wide", png, {.maxWidth = 39}, 0, "larger than 39x4096"},
        {"too tall jpeg", jpeg, {.maxHeight = 47}, 0, "larger than"},
        {"a header that claims a huge size", WithClaimedSize(png, 100000, 100000), {}, 0, "larger than"},
        {"a header that lies within the limits", WithClaimedSize(png, 41, 30), {}, 0, ""},
        {"half a png", Bytes(png.begin(), png.begin() + png.size() / 2), {}, 0, ""},
        {"a jpeg cut in its header", Bytes(jpeg.begin(), jpeg.begin() + 30), {}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto image = DecodePicture(c.bytes, c.limits, error);
        if (c.width > 0) {
            ASSERT_NE(image, nullptr) << error;
            EXPECT_EQ(image->Width(), c.width);
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_EQ(image, nullptr);
            EXPECT_NE(error.find(c.why), std::string::npos) << error;
        }
    }
}

// A PNG with this chunk's length field set (the first chunk after the header is IDAT here).
Bytes WithFirstDataChunkLength(Bytes png, std::uint32_t length) {
    for (int i = 0; i < 4; ++i) png[33 + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    return png;
}

// The PNG reader reads on past the end of the bytes as if there were more: a chunk longer than
// the bytes kept it inflating for seconds, so such a picture is refused before it is decoded.
TEST(PictureDecoder, APngWhoseChunksRunPastItsEndIsRefusedUndecoded) {
    const Bytes png = Png(40, 24);
    ASSERT_EQ(std::string(png.begin() + 37, png.begin() + 41), "IDAT");
    const Bytes noEnd(png.begin(), png.end() - 12);
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"a data chunk that claims nearly a gigabyte", WithFirstDataChunkLength(png, 0x3B000053)},
        {"a data chunk one byte longer than the bytes", WithFirstDataChunkLength(png, png.size() - 44)},
        {"no end chunk", noEnd},
        {"only the header", Bytes(png.begin(), png.begin() + 33)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(DecodePicture(c.bytes, {}, error), nullptr);
        EXPECT_EQ(error, "the picture's chunks run past its end");
    }
    std::string error;
    EXPECT_NE(DecodePicture(png, {}, error), nullptr) << error;
}

// A JPEG start and frame header in front of another format's text. The decoder must read the
// bytes as the format their header names, not as whatever else they might also look like.
TEST(PictureDecoder, BytesWithAJpegHeaderAreDecodedAsJpegOnly) {
    // The frame header claims 257x257; no byte is zero, so a text search runs through the bytes.
    Bytes bytes = {0xFF, 0xD8, 0xFF, 0xC0, 0x01, 0x11, 0x08, 0x01, 0x01, 0x01, 0x01, 0x03};
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="257" height="257">)"
                            R"(<rect width="257" height="257" fill="red"/></svg>)";
    bytes.insert(bytes.end(), svg.begin(), svg.end());
    ASSERT_EQ(ReadPictureHeader(bytes).format, PictureFormat::Jpeg);
    std::string error;
    EXPECT_EQ(DecodePicture(bytes, {}, error), nullptr);
    EXPECT_NE(error.find("does not decode"), std::string::npos) << error;
}

TEST(PictureDecoder, TheHeaderGivesFormatAndSize) {
    const PictureHeader png = ReadPictureHeader(Png(7, 3));
    EXPECT_EQ(png.format, PictureFormat::Png);
    EXPECT_EQ(png.width, 7);
    EXPECT_EQ(png.height, 3);
    const PictureHeader jpeg = ReadPictureHeader(Jpeg(33, 17));
    EXPECT_EQ(jpeg.format, PictureFormat::Jpeg);
    EXPECT_EQ(jpeg.width, 33);
    EXPECT_EQ(jpeg.height, 17);
    const Bytes noFrame = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0xFF, 0xD9};
    EXPECT_EQ(ReadPictureHeader(noFrame).format, PictureFormat::Unknown);
}

}  // namespace
