/*
 * Plays effects, footsteps and music from one shared clip cache. The public effect calls mostly go
 * through PlayRow, which turns a table id into a clip name and volume, then PlayAtPoint, which
 * loads the clip and borrows an object from TakeObject. The object's countdown later calls
 * Despawn, which queues it for the next play of the same key. Footsteps and music bypass the pool
 * and use one source each. DeInit empties the cache and the pool together.
 */
#include "src/battle/present/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/present/PresentSettings.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/Updater.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {

const PresentSettings& S() { return PresentSettings::Get(); }

const Sound* Row(int32_t id) { return LocalModelManager::Instance().SoundModel().GetBeanById(id); }

}  // namespace

void SoundManager::PlayBattleSound(int32_t id, engine::Vector3 position) {
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayHitted(id, position, -1.0f);
}

bool SoundManager::SoundData::IsValid() const { return obj && audio; }

SoundManager::~SoundManager() = default;

void SoundManager::Awake() {
  InitSound();
  // This source serves footsteps alone, so a new step replaces the one before it.
  audioSourceEffect = GetComponent<engine::AudioSource>();
  if (!audioSourceEffect) audioSourceEffect = gameObject()->AddComponent<engine::AudioSource>();
  InitMusic();
  Register();
}

// The holder may come after the scene's objects: the first frame stores the manager once more.
void SoundManager::Start() { Register(); }

void SoundManager::Register() {
  // Skipped when this manager is already the stored one. Otherwise Start's second call gets
  // through where Awake's came too early for the holder.
  if (BattleLinks::Get().Sound() != this) BattleLinks::Get().StoreSound(this);
}

// --- Switches ---

bool SoundManager::ChangeSound() {
  // Only new effects and footsteps are held back; an effect already playing runs to its end.
  bSound = !bSound;
  LocalPrefsEncrypt::SetBool("Sound", bSound);
  return bSound;
}

bool SoundManager::ChangeMusic() {
  bMusic = !bMusic;
  LocalPrefsEncrypt::SetBool("Music", bMusic);
  // Muting leaves the track running at volume 0, so switching back on is heard from wherever it
  // has got to.
  SetBackgroundVolume(bMusic ? 1.0f : 0.0f);
  return bMusic;
}

void SoundManager::InitSound() { bSound = LocalPrefsEncrypt::GetBool("Sound", true); }

// Only the switch sets the volume here (1 or 0): a track's own volume applies when it is first loaded.
void SoundManager::InitMusic() {
  bMusic = LocalPrefsEncrypt::GetBool("Music", true);
  SetBackgroundVolume(bMusic ? 1.0f : 0.0f);
}

// --- Effects ---

void SoundManager::PlaySoundByID(int32_t id) { PlayRow(id, engine::Vector3(), -1.0f, false); }
void SoundManager::PlayBattleSpecial(int32_t id, engine::Vector3 position) { PlayRow(id, position, -1.0f, false); }
void SoundManager::PlayEntityDead(int32_t id, engine::Vector3 position) { PlayRow(id, position, -1.0f, true); }
engine::GameObject* SoundManager::PlayMonsterSkill(int32_t id, engine::Vector3 position) {
  return PlayRow(id, position, -1.0f, false);
}
engine::GameObject* SoundManager::PlayHitted(int32_t id, engine::Vector3 position, float volume) {
  return PlayRow(id, position, volume, false);
}
engine::GameObject* SoundManager::PlayBodyHit(int32_t id, engine::Vector3 position) { return PlayRow(id, position, -1.0f, true); }
engine::GameObject* SoundManager::PlayGetGoods(int32_t id, engine::Vector3 position) { return PlayRow(id, position, -1.0f, true); }
engine::GameObject* SoundManager::PlayBulletHitWall(int32_t id, engine::Vector3 position) {
  return PlayRow(id, position, -1.0f, true);
}
engine::GameObject* SoundManager::PlayBulletDead(int32_t id, engine::Vector3 position) { return PlayRow(id, position, -1.0f, true); }
engine::GameObject* SoundManager::PlayBulletCreate(int32_t id, engine::Vector3 position) {
  return PlayRow(id, position, -1.0f, true);
}

