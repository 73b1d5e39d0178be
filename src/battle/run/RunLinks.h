// What a battle run asks of the libraries above the battle (the persistent holder, the tutorial,
// analytics) and of the battle subsystems still being built (the entity registry and the hero, the room
// builder, skills and encounter pools). Every member holds its neutral answer (noted beside it) until a
// provider fills it: the hub in InstallRunHubLinks, the battle's own builders as they land. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "src/battle/entity/BattleDropData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BattleModuleData;
class DropManager;
class RoomControlBase;

struct RunLinks {
  // --- The persistent holder (HoldManager) ---
  // HoldManager.BattleData. Neutral: one run record of the process, kept here.
  std::function<BattleModuleData*()> BattleData = [] { return NeutralBattleData(); };
  // HoldManager.Drop. Neutral: one drop record of the process, kept here.
  std::function<DropManager*()> Drop = [] { return NeutralDrop(); };
  // HoldManager.BattleDataReset. Neutral: the two records above reset.
  std::function<void()> BattleDataReset = [] { NeutralReset(); };
  // HoldManager.PreLoad(room). Neutral: nothing warmed.
  std::function<void(int32_t row)> PreLoad = [](int32_t) {};
  // SoundManager.PlayHitted(id, position, row volume). Neutral: nothing played.
  std::function<void(int32_t soundId, engine::Vector3 position)> PlayBattleSound = [](int32_t, engine::Vector3) {};
  // SoundManager.DeInit at the battle's end. Neutral: nothing.
  std::function<void()> SoundDeInit = [] {};

  // WindowUI.ShowWindow / CloseWindow by window id. Neutral: the window system itself.
  std::function<void(int32_t windowId)> ShowWindow = [](int32_t id) { DefaultShowWindow(id); };
  std::function<void(int32_t windowId)> CloseWindow = [](int32_t id) { DefaultCloseWindow(id); };

  // --- The tutorial (GuideManager) ---
  std::function<bool()> BattleNeedGuide = [] { return false; };  // bBattleNeedGuide. Neutral: false.
  std::function<void()> GuideBattleNext = [] {};                // Neutral: nothing.
  std::function<bool()> EquipGuideStarted = [] { return false; };  // mEquip != 0. Neutral: false.

  // --- Analytics (AnalyticsManager). Neutral: no event. ---
  std::function<void()> LogTutorialBegin = [] {};
  std::function<void(const std::string& id, int32_t index)> LogTutorialStep = [](const std::string&, int32_t) {};
  std::function<void(const std::string& step, int32_t floor)> LogEventEndless = [](const std::string&, int32_t) {};
  std::function<void(const std::string& step, int32_t floor)> LogEventDefense = [](const std::string&, int32_t) {};
  std::function<void(const std::string& step, int64_t hp)> LogEventBoss = [](const std::string&, int64_t) {};
  std::function<void(const std::string& step, int64_t hp, int32_t chapter)> LogEventDualBoss =
      [](const std::string&, int64_t, int32_t) {};

  // --- The entity registry and the hero (EntityManager, EntityHero, SelfAttributeData) ---
  // EntityManager.GetActiveEntityCount: enemies alive and active. Neutral: 0 (every room counts as clear).
  std::function<int32_t()> GetActiveEntityCount = [] { return 0; };
  std::function<void()> MonstersClear = [] {};  // EntityManager.MonstersClear
  std::function<void()> EntityDeInit = [] {};   // EntityManager.DeInit
  // CreateHero's entity step: the template under BattleRoot, the attribute set by mode and EntityBase.Init
  // with the character id; pets when withBabies. Neutral: the template object only (no entity).
  std::function<void(engine::GameObject* node, int32_t charId, int32_t attributeKind, bool withBabies)> InitHero =
      [](engine::GameObject*, int32_t, int32_t, bool) {};
  std::function<bool()> HasHero = [] { return false; };              // GameLogic.Self exists
  std::function<engine::Vector3()> HeroPosition = [] { return engine::Vector3(); };
  std::function<void(engine::Vector3 position)> SetHeroPosition = [](engine::Vector3) {};  // EntityBase.SetPosition
  std::function<void(float scale)> SetHeroCollidersScale = [](float) {};
  std::function<void(bool absorb)> SetHeroAbsorb = [](bool) {};     // EntityHero.SetAbsorb
  std::function<void()> HeroInBossRoom = [] {};                     // EntityBase.OnInBossRoom
  std::function<void()> HeroGotoNextRoom = [] {};                   // EntityHero.OnGotoNextRoom
  std::function<void(int32_t skillId)> HeroLearnSkill = [](int32_t) {};
  std::function<void(int32_t skillId)> HeroRemoveSkill = [](int32_t) {};
  std::function<void(int32_t skillId)> HeroAddSkill = [](int32_t) {};  // EntityBase.AddSkill
  std::function<void(bool show)> HeroShowMP = [](bool) {};
  std::function<void(bool on)> HeroMpChargeable = [](bool) {};
  std::function<void(float change)> HeroChangeMP = [](float) {};
  std::function<void(bool show)> HeroShowFullMpEffect = [](bool) {};
  std::function<float()> HeroMP = [] { return 0.0f; };
  std::function<float()> HeroExp = [] { return 0.0f; };
  std::function<int32_t()> HeroLevel = [] { return 1; };
  // The hero's attribute value by key (KillBossShield, KillBossShieldPercent, ExtraSkill). Neutral: 0.
  std::function<float(const std::string& key)> HeroAttribute = [](const std::string&) { return 0.0f; };
  std::function<int64_t()> HeroBaseHP = [] { return int64_t{0}; };
  std::function<void(const std::string& name, int64_t value)> HeroAddHpShield = [](const std::string&, int64_t) {};
  std::function<int32_t()> HeroOnlyDemon = [] { return 0; };  // EntityData.GetOnlyDemon
  std::function<void()> ResetCamera = [] {};                  // CameraControlM.ResetCameraPosition
  std::function<void()> CameraFollowDefault = [] {};          // default speed, Follow_Verticle
  std::function<void()> CacheAllBullets = [] {};              // ReleaseManager.Bullet.CacheAll

