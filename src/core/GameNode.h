// The directory of the scene's anchors: the fixed objects of the scene (the UI root and its layers, the
// camera rig, the light), looked up on first request, and the roots everything built during play hangs
// under (the battle root, room, monsters, pools, sound), created on first request. Answers are cached;
// an anchor destroyed by a battle's teardown is looked up or created anew on the next request. Static.
#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

enum class CameraShakeType : int32_t { Crit = 0, BridgeDown = 1, FirstDrop = 2, EquipDrop = 3 };

class GameNode {
 public:
  // Found in the scene; none (and another try next time) when missing.
  static engine::Transform* m_Root();
  static engine::Transform* m_UIMain();
  static engine::Transform* m_InGame();
  static engine::Transform* m_InGame2();
  static engine::Transform* m_Joy();
  static engine::Transform* m_HP();
  static engine::Transform* m_Front();
  static engine::Transform* m_FrontEvent();
  static engine::Transform* m_Front2();
  static engine::Transform* m_Front3();
  static engine::Transform* m_FrontMask();
  static engine::Transform* m_FrontNet();
  static engine::Transform* m_TipsUI();
  static engine::Transform* m_Tips();
  static engine::GameObject* m_CameraParent();
  // The clip animation of the camera rig, which plays the shake clips.
  static engine::Animation* m_CameraAni();
  // The objects of the battle and UI cameras and of the music's audio source.
  static engine::GameObject* m_Camera();
  static engine::GameObject* m_UICamera();
  static engine::GameObject* BackgroundMusic();
  static engine::GameObject* m_Light();

  // Created on first request.
  static engine::Transform* m_Net();
  static engine::Transform* m_Battle();
  static engine::Transform* m_Room();
  static engine::Transform* m_Monster();
  static engine::Transform* m_SurviveResRoot();
  static engine::Transform* m_MainMapRoot();
  static engine::Transform* m_PoolParent();
  static engine::Transform* m_PoolMapParent();
  static engine::Transform* m_PlayerBullet();
  static engine::Transform* m_BulletParent();
  static engine::Transform* SoundNode();
  static engine::Transform* MapCacheNode();

  // Destroys the "Monster" object and forgets it; the next request makes a new one.
  static void DestroyMonsterNode();
  // Plays the kind's shake clip on the camera rig, only while the battle's room is running.
  static void CameraShake(CameraShakeType type);
  static const char* CameraShakeClip(CameraShakeType type);
  // The clip the last shake played ("" before any) and the number of shakes played.
  static const std::string& LastCameraShake();
  static int32_t CameraShakeCount();

  // Forgets every cached anchor (tests that clear the scene).
  static void ResetForTest();
};
