// An image for drawing: loaded once from a PNG below the content root by resource path and shared
// by every sprite that shows it, or made from pixels in code. A value handle: copies share the image.
// An empty texture (missing file, bad path) draws nothing and reports zero size. A deferred texture
// knows its size at once and makes its pixels the first time anything draws or reads it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture {
 public:
  Texture() = default;

  // Loads "<content>/<resourcePath>" (".png" is added when the path has no extension). The path is
  // checked with Paths::IsSafeRelative. Cached by path: loading again returns the same image. A missing
  // or broken file gives an empty texture and one error line (once per path).
  static Texture Load(const std::string& resourcePath);
  // An image from pixels in rows from the top left; empty when the size does not match.
  static Texture FromPixels(int32_t width, int32_t height, const std::vector<Color32>& pixels);
  // An image from rows of 0xAARRGGBB pixels (as RenderTarget::pixels gives them), pitch in bytes. With
  // unpremultiply, colours are divided by their alpha (a picture drawn over transparent black, made to
  // blend again like the drawing it was taken from).
  static Texture FromArgb(int32_t width, int32_t height, const void* rows, int32_t pitch, bool unpremultiply = false);
  // An image over rows of 0xAARRGGBB pixels that stay where they are (a mapped file), not copied: owner
  // keeps them alive as long as the image, and they must not change. Rows start on four-byte bounds.
  static Texture OverArgb(int32_t width, int32_t height, const void* rows, int32_t pitch,
                          std::shared_ptr<const void> owner);
  // What makes a deferred texture's pixels: called once, when they are first needed.
  class Source {
   public:
    virtual ~Source() = default;
    // The image (of the deferred texture's size) whose pixels become the deferred texture's; an empty
    // image, or one of another size, leaves it clear.
    virtual Texture Make() = 0;
  };
  // An image of that size whose pixels source makes the first time they are drawn, read or uploaded,
  // once, whichever thread asks first. Empty when the size is not positive.
  static Texture Deferred(int32_t width, int32_t height, std::unique_ptr<Source> source);
  // A 1 x 1 white image: the base of plain coloured quads.
  static Texture White();
  // Forgets every cached image (tests, and unloading unused assets).
  static void ClearCache();

  bool empty() const { return data_ == nullptr; }
  explicit operator bool() const { return data_ != nullptr; }
  int32_t width() const;
  int32_t height() const;
  const std::string& path() const;
  // Transparent black outside the image or for an empty texture.
  Color32 GetPixel(int32_t x, int32_t y) const;
  // Makes a deferred texture's pixels now (where a stall is not seen, before a frame needs them);
  // nothing for any other.
  void Prepare() const;

  // Same image (not only equal pixels).
  friend bool operator==(const Texture& a, const Texture& b) { return a.data_ == b.data_; }
  friend bool operator!=(const Texture& a, const Texture& b) { return a.data_ != b.data_; }

  // The pixel store, opaque outside engine/render.
  struct Data;
  const std::shared_ptr<Data>& data() const { return data_; }

 private:
  explicit Texture(std::shared_ptr<Data> data) : data_(std::move(data)) {}
  std::shared_ptr<Data> data_;
};

}  // namespace engine
