#include "engine/render/Fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/FontFaces.h"

namespace engine {
namespace {

// One slot of the fallback chain. Files are looked up by name below the fonts folder.
struct FaceSpec {
  const char* regular;
  const char* bold;  // nullptr: synthetic bold
  int32_t index;     // face inside a collection file
  const char* script;  // shaping script, or nullptr to let the shaper guess
};

// Order matters: the first face with a glyph draws it. Latin first (Latin, Cyrillic, Vietnamese),
// then Thai, then the CJK collection (simplified Chinese forms; Japanese, Korean and traditional
// characters are all in it), then symbol faces for arrows, stars and the like.
constexpr FaceSpec kFaces[] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, nullptr},
    {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", 0, "Thai"},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2, nullptr},
    {"NotoSansSymbols-Regular.ttf", "NotoSansSymbols-Bold.ttf", 0, nullptr},
    {"NotoSansSymbols2-Regular.ttf", nullptr, 0, nullptr},
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", 0, nullptr},
};

// Where Debian's font packages put the faces above, tried before walking the whole fonts folder.
constexpr const char* kUsualFolders[] = {"truetype/noto", "opentype/noto", "truetype/dejavu"};

constexpr size_t kMaxHandles = 64;
constexpr size_t kMaxMeasures = 50000;
constexpr int32_t kProbeSize = 16;

struct Face {
  std::string regularPath;
  std::string boldPath;
  int32_t index = 0;
  const char* script = nullptr;
};

using HandleKey = std::tuple<int32_t, int32_t, bool, bool>;

// The font library's faces are made and closed under this lock: the library keeps one list of them.
// Each open handle is used by one thread at a time, the main thread or the warmer below, never both.
std::mutex& FaceListLock() {
  static std::mutex lock;
  return lock;
}

void CloseFont(TTF_Font* font) {
  std::lock_guard<std::mutex> hold(FaceListLock());
  TTF_CloseFont(font);
}

// What a handle is opened from: read on the main thread, so that the warmer touches no shared state.
struct HandleSource {
  const void* bytes = nullptr;  // the mapped file, or nullptr to let the library read the path
  size_t size = 0;
  std::string path;
  int32_t index = 0;
  int style = TTF_STYLE_NORMAL;
  const char* script = nullptr;
};

TTF_Font* OpenFont(const HandleSource& source, int32_t pixelSize) {
  TTF_Font* font = nullptr;
  {
    std::lock_guard<std::mutex> hold(FaceListLock());
    if (SDL_RWops* rw = source.bytes ? SDL_RWFromConstMem(source.bytes, static_cast<int>(source.size)) : nullptr) {
      font = TTF_OpenFontIndexRW(rw, 1, pixelSize, source.index);  // closes rw with the font
    } else {
      font = TTF_OpenFontIndex(source.path.c_str(), pixelSize, source.index);
    }
  }
  if (!font) return nullptr;
  TTF_SetFontStyle(font, source.style);
  if (source.script) TTF_SetFontScriptName(font, source.script);
  return font;
}

// Loads the characters' metrics at the handle's size (what layout measures) and, when drawn, their pixels.
void LoadGlyphs(TTF_Font* font, const std::string& text, bool drawn) {
  int w = 0;
  int h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  if (!drawn) return;
  if (SDL_Surface* image = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
    SDL_FreeSurface(image);
  }
}

// Sizes readied on a thread of their own. A job opens its handle there (or is lent the main thread's),
// loads its characters, and leaves the handle ready; the main thread takes it at its first use of the
// size: a job not begun yet is dropped (the main thread opens the size itself), one under way is waited for.
class Warmer {
 public:
  struct Job {
    HandleKey key;
    HandleSource source;
    std::string characters;
    bool drawn = true;
    TTF_Font* lent = nullptr;
  };

