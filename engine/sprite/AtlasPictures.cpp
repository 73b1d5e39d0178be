#include "engine/sprite/internal/AtlasPictures.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SvgPicture.h"

namespace engine::atlas_pictures {
namespace {

static_assert(sizeof(Color32) == 4, "cache files hold pixels as four bytes");

// Changes whenever the way pictures are drawn or stored changes, so old caches are drawn anew.
constexpr char kMagic[8] = {'D', 'V', 'A', 'T', 'L', 'S', '0', '5'};
// The packed pixels start on this bound in the file, so that a mapped file's pixels are the texture's
// own rows, read in place.
constexpr size_t kPixelAlign = 16;
constexpr int32_t kPadding = 2;  // clear pixels around each picture, so filtering never bleeds a neighbour in
// A picture file changed this long before the cache was written, or later, may have changed again within
// one tick of the file system's clock (a few milliseconds, two seconds on some), unseen by its size and
// time: its bytes are read and hashed again rather than trusted.
constexpr int64_t kRacyNs = 2'000'000'000;

// A picture file as the cache last saw it: its size and change time, and the hash of its bytes then.
struct SourceFile {
  int64_t size = 0;
  int64_t mtimeNs = 0;
  uint64_t hash = 0;
};

struct Picture {
  std::string key;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Color32> pixels;  // empty until drawn or copied from the cache
  Rect rect;                    // in the packed image
};

// The cache file: magic, picture count, source count, packed width and height, the pixels' checksum, then
// per picture its key (length and bytes) and its rectangle, per source file its path (length and bytes),
// size, change time and content hash, then the packed pixels as 32-bit ARGB words, the
// texture's own layout, so that a start reading a whole atlas from it copies its pixels once. Numbers
// are 32-bit (the checksum 64-bit) in the machine's byte order. The file is written without a flush to disk, so the
// checksum is what tells a file cut short or zero-filled by a power cut from a whole one.
struct CacheFile {
  int32_t width = 0;
  int32_t height = 0;
  std::unordered_map<std::string, Rect> rects;
  std::unordered_map<std::string, SourceFile> sources;  // by file path
  int64_t writtenNs = 0;    // the cache file's own change time
  std::string_view pixels;  // into the bytes read
};

// A file mapped privately (what the game writes there goes nowhere), unmapped with its last user.
class MappedFile {
 public:
  static std::shared_ptr<const MappedFile> Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* at = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
      // Not populated: a writable private mapping populated at once copies every page (the pages are made
      // writable), where the checksum's reads map the page cache's own pages, a run of them per fault.
      at = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (at == MAP_FAILED) return nullptr;
    auto file = std::shared_ptr<MappedFile>(new MappedFile(at, static_cast<size_t>(info.st_size)));
    file->mtimeNs_ = static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return file;
  }
  ~MappedFile() { ::munmap(data_, size_); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }
  int64_t mtimeNs() const { return mtimeNs_; }

