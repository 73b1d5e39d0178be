// What our pictures cost at start-up: loading every atlas the content names, (a) as it was before
// pictures, every entry a drawn shape, (b) with the pictures and an empty drawn-atlas cache (the
// first start after an install or an art change), (c) with the pictures and a full cache (every
// later start). Compare (b) and (c) to (a): the goal is (c) at most 1.2 times (a).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Texture.h"
#include "engine/sprite/SpriteAtlas.h"

using namespace engine;

namespace {

struct AtlasText {
  std::string name;
  std::string withPictures;
  std::string shapesOnly;  // every picture entry turned into the placeholder shape it would have been
};

const std::vector<AtlasText>& Atlases() {
  static std::vector<AtlasText> atlases = [] {
    std::vector<AtlasText> out;
    for (const std::string& file : Files::List(Files::Join(DORVELIN_CONTENT_DIR, "Atlas"))) {
      if (file.size() < 6 || file.substr(file.size() - 5) != ".json") continue;
      auto text = Files::ReadAll(Files::Join(Files::Join(DORVELIN_CONTENT_DIR, "Atlas"), file));
      if (!text) continue;
      Json root = Json::parse(*text);
      for (auto& [name, entry] : root["sprites"].items()) {
        if (!entry.contains("svg")) continue;
        entry.erase("svg");
        if (!entry.contains("shape")) {
          entry["shape"] = "roundrect";
          entry["color"] = "#9E9E9E";
          entry["glyph"] = name.substr(0, 1);
        }
      }
      out.push_back({file.substr(0, file.size() - 5), *text, root.dump()});
    }
    return out;
  }();
  return atlases;
}

std::string CacheDir() { return Files::Join(Paths::DataDir(), "atlas-cache"); }

void Setup() {
  Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  static std::string data = (std::filesystem::temp_directory_path() / ("dorvelin-bench-" + std::to_string(::getpid()))).string();
  Paths::SetDataDir(data);
  Log::SetConsoleLevel(LogLevel::Error);
}

int64_t LoadAll(bool pictures) {
  int64_t sprites = 0;
  for (const AtlasText& atlas : Atlases()) {
    auto loaded = SpriteAtlas::Parse(atlas.name, pictures ? atlas.withPictures : atlas.shapesOnly);
    // A window's start makes every atlas's pixels as it loads (a headless one only those a frame shows).
    if (loaded) loaded->PreparePictures();
    sprites += loaded ? loaded->spriteCount() : 0;
  }
  // Glyph and image caches would carry work over from one start to the next.
  Texture::ClearCache();
  return sprites;
}

// Seconds of wall time per sprite loaded (the drawing library works on threads of its own).
benchmark::Counter PerSprite(int64_t sprites) {
  return benchmark::Counter(static_cast<double>(sprites),
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StartWithoutPictures(benchmark::State& state) {
  Setup();
  int64_t sprites = 0;
  for (auto _ : state) sprites = LoadAll(false);
  state.counters["sprites"] = static_cast<double>(sprites);
  state.counters["per_sprite"] = PerSprite(sprites);
}
BENCHMARK(BM_StartWithoutPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartPicturesCacheEmpty(benchmark::State& state) {
  Setup();
  int64_t sprites = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(CacheDir());
    state.ResumeTiming();
    sprites = LoadAll(true);
  }
  state.counters["sprites"] = static_cast<double>(sprites);
  state.counters["per_sprite"] = PerSprite(sprites);
}
BENCHMARK(BM_StartPicturesCacheEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartPicturesCacheFull(benchmark::State& state) {
  Setup();
  LoadAll(true);  // fills the cache
  int64_t sprites = 0;
  for (auto _ : state) sprites = LoadAll(true);
  state.counters["sprites"] = static_cast<double>(sprites);
  state.counters["per_sprite"] = PerSprite(sprites);
  std::filesystem::remove_all(Paths::DataDir());
}
BENCHMARK(BM_StartPicturesCacheFull)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
