/*
 * Plays sound effects on a fixed set of SDL_mixer channels and one piece of music beside them, all
 * through one shared state object. Loading turns a resource path into a file below the content
 * root, decodes it and caches the clip by path; playing hands the clip's chunk to a channel and
 * returns that channel's number for later calls. Init or InitSilent comes first, and Shutdown
 * allows either to run again. Without an open mixer, playback calls do nothing and loading still
 * checks that the file exists.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {

struct AudioClip::Data {
  Mix_Chunk* chunk = nullptr;  // nullptr while the device is silent
  std::string path;
  ~Data() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

namespace {

constexpr int kChannels = 32;

struct AudioState {
  bool initialised = false;
  bool open = false;    // the mixer runs (perhaps on the dummy driver)
  bool silent = true;   // nothing reaches a speaker
  Mix_Music* music = nullptr;
  std::unordered_map<std::string, AudioClip> clips;
  std::unordered_set<std::string> reported;
};

AudioState& S() {
  static AudioState state;
  return state;
}

// Clamps to 0..1, then rounds to the mixer's scale of 0 to 128: 0.7 gives 89.6 + 0.5, cut to 90.
int ToMix(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

void ReportOnce(const std::string& path, const std::string& message) {
  // insert reports true only for a path not seen before. Clips and music share the set, so a path
  // gets one error line in all until ClearCache empties it.
  if (S().reported.insert(path).second) Log::Error(message);
}

// The file of a resource path: as given when it has an extension, else the first of .ogg and .wav that exists.
std::string ResolveFile(const std::string& resourcePath) {
  std::string base = Files::Join(Paths::ContentDir(), resourcePath);
  size_t slash = resourcePath.rfind('/');
  size_t dot = resourcePath.rfind('.');
  // A dot counts as an extension only after the last slash: "v1.2/hit" has none and goes on to try
  // .ogg, then .wav.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return Files::Exists(base) ? base : "";
  for (const char* ext : {".ogg", ".wav"}) {
    if (Files::Exists(base + ext)) return base + ext;
  }
  return "";
}

}  // namespace

AudioClip AudioClip::Load(const std::string& resourcePath) {
  AudioState& s = S();
  auto cached = s.clips.find(resourcePath);
  if (cached != s.clips.end()) return cached->second;
  // Refused paths are not put in the cache, so this check runs again on each request, while the
  // error line appears once.
  if (!Paths::IsSafeRelative(resourcePath)) {
    ReportOnce(resourcePath, "AudioClip: refused unsafe resource path \"" + resourcePath + "\"");
    return AudioClip();
  }
  std::string file = ResolveFile(resourcePath);
  if (file.empty()) {
    ReportOnce(resourcePath, "AudioClip: missing sound \"" + resourcePath + "\"");
    // The empty clip is cached too, so asking again for a missing sound does not go back to the
    // disk.
    s.clips.emplace(resourcePath, AudioClip());
    return AudioClip();
  }
  auto data = std::make_shared<Data>();
  data->path = resourcePath;
  // Decoding needs the open mixer, since Mix_LoadWAV converts to the device's format. Without it
  // the clip keeps its path but has no chunk: length gives 0 and Play gives -1.
  if (s.open) {
    data->chunk = Mix_LoadWAV(file.c_str());
    if (!data->chunk) {
      ReportOnce(resourcePath, "AudioClip: cannot read sound \"" + resourcePath + "\": " + Mix_GetError());
      s.clips.emplace(resourcePath, AudioClip());
      return AudioClip();
    }
  }
  AudioClip clip(std::move(data));
  s.clips.emplace(resourcePath, clip);
  return clip;
}

void AudioClip::ClearCache() {
  S().clips.clear();
  S().reported.clear();
}

const std::string& AudioClip::path() const {
  static const std::string none;
  return data_ ? data_->path : none;
}

float AudioClip::length() const {
  if (!data_ || !data_->chunk) return 0.0f;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0.0f;
  int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  // The chunk holds samples in the device's format, so bytes divided by bytes per second give
  // seconds: at 44100 Hz, 2 channels and 16 bits, 88200 / 176400 = 0.5.
  return static_cast<float>(data_->chunk->alen) / static_cast<float>(frequency * channels * bytesPerSample);
}

namespace {

// ALSA writes its own "ALSA lib ..." lines to stderr while SDL probes a machine without a sound card. While
// the device opens, its messages are held here (through ALSA's error handler, found in the library SDL itself
// loads); they reach the log only when a device did open after all, since then they may matter. Without ALSA
// on the system nothing is held and nothing changes.
class AlsaMessages {
 public:
  AlsaMessages() {
    library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library_ == nullptr) return;
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_ == nullptr) return;
    held_ = &lines_;
    setHandler_(&Hold);
  }
  ~AlsaMessages() {
    // The handler must be put back before lines_ goes away and the library is closed, or ALSA
    // could call Hold with nowhere to write.
    if (setHandler_ != nullptr) setHandler_(nullptr);  // ALSA's own handler again
    held_ = nullptr;
    if (library_ != nullptr) dlclose(library_);
  }
  AlsaMessages(const AlsaMessages&) = delete;
  AlsaMessages& operator=(const AlsaMessages&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
  using SetHandler = int (*)(Handler);

  static void Hold(const char* file, int line, const char* function, int, const char* fmt, ...) {
    // Keeps at most 64 messages, each cut to fit the buffer; the rest are dropped.
    if (held_ == nullptr || held_->size() >= 64) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    held_->push_back(std::string("ALSA lib ") + (file ? file : "") + ":" + std::to_string(line) + ":(" +
                     (function ? function : "") + ") " + text);
  }

  static inline std::vector<std::string>* held_ = nullptr;
  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
  std::vector<std::string> lines_;
};

}  // namespace

void Audio::Init() {
  AudioState& s = S();
  if (s.initialised) return;
  // Set before the device is tried, so a failed open is not repeated by later calls until Shutdown
  // clears the flag.
  s.initialised = true;
  // Has to exist before SDL starts probing; its destructor restores ALSA's handler on every return
  // below.
  AlsaMessages alsa;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("Audio: no sound device, playing silently (") + SDL_GetError() + ")");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Info(std::string("Audio: the sound device did not open, playing silently (") + Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  for (const std::string& line : alsa.lines()) Log::Warning("Audio: " + line);
  Mix_AllocateChannels(kChannels);
  s.open = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  // The dummy and disk drivers still run the mixer, so open and silent can both be true and
  // channels behave as usual.
  s.silent = driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0;
}

void Audio::InitSilent() {
  AudioState& s = S();
  if (s.initialised) return;
  s.initialised = true;
  Log::Info("Audio: headless, no sound device opened");
}

void Audio::Shutdown() {
  AudioState& s = S();
  if (!s.initialised) return;
  if (s.open) {
    Mix_HaltChannel(-1);
    // Music and cached chunks are freed while the mixer is still open, so this and the clearing
    // below stay ahead of Mix_CloseAudio.
    StopMusic();
    // Clips loaded for this device are decoded in its format: drop them with it.
    s.clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.open = false;
  s.silent = true;
  s.initialised = false;
}

bool Audio::silent() { return S().silent; }

int32_t Audio::PlayOneShot(const AudioClip& clip, float volume) { return Play(clip, -1, false, volume); }

int32_t Audio::Play(const AudioClip& clip, int32_t channel, bool loop, float volume) {
  if (!S().open || clip.empty() || !clip.data()->chunk) return -1;
  if (channel >= kChannels) return -1;
  // A negative channel asks the mixer for the first free one, and it answers -1 when all are busy.
  // The loop count -1 repeats without end, 0 plays once.
  int used = Mix_PlayChannel(channel < 0 ? -1 : channel, clip.data()->chunk, loop ? -1 : 0);
  if (used < 0) return -1;
  // A channel keeps the volume of its previous sound, so it is set for each new one, once the
  // channel is known.
  Mix_Volume(used, ToMix(volume));
  return used;
}

void Audio::Stop(int32_t channel) {
  // The lower bound matters: the mixer takes -1 as all channels, so passing on a failed Play's
  // result would stop every sound.
  if (S().open && channel >= 0 && channel < kChannels) Mix_HaltChannel(channel);
}

void Audio::StopAll() {
  if (S().open) Mix_HaltChannel(-1);
}

void Audio::SetVolume(int32_t channel, float volume) {
  if (S().open && channel >= 0 && channel < kChannels) Mix_Volume(channel, ToMix(volume));
}

bool Audio::IsPlaying(int32_t channel) {
  return S().open && channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

bool Audio::PlayMusic(const std::string& resourcePath, bool loop, float volume) {
  AudioState& s = S();
  if (!Paths::IsSafeRelative(resourcePath)) {
    ReportOnce(resourcePath, "Audio: refused unsafe music path \"" + resourcePath + "\"");
    return false;
  }
  std::string file = ResolveFile(resourcePath);
  if (file.empty()) {
    ReportOnce(resourcePath, "Audio: missing music \"" + resourcePath + "\"");
    return false;
  }
  // With no mixer, a file that exists counts as success, so callers see the same result as with
  // sound.
  if (!s.open) return true;
  // Reached only once the new file is found: a missing name leaves the current music playing, an
  // unreadable file ends it.
  StopMusic();
  s.music = Mix_LoadMUS(file.c_str());
  if (!s.music) {
    ReportOnce(resourcePath, "Audio: cannot read music \"" + resourcePath + "\": " + Mix_GetError());
    return false;
  }
  Mix_VolumeMusic(ToMix(volume));
  return Mix_PlayMusic(s.music, loop ? -1 : 0) == 0;
}

void Audio::StopMusic() {
  AudioState& s = S();
  if (!s.music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(s.music);
  s.music = nullptr;
}

void Audio::SetMusicVolume(float volume) {
  if (S().open) Mix_VolumeMusic(ToMix(volume));
}

bool Audio::IsPlayingClip(int32_t channel, const AudioClip& clip) {
  if (!IsPlaying(channel) || clip.empty() || clip.data()->chunk == nullptr) return false;
  // A channel number may have been reused for another sound since Play returned it; comparing
  // chunks tells whether it still carries this clip.
  return Mix_GetChunk(channel) == clip.data()->chunk;
}

void Audio::PauseChannel(int32_t channel, bool paused) {
  if (!S().open || channel < 0 || channel >= kChannels) return;
  if (paused) Mix_Pause(channel);
  else Mix_Resume(channel);
}

// Paused music still counts as playing, as the mixer does not look at the pause state here.
bool Audio::musicPlaying() { return S().open && S().music && Mix_PlayingMusic() != 0; }

void Audio::PauseAll(bool paused) {
  if (!S().open) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    // Resumes every channel, including those paused one by one through PauseChannel.
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace engine
