// What engine/render keeps behind its public headers: the pixel store of a texture, the painter's
// SDL state and its caches of uploaded textures and rendered text runs. Included only by the .cpp
// files of engine/render (it pulls in SDL).
#pragma once
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/PixelKernels.h"

namespace engine {

// Pixels in SDL_PIXELFORMAT_ARGB8888, never changed once made. A deferred image (Texture::Deferred)
// knows its size from the start and makes its pixels the first time anything reads them: surface()
// and opaque() make them, once, whichever thread asks first. The gray copy is made where gray
// draws read it, a tile at a time: an atlas is large and a frame draws few of its pictures gray, so
// the copy of the whole (and the memory behind it) is not paid at the first gray button. opaque
// (every alpha 255, so for the gray copy too) is found when the pixels are made: such an image is
// copied without blending. The alpha spans are found on the first blended copy.
struct Texture::Data {
  std::string path;
  int32_t width = 0;
  int32_t height = 0;
  // What holds the surface's pixels when the surface does not own them (a mapped cache file).
  mutable std::shared_ptr<const void> pixelOwner;
  // For a small turned picture (see Painter::State::TransformedCopy): each row's first pixel that is
  // not clear and one past its last, pairs by row, the width padded with clear pixels to a multiple of
  // four; its blended copies go by them. Empty for any other image.
  std::vector<uint16_t> reach;

  // Takes an ARGB8888 surface (nullptr stays nullptr).
  static std::shared_ptr<Data> Adopt(SDL_Surface* argb, std::string path = {});
  // An image of that size whose pixels source makes when first read.
  static std::shared_ptr<Data> Later(int32_t width, int32_t height, std::unique_ptr<Texture::Source> source);
  Data() = default;
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;
  ~Data();
  SDL_Surface* surface() const {
    if (!made_.load(std::memory_order_acquire)) Make();
    return surface_;
  }
  bool opaque() const {
    if (!made_.load(std::memory_order_acquire)) Make();
    return opaque_;
  }
  // The gray copy with at least the pixels of part (image pixels; cut to the image) made; the
  // rest of it is not to be read.
  SDL_Surface* Gray(const SDL_Rect& part) const;
  // The gray copy made whole.
  SDL_Surface* Gray() const;
  const pixels::AlphaSpans& Spans() const;

 private:
  void Make() const;