engine::GameObject* SoundManager::PlayAudioAttack(const std::string& path, engine::Vector3 position, float volume) {
  return PlayAtPoint(S().attackFolder + path, position, volume);
}

engine::GameObject* SoundManager::PlayRow(int32_t id, engine::Vector3 position, float volume, bool withId) {
  const Sound* row = Row(id);
  if (row == nullptr) return nullptr;
  // With Path "hit/a" and id 1200 the clip is "hit/a1200" when withId is set, otherwise "hit/a".
  const std::string name = withId ? row->Path + std::to_string(id) : row->Path;
  return PlayAtPoint(name, position, volume < 0.0f ? row->Volumn : volume);
}

engine::GameObject* SoundManager::PlayAtPoint(const std::string& name, engine::Vector3 position, float volume) {
  if (!bSound) return nullptr;
  const std::string key = S().soundFolder + name;
  auto clip = _soundDictionary.find(key);
  if (clip == _soundDictionary.end()) {
    engine::AudioClip loaded = engine::AudioClip::Load(key);
    // A failed load is not cached, so the next play of that name tries again.
    if (!loaded) return nullptr;
    clip = _soundDictionary.emplace(key, loaded).first;
  }
  SoundData data = TakeObject(key, clip->second);
  if (!data.IsValid()) return nullptr;
  engine::GameObject* o = data.obj.get();
  o->SetActive(true);  // restarts the self-return countdown
  o->transform()->SetPosition(position);
  engine::AudioSource* audio = data.audio.get();
  // Clip and volume are set on every play, since a reused object still carries the volume of its
  // last one.
  audio->clip = clip->second;
  audio->SetVolume(volume);
  audio->Play();
  return o;
}

// Queues are kept per clip key, so a reused object already has the right countdown length and
// callback; only a new one is wired up below. Queued entries whose object or source has been
// destroyed are dropped on the way.
SoundManager::SoundData SoundManager::TakeObject(const std::string& key, const engine::AudioClip& clip) {
  std::deque<SoundData>& queue = _soundObjDic[key];
  while (!queue.empty()) {
    SoundData data = queue.front();
    queue.pop_front();
    if (data.IsValid()) return data;
  }
  SoundData data;
  engine::GameObject* o = BattleLinks::Get().HoldGet(S().audioTemplate);
  if (o == nullptr) return data;
  o->SetName(key);
  data.key = key;
  data.obj = o;
  engine::AudioSource* audio = o->GetComponent<engine::AudioSource>();
  if (audio == nullptr) audio = o->AddComponent<engine::AudioSource>();
  data.audio = audio;
  AutoDespawnSound* despawn = o->GetComponent<AutoDespawnSound>();
  if (despawn == nullptr) despawn = o->AddComponent<AutoDespawnSound>();
  // Copied only after obj and audio are filled in, because Despawn rejects a record lacking either
  // and the object would not return to the pool.
  despawn->sounddata = data;
  // Holds this manager by plain pointer, so it must not run once the manager is gone.
  despawn->callback = [this](const std::string& name, const SoundData& back) { Despawn(name, back); };
  despawn->SetDespawnTime(clip.length());
  return data;
}

void SoundManager::Despawn(const std::string& key, const SoundData& data) {
  // Checks only the moment of return. An object can still be destroyed while it waits, which is
  // why TakeObject checks again.
  if (!data.IsValid()) return;
  _soundObjDic[key].push_back(data);
  data.obj->SetActive(false);
}

size_t SoundManager::IdleCount(const std::string& key) const {
  auto it = _soundObjDic.find(key);
  // Entries are counted without a validity check, so destroyed objects count until TakeObject
  // removes them.
  return it == _soundObjDic.end() ? 0 : it->second.size();
}

// --- Music ---

const SoundManager::BGMusicData* SoundManager::Track(SoundType::BackgroundMusic track) {
  // Built on the first call and never changed, so the returned pointers stay valid.
  static const std::vector<BGMusicData> list = [] {
    std::vector<BGMusicData> out;
    for (const PresentSettings::Track& t : S().tracks) out.push_back({t.path, t.volume});
    return out;
  }();
  const size_t index = static_cast<size_t>(track);
  // A negative track value becomes a huge index in the cast and gives null like one past the end.
  return index < list.size() ? &list[index] : nullptr;
}

