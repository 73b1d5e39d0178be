// The hub every subsystem reaches without holding a reference: the two service holders, the pause
// counter and slow-motion factor that decide the engine's time scale, the coarse game state, the design
// metrics of the portrait screen and the render width of the graphics quality, hero shortcuts, random
// wrappers, shortcuts into the battle's pools and the four battle starts. Static; main thread only.
// The pause, time scale, random draws, design metrics and holders are the runtime kit's
// (src/core/GameLogic.cpp); what reaches the battle, the holder's services, the tables and the save is
// the hub's (src/hub/GameLogic_Battle.cpp).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine
class HoldManager;
class ReleaseManager;
class SelfAttributeData;
class EntityBase;
class EntityHero;
struct HitStruct;
struct BattleDropData;
namespace engine {
class AnimationCurve;
}
struct HitBulletStruct;
enum class HitType : int32_t;
enum class HitSourceType : int32_t;
enum class EElementType : int32_t;

class GameLogic {
 public:
  enum class EGameState { Main = 0, Gaming = 1, Pause = 2, Over = 3 };

  static constexpr float RoomScaleZ = 1.23f;  // depth of one room cell relative to its width
  static constexpr int32_t DesignWidth = 720;
  static constexpr int32_t DesignHeight = 1280;

  // --- Holders and flags ---
  // Set by the holders themselves when the scene is created; none before.
  static HoldManager* Hold();
  static ReleaseManager* Release();
  // The holder and its component (the same object): the kit keeps it weakly without knowing its class.
  static void RegisterHold(HoldManager* hold, engine::Behaviour* self);
  static void RegisterRelease(ReleaseManager* release, engine::Behaviour* self);
  static bool InGame() { return mInGame; }
  // Stores the flag and switches the battle camera and the scene's light to the same state.
  static void SetInGame(bool gaming);
  static bool Paused() { return bPause > 0; }
  // One pause request more (true) or less (false); not clamped: an unmatched resume goes below 0. The
  // time scale is 0 while the count is above 0, else the slow-motion factor.
  static void SetPause(bool pause);
  static void SetBulletTime(float time);
  static void SetGameState(EGameState state);

  // --- Hero shortcuts ---
  static EntityHero* Self();
  static SelfAttributeData* SelfAttribute();
  // A fresh attribute set, built and initialised on every read.
  static std::unique_ptr<SelfAttributeData> SelfAttributeShow();

  // --- Random (the engine's shared generator) ---
  // [min, max); min when max == min; in (max, min] when max < min.
  static int32_t Random(int32_t min, int32_t max);
  // [min, max], both ends included.
  static float Random(float min, float max);
  // The integer form on the low 32 bits of both bounds.
  static int64_t Random(int64_t min, int64_t max);
  // Draws a test gives in place of the engine's generator: the whole-number draw gets (min, max) as asked
  // (min != max), the float draw its bounds. Empty: the engine's generator.
  static inline std::function<int32_t(int32_t min, int32_t max)> ScriptedRange;
  static inline std::function<float(float min, float max)> ScriptedFloat;

  // --- Battle pools ---
  static engine::GameObject* EffectGet(const std::string& key);
  static void EffectCache(engine::GameObject* o);
  static engine::GameObject* EntityGet(const std::string& key);
  static void EntityInitPool(const std::string& key);
  static void EntityCache(engine::GameObject* o, int32_t maxcount);
  static engine::GameObject* BulletGet(int32_t bulletID);
  static void BulletCache(int32_t bulletID, engine::GameObject* o);
  static engine::GameObject* HoldGet(const std::string& key);
  static void HoldCache(engine::GameObject* o);
  static void PlayEffect(int32_t fxId, engine::Vector3 position);

  // --- Floating HP numbers ---
  static void ShowHPMaxChange(int64_t change);
  static void CreateHPChanger(EntityBase* from, EntityBase* to, const HitStruct& hs);

