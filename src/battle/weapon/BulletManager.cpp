/*
 * Hands out bullet objects by id and takes them back, so that firing can reuse idle objects
 * instead of building new ones. Get takes the front of the id's queue or copies the template, and
 * Hook records the bullet in mOut; Cache undoes this with Unhook and queues the object at the
 * back. Get also stamps the id's use time, which the timer's CheckTrim compares with the present
 * to shrink idle queues. The Create functions ask BattleLogic::BulletGet for their object, then
 * place and initialise it. Release stops the timer and recalls the bullets before it destroys the
 * queues.
 */
#include "src/battle/weapon/BulletManager.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletSlopeBase.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"

namespace {

// How many idle objects a trim keeps: per pool type, and for the ids that keep more.
struct KeepCounts {
  // These defaults stand when the settings file is missing or broken, or leaves the entry out.
  int32_t other = 5;
  int32_t hero = 15;
  std::map<int32_t, int32_t> byId;
};

// The settings are read at the first call and kept for the life of the process, so a later change
// to the file has no effect on pools made afterwards.
const KeepCounts& Keep() {
  static const KeepCounts counts = [] {
    KeepCounts c;
    const std::string path = engine::Files::Join(engine::Paths::ContentDir(), "settings/bulletpool.json");
    auto text = engine::Files::ReadAll(path);
    // Parsing with exceptions off turns bad text into a value that is no object, so one test below
    // covers a missing file and a broken one.
    auto doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
    if (!doc.is_object()) {
      SdkManager::Bugly_Report("BulletManager", "settings/bulletpool.json is missing or broken");
      return c;
    }
    c.other = doc.value("keepOther", c.other);
    c.hero = doc.value("keepHero", c.hero);
    if (auto it = doc.find("keepById"); it != doc.end() && it->is_object()) {
      for (auto& [key, value] : it->items()) {
        if (!value.is_number_integer()) continue;
        try {
          // stoi throws on a key without a leading number or out of range; the catch reports that
          // key and the others are still read.
          c.byId[std::stoi(key)] = value.get<int32_t>();
        } catch (...) {
          SdkManager::Bugly_Report("BulletManager", "settings/bulletpool.json: bad id " + key);
        }
      }
    }
    return c;
  }();
  return counts;
}

float Now() { return engine::Time::time(); }

}  // namespace

BulletManager::BulletManager(int32_t type) : mType(type) {
  mBulletCounts = Keep().byId;
  stCount = type == 1 ? Keep().hero : Keep().other;
  parent_ = type == 1 ? &GameNode::m_PlayerBullet : &GameNode::m_BulletParent;
  seq_update = engine::Tweens::NewSequence();
  // The sequence's callback holds a bare this. life_ ends with the pool, so a tick that comes
  // later finds the weak pointer expired and touches nothing.
  std::weak_ptr<int> life = life_;
  seq_update.AppendInterval(kTickInterval);
  seq_update.AppendCallback([this, life] {
    if (!life.expired()) CheckTrim();
  });
  seq_update.SetLoops(-1);
  seq_update.SetUpdate(false);
}

// The given parent is stored again after the delegated constructor, which would otherwise leave a
// type 0 pool under the default parent.
BulletManager::BulletManager(engine::Transform* (*parent)()) : BulletManager(parent == &GameNode::m_PlayerBullet ? 1 : 0) {
  parent_ = parent;
}

BulletManager::~BulletManager() {
  if (!mReleased) Release();
}

engine::Transform* BulletManager::Parent() const { return parent_ != nullptr ? parent_() : nullptr; }

// A failed lookup is remembered as null too, so an id without a template is searched and reported
// once, until Release clears the list.
const engine::GameObject* BulletManager::GetClone(int32_t key) {
  auto it = mCloneList.find(key);
  if (it != mCloneList.end()) return it->second;
  const std::string path = "Game/Bullet/Bullet" + std::to_string(key);
  const engine::GameObject* clone = engine::Resources::Exists(path) ? engine::Resources::LoadPrefab(path) : nullptr;
  if (clone == nullptr) SdkManager::Bugly_Report("BulletManager", "GetClone " + path + " has no template.");
  mCloneList[key] = clone;
  return clone;
}

// A bullet belongs to one pool at a time. The old pool must forget it, or that pool's CacheAll
// would recall a bullet now counted here. Objects without a BulletBase are not tracked.
void BulletManager::Hook(engine::GameObject* o) {
  if (BulletBase* bullet = o->GetComponent<BulletBase>()) {
    if (BulletManager* old = bullet->SourcePool(); old != nullptr && old != this) old->Unhook(bullet);
    mOut.insert(bullet);
    bullet->SetSourcePool(this, life_);
  }
}

void BulletManager::Unhook(BulletBase* bullet) {
  mOut.erase(bullet);
  // The link is cleared only while it still points here, so a bullet already taken over by another
  // pool keeps its new one.
  if (bullet->SourcePool() == this) bullet->SetSourcePool(nullptr, {});
}

