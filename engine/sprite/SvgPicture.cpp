#include "engine/sprite/SvgPicture.h"

#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

// The picture library and what it draws with (a dozen libraries in all) are loaded on the first picture
// drawn, not at the start: a start that finds every atlas in its cache never needs them. Only the
// functions used here are looked up; the types come from the libraries' own headers.
struct PictureLibrary {
  decltype(&rsvg_handle_new_from_data) newFromData = nullptr;
  decltype(&rsvg_handle_render_document) renderDocument = nullptr;
  decltype(&g_object_unref) objectUnref = nullptr;
  decltype(&g_error_free) errorFree = nullptr;
  decltype(&cairo_image_surface_create) surfaceCreate = nullptr;
  decltype(&cairo_create) create = nullptr;
  decltype(&cairo_destroy) destroy = nullptr;
  decltype(&cairo_surface_flush) surfaceFlush = nullptr;
  decltype(&cairo_image_surface_get_data) surfaceData = nullptr;
  decltype(&cairo_image_surface_get_stride) surfaceStride = nullptr;
  decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;
  std::string missing;  // why it cannot draw; empty when it can
};

template <typename F>
void Find(void* library, const char* name, F& out, std::string& missing) {
  out = reinterpret_cast<F>(dlsym(library, name));
  if (out == nullptr && missing.empty()) missing = std::string("the picture library has no ") + name;
}

// Loaded once, by whichever drawing thread comes first; kept for the whole run.
const PictureLibrary& Library() {
  static PictureLibrary library;
  static std::once_flag once;
  std::call_once(once, [] {
    PictureLibrary& l = library;
    // The library's own dependencies (its glib and cairo) come with it, and its handle finds their symbols.
    void* rsvg = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
    if (rsvg == nullptr) {
      const char* why = dlerror();
      l.missing = std::string("the picture library librsvg-2.so.2 cannot be loaded (") + (why ? why : "not found") +
                  "; install librsvg2-2)";
      return;
    }
    Find(rsvg, "rsvg_handle_new_from_data", l.newFromData, l.missing);
    Find(rsvg, "rsvg_handle_render_document", l.renderDocument, l.missing);
    Find(rsvg, "g_object_unref", l.objectUnref, l.missing);
    Find(rsvg, "g_error_free", l.errorFree, l.missing);
    Find(rsvg, "cairo_image_surface_create", l.surfaceCreate, l.missing);
    Find(rsvg, "cairo_create", l.create, l.missing);
    Find(rsvg, "cairo_destroy", l.destroy, l.missing);
    Find(rsvg, "cairo_surface_flush", l.surfaceFlush, l.missing);
    Find(rsvg, "cairo_image_surface_get_data", l.surfaceData, l.missing);
    Find(rsvg, "cairo_image_surface_get_stride", l.surfaceStride, l.missing);
    Find(rsvg, "cairo_surface_destroy", l.surfaceDestroy, l.missing);
  });
  return library;
}

}  // namespace

std::vector<Color32> RasterizeSvg(std::string_view svgBytes, int32_t width, int32_t height, std::string& error) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    error = "size " + std::to_string(width) + " x " + std::to_string(height) + " cannot be drawn";
    return {};
  }
  const PictureLibrary& lib = Library();
  if (!lib.missing.empty()) {
    error = lib.missing;
    return {};
  }
  GError* gerror = nullptr;
  RsvgHandle* handle = lib.newFromData(reinterpret_cast<const guint8*>(svgBytes.data()), svgBytes.size(), &gerror);
  if (!handle) {
    error = gerror ? gerror->message : "not an SVG document";
    if (gerror) lib.errorFree(gerror);
    return {};
  }
  cairo_surface_t* surface = lib.surfaceCreate(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = lib.create(surface);
  RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
  bool drawn = lib.renderDocument(handle, cr, &viewport, &gerror);
  if (!drawn) error = gerror ? gerror->message : "the document does not draw";
  if (gerror) lib.errorFree(gerror);
  lib.destroy(cr);
  lib.objectUnref(handle);

  std::vector<Color32> pixels;
  if (drawn) {
    lib.surfaceFlush(surface);
    const unsigned char* data = lib.surfaceData(surface);
    int stride = lib.surfaceStride(surface);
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
  lib.surfaceDestroy(surface);
  return pixels;
}

}  // namespace engine
