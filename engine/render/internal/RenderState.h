// What engine/render keeps behind its public headers: the pixel store of a texture, the painter's
// SDL state and its caches of uploaded textures and rendered text runs. Included only by the .cpp
// files of engine/render (it pulls in SDL).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

// Pixels in SDL_PIXELFORMAT_ARGB8888; the gray copy is made on first gray draw.
struct Texture::Data {
  SDL_Surface* surface = nullptr;
  mutable SDL_Surface* graySurface = nullptr;
  std::string path;
  ~Data();
  SDL_Surface* Gray() const;
};

// The uploaded copies of textures on one SDL renderer, and the rendered text runs, both bounded.
class PainterCaches {
 public:
  explicit PainterCaches(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PainterCaches();
  PainterCaches(const PainterCaches&) = delete;
  PainterCaches& operator=(const PainterCaches&) = delete;

  SDL_Texture* TextureFor(const std::shared_ptr<Texture::Data>& data, bool gray);
  // A white text run (colour comes from colour modulation); nullptr when nothing renders.
  SDL_Texture* RunTexture(const std::string& text, int32_t face, int32_t pixelSize, bool bold, bool italic, int32_t* w,
                          int32_t* h);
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
    SDL_Texture* texture = nullptr;
    int32_t w = 0;
    int32_t h = 0;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<const Texture::Data*, Upload> uploads_;
  std::list<Run> runs_;  // most recently used first
  std::unordered_map<std::string, std::list<Run>::iterator> runIndex_;
  size_t runBytes_ = 0;
};

struct Painter::State {
  SDL_Renderer* renderer = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Rect> clips;
  std::vector<float> alphas;
  bool clipEmpty = false;
  PainterCaches caches;
  std::vector<SDL_Vertex> scratch;

  State(SDL_Renderer* r, int32_t w, int32_t h) : renderer(r), width(w), height(h), caches(r) {}
  float Alpha() const { return alphas.empty() ? 1.0f : alphas.back(); }
  void ApplyClip();
  void ResetStacks();
};

inline SDL_Color ToSdl(Color c, float alpha) {
  Color32 c32(Color(c.r, c.g, c.b, c.a * alpha));
  return SDL_Color{c32.r, c32.g, c32.b, c32.a};
}

}  // namespace engine