 private:
  MappedFile(void* data, size_t size) : data_(data), size_(size) {}
  void* data_;
  size_t size_;
  int64_t mtimeNs_ = 0;
};

uint64_t Rotl(uint64_t v, int n) { return (v << n) | (v >> (64 - n)); }

// Four words at a time in four lanes, so that a start checking a whole atlas reads at memory speed rather
// than one dependent step per word. Any word zeroed or cut off changes it.
uint64_t Checksum(std::string_view bytes) {
  uint64_t lane[4] = {bytes.size(), 0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull};
  size_t i = 0;
  for (; i + 32 <= bytes.size(); i += 32) {
    uint64_t word[4];
    std::memcpy(word, bytes.data() + i, 32);
    for (int k = 0; k < 4; ++k) lane[k] = Rotl(lane[k], 7) ^ word[k];
  }
  uint64_t sum = lane[0] ^ Rotl(lane[1], 16) ^ Rotl(lane[2], 32) ^ Rotl(lane[3], 48);
  for (; i < bytes.size(); ++i) sum = Rotl(sum, 7) ^ static_cast<unsigned char>(bytes[i]);
  return sum;
}

// Which file content a cached picture was drawn from: 64-bit FNV-1a. A cache key only (a picture wrongly
// taken for another would need two files of one hash).
uint64_t ContentHash(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string PictureKey(uint64_t hash, int32_t width, int32_t height) {
  char text[48];
  std::snprintf(text, sizeof text, "%016llx:%dx%d", static_cast<unsigned long long>(hash), width, height);
  return text;
}

template <typename T>
bool ReadPod(std::string_view bytes, size_t& at, T& out) {
  if (bytes.size() - at < sizeof(T) || at > bytes.size()) return false;
  std::memcpy(&out, bytes.data() + at, sizeof(T));
  at += sizeof(T);
  return true;
}

template <typename T>
void WritePod(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

bool ParseCache(std::string_view bytes, CacheFile& cache) {
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
  size_t at = sizeof kMagic;
  int32_t count = 0;
  int32_t sources = 0;
  uint64_t checksum = 0;
  if (!ReadPod(bytes, at, count) || !ReadPod(bytes, at, sources) || !ReadPod(bytes, at, cache.width) ||
      !ReadPod(bytes, at, cache.height) || !ReadPod(bytes, at, checksum)) {
    return false;
  }
  if (count < 0 || sources < 0 || cache.width <= 0 || cache.height <= 0 || cache.width > 16384 || cache.height > 16384) return false;
  for (int32_t i = 0; i < count; ++i) {
    int32_t length = 0;
    if (!ReadPod(bytes, at, length) || length <= 0 || static_cast<size_t>(length) > bytes.size() - at) return false;
    std::string key(bytes.substr(at, static_cast<size_t>(length)));
    at += static_cast<size_t>(length);
    int32_t r[4];
    for (int32_t& v : r) {
      if (!ReadPod(bytes, at, v)) return false;
    }
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > cache.width || r[1] + r[3] > cache.height) {
      return false;
    }
    cache.rects[key] = Rect(static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]),
                            static_cast<float>(r[3]));
  }
  for (int32_t i = 0; i < sources; ++i) {
    int32_t length = 0;
    if (!ReadPod(bytes, at, length) || length <= 0 || static_cast<size_t>(length) > bytes.size() - at) return false;
    std::string path(bytes.substr(at, static_cast<size_t>(length)));
    at += static_cast<size_t>(length);
    SourceFile source;
    if (!ReadPod(bytes, at, source.size) || !ReadPod(bytes, at, source.mtimeNs) || !ReadPod(bytes, at, source.hash)) {
      return false;
    }
    cache.sources[std::move(path)] = source;
  }
  at = (at + kPixelAlign - 1) / kPixelAlign * kPixelAlign;
  size_t pixelBytes = static_cast<size_t>(cache.width) * cache.height * sizeof(uint32_t);
  if (at > bytes.size() || bytes.size() - at != pixelBytes) return false;
  cache.pixels = bytes.substr(at);
  return Checksum(cache.pixels) == checksum;
}

uint32_t ToArgb(const Color32& c) {
  return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

void CopyFromCache(const CacheFile& cache, const Rect& rect, Picture& picture) {
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  auto x0 = static_cast<int32_t>(rect.x), y0 = static_cast<int32_t>(rect.y);
  for (int32_t y = 0; y < picture.height; ++y) {
    const char* row = cache.pixels.data() + (static_cast<size_t>(y0 + y) * cache.width + x0) * sizeof(uint32_t);
    for (int32_t x = 0; x < picture.width; ++x) {
      uint32_t p;
      std::memcpy(&p, row + static_cast<size_t>(x) * sizeof(uint32_t), sizeof p);
      picture.pixels[static_cast<size_t>(y) * picture.width + x] =
          Color32(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                  static_cast<uint8_t>(p >> 24));
    }
  }
}

// The order pictures are packed in, and listed in the cache: tallest first, then by key.
bool PackedBefore(const Picture* a, const Picture* b) {
  return a->height != b->height ? a->height > b->height : a->key < b->key;
}

// Shelves of pictures, tallest first, in an image about as wide as it is tall.
void Pack(std::vector<Picture*>& pictures, int32_t& width, int32_t& height) {
  std::sort(pictures.begin(), pictures.end(), PackedBefore);
  double area = 0.0;
  int32_t widest = 0;
  for (const Picture* p : pictures) {
    area += static_cast<double>(p->width + kPadding) * (p->height + kPadding);
    widest = std::max(widest, p->width);
  }
  width = std::max(widest + 2 * kPadding, static_cast<int32_t>(std::ceil(std::sqrt(area) * 1.15)));
  int32_t x = kPadding, y = kPadding, shelf = 0;
  for (Picture* p : pictures) {
    if (x + p->width + kPadding > width) {
      y += shelf + kPadding;
      x = kPadding;
      shelf = 0;
    }
    p->rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(p->width),
                   static_cast<float>(p->height));
    x += p->width + kPadding;
    shelf = std::max(shelf, p->height);
  }
  height = std::max(1, y + shelf + kPadding);
}