// Serves the object that has waited longest. Entries destroyed while queued, or about to be, are
// dropped on the way, and a new copy is made once the queue runs out.
engine::GameObject* BulletManager::Get(int32_t bulletID) {
  auto it = mBulletList.find(bulletID);
  if (it != mBulletList.end()) {
    while (!it->second.empty()) {
      engine::GameObject* o = it->second.front().get();
      it->second.pop_front();
      if (o == nullptr) continue;
      // The object must leave mIdle as it leaves the queue; otherwise its next Cache would take it
      // for queued already and not put it back.
      mIdle.erase(o);
      if (o->destroyPending()) continue;
      SetLastUseTime(bulletID);
      Hook(o);
      o->SetActive(true);
      return o;
    }
  }
  SetLastUseTime(bulletID);
  const engine::GameObject* clone = GetClone(bulletID);
  if (clone == nullptr) return nullptr;
  engine::GameObject* o = engine::Object::Instantiate(clone, static_cast<engine::Transform*>(nullptr));
  if (o == nullptr) return nullptr;
  Hook(o);
  return o;
}

void BulletManager::Cache(int32_t bulletID, engine::GameObject* o) {
  Cache(bulletID, o, o != nullptr ? o->GetComponent<BulletBase>() : nullptr);
}

void BulletManager::Cache(int32_t bulletID, engine::GameObject* o, BulletBase* bullet) {
  if (o == nullptr) return;
  o->SetActive(false);
  o->transform()->SetParent(Parent(), false);
  std::deque<engine::Ref<engine::GameObject>>& queue = mBulletList[bulletID];
  // The address alone is not enough: a new object can get the address of a destroyed one. The
  // stored reference then reads null and does not match, so the new object is queued as it should
  // be.
  if (auto idle = mIdle.find(o); idle != mIdle.end() && idle->second.get() == o) return;
  // Unhooked before the cap is worked out, so this bullet no longer counts as out. With 150 out
  // before the call, the cap is max(99, 149) = 149.
  if (bullet != nullptr) Unhook(bullet);
  // A volley bigger than the cap comes back in the same frames as the next one is fired: the pool keeps
  // as many idle objects as it has out, so that those are not destroyed here and built again at once.
  // The trim takes the surplus back once the id goes unused.
  if (static_cast<int32_t>(queue.size()) >= std::max(perCount, static_cast<int32_t>(mOut.size()))) {
    engine::Object::Destroy(o);
    return;
  }
  queue.emplace_back(o);
  mIdle[o] = o;
  if (mIdle.size() >= mIdleSweepAt) {
    std::erase_if(mIdle, [](const auto& entry) { return entry.second.get() == nullptr; });
    // The next sweep waits until the map has doubled: 300 entries left set the mark to 600. This
    // keeps the full scan rare as the pool grows.
    mIdleSweepAt = std::max<size_t>(256, 2 * mIdle.size());
  }
}

void BulletManager::CacheAll() {
  // A copy: every return changes the set.
  std::vector<engine::Ref<BulletBase>> out(mOut.begin(), mOut.end());
  // One bullet's return may take others out of the set, so each is looked up again before it is
  // asked to return.
  for (const engine::Ref<BulletBase>& bullet : out)
    if (bullet != nullptr && mOut.count(bullet.get()) > 0) bullet->BulletCache();
}

// The order matters. The timer stops first, then the bullets out return into the queues, so that
// the loop below destroys them with the idle ones. Whatever else remains under the parent goes
// last.
void BulletManager::Release() {
  mReleased = true;
  KillSequence();
  CacheAll();
  // Bullets that did not come back lose their link to this pool, so none keeps pointing to it. The
  // loop runs over a copy because Unhook erases from the set.
  for (BulletBase* bullet : std::vector<BulletBase*>(mOut.begin(), mOut.end())) Unhook(bullet);
  mOut.clear();
  for (auto& [id, queue] : mBulletList)
    for (const engine::Ref<engine::GameObject>& o : queue)
      if (o != nullptr) engine::Object::Destroy(o.get());
  if (engine::Transform* parent = Parent()) GameTools::DestroyChildren(parent);
  mBulletList.clear();
  mIdle.clear();
  mCloneList.clear();
}

void BulletManager::KillSequence() {
  if (seq_update.IsActive()) seq_update.Kill(false);
}

// An id that was never stamped is entered with time 0, so it counts as idle since the engine
// clock's start.
float BulletManager::GetLastUseTime(int32_t key) { return mTimeList[key]; }

void BulletManager::SetLastUseTime(int32_t key) { mTimeList[key] = Now(); }

// Destroys from the front, so the objects queued last survive. Entries already destroyed count
// toward the size and are simply dropped; a negative holdcount acts as 0.
void BulletManager::RemoveMoreBullets(std::deque<engine::Ref<engine::GameObject>>& queue, int32_t holdcount) {
  while (static_cast<int32_t>(queue.size()) > std::max(0, holdcount)) {
    engine::GameObject* o = queue.front().get();
    queue.pop_front();
    if (o == nullptr) continue;
    mIdle.erase(o);
    if (BulletBase* bullet = o->GetComponent<BulletBase>()) Unhook(bullet);
    engine::Object::Destroy(o);
  }
}

