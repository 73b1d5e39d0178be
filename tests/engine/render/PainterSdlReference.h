// SDL's software renderer as the reference the painter's pixels are compared with, and the random
// pictures both draw; shared by the painter's SDL comparisons (PainterAgreesWithSdlTest.cpp and
// PainterShapesAgreeWithSdlTest.cpp). SDL's types are only named here: the files that draw include SDL.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace painter_sdl {

using engine::Color;
using engine::Color32;

constexpr int kW = 48;
constexpr int kH = 32;

struct Image {
  int w = 0;
  int h = 0;
  std::vector<Color32> pixels;
};

// Random colours; alpha by column bands (clear, opaque, soft edges, single odd pixels) so that
// every kind of span of a copy is met, or all opaque.
Image MakeImage(int w, int h, bool opaque, uint32_t seed);

// Random colours in runs of one to seven pixels each clear, opaque or soft: every run too short to be
// skipped or copied on its own, so that tinted copies blend clear fours and odd ends pixel for pixel.
Image MakeSpeckled(int w, int h, uint32_t seed);


// SDL's software renderer set up as the painter sets its own up.
class Reference {
 public:
  explicit Reference(int w = kW, int h = kH);
  ~Reference();
  SDL_Texture* Upload(const Image& image);
  SDL_Renderer* renderer() { return renderer_; }
  std::vector<uint32_t> Snapshot();
  // Puts back what was there (the snapshot) outside the clip.
  void RestoreOutside(const std::vector<uint32_t>& before, const SDL_Rect& clip);
  Color32 Pixel(int x, int y) const;

 private:
  int w_ = kW;
  int h_ = kH;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> textures_;
  uint32_t* Row(int y) const;
};

// A colour with the draw's alpha, as SDL takes it.
SDL_Color Sdl(Color c, float alpha);

}  // namespace painter_sdl