std::string SafeStem(const std::string& name) {
  std::string out;
  for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '@') ? c : '_';
  return out.empty() ? "atlas" : out;
}

void WriteCache(const std::string& path, const std::vector<Picture*>& pictures,
                const std::unordered_map<std::string, SourceFile>& sources, int32_t width, int32_t height,
                const std::vector<Color32>& packed) {
  std::vector<uint32_t> argb(packed.size());
  std::transform(packed.begin(), packed.end(), argb.begin(), ToArgb);
  std::string out(kMagic, sizeof kMagic);
  WritePod(out, static_cast<int32_t>(pictures.size()));
  WritePod(out, static_cast<int32_t>(sources.size()));
  WritePod(out, width);
  WritePod(out, height);
  const std::string_view pixels(reinterpret_cast<const char*>(argb.data()), argb.size() * sizeof(uint32_t));
  WritePod(out, Checksum(pixels));
  for (const Picture* p : pictures) {
    WritePod(out, static_cast<int32_t>(p->key.size()));
    out += p->key;
    WritePod(out, static_cast<int32_t>(p->rect.x));
    WritePod(out, static_cast<int32_t>(p->rect.y));
    WritePod(out, p->width);
    WritePod(out, p->height);
  }
  for (const auto& [file, source] : sources) {
    WritePod(out, static_cast<int32_t>(file.size()));
    out += file;
    WritePod(out, source.size);
    WritePod(out, source.mtimeNs);
    WritePod(out, source.hash);
  }
  out.append((kPixelAlign - out.size() % kPixelAlign) % kPixelAlign, '\0');
  out.append(pixels);
  // Several processes (tests, a tool beside the game) may fill the same cache at once: each writes its own
  // file atomically and renames it over the cache, so a reader always finds one whole file.
  std::string own = path + "." + std::to_string(::getpid());
  std::string error;
  if (Files::WriteAtomicUnflushed(own, out, &error)) {
    Files::Move(own, path);
  } else {
    Log::Warning("SpriteAtlas: the picture cache " + path + " cannot be written (" + error +
                 "); its pictures are drawn again at the next start");
  }
}

// Draws the listed pictures (an empty result and its error for one that does not draw). A first start
// draws every picture of the game's atlases, which is most of its start-up time on one core; the
// pictures are independent, so they are shared out among the machine's cores. The first is drawn
// alone, so that the drawing library's one-time set-up never runs on two threads at once.
void DrawPictures(const std::vector<size_t>& toDraw, const std::vector<std::string>& bytesOf,
                  std::vector<Picture>& pictures, std::vector<std::string>& errors) {
  auto draw = [&](size_t k) {
    Picture& picture = pictures[toDraw[k]];
    if (!errors[toDraw[k]].empty()) return;  // its file could not be read
    picture.pixels = RasterizeSvg(bytesOf[toDraw[k]], picture.width, picture.height, errors[toDraw[k]]);
  };
  if (toDraw.empty()) return;
  draw(0);
  constexpr size_t kMostThreads = 8;
  const size_t threads = std::min({toDraw.size() - 1, kMostThreads,
                                   static_cast<size_t>(std::max(1u, std::thread::hardware_concurrency()))});
  std::atomic<size_t> next{1};
  auto work = [&] {
    for (size_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < toDraw.size();) draw(k);
  };
  std::vector<std::thread> helpers;
  try {
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // Fewer threads than asked: those made and this one draw the rest.
  }
  work();
  for (std::thread& helper : helpers) helper.join();
}

// Everything a deferred atlas needs to make its pixels: the pictures with their places, the bytes of
// those to draw, the cache they were planned against. Made at load, used once.
class Planned final : public Texture::Source {
 public:
  std::string atlasName;
  std::string cachePath;
  std::vector<Request> requests;
  std::vector<size_t> pictureOf;  // by request: its picture, SIZE_MAX for one not found
  std::vector<Picture> pictures;  // placed
  std::vector<bool> cached;       // by picture: its pixels are in the cache
  std::vector<std::optional<std::string>> bytesOf;
  std::vector<std::string> fileOf;
  std::vector<std::string> pathOf;
  std::unordered_map<std::string, SourceFile> sources;
  std::shared_ptr<const MappedFile> cacheFile;
  CacheFile cache;
  int32_t width = 0;
  int32_t height = 0;
  std::shared_ptr<Counts> counts;

  Texture Make() override;
};