  static constexpr int32_t kGrayTile = 64;
  mutable SDL_Surface* surface_ = nullptr;
  mutable bool opaque_ = false;
  mutable std::atomic<bool> made_{true};
  mutable std::once_flag makeOnce_;
  mutable std::unique_ptr<Texture::Source> source_;  // until the pixels are made
  mutable SDL_Surface* graySurface_ = nullptr;
  mutable std::unique_ptr<uint32_t[]> grayPixels_;  // behind graySurface_, written only where made
  mutable std::vector<uint8_t> grayMade_;           // per tile, rows of tiles from the top left
  mutable pixels::AlphaSpans spans_;
};

// The uploaded copies of textures on one SDL renderer, and the rendered text runs, both bounded.
class PainterCaches {
 public:
  explicit PainterCaches(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PainterCaches();
  PainterCaches(const PainterCaches&) = delete;
  PainterCaches& operator=(const PainterCaches&) = delete;

  SDL_Texture* TextureFor(const std::shared_ptr<Texture::Data>& data, bool gray);
  // A white text run (colour comes from colour modulation); nullptr when nothing renders. Valid
  // until the next call.
  const std::shared_ptr<Texture::Data>* RunPixels(const std::string& text, int32_t face, int32_t pixelSize, bool bold,
                                                  bool italic);
  // Frees uploads of textures nobody holds any more.
  void Sweep();
  size_t runCount() const { return runs_.size(); }

 private:
  struct Upload {
    std::weak_ptr<Texture::Data> owner;
    SDL_Texture* normal = nullptr;
    SDL_Texture* gray = nullptr;
  };
  struct Run {
    std::string key;
    std::shared_ptr<Texture::Data> pixels;
    size_t bytes = 0;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<const Texture::Data*, Upload> uploads_;
  std::list<Run> runs_;  // most recently used first
  std::unordered_map<std::string, std::list<Run>::iterator> runIndex_;
  size_t runBytes_ = 0;
};

// The painter has two back ends. In memory it draws through SDL's software renderer, and writes the
// surface behind it directly for the fills and copies its own pixel loops do faster (with the same
// pixels). On a drawing device (the window's accelerated renderer) it draws into a target texture,
// canvas, issuing the same primitives as SDL calls: shapes as the same rows of spans, pictures and
// texts as textures uploaded once each. Exactly one of surface and canvas is set on a working target.
struct Painter::State {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Texture* canvas = nullptr;
  int32_t width = 0;   // in pixels of the surface or canvas
  int32_t height = 0;
  // Surface pixels per design pixel: callers draw in design pixels and every shape, picture, clip and
  // text is placed at this scale (a dense screen's frame is drawn at its own pixel size).
  float scale = 1.0f;
  std::vector<Vector2> scaledPoints;  // the polygon being drawn, in surface pixels
  std::vector<Rect> clips;
  std::vector<float> alphas;
  bool clipEmpty = false;
  // The current clip in whole pixels, inside the surface (as SDL clips).
  SDL_Rect clipPixels{0, 0, 0, 0};
  PainterCaches caches;
  std::vector<SDL_Vertex> scratch;
  pixels::StretchScratch stretchScratch;
  pixels::RowList rows;  // the spans of the shape being drawn
  // An edge of the convex polygon being drawn: y0 < y1, x at y0, dx per dy; the rows whose centres
  // it holds, [r0, r1).
  // Left as it comes when made without values (a polygon's room for its edges); values left out are zero.
  struct Edge {
    float y0, y1, x0, slope;
    int32_t r0, r1;
  };
  std::vector<Edge> edges;
  std::vector<int> indices;  // the triangle list being drawn, checked

  std::vector<SDL_Rect> spanRects;  // the spans of a shape drawn on a device
  std::vector<int32_t> triangleCorners;  // see TexturedTriangles
  // Small pictures made once from a picture and copied from then on, by the picture and what was made
  // of it; dropped all at once past a bound.
  template <size_t N, typename Entry>
  struct MadePictures {
    struct Key {
      const Texture::Data* image;
      std::array<int32_t, N> values;
      bool operator==(const Key&) const = default;
    };
    struct Hash {
      size_t operator()(const Key& k) const {
        size_t h = std::hash<const void*>()(k.image);
        for (int32_t v : k.values) h = h * 1000003u ^ static_cast<size_t>(static_cast<uint32_t>(v));
        return h;
      }
    };
    // What was made of this very image under key, or nullptr: an entry made for an image since freed at
    // the same address does not count (its weak handle shares no owner with this one; compared without
    // taking a reference).
    Entry* Find(const Key& key, const std::shared_ptr<Texture::Data>& image) {
      auto found = map.find(key);
      if (found == map.end()) return nullptr;
      const Entry& e = found->second;
      return !e.owner.owner_before(image) && !image.owner_before(e.owner) ? &found->second : nullptr;
    }
    Entry& Put(const Key& key, Entry entry, size_t bytes, size_t bound) {
      if (held + bytes > bound) {
        map.clear();
        held = 0;
      }
      held += bytes;
      return map.insert_or_assign(key, std::move(entry)).first->second;
    }
    std::unordered_map<Key, Entry, Hash> map;
    size_t held = 0;
  };
  struct Turned {
    std::weak_ptr<Texture::Data> owner;
    std::shared_ptr<Texture::Data> picture;
    int32_t dx = 0, dy = 0;  // its top left from the rectangle's whole-pixel corner
  };
  // Turned pictures (see TransformedCopy), by picture, part, size, turn, placement and mirroring.
  MadePictures<13, Turned> turned;
  struct Stretched {
    std::weak_ptr<Texture::Data> owner;
    std::shared_ptr<Texture::Data> picture;
  };
  // Stretched pictures (see StretchPixels), by picture, part and size.
  MadePictures<7, Stretched> stretched;
  // Fills and copies in memory held back to be drawn a band at a time (see pixels::Deferred), with
  // the images they copy from kept alive until then.
  pixels::Deferred deferred;
  std::vector<std::shared_ptr<Texture::Data>> deferredImages;

  State(SDL_Renderer* r, SDL_Surface* s, SDL_Texture* c, int32_t w, int32_t h)
      : renderer(r), surface(s), canvas(c), width(w), height(h), clipPixels{0, 0, drawable() ? w : 0, drawable() ? h : 0},
        caches(r) {}
  float Alpha() const { return alphas.empty() ? 1.0f : alphas.back(); }
  bool device() const { return canvas != nullptr; }
  bool drawable() const { return surface != nullptr || canvas != nullptr; }
  // Makes the device draw into this painter's canvas, its clip set again (a device has one target
  // at a time, and the frame and the world view share it). In memory, draws what is held back, so
  // that SDL's drawing lands over it.
  void Bind();
  // Draws the fills and copies held back. Whatever writes or reads the surface other than through
  // them calls this first.
  void DrawDeferred();
  // The part from (inside the image) of a picture or text run copied through the device onto to,
  // tinted and faded by mod.
  void DeviceCopy(const std::shared_ptr<Texture::Data>& image, bool gray, const SDL_Rect& from, const SDL_Rect& to,
                  SDL_Color mod);
  void ApplyClip();
  void ResetStacks();
  // Textured triangles (three vertices each, one colour throughout) drawn into memory as SDL's
  // software renderer draws them: true when drawn so, false when they are SDL's to draw (a device, a
  // mesh it could take for rectangles, colours that vary, coordinates out of its reach).
  bool TexturedTriangles(const Texture::Data& image, bool gray, const SDL_Vertex* vertices, const int32_t* indices,
                         size_t count);
  // The part of r inside the clip filled with c (blended below alpha 255), held back; in memory only.
  void FillPixels(const SDL_Rect& r, SDL_Color c);
  // Forgets what is held back when cut (inside the clip) is the whole surface, about to be covered.
  void CoverPixels(const SDL_Rect& cut);
  // The from part of the image (inside it, the same size as to) over the to pixels, tinted and faded
  // by mod as SDL would: replaced when the image is opaque and mod white, else blended (held back).
  void CopyPixels(const std::shared_ptr<Texture::Data>& image, bool gray, const SDL_Rect& from, const SDL_Rect& to,
                  SDL_Color mod);
  // The from part of the image (inside it) stretched over the to pixels (not the same size) as
  // SDL's software renderer stretches a texture with linear filtering, the clip showing its part of
  // the whole stretched picture: true when drawn so, false when the sizes are beyond what it handles.
  bool StretchPixels(const std::shared_ptr<Texture::Data>& image, bool gray, const SDL_Rect& from, const SDL_Rect& to,
                     SDL_Color mod);
  // A picture whose from part is one pixel throughout (a plain cell tinted into a panel or a
  // backdrop), placed on to at its size or stretched, drawn as the fill it amounts to: true when
  // drawn so (in memory only), false when it is to be copied as any other.
  bool UniformCopy(const Texture::Data& image, bool gray, const SDL_Rect& from, const SDL_Rect& to, SDL_Color mod);
  // The src part of the image on the dst rectangle (surface pixels) turned clockwise by degrees about
  // its pivot and mirrored by the flips, sampled bilinearly, tinted and blended; in memory only.
  void TransformedCopy(const std::shared_ptr<Texture::Data>& image, bool gray, const SDL_Rect& src, const SDL_FRect& dst,
                       float degrees, Vector2 pivot, bool flipX, bool flipY, SDL_Color mod);
  // Fills the spans (surface coordinates; cut to the clip here) with c, blended as FillRect blends
  // or its light added.
  void FillRows(pixels::RowList& spans, SDL_Color c, Blend blend = Blend::Normal);
  // The from part of the image placed on to (same size or stretched as StretchPixels would without a
  // clip), drawn only on the spans (coordinates in to; cut to the clip here). False, drawing nothing,
  // when the sizes are beyond what the stretch handles.
  bool CopyRows(const Texture::Data& image, bool gray, const SDL_Rect& from, const SDL_Rect& to, SDL_Color mod,
                pixels::RowList& spans);

 private:
  // Cuts spans whose coordinates are offset by (dx, dy) from the surface's to the clip, dropping empty ones.
  void ClipRows(pixels::RowList& spans, int32_t dx, int32_t dy) const;
  // The device's clip rectangle from the clip stack.
  void SetDeviceClip();
};

// Where SDL's software renderer puts a float rectangle: corner and size each truncated toward zero
// (fills at least one pixel wide and high). The painter's own loops place pixels the same way.
inline SDL_Rect Truncated(float x, float y, float w, float h, int minimum) {
  auto cut = [](float v) { return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f)); };
  return SDL_Rect{cut(x), cut(y), std::max(cut(w), minimum), std::max(cut(h), minimum)};
}

// A colour channel of 0..1 as 0..255, rounded as Color32 rounds it (half away from zero; out of range
// and not-a-number held to the ends), without a library call: every shape and picture converts one.
inline uint8_t ToChannel(float v) {
  const float t = (v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f) * 255.0f;
  return static_cast<uint8_t>(static_cast<int>(static_cast<double>(t) + 0.5));
}

inline SDL_Color ToSdl(Color c, float alpha) {
  return SDL_Color{ToChannel(c.r), ToChannel(c.g), ToChannel(c.b), ToChannel(c.a * alpha)};
}

}  // namespace engine