  // --- Hit records and their senders (defined by the battle) ---
  // Builders set real_hit 0 and the kind Add whenever before_hit is 1 or more.
  static HitStruct GetBulletHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                      const HitBulletStruct* bulletdata, int32_t soundid);
  static HitStruct GetBulletHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                      const HitBulletStruct* bulletdata);
  static HitStruct GetTrapHitStruct(int64_t beforehit, int32_t soundid);
  static HitStruct GetTrapHitStruct(EntityBase* entity, int64_t beforehit);
  static HitStruct GetTrapHitStruct(EntityBase* entity, int64_t beforehit, int32_t soundid);
  static HitStruct GetBodyHitStruct(EntityBase* source, int64_t beforehit, int32_t soundid);
  static HitStruct GetBodyHitStruct(EntityBase* source, int64_t beforehit);
  static HitStruct GetBuffHitStruct(EntityBase* source, int64_t beforehit, EElementType element, int32_t buffid);
  static HitStruct GetSkillHitStruct(int64_t beforehit, int32_t soundid);
  static HitStruct GetSkillHitStruct(EntityBase* entity, int64_t beforehit);
  static HitStruct GetReboundHitStruct(EntityBase* source, const HitStruct& hs);
  static HitStruct GetRecoverStruct(int64_t value);
  static HitStruct GetHitStruct(EntityBase* source, int64_t beforehit, HitType hittype, const HitBulletStruct* bulletdata,
                                HitSourceType sourcetype, EElementType element, int32_t buffid, int32_t soundid);
  // Each sends one hit command to target; nothing for a missing or destroyed target.
  static void SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                             const HitBulletStruct* bulletdata);
  static void SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                             const HitBulletStruct* bulletdata, int32_t soundid);
  static void SendHit_Trap(EntityBase* target, int64_t beforehit);
  static void SendHit_Trap(EntityBase* target, int64_t beforehit, int32_t soundid);
  static void SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit);
  static void SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit, int32_t soundid);
  static void SendHit_Buff(EntityBase* target, EntityBase* source, int64_t beforehit, EElementType element,
                           int32_t buffid);
  static void SendHit_Skill(EntityBase* target, int64_t beforehit);
  static void SendHit_Skill(EntityBase* target, int64_t beforehit, int32_t soundid);
  static void SendHit_Rebound(EntityBase* target, EntityBase* source, const HitStruct& hs);
  static void Send_Recover(EntityBase* target, int64_t value);
  static void SendBuff(EntityBase* target, EntityBase* source, int32_t buffid, const std::vector<float>& args);
  static void SendBuff(EntityBase* target, int32_t buffid, const std::vector<float>& args);
  // "Att_Fire", "Att_Poison", "Att_Thunder", "Att_Ice", "Att_Medusa", "Att_SoulBlade" (exact); else eNone.
  static EElementType GetElement(const std::string& value);

  // --- Combat helpers (defined by the battle) ---
  // 0 for none; 1 for the hero and the pets and part bodies of the hero; 2 for everyone else.
  static int32_t GetTeam(const EntityBase* entity);
  static bool IsSameTeam(const EntityBase* me, const EntityBase* other);
  // The next shot serial; it runs on over the whole app run.
  static int32_t GetBulletID();
  // exp / 10 large orbs, then exp mod 10 small ones.
  static std::vector<BattleDropData> GetExpList(int32_t exp);
  // The maximum HP an entity of that id has in the running battle (without the elite doubling).
  static int64_t GetMaxHP(int32_t entityid);
  // Curve 0 (position), 1 (scale) or 2 (transparency) of the floating number of a hit type.
  static const engine::AnimationCurve* GetHPChangerAnimation(HitType type, int32_t curve);
  // Whether me has a free line of fire to other (walls and the map's edge block it); tells other.
  static bool GetCanHit(EntityBase* me, EntityBase* other);
  // Whether stones or water lie on the straight way from self to other.
  static bool CheckLine(EntityBase* self, EntityBase* other);
  static EntityBase* FindTarget(EntityBase* self);
  static std::vector<EntityBase*> FindMultiTarget(EntityBase* self, int32_t count);
  static inline int32_t BulletID = 0;

  // --- Design metrics and render resolution ---
  // Recomputes the metrics from the device screen (the start-up path calls it).
  static void InitDesignMetrics();
  static float WidthReal();
  static void SetWidthReal(float value) { _WidthReal = value; }
  static int32_t QualityID();
  static void SetQualityID(int32_t level);
  static void UpdateResolution();
  static void ResetMaxResolution();
  static bool SetResolution(int32_t res);
  static void SetResolution(int32_t width, int32_t height);
  // The render size last applied (0 x 0 before the first).
  static int32_t RenderWidth() { return mRenderWidth; }
  static int32_t RenderHeight() { return mRenderHeight; }

  // --- Battle starts ---
  static void PlayBattle_Main();
  static void PlayBattle_Tower();
  static void PlayBattle_Daily(int32_t id);
  static void PlayBattle_TestHero();

  // Back to the values of a fresh start: counters, state, metrics from the current screen (tests).
  static void ResetForTest();
  // The hero's attribute set dropped as well (tests of the hub half).
  static void ResetBattleHalfForTest();

  // --- Static fields ---
  static inline int32_t bPause = 0;
  static inline float bBulletTime = 1.0f;
  static inline EGameState GameState = EGameState::Main;
  static inline int32_t ScreenWidth = 0;
  static inline int32_t ScreenHeight = 0;
  static inline float ScreenRatio = 0.0f;
  static inline int32_t Width = 0;
  static inline int32_t Height = 0;
  static inline float WidthScale = 0.0f;
  static inline float HeightScale = 0.0f;
  static inline engine::Vector2 ScreenSize;
  static inline float WidthScaleAll = 1.0f;
  static inline float _WidthReal = 0.0f;
  static inline bool mInGame = false;
  static inline std::map<int32_t, int32_t> mQualitys = {{1, 480}, {2, 720}, {3, 1080}};
  static inline int32_t mBeforeWidth = -1;

 private:
  static void StartBattle(int32_t mode);
  static void EnsureStatics();

  static inline int32_t mRenderWidth = 0;
  static inline int32_t mRenderHeight = 0;
  static inline bool mStaticsReady = false;
};