// A picture whose file would not draw keeps its place: its first entry's fallback shape is drawn there.
void DrawFallback(const SpriteShape& fallback, Picture& picture) {
  SpriteShape shape = fallback;
  const float scale = shape.size.x > 0.0f ? static_cast<float>(picture.width) / shape.size.x : 1.0f;
  shape.size = Vector2(static_cast<float>(picture.width), static_cast<float>(picture.height));
  shape.radius *= scale;
  shape.outlineWidth *= scale;
  shape.glyphSize = static_cast<int32_t>(static_cast<float>(shape.glyphSize) * scale + 0.5f);
  const Texture drawn = RasterizeShape(shape);
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, Color32());
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) picture.pixels[static_cast<size_t>(y) * picture.width + x] = drawn.GetPixel(x, y);
  }
}

Texture Planned::Make() {
  std::vector<size_t> toDraw;
  for (size_t p = 0; p < pictures.size(); ++p) {
    if (!cached[p]) toDraw.push_back(p);
  }
  std::vector<std::string> errors(pictures.size());
  std::vector<std::string> drawFrom(pictures.size());
  for (size_t p : toDraw) {
    if (!bytesOf[p]) bytesOf[p] = Files::ReadAll(fileOf[p]);
    if (bytesOf[p]) {
      drawFrom[p] = std::move(*bytesOf[p]);
    } else {
      errors[p] = "the file cannot be read";
    }
    bytesOf[p].reset();
  }
  DrawPictures(toDraw, drawFrom, pictures, errors);

  std::vector<bool> drawable(pictures.size(), true);
  for (size_t p : toDraw) {
    if (!pictures[p].pixels.empty()) {
      counts->drawn.fetch_add(1, std::memory_order_relaxed);
      continue;
    }
    drawable[p] = false;
    std::string users;
    const Request* first = nullptr;
    for (size_t i = 0; i < requests.size(); ++i) {
      if (pictureOf[i] != p) continue;
      if (!first) first = &requests[i];
      users += (users.empty() ? "\"" : ", \"") + requests[i].spriteName + "\"";
      counts->fallbacks.fetch_add(1, std::memory_order_relaxed);
    }
    Log::Error("SpriteAtlas " + atlasName + ": picture " + pathOf[p] + " does not draw (" + errors[p] +
               "); the drawn shape of " + users + " is shown");
    if (first) DrawFallback(first->fallback, pictures[p]);
  }

  std::vector<Color32> packed(static_cast<size_t>(width) * height, Color32());
  std::vector<Picture*> kept;  // what the cache written now holds: not the fallbacks, drawn again next time
  for (size_t p = 0; p < pictures.size(); ++p) {
    Picture& picture = pictures[p];
    if (cached[p]) CopyFromCache(cache, cache.rects.at(picture.key), picture);
    if (drawable[p]) kept.push_back(&picture);
    if (picture.pixels.empty()) continue;
    auto x0 = static_cast<size_t>(picture.rect.x), y0 = static_cast<size_t>(picture.rect.y);
    for (int32_t y = 0; y < picture.height; ++y) {
      std::memcpy(&packed[(y0 + y) * width + x0], &picture.pixels[static_cast<size_t>(y) * picture.width],
                  static_cast<size_t>(picture.width) * sizeof(Color32));
    }
    picture.pixels = {};
  }
  cacheFile.reset();
  std::sort(kept.begin(), kept.end(), PackedBefore);
  if (!kept.empty()) WriteCache(cachePath, kept, sources, width, height, packed);
  return Texture::FromPixels(width, height, packed);
}

}  // namespace