engine::AudioSource* SoundManager::MusicSource() {
  // Looked up again whenever the reference is empty, so a rig that appears later is still found.
  if (!music_) {
    if (engine::GameObject* o = GameNode::BackgroundMusic()) music_ = o->GetComponent<engine::AudioSource>();
  }
  return music_.get();
}

void SoundManager::PlayBackgroundMusic(SoundType::BackgroundMusic track) {
  const BGMusicData* data = Track(track);
  engine::AudioSource* music = MusicSource();
  if (music == nullptr) return;
  if (data == nullptr) {
    // An unknown track, like a clip that fails to load, silences the music instead of leaving the
    // previous track on.
    music->Stop();
    return;
  }
  // Music is cached under its bare path, while effects use soundFolder plus name. DeInit clears
  // both, so the first play after a teardown loads again and sets the track's own volume.
  auto cached = _soundDictionary.find(data->path);
  if (cached != _soundDictionary.end()) {
    music->clip = cached->second;
  } else {
    engine::AudioClip clip = engine::AudioClip::Load(S().musicFolder + data->path);
    if (!clip) {
      music->Stop();
      return;
    }
    _soundDictionary.emplace(data->path, clip);
    music->clip = clip;
    music->SetVolume(bMusic ? data->volume : 0.0f);
  }
  music->Play();
}

void SoundManager::PauseBackgroundMusic() {
  if (engine::AudioSource* music = MusicSource()) music->Pause();
}
void SoundManager::ResumeBackgroundMusic() {
  if (engine::AudioSource* music = MusicSource()) music->UnPause();
}
void SoundManager::StopBackgroundMusic() {
  if (engine::AudioSource* music = MusicSource()) music->Stop();
}
void SoundManager::SetBackgroundVolume(float volume) {
  if (engine::AudioSource* music = MusicSource()) music->SetVolume(volume);
}

// --- Footsteps and teardown ---

void SoundManager::Update() {
  if (!bSound || !walk_Start || !audioSourceEffect) return;
  const float now = Updater::AliveTime();
  // With the interval at 0.3 and the last step at 10.0, a frame at 10.2 waits and one at 10.5
  // plays. StopWalk leaves walk_Time alone, so stopping and starting quickly cannot bunch steps
  // together.
  if (now - walk_Time <= S().footstepInterval) return;
  // The upper bound is excluded: a count of 7 asks for Random(1, 8) and gets 1 to 7. The number is
  // simply appended, so 3 gives "walk/footstep03" and a tenth clip would be "walk/footstep010".
  walk_walk = GameLogic::Random(1, S().footstepCount + 1);
  walk_path = S().footstepClip + std::to_string(walk_walk);
  // Set before the load, so a missing clip costs one silent step and not a retry every frame.
  walk_Time = now;
  const std::string key = S().soundFolder + walk_path;
  auto clip = _soundDictionary.find(key);
  if (clip == _soundDictionary.end()) {
    engine::AudioClip loaded = engine::AudioClip::Load(key);
    if (!loaded) return;
    clip = _soundDictionary.emplace(key, loaded).first;
  }
  audioSourceEffect->clip = clip->second;
  audioSourceEffect->SetVolume(S().footstepVolume);
  audioSourceEffect->Play();
}

// The two switches, the walk flag and the music source keep their state.
void SoundManager::DeInit() {
  _soundDictionary.clear();
  _soundObjDic.clear();
  // Objects still playing would hand themselves back before the destruction takes effect.
  engine::Transform* node = GameNode::SoundNode();
  // A late hand-back would put a dying object into the queues just cleared, so the callbacks go
  // before the children do.
  for (int32_t i = 0; i < node->childCount(); ++i)
    if (AutoDespawnSound* despawn = node->GetChild(i)->GetComponent<AutoDespawnSound>()) despawn->callback = nullptr;
  GameTools::DestroyChildren(node);
}