  Warmer() {
    // A process forked while sizes are readied has no warmer thread: the locks are held across the fork,
    // so that the child finds them free and its font library whole, and the child starts afresh. The fork
    // also waits for a thread just made to reach its loop and for the job under way: the thread
    // allocates all through both, and an allocator without fork handlers of its own (a sanitizer's)
    // would leave the child its locks held for good.
    self_ = this;
    static const int registered = pthread_atfork(
        [] {
          std::unique_lock<std::mutex> hold(self_->lock_);
          self_->done_.wait(hold, [] { return !self_->working_ && (self_->running_ || !self_->thread_.joinable()); });
          hold.release();
          FaceListLock().lock();
        },
        [] {
          FaceListLock().unlock();
          self_->lock_.unlock();
        },
        [] {
          FaceListLock().unlock();
          self_->ForgetThread();
          self_->lock_.unlock();
        });
    (void)registered;
  }
  ~Warmer() { Stop(); }

  void Add(Job job) {
    std::unique_lock<std::mutex> hold(lock_);
    for (Job& queued : queue_) {
      if (queued.key != job.key) continue;
      queued.characters += job.characters;
      queued.drawn = queued.drawn || job.drawn;
      if (job.lent) CloseFont(job.lent);  // cannot happen: a lent handle is not in the main thread's cache
      return;
    }
    if (!thread_.joinable()) {
      stop_ = false;
      if (!exited_) StopBeforeTheShaperAtExit(job);
      if (exited_ || !StartThread()) {
        hold.unlock();
        // No thread: the size is readied here and now.
        TTF_Font* font = job.lent ? job.lent : OpenFont(job.source, std::get<1>(job.key));
        if (!font) return;
        LoadGlyphs(font, job.characters, job.drawn);
        hold.lock();
        ready_.emplace_back(job.key, font);
        return;
      }
    }
    queue_.push_back(std::move(job));
    wake_.notify_all();
  }

