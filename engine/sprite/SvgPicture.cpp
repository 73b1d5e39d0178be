#include "engine/sprite/SvgPicture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace engine {

std::vector<Color32> RasterizeSvg(std::string_view svgBytes, int32_t width, int32_t height, std::string& error) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    error = "size " + std::to_string(width) + " x " + std::to_string(height) + " cannot be drawn";
    return {};
  }
  GError* gerror = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgBytes.data()), svgBytes.size(), &gerror);
  if (!handle) {
    error = gerror ? gerror->message : "not an SVG document";
    if (gerror) g_error_free(gerror);
    return {};
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
  bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
  if (!drawn) error = gerror ? gerror->message : "the document does not draw";
  if (gerror) g_error_free(gerror);
  cairo_destroy(cr);
  g_object_unref(handle);

  std::vector<Color32> pixels;
  if (drawn) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int32_t x = 0; x < width; ++x) {
        // cairo keeps premultiplied ARGB in native-endian words; textures want straight RGBA.
        uint32_t p = row[x];
        uint32_t a = p >> 24;
        Color32& out = pixels[static_cast<size_t>(y) * width + x];
        if (a == 0) continue;
        auto straight = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
        out = Color32(straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF), static_cast<uint8_t>(a));
      }
    }
  }
  cairo_surface_destroy(surface);
  return pixels;
}

}  // namespace engine
