/*
 * Runs a fill timer that lays a bomb whenever its entity has stood long enough on a free cell.
 * Init reads the interval and subscribes to the entity's move event; OnMove then keeps bStand,
 * which Update reads each frame to restart or advance the fill. The timer runs for any entity, but
 * only the hero gets the light and bar, so their Refs are tested before use.
 */
#include "src/battle/present/AttackCtrl_Bomberman.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/AttackControl.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/present/PresentSettings.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {

const PresentSettings& S() { return PresentSettings::Get(); }

}  // namespace

// Defined where AttackCtrl_Bomberman is a complete type, so that delete runs its destructor and
// with it DeInit.
void AttackControl::BombermanDelete::operator()(AttackCtrl_Bomberman* timer) const { delete timer; }

AttackCtrl_Bomberman::~AttackCtrl_Bomberman() { DeInit(); }

void AttackCtrl_Bomberman::Init(EntityBase* entity) {
  m_Entity = entity;
  BattleModuleData* data = BattleLinks::Get().BattleData();
  updatetime = data != nullptr ? data->Challenge_BombermanTime() : S().bombDefaultTime;
  if (entity == nullptr) return;
  if (entity->IsSelf()) {
    if (engine::GameObject* light = engine::Resources::Instantiate(S().groundLight, GameNode::m_Battle()))
      groundlight = light->transform();
    if (engine::GameObject* bar = engine::Resources::Instantiate(S().bombProgress, GameNode::m_InGame())) {
      progress = bar->GetComponent<engine::RectTransform>();
      mProgressCtrl = bar->GetComponent<ProgressCtrl>();
    }
    // bProgressShow starts as true to match the fresh bar; starting at false, this call would
    // return early and leave the bar visible.
    SetProgressShow(false);
  }
  moveToken = entity->OnMoveEvent.Add([this](bool moving) { OnMove(moving); });
  subscribed = true;
}

void AttackCtrl_Bomberman::DeInit() {
  // The handler captures this, so it must be removed before the timer goes. m_Entity is a raw
  // pointer, so the entity must still exist here.
  if (subscribed && m_Entity != nullptr) m_Entity->OnMoveEvent.Remove(moveToken);
  subscribed = false;
  if (groundlight) engine::Object::Destroy(groundlight->gameObject());
  if (progress) engine::Object::Destroy(progress->gameObject());
  groundlight.Reset();
  progress.Reset();
  mProgressCtrl.Reset();
}

void AttackCtrl_Bomberman::OnMove(bool moving) {
  // bStand begins as false, so nothing fills until the first event that reports a stop.
  bStand = !moving;
  if (bStand) starttime = Updater::AliveTime();
}

void AttackCtrl_Bomberman::Update() {
  MapCreator* map = MapCreator::Current();
  if (m_Entity == nullptr || map == nullptr) return;
  bombpos = map->GetWorldPosition(map->GetRoomXY(m_Entity->position()));
  if (groundlight) groundlight->SetPosition(bombpos);
  const float now = Updater::AliveTime();
  // Moving or a taken cell discards the progress: the fill restarts from zero, it does not pause.
  if (!bStand || !map->GetBomb().Bomberman_is_empty(bombpos)) {
    starttime = now;
    SetProgressShow(false);
    return;
  }
  // An interval of zero or less counts as full at once, which also avoids the division.
  float value = updatetime > 0.0f ? (now - starttime) / updatetime : 1.0f;
  value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
  SetProgressValue(value);
  SetProgressShow(true);
  if (progress) {
    const engine::Vector3 screen = Utils::World2Screen(bombpos);
    progress->SetAnchoredPosition(engine::Vector2(screen.x, screen.y - S().bombBarOffset));
  }
  if (value >= 1.0f) {
    // Adding the interval keeps the excess: with 3 seconds from 10, a bomb laid at 13.05 sets the
    // start to 13, not 13.05.
    starttime += updatetime;
    CreateBomb();
  }
}

void AttackCtrl_Bomberman::SetProgressShow(bool show) {
  if (bProgressShow == show) return;
  bProgressShow = show;
  if (progress) progress->gameObject()->SetActive(show);
}

void AttackCtrl_Bomberman::SetProgressValue(float value) {
  if (mProgressCtrl) mProgressCtrl->SetValue(value);
}

void AttackCtrl_Bomberman::CreateBomb() {
  ReleaseManager* release = GameLogic::Release();
  BulletManager* pool = release != nullptr ? release->Bullet() : nullptr;
  BulletBase* bomb = pool != nullptr ? pool->CreateBullet(nullptr, S().bombBulletID, bombpos, 0.0f) : nullptr;
  if (bomb == nullptr) return;
  bomb->transform()->SetRotation(engine::Quaternion::identity());
  bomb->SetTarget(nullptr, 1);
  // The attack comes from the settings, not from m_Entity.
  if (BulletTransmit* transmit = bomb->Transmit()) transmit->SetAttack(S().bombAttack);
}