  // The readied handle of a key, waiting for its job when one is under way; nullptr when none is ready
  // (a queued job of the key is dropped, with the handle it was lent).
  TTF_Font* Take(const HandleKey& key) {
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [&] { return !working_ || *working_ != key; });
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
      if (it->key != key) continue;
      TTF_Font* lent = it->lent;
      queue_.erase(it);
      if (lent) return lent;
      break;
    }
    return TakeReady(key);
  }

  bool Idle() {
    std::lock_guard<std::mutex> hold(lock_);
    return queue_.empty() && !working_;
  }

  void WaitIdle() {
    std::unique_lock<std::mutex> hold(lock_);
    done_.wait(hold, [&] { return queue_.empty() && !working_; });
  }

  // Ends the thread (a job under way is finished) and closes every handle not taken.
  void Stop() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    std::lock_guard<std::mutex> hold(lock_);
    for (Job& job : queue_) {
      if (job.lent) CloseFont(job.lent);
    }
    queue_.clear();
    for (auto& entry : ready_) CloseFont(entry.second);
    ready_.clear();
  }

 private:
  TTF_Font* TakeReady(const HandleKey& key) {
    for (auto it = ready_.begin(); it != ready_.end(); ++it) {
      if (it->first != key) continue;
      TTF_Font* font = it->second;
      ready_.erase(it);
      return font;
    }
    return nullptr;
  }

  bool StartThread() {
    try {
      thread_ = std::thread([this] { Run(); });
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

  // The shaping library frees its shared tables at exit, in handlers it registers when a font is first
  // made and first shaped; a warmer still opening a font then meets freed tables. So before the first
  // thread starts, this thread opens the job's handle (lent to the job) and shapes one character, which
  // makes those tables, and then registers the warmer's stop: handlers run in the reverse order of their
  // registration, so the warmer has ended before any of the library's run. Called under the lock.
  void StopBeforeTheShaperAtExit(Job& job) {
    static bool registered = false;
    if (registered) return;
    if (!job.lent) job.lent = OpenFont(job.source, std::get<1>(job.key));
    if (!job.lent) return;  // the thread's own open will fail the same way: nothing is made
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(job.lent, "0", &w, &h);
    registered = std::atexit([] {
                   Warmer& warmer = *self_;
                   warmer.Stop();
                   std::lock_guard<std::mutex> hold(warmer.lock_);
                   warmer.exited_ = true;  // sizes asked after this are readied on the asking thread
                 }) == 0;
  }

  // In a forked child, under the lock: the thread is not there. Lent handles go back as ready ones.
  void ForgetThread() {
    new (&thread_) std::thread();  // the parent's thread object, not joinable here
    running_ = false;
    for (Job& job : queue_) {
      if (job.lent) ready_.emplace_back(job.key, job.lent);
    }
    queue_.clear();
    working_.reset();
  }

  void Run() {
    std::unique_lock<std::mutex> hold(lock_);
    running_ = true;
    done_.notify_all();
    for (;;) {
      wake_.wait(hold, [&] { return stop_ || !queue_.empty(); });
      if (stop_) {
        running_ = false;
        return;
      }
      Job job = std::move(queue_.front());
      queue_.pop_front();
      working_ = job.key;
      // A size readied before and not taken yet goes on with the handle it has.
      TTF_Font* font = job.lent ? job.lent : TakeReady(job.key);
      hold.unlock();
      if (!font) font = OpenFont(job.source, std::get<1>(job.key));
      if (font) LoadGlyphs(font, job.characters, job.drawn);
      hold.lock();
      if (font) ready_.emplace_back(job.key, font);
      working_.reset();
      done_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> queue_;
  std::optional<HandleKey> working_;
  std::vector<std::pair<HandleKey, TTF_Font*>> ready_;
  std::thread thread_;
  bool running_ = false;  // the thread is in its loop: past its start, which allocates
  bool stop_ = false;
  bool exited_ = false;  // the process is ending: no thread is started any more
  static inline Warmer* self_ = nullptr;
};

struct FontState {
  std::string folder = "/usr/share/fonts";
  bool initialised = false;
  bool ttfStarted = false;
  std::vector<Face> faces;
  std::list<std::pair<HandleKey, TTF_Font*>> handles;  // most recently used first
  std::map<HandleKey, std::list<std::pair<HandleKey, TTF_Font*>>::iterator> handleIndex;
  std::unordered_map<char32_t, int32_t> faceOf;
  std::unordered_map<std::string, int32_t> widths;
  // Each face file mapped once, read by every handle opened on it: the font library then reads glyphs
  // from memory, not through a seek and a read of the file for each one.
  std::unordered_map<std::string, std::pair<void*, size_t>> mapped;
  Warmer warmer;

  ~FontState() {
    warmer.Stop();
    for (auto& entry : handles) TTF_CloseFont(entry.second);
    for (auto& entry : mapped) ::munmap(entry.second.first, entry.second.second);
    if (ttfStarted) TTF_Quit();
  }
};

FontState& S() {
  static FontState state;
  return state;
}

void CloseHandles() {
  S().warmer.Stop();
  for (auto& entry : S().handles) CloseFont(entry.second);
  S().handles.clear();
  S().handleIndex.clear();
  S().widths.clear();
  // Only once no handle reads them any more.
  for (auto& entry : S().mapped) ::munmap(entry.second.first, entry.second.second);
  S().mapped.clear();
}

// The file's bytes mapped for reading; none (the library then reads the file itself) when it cannot be.
std::pair<void*, size_t> Mapped(const std::string& path) {
  auto found = S().mapped.find(path);
  if (found != S().mapped.end()) return found->second;
  std::pair<void*, size_t> bytes{nullptr, 0};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) bytes = {at, static_cast<size_t>(st.st_size)};
  }
  ::close(fd);
  if (bytes.first != nullptr) S().mapped.emplace(path, bytes);
  return bytes;
}

HandleSource SourceOf(int32_t face, bool bold, bool italic) {
  const Face& f = S().faces[face];
  const bool boldFile = bold && !f.boldPath.empty();
  HandleSource source;
  source.path = boldFile ? f.boldPath : f.regularPath;
  const auto [bytes, size] = Mapped(source.path);
  source.bytes = bytes;
  source.size = size;
  source.index = f.index;
  if (bold && !boldFile) source.style |= TTF_STYLE_BOLD;
  if (italic) source.style |= TTF_STYLE_ITALIC;
  source.script = f.script;
  return source;
}

std::string MeasureKey(const std::string& utf8, int32_t face, int32_t size, bool bold, bool italic) {
  std::string key;
  key.reserve(utf8.size() + 16);
  key += std::to_string(face);
  key += ':';
  key += std::to_string(size);
  key += bold ? 'b' : '-';
  key += italic ? 'i' : '-';
  key += utf8;
  return key;
}

}  // namespace

