/*
 * Opens an SVG with librsvg, draws it through cairo into an ARGB surface and converts that to
 * straight RGBA. Each public call parses the document afresh and drops the handle on return, so
 * nothing is shared between calls. Rasterizing and measuring both rely on the same declared size,
 * which is why both open documents at the same dpi.
 */
#include "engine/render/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

#include "engine/services/Log.h"

namespace engine {

namespace {

// librsvg refuses larger cairo surfaces anyway; checking first gives a clear message.
constexpr int kMaxSide = 16384;

// RsvgHandle is a GObject, so it is released by dropping its reference, not by delete.
struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;

// CSS pixels: librsvg's own default is 90 dpi.
constexpr double kDotsPerInch = 96;

// Takes ownership of the error: the text is copied before the error is freed. Null is accepted,
// because a failure may come without a GError.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

HandlePtr OpenFile(const std::string& path) {
    GError* error = nullptr;
    HandlePtr handle(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!handle) Log::Error("SvgRasterizer: cannot load '" + path + "': " + TakeMessage(error));
    // Set before any size is asked for, because physical units are converted with it: a width of
    // 1in becomes 96 pixels.
    if (handle) rsvg_handle_set_dpi(handle.get(), kDotsPerInch);
    return handle;
}

HandlePtr OpenSource(std::string_view svg) {
    GError* error = nullptr;
    HandlePtr handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) Log::Error("SvgRasterizer: cannot parse SVG source: " + TakeMessage(error));
    if (handle) rsvg_handle_set_dpi(handle.get(), kDotsPerInch);
    return handle;
}

// Width and height come first; when they are missing, relative or not positive, the viewBox stands
// in. A document with only viewBox="0 0 24 12" measures 24 x 12. A returned size is positive on
// both sides, so Render can divide by it.
std::optional<SvgRasterizer::Size> DeclaredSize(RsvgHandle* handle) {
    double width = 0;
    double height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) {
        return SvgRasterizer::Size{width, height};
    }
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        return SvgRasterizer::Size{viewBox.width, viewBox.height};
    }
    return std::nullopt;
}

// Cairo keeps premultiplied native-endian ARGB words; the rest of the runtime wants straight RGBA bytes.
Image Unpremultiply(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Cairo's stride may be larger than width * 4, so each row is located by the stride.
        const unsigned char* source = data + static_cast<std::size_t>(y) * stride;
        std::uint8_t* target = image.Row(y);
        for (int x = 0; x < width; ++x, source += 4, target += 4) {
            std::uint32_t word;
            // Read as a whole native word, so the shifts below find alpha, red, green and blue
            // whatever the byte order.
            std::memcpy(&word, source, 4);
            const unsigned alpha = word >> 24;
            if (alpha == 0) continue;  // the image starts transparent
            auto straight = [alpha](unsigned premultiplied) {
                // Adding alpha / 2 rounds to nearest: a channel of 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128. The min keeps a channel larger than its alpha from wrapping
                // past 255.
                return static_cast<std::uint8_t>(std::min(255u, (premultiplied * 255 + alpha / 2) / alpha));
            };
            target[0] = straight((word >> 16) & 0xff);
            target[1] = straight((word >> 8) & 0xff);
            target[2] = straight(word & 0xff);
            target[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    image.BleedIntoTransparentEdges();
    return image;
}

std::shared_ptr<const Image> Render(RsvgHandle* handle, int width, int height, const std::string& what) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("SvgRasterizer: cannot rasterize " + what + " at " + std::to_string(width) + "x" +
                   std::to_string(height) + " pixels");
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // render_document keeps the aspect ratio; scaling the declared size onto the target stretches it to fill.
    if (const auto declared = DeclaredSize(handle)) {
        // A 100 x 50 document on a 200 x 200 target is scaled by 2 and 4, with the viewport left
        // at 100 x 50 because it is measured in the scaled units. Without a declared size the
        // viewport is the target itself, unscaled.
        cairo_scale(cairo, width / declared->width, height / declared->height);
        viewport = {0, 0, declared->width, declared->height};
    }
    GError* error = nullptr;
    const bool rendered = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    std::shared_ptr<const Image> image;
    // Cairo reports a failed surface through its status, not a null pointer, so creation and
    // drawing errors are both caught here. If only the status is bad, error is still null and the
    // log says "unknown error".
    if (rendered && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // Pending drawing must reach memory before the pixels are read directly.
        cairo_surface_flush(surface);
        image = std::make_shared<const Image>(Unpremultiply(surface));
    } else {
        Log::Error("SvgRasterizer: cannot render " + what + ": " + TakeMessage(error));
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace

std::shared_ptr<const Image> SvgRasterizer::Rasterize(const std::string& path, int width, int height) {
    const HandlePtr handle = OpenFile(path);
    return handle ? Render(handle.get(), width, height, "'" + path + "'") : nullptr;
}

std::shared_ptr<const Image> SvgRasterizer::RasterizeSource(std::string_view svg, int width, int height) {
    const HandlePtr handle = OpenSource(svg);
    return handle ? Render(handle.get(), width, height, "SVG source") : nullptr;
}

std::optional<SvgRasterizer::Size> SvgRasterizer::NaturalSize(const std::string& path) {
    const HandlePtr handle = OpenFile(path);
    if (!handle) return std::nullopt;
    const auto size = DeclaredSize(handle.get());
    if (!size) Log::Error("SvgRasterizer: '" + path + "' declares neither width and height nor a viewBox");
    return size;
}

}  // namespace engine