void BulletManager::CheckTrim() { CheckTrim(Now()); }

void BulletManager::CheckTrim(float now) {
  // Ticks come every 1.3 s but a pass needs more than 3 s: after a pass at 0, the ticks at 1.3 and
  // 2.6 are skipped and the one at 3.9 runs.
  if (now - checkTime <= kPassInterval) return;
  checkTime = now;
  // The surplus a big volley left idle goes as the volley ends.
  const int32_t most = std::max(perCount, static_cast<int32_t>(mOut.size()));
  for (auto& [id, queue] : mBulletList) {
    if (static_cast<int32_t>(queue.size()) > most) RemoveMoreBullets(queue, most);
    auto count = mBulletCounts.find(id);
    const int32_t keep = count != mBulletCounts.end() ? count->second : stCount;
    // With a keep count of 5, an id idle for more than 180 s is cut to 5. Past 540 s one more goes
    // for each further full 180 s: at 720 s the step count is 1 and 4 stay, and at 1440 s it is 5
    // and none stay.
    const float idle = now - GetLastUseTime(id);
    if (idle > static_cast<float>(RemoveTime)) RemoveMoreBullets(queue, keep);
    if (idle > 3.0f * RemoveTime) {
      const int32_t steps = static_cast<int32_t>((idle - 3.0f * RemoveTime) / RemoveTime);
      RemoveMoreBullets(queue, std::max(0, keep - steps));
    }
  }
}

// Objects destroyed while queued are not counted, so the result can be below the queue's size.
int32_t BulletManager::IdleCount(int32_t bulletID) const {
  auto it = mBulletList.find(bulletID);
  if (it == mBulletList.end()) return 0;
  return static_cast<int32_t>(std::count_if(it->second.begin(), it->second.end(), [](const auto& o) { return o != nullptr; }));
}

BulletBase* BulletManager::CreateBulletInternal(EntityBase* entity, int32_t BulletID, engine::Vector3 position, float rota,
                                                bool clear, bool crit, bool effect) {
  engine::GameObject* o = BattleLogic::BulletGet(BulletID);
  BulletBase* bullet = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
  if (bullet == nullptr) return nullptr;
  o->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, rota, 0.0f));
  o->transform()->SetParent(GameNode::m_PoolParent(), true);
  // The object is placed before Init because OnInit overrides read the position, as
  // BulletSlopeCreateBase does for its start height.
  o->transform()->SetPosition(position);
  o->transform()->SetLocalScale(engine::Vector3::one());
  bullet->Init(entity, BulletID);
  // The payload is attached after Init, so a caller may change it once this returns; the attack
  // overload of CreateSlopeBullet does so.
  bullet->SetBulletAttribute(std::make_unique<BulletTransmit>(entity, BulletID, clear, crit, effect));
  return bullet;
}

BulletBase* BulletManager::CreateBullet(EntityBase* entity, int32_t BulletID, engine::Vector3 position, float rota) {
  return CreateBulletInternal(entity, BulletID, position, rota, true, false, false);
}

// Places nothing and attaches no payload: position, yaw and attributes are left to the caller.
BulletBase* BulletManager::CreateBullet(EntityBase* entity, int32_t BulletID) {
  engine::GameObject* o = BattleLogic::BulletGet(BulletID);
  BulletBase* bullet = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
  if (bullet != nullptr) bullet->Init(entity, BulletID);
  return bullet;
}

// A null result does not mean that nothing was fired: a bullet of another class is already
// initialised by then and stays out.
BulletSlopeBase* BulletManager::CreateSlopeBullet(EntityBase* entity, int32_t BulletID, engine::Vector3 startpos,
                                                  engine::Vector3 endpos) {
  BulletBase* bullet = CreateBulletInternal(entity, BulletID, startpos, 0.0f, true, false, false);
  if (bullet == nullptr) return nullptr;
  auto* slope = dynamic_cast<BulletSlopeBase*>(bullet);
  if (slope == nullptr) {
    SdkManager::Bugly_Report("BulletManager", Utils::FormatString("CreateSlopeBullet: bullet {0} is no BulletSlopeBase", BulletID));
    return nullptr;
  }
  slope->SetEndPos(endpos);
  return slope;
}

BulletSlopeBase* BulletManager::CreateSlopeBullet(EntityBase* entity, int32_t BulletID, engine::Vector3 startpos,
                                                  engine::Vector3 endpos, int64_t attack) {
  // Raised before the bullet exists, so listeners hear of the shot even when its creation then
  // fails.
  Event_SlopeBullet.Invoke(entity, BulletID, startpos, endpos, attack);
  BulletSlopeBase* slope = CreateSlopeBullet(entity, BulletID, startpos, endpos);
  if (slope != nullptr && slope->Transmit() != nullptr) slope->Transmit()->attack = attack;
  return slope;
}