void Fonts::SetFontFolder(const std::string& folder) {
  Shutdown();
  S().folder = folder;
}

bool Fonts::Init() {
  FontState& s = S();
  if (s.initialised) return !s.faces.empty();
  s.initialised = true;
  if (!s.ttfStarted) {
    if (TTF_Init() != 0) {
      Log::Error(std::string("Fonts: the font library did not start: ") + TTF_GetError());
      return false;
    }
    s.ttfStarted = true;
  }
  std::unordered_map<std::string, std::string> found;
  std::error_code ec;
  // Every file in its usual folder spares the walk of the whole fonts folder.
  bool allUsual = true;
  for (const FaceSpec& entry : kFaces) {
    for (const char* name : {entry.regular, entry.bold}) {
      if (name == nullptr) continue;
      bool here = false;
      for (const char* folder : kUsualFolders) {
        std::filesystem::path path = std::filesystem::path(s.folder) / folder / name;
        if (std::filesystem::is_regular_file(path, ec)) {
          found.emplace(name, path.string());
          here = true;
          break;
        }
      }
      allUsual = allUsual && here;
    }
  }
  if (!allUsual) {
    for (auto it = std::filesystem::recursive_directory_iterator(s.folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file(ec)) found.emplace(it->path().filename().string(), it->path().string());
    }
  }
  for (const FaceSpec& entry : kFaces) {
    auto regular = found.find(entry.regular);
    if (regular == found.end()) continue;
    Face face;
    face.regularPath = regular->second;
    if (entry.bold) {
      auto bold = found.find(entry.bold);
      if (bold != found.end()) face.boldPath = bold->second;
    }
    face.index = entry.index;
    face.script = entry.script;
    s.faces.push_back(face);
  }
  if (s.faces.empty()) {
    Log::Error("Fonts: no font face found below " + s.folder + " (the Noto fonts are missing)");
    return false;
  }
  return true;
}

void Fonts::Shutdown() {
  FontState& s = S();
  CloseHandles();
  s.faces.clear();
  s.faceOf.clear();
  s.initialised = false;
}

int32_t Fonts::FaceCount() {
  Init();
  return static_cast<int32_t>(S().faces.size());
}

std::string Fonts::FaceFile(int32_t face) {
  if (face < 0 || face >= FaceCount()) return "";
  return S().faces[face].regularPath;
}

int32_t Fonts::FaceFor(char32_t codepoint) {
  FontState& s = S();
  if (!Init()) return -1;
  auto cached = s.faceOf.find(codepoint);
  if (cached != s.faceOf.end()) return cached->second;
  int32_t result = -1;
  for (int32_t face = 0; face < static_cast<int32_t>(s.faces.size()); ++face) {
    TTF_Font* font = fontfaces::Handle(face, kProbeSize, false, false);
    if (font && TTF_GlyphIsProvided32(font, codepoint)) {
      result = face;
      break;
    }
  }
  s.faceOf[codepoint] = result;
  return result;
}

void Fonts::WarmGlyphs(int32_t pixelSize, bool bold, std::string_view characters) {
  if (characters.empty()) return;
  const std::string text(characters);
  // Layout measures at the design size: that loads the advances the shaper asks for. Drawing renders at
  // the frame's own pixel size (as the text drawing does): once loads every glyph's pixels there. Both
  // stay cached with their handles; the drawn image itself is not needed.
  TTF_Font* measured = fontfaces::Handle(0, pixelSize, bold, false);
  if (measured == nullptr) return;
  int w = 0;
  int h = 0;
  TTF_SizeUTF8(measured, text.c_str(), &w, &h);
  const float scale = Renderer::pixelScale();
  const int32_t drawnSize = scale == 1.0f ? pixelSize : std::max(1, static_cast<int32_t>(std::lround(pixelSize * scale)));
  TTF_Font* drawn = fontfaces::Handle(0, drawnSize, bold, false);
  if (drawn == nullptr) return;
  if (SDL_Surface* image = TTF_RenderUTF8_Blended(drawn, text.c_str(), SDL_Color{255, 255, 255, 255})) {
    SDL_FreeSurface(image);
  }
}