Result Load(const std::string& atlasName, const std::string& cacheName, const std::vector<Request>& requests) {
  Result result;
  result.ok.assign(requests.size(), false);
  result.rects.assign(requests.size(), Rect());
  result.counts = std::make_shared<Counts>();
  if (requests.empty()) return result;

  auto plan = std::make_unique<Planned>();
  plan->atlasName = atlasName;
  plan->cachePath = Files::Join(Files::Join(Paths::DataDir(), "atlas-cache"), SafeStem(cacheName) + ".bin");
  plan->counts = result.counts;
  CacheFile& cache = plan->cache;
  // Mapped, not read: a start that finds every picture in it makes the atlas over the mapped pixels.
  std::shared_ptr<const MappedFile> cacheFile = MappedFile::Open(plan->cachePath);
  bool cacheRead = cacheFile && ParseCache(cacheFile->bytes(), cache);
  if (cacheRead) cache.writtenNs = cacheFile->mtimeNs();

  // One picture per distinct file content and size: entries that show the same file share its pixels. A
  // file the cache saw at its size and change time, long enough before it was written, is known by the
  // hash the cache keeps: a start reads only the files changed since (and those it must draw).
  std::vector<Picture>& pictures = plan->pictures;
  std::unordered_map<std::string, size_t> byKey;
  std::unordered_map<std::string, SourceFile>& sources = plan->sources;  // by file path: what the cache written now keeps
  std::vector<size_t>& pictureOf = plan->pictureOf;
  pictureOf.assign(requests.size(), SIZE_MAX);
  std::vector<std::optional<std::string>>& bytesOf = plan->bytesOf;
  for (size_t i = 0; i < requests.size(); ++i) {
    const Request& request = requests[i];
    // One stat per picture: it finds the file and gives the size and time the cache is checked by.
    const std::optional<std::string> file = Resources::ContentPath(request.svgPath);
    struct stat info {};
    const bool found = file && ::stat(file->c_str(), &info) == 0 && S_ISREG(info.st_mode);
    std::optional<std::string> bytes;
    SourceFile source;
    bool hashed = false;
    if (found) {
      source.size = static_cast<int64_t>(info.st_size);
      source.mtimeNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
      auto seen = sources.find(*file);
      auto known = cache.sources.find(*file);
      if (seen != sources.end()) {
        source.hash = seen->second.hash;
        hashed = true;
      } else if (known != cache.sources.end() && known->second.size == source.size &&
                 known->second.mtimeNs == source.mtimeNs && source.mtimeNs < cache.writtenNs - kRacyNs) {
        source.hash = known->second.hash;
        hashed = true;
      } else if ((bytes = Files::ReadAll(*file))) {
        source.hash = ContentHash(*bytes);
        hashed = true;
      }
    }
    if (!hashed) {
      Log::Error("SpriteAtlas " + atlasName + ": picture " + request.svgPath + " of \"" + request.spriteName +
                 "\" cannot be read; its drawn shape is shown");
      continue;
    }
    sources[*file] = source;
    std::string key = PictureKey(source.hash, request.width, request.height);
    auto [it, added] = byKey.emplace(key, pictures.size());
    if (added) {
      pictures.push_back(Picture{key, request.width, request.height, {}, {}});
      bytesOf.push_back(std::move(bytes));
      plan->fileOf.push_back(*file);
      plan->pathOf.push_back(request.svgPath);
    } else if (!bytesOf[it->second] && bytes) {
      bytesOf[it->second] = std::move(bytes);
    }
    pictureOf[i] = it->second;
    result.ok[i] = true;
  }
  if (pictures.empty()) return result;

  std::vector<bool>& cached = plan->cached;
  cached.assign(pictures.size(), false);
  for (size_t p = 0; p < pictures.size(); ++p) {
    const Picture& picture = pictures[p];
    auto hit = cacheRead ? cache.rects.find(picture.key) : cache.rects.end();
    if (cacheRead && hit != cache.rects.end() && static_cast<int32_t>(hit->second.width) == picture.width &&
        static_cast<int32_t>(hit->second.height) == picture.height) {
      cached[p] = true;
      bytesOf[p].reset();  // not drawn: its bytes were only for its hash
      ++result.fromCache;
    }
  }

  int32_t& width = plan->width;
  int32_t& height = plan->height;
  const bool sameAsCache = cacheRead && result.fromCache == static_cast<int32_t>(pictures.size()) &&
                           pictures.size() == cache.rects.size();
  if (sameAsCache) {
    // Every picture came from the cache and nothing else is in it: the cached image is the atlas as it is.
    width = cache.width;
    height = cache.height;
    for (Picture& picture : pictures) picture.rect = cache.rects.at(picture.key);
    result.texture = Texture::OverArgb(width, height, cache.pixels.data(), width * static_cast<int32_t>(sizeof(uint32_t)),
                                       cacheFile);
  } else {
    // The places come from the sizes and keys alone, so they are known now; the pixels are made (copied
    // from the cache, drawn) when something first shows or reads them.
    std::vector<Picture*> all;
    for (Picture& picture : pictures) all.push_back(&picture);
    Pack(all, width, height);
    if (cacheRead && result.fromCache > 0) plan->cacheFile = std::move(cacheFile);
  }
  for (size_t i = 0; i < requests.size(); ++i) {
    if (result.ok[i]) result.rects[i] = pictures[pictureOf[i]].rect;
  }
  if (!sameAsCache) {
    plan->requests = requests;
    const int32_t w = width, h = height;
    result.texture = Texture::Deferred(w, h, std::move(plan));
  }
  return result;
}

}  // namespace engine::atlas_pictures