  // --- The battle's pools still in their thin form (BulletManager, MapEffectManager, EntityCacheManager) ---
  std::function<void()> BulletRelease = [] {};        // Release on Bullet, then on PlayerBullet
  std::function<void()> MapEffectClear = [] {};       // MapEffectManager.Clear (every in-use effect back)
  std::function<void()> MapEffectRelease = [] {};     // MapEffectManager.Release
  std::function<void()> EntityCacheRelease = [] {};   // EntityCacheManager.Release

  // --- The room builder (MapCreator) ---
  // MapCreator.CreateMap with a Transfer (room controller, room number, template number, map id).
  std::function<void(RoomControlBase* ctrl, int32_t roomId, int32_t resourcesId, const std::string& tmxId)> CreateMap =
      [](RoomControlBase*, int32_t, int32_t, const std::string&) {};
  // MapCreator.CreateOneGoods / CreateGoodExtra: a map good by id at a grid cell.
  std::function<void(int32_t goodId, int32_t x, int32_t y)> CreateOneGoods = [](int32_t, int32_t, int32_t) {};
  std::function<void(int32_t goodId, int32_t x, int32_t y)> CreateGoodExtra = [](int32_t, int32_t, int32_t) {};
  std::function<bool()> GetStage3MiddleWater = [] { return false; };
  std::function<void()> HideTerrain = [] {};
  std::function<void()> MapCreatorDeinit = [] {};

  // --- Skills, encounters, goods (SkillAloneAttrGoodBase, GameFormManager, DeadGoodMgr, ChooseSkillProxy) ---
  std::function<void()> SkillEffectsInit = [] {};    // SkillAloneAttrGoodBase.InitData
  std::function<void()> SkillEffectsDeInit = [] {};  // SkillAloneAttrGoodBase.DeInitData
  std::function<void()> SkillEffectsRoomEnd = [] {}; // SkillAloneAttrGoodBase.OnGotoNextRoom
  std::function<void()> FormRelease = [] {};         // GameFormManager.Release
  std::function<void()> GoodsCreateRelease = [] {};  // GoodsCreateManager.Release
  std::function<void()> DoorDataDeInit = [] {};      // Goods1151.DoorData.DeInit
  // DeadGoodMgr.StartDrop(position, drops, radius, parent). Neutral: nothing scattered.
  std::function<void(engine::Vector3 position, std::vector<BattleDropData> drops, int32_t radius, engine::Transform* parent)>
      StartDrop = [](engine::Vector3, std::vector<BattleDropData>, int32_t, engine::Transform*) {};
  std::function<void()> DeadGoodDeInit = [] {};
  // ChooseSkillProxy with its transfer type, then the skill-choice window. Neutral: the window only.
  std::function<void(int32_t type)> OpenChooseSkill = [](int32_t) {};

  static RunLinks& Get();
  static void Reset() { Get() = {}; }

 private:
  static BattleModuleData* NeutralBattleData();
  static DropManager* NeutralDrop();
  static void DefaultShowWindow(int32_t id);
  static void DefaultCloseWindow(int32_t id);
  static void NeutralReset();
};