void Fonts::WarmGlyphsInBackground(int32_t pixelSize, bool bold, std::string_view characters) {
  FontState& s = S();
  if (characters.empty() || !Init()) return;
  // The handle layout measures with at the design size, and the one drawing renders with at the frame's
  // pixel size: one handle when they are the same size.
  auto add = [&](int32_t size, bool drawn) {
    const HandleKey key{0, std::clamp(size, 1, 512), bold, false};
    Warmer::Job job{key, SourceOf(0, bold, false), std::string(characters), drawn, nullptr};
    // A size in use already is lent to the warmer, which gives it back readied.
    if (auto it = s.handleIndex.find(key); it != s.handleIndex.end()) {
      job.lent = it->second->second;
      s.handles.erase(it->second);
      s.handleIndex.erase(it);
    }
    s.warmer.Add(std::move(job));
  };
  const float scale = Renderer::pixelScale();
  const int32_t drawnSize = scale == 1.0f ? pixelSize : std::max(1, static_cast<int32_t>(std::lround(pixelSize * scale)));
  if (drawnSize == pixelSize) {
    add(pixelSize, true);
  } else {
    add(pixelSize, false);
    add(drawnSize, true);
  }
}

bool Fonts::WarmingInBackground() { return !S().warmer.Idle(); }

void Fonts::WaitWarmed() { S().warmer.WaitIdle(); }

float Fonts::LineHeight(int32_t pixelSize) {
  TTF_Font* font = fontfaces::Handle(0, pixelSize, false, false);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

float Fonts::Ascent(int32_t pixelSize) {
  TTF_Font* font = fontfaces::Handle(0, pixelSize, false, false);
  return font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(pixelSize);
}

namespace fontfaces {

TTF_Font* Handle(int32_t face, int32_t pixelSize, bool bold, bool italic) {
  FontState& s = S();
  if (!Fonts::Init() || face < 0 || face >= static_cast<int32_t>(s.faces.size())) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  HandleKey key{face, pixelSize, bold, italic};
  auto it = s.handleIndex.find(key);
  if (it != s.handleIndex.end()) {
    s.handles.splice(s.handles.begin(), s.handles, it->second);
    return it->second->second;
  }
  TTF_Font* font = s.warmer.Take(key);
  if (!font) {
    const HandleSource source = SourceOf(face, bold, italic);
    font = OpenFont(source, pixelSize);
    if (!font) {
      Log::Error("Fonts: cannot open " + source.path + ": " + TTF_GetError());
      return nullptr;
    }
  }
  s.handles.emplace_front(key, font);
  s.handleIndex[key] = s.handles.begin();
  if (s.handles.size() > kMaxHandles) {
    auto& last = s.handles.back();
    CloseFont(last.second);
    s.handleIndex.erase(last.first);
    s.handles.pop_back();
  }
  return font;
}

int32_t MeasureWidth(const std::string& utf8, int32_t face, int32_t pixelSize, bool bold, bool italic) {
  if (utf8.empty()) return 0;
  FontState& s = S();
  std::string key = MeasureKey(utf8, face, pixelSize, bold, italic);
  auto it = s.widths.find(key);
  if (it != s.widths.end()) return it->second;
  TTF_Font* font = Handle(face, pixelSize, bold, italic);
  int w = 0;
  int h = 0;
  if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) w = 0;
  if (s.widths.size() >= kMaxMeasures) s.widths.clear();
  s.widths.emplace(std::move(key), w);
  return w;
}

int32_t FaceAscent(int32_t face, int32_t pixelSize) {
  TTF_Font* font = Handle(face, pixelSize, false, false);
  return font ? TTF_FontAscent(font) : pixelSize;
}

int32_t FaceHeight(int32_t face, int32_t pixelSize) {
  TTF_Font* font = Handle(face, pixelSize, false, false);
  return font ? TTF_FontHeight(font) : pixelSize;
}

}  // namespace fontfaces
}  // namespace engine
