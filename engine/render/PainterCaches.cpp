/*
 * Keeps two caches for the painter: GPU textures made from images, and the pixels of rendered
 * text. Uploads are keyed by the image's address and watch their owner without keeping it alive,
 * so an entry can outlast its image until Sweep, a reused address or the destructor clears it.
 * Text runs sit in a list ordered by last use, with an index from key to list position.
 */
#include <SDL_ttf.h>

#include "engine/render/internal/FontFaces.h"
#include "engine/render/internal/RenderState.h"

namespace engine {
namespace {
// A screen holds a few hundred texts; these bounds keep every one of them cached with room to spare.
constexpr size_t kMaxRuns = 4096;
constexpr size_t kMaxRunBytes = size_t{64} << 20;

SDL_Texture* UploadSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}
}  // namespace

// SDL frees a renderer's textures along with it, so this has to run while the renderer still
// exists.
PainterCaches::~PainterCaches() {
  for (auto& entry : uploads_) {
    if (entry.second.normal) SDL_DestroyTexture(entry.second.normal);
    if (entry.second.gray) SDL_DestroyTexture(entry.second.gray);
  }
}

SDL_Texture* PainterCaches::TextureFor(const std::shared_ptr<Texture::Data>& data, bool gray) {
  if (!data) return nullptr;
  Upload* upload = nullptr;
  auto it = uploads_.find(data.get());
  if (it != uploads_.end()) {
    // The address may belong to a new image after the old one died.
    if (it->second.owner.lock() != data) {
      // These textures show the dead image's pixels and would be drawn for the new one if kept.
      if (it->second.normal) SDL_DestroyTexture(it->second.normal);
      if (it->second.gray) SDL_DestroyTexture(it->second.gray);
      it->second = PainterCaches::Upload{data, nullptr, nullptr};
    }
    upload = &it->second;
  } else {
    upload = &uploads_.emplace(data.get(), PainterCaches::Upload{data, nullptr, nullptr}).first->second;
  }
  // A reference into the entry, so the upload below is stored for next time. The gray copy is made
  // only when first asked for, and a failed upload leaves null and is tried again on the next
  // call.
  SDL_Texture*& slot = gray ? upload->gray : upload->normal;
  if (!slot) slot = UploadSurface(renderer_, gray ? data->Gray() : data->surface());
  return slot;
}

const std::shared_ptr<Texture::Data>* PainterCaches::RunPixels(const std::string& text, int32_t face, int32_t pixelSize,
                                                               bool bold, bool italic) {
  // Face 2 at size 24 in bold gives "2:24b-" and then the text. The text comes last, so nothing in
  // it can be mistaken for the other fields.
  std::string key;
  key.reserve(text.size() + 16);
  key += std::to_string(face);
  key += ':';
  key += std::to_string(pixelSize);
  key += bold ? 'b' : '-';
  key += italic ? 'i' : '-';
  key += text;
  auto found = runIndex_.find(key);
  if (found != runIndex_.end()) {
    // Moves the run to the front as the latest used. Splicing keeps list iterators valid, so the
    // index needs no change.
    runs_.splice(runs_.begin(), runs_, found->second);
    return &found->second->pixels;
  }
  TTF_Font* font = fontfaces::Handle(face, pixelSize, bold, italic);
  if (!font) return nullptr;
  // Rendered in white, and the key holds no colour, so one run can serve every text colour.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Surface* argb = rendered && rendered->format->format != SDL_PIXELFORMAT_ARGB8888
                          ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)
                          : rendered;
  // When no conversion was needed both pointers name the same surface, which must survive;
  // otherwise the first one is done with.
  if (argb != rendered && rendered) SDL_FreeSurface(rendered);
  std::shared_ptr<Texture::Data> pixels = Texture::Data::Adopt(argb);
  if (!pixels) return nullptr;
  size_t bytes = static_cast<size_t>(argb->w) * argb->h * 4;
  runs_.push_front(Run{key, std::move(pixels), bytes});
  runIndex_[runs_.front().key] = runs_.begin();
  runBytes_ += bytes;
  // Drops the least recently used runs. The newest is never dropped, even if it alone exceeds the
  // byte limit, so the pointer returned below is good until a later call evicts that run.
  while (runs_.size() > kMaxRuns || (runBytes_ > kMaxRunBytes && runs_.size() > 1)) {
    runBytes_ -= runs_.back().bytes;
    // The index entry goes first, because its key is read from the run about to be removed.
    runIndex_.erase(runs_.back().key);
    runs_.pop_back();
  }
  return &runs_.front().pixels;
}

void PainterCaches::Sweep() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.normal) SDL_DestroyTexture(it->second.normal);
      if (it->second.gray) SDL_DestroyTexture(it->second.gray);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
