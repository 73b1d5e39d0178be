/*
 * Runs a wheel of six shuffled slots: three Boss, one Hitted and two pieces of equipment. OnOpen
 * reads two drop ids from the proxy and hands the first drop of each list to the wheel's Init; the
 * start button calls StartTurn, and Update slows the wheel until Result applies the slot under the
 * pointer. After a wait TurnEnd passes the slot's type to the window, which closes and reports it.
 * The hero's TurnTableCount can queue further spins first, on the same list with the used slots
 * ticked off.
 */
#include "src/screens/battle/encounters/EventChest1UICtrl.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/Facade.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"

using K = TurnTableType;

namespace {

void Fault(const std::string& message) { SdkManager::Bugly_Report("EventChest1UICtrl", message); }

// Accepts a text only if the number uses all of it: "12a" stops after 2 of 3 characters and fails,
// though out already holds 12. std::stoi throws on text without a number or out of range, which
// also counts as a failure.
bool ParseWhole(const std::string& text, int32_t& out) {
  try {
    size_t used = 0;
    out = std::stoi(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

float Rand(float a, float b) { return GameLogic::Random(a, b); }

}  // namespace

// --- EventChest1OneCtrl ---

void EventChest1OneCtrl::Init(const TurnTableData& data, const DropModel::DropData* piece) {
  // A slot is filled again on later openings and when it has been won, so a pop still running is
  // stopped and the scales it may have left halfway are restored.
  pop.Kill();
  transform()->SetLocalScale({1, 1, 1});
  if (child) child->SetLocalScale({1, 1, 1});
  mData = data;
  if (Text_Value) Text_Value->SetText("");
  // Undoes the hiding that a slot without a piece received in an earlier filling.
  if (Image_Icon) Image_Icon->gameObject()->SetActive(true);
  auto icon = [this](SpriteManager::SpritePtr s) {
    if (Image_Icon) Image_Icon->SetSprite(s);
  };
  if (data.type == K::BigEquip || data.type == K::SmallEquip) {
    // The piece stands in the slot as its equipment picture and count.
    LocalSave::EquipOne one;
    one.EquipID = piece ? piece->id : 0;
    if (piece != nullptr && piece->id != 0) {
      icon(SpriteManager::GetEquip(one.data() ? one.data()->EquipIcon : 0));
      // A single piece shows no count; three show "x3".
      if (Text_Value && piece->count > 1) Text_Value->SetText("x" + std::to_string(piece->count));
    } else if (Image_Icon) {
      Image_Icon->gameObject()->SetActive(false);
    }
  } else if (data.type == K::Boss) {
    icon(SpriteManager::GetBattle("GameTurn_Monster"));
  } else if (data.type == K::Hitted) {
    icon(SpriteManager::GetBattle("GameTurn_Hitted"));
  } else if (data.type == K::Get) {
    // The sequence can outlast the slot, so its callback holds a reference and tests it.
    engine::Ref<EventChest1OneCtrl> self = this;
    pop = engine::Tweens::NewSequence().SetUpdate(true);
    if (child) {
      pop.Append(engine::TransformTweens::Scale(child.get(), 1.3f, 0.18f));
      pop.Append(engine::TransformTweens::Scale(child.get(), 1.0f, 0.18f));
    }
    // The old picture stays through both scalings, 0.36 in all, and then gives way to the tick.
    // Without a child the sequence holds just this callback.
    pop.AppendCallback([self] {
      if (!self || !self->Image_Icon) return;
      self->Image_Icon->gameObject()->SetActive(true);
      self->Image_Icon->SetSprite(SpriteManager::GetBattle("GameTurn_Tick"));
      if (self->Text_Value) self->Text_Value->SetText("");
    });
  }
}

// --- EventChest1TurnCtrl ---

float EventChest1TurnCtrl::GetMinAngle(float angle) {
  // The distance from 0 around the circle, for angles within a turn either way: 350 gives min(350,
  // 710, 10) = 10, and -90 gives 90.
  return std::min({std::fabs(angle), std::fabs(angle + 360.0f), std::fabs(angle - 360.0f)});
}

void EventChest1TurnCtrl::Init(const DropModel::DropData& small, const DropModel::DropData& big) {
  if (EncounterFrame::Hero() == nullptr) return;
  playCount = 0;
  bStart = false;
  bDelayTurnEnd = false;
  // A further spin queued by the previous use must not start on the new list.
  again.Kill();
  // Index 0 is the small piece and 1 the big one; Result relies on this order. The shuffle below
  // leaves equips alone, so a slot finds its piece by type and not by position.
  equips = {small, big};
  list = {{0, K::Boss, 0, 0}, {0, K::Boss, 0, 0}, {0, K::Boss, 0, 0}, {0, K::BigEquip, 0, 1},
          {0, K::SmallEquip, 0, 0}, {0, K::Hitted, 0, 0}};
  GameTools::RandomSort(list);
  for (size_t i = 0; i < list.size() && i < mList.size(); ++i) {
    if (!mList[i]) continue;
    const TurnTableData& d = list[i];
    const DropModel::DropData* piece =
        d.type == K::BigEquip ? &equips[1] : d.type == K::SmallEquip ? &equips[0] : nullptr;
    mList[i]->Init(d, piece);
  }
}

void EventChest1TurnCtrl::StartTurn() {
  // OnOpen empties the list and Init refills it, so without valid drop ids there is nothing to
  // spin.
  if (list.empty()) return;
  bStart = true;
  bDelayTurnEnd = false;
  speed = Speed;
  starttime = engine::Time::unscaledTime();
  // Each spin starts at angle 0 with the same Speed; the shuffled list and this random stretch at
  // full speed vary where it lands.
  speedtime = Rand(0.9f, 1.1f);
  if (child) child->SetLocalEulerAngles({0, 0, 0});
  offset = 5;
  rotateangle = 0;
}

void EventChest1TurnCtrl::Turn(float degrees) {
  if (child) {
    const engine::Vector3 e = child->localEulerAngles();
    child->SetLocalEulerAngles({e.x, e.y, e.z + degrees});
  }
  rotateangle += std::fabs(degrees);
  // One tick per 60 degrees, the width of one of six slots. The rest is carried over: 50 plus a
  // turn of 15 makes 65, one tick and 5 left. The loop covers a step that passes several slots at
  // once.
  while (rotateangle >= 60.0f) {
    rotateangle -= 60.0f;
    UiLinks::Get().PlaySound(TickSound);
  }
}

void EventChest1TurnCtrl::Update() {
  // Unscaled time goes on even when the time scale is 0, so the spin can run while the window
  // holds the pause.
  const float now = engine::Time::unscaledTime();
  if (bStart) {
    if (now - starttime >= speedtime) {
      const float a = std::fabs(speed);
      // The damping is weaker at high speed and applies once per Update: from just under 0.5 the
      // factor 0.97 needs about 30 calls to fall below 0.2. The shake shrinks by the same factor,
      // so it fades with the spin.
      const float k = a < 0.5f ? 0.97f : (a < 3.0f ? 0.98f : 0.99f);
      speed *= k;
      offset *= k;
    }
    Turn(speed);
    if (std::fabs(speed) < 0.2f) {
      bStart = false;
      // Set before Result, which clears it again when another spin follows; the other order would
      // close the window in the middle of the extra spin.
      bDelayTurnEnd = true;
      turnendstarttime = now;
      Result();
    } else {
      // The wheel and its pointer shake along a random diagonal.
      auto diag = [] { return GameLogic::Random(0, 2) == 0 ? -1.0f : 1.0f; };
      if (child) child->SetLocalPosition({diag() * offset, diag() * offset, 0});
      if (arrow) {
        const engine::Vector3 p = arrow->localPosition();
        arrow->SetLocalPosition({diag() * offset / 2, p.y, p.z});
      }
    }
  }
  if (bDelayTurnEnd && now - turnendstarttime > EndWait) {
    // Cleared before the call, so TurnEnd is raised once per stop.
    bDelayTurnEnd = false;
    if (TurnEnd) TurnEnd(resultData.type);
  }
}

int32_t EventChest1TurnCtrl::LandedIndex() const {
  int32_t best = 0;
  float bestAngle = 1e9f;
  for (int32_t i = 0; i < static_cast<int32_t>(mList.size()); ++i) {
    if (!mList[static_cast<size_t>(i)]) continue;
    // A slot's turn on screen: 0 when it stands straight above the wheel's centre, under the pointer.
    const engine::Vector3 p = mList[static_cast<size_t>(i)]->transform()->position();
    const engine::Vector3 c = child ? child->position() : transform()->position();
    // The arguments are x first and y second, so the angle is measured from straight up: a slot
    // directly to the left gives -90 and counts as 90. At equal distance the lower index wins,
    // because the comparison is strict.
    const float a = GetMinAngle(std::atan2(p.x - c.x, p.y - c.y) * 57.29578f);
    if (a < bestAngle) {
      bestAngle = a;
      best = i;
    }
  }
  return best;
}

void EventChest1TurnCtrl::Result() {
  const int32_t index = LandedIndex();
  if (index >= static_cast<int32_t>(list.size())) return;
  // A reference into list, so the change to Get below lasts into the next spins. Landing on such a
  // slot again pays nothing but still counts as a play.
  TurnTableData& slot = list[static_cast<size_t>(index)];
  engine::Log::Debug("@LOG result : " + std::to_string(index) + " " + std::to_string(static_cast<int32_t>(slot.type)) +
                     " " + std::to_string(slot.value));
  EntityHero* hero = EncounterFrame::Hero();
  if (slot.type == K::Hitted) {
    // 30 percent of the maximum HP with the fraction cut off: 1005 gives 301.5 and costs 301.
    if (hero != nullptr && hero->m_EntityData != nullptr)
      hero->ChangeHP(nullptr, -static_cast<int64_t>(static_cast<double>(hero->m_EntityData->MaxHP) * 0.3));
  } else if (slot.type == K::Boss) {
    ReleaseManager* release = GameLogic::Release();
    if (release != nullptr && release->Mode()->RoomGenerate != nullptr)
      release->Mode()->RoomGenerate->SendEvent("Event_TurnTable_Boss", {});
  } else if (slot.type == K::BigEquip || slot.type == K::SmallEquip) {
    // The piece joins the run's loot as a picked-up drop.
    const DropModel::DropData& piece = equips[slot.type == K::BigEquip ? 1 : 0];
    BattleModuleData* run = BattleLinks::Get().BattleData();
    if (run != nullptr && piece.id != 0) {
      LocalSave::EquipOne one;
      one.EquipID = piece.id;
      one.Count = piece.count;
      one.Level = 1;
      run->AddEquipInternal(one);
    }
  }
  // Copied before the slot turns into Get, so TurnEnd receives what was really landed on.
  resultData = slot;
  playCount += 1;
  slot.type = K::Get;
  slot.value = 0;
  if (index < static_cast<int32_t>(mList.size()) && mList[static_cast<size_t>(index)])
    mList[static_cast<size_t>(index)]->Init(slot, nullptr);
  // The first spin is free of the count: with TurnTableCount 0, playCount 1 ends the wheel; with 1
  // a second spin follows and ends it at playCount 2.
  if (hero != nullptr && hero->m_EntityData != nullptr && playCount <= hero->m_EntityData->TurnTableCount) {
    bDelayTurnEnd = false;
    engine::Ref<EventChest1TurnCtrl> self = this;
    again = engine::Tweens::DelayedCall(EndWait, [self] {
      if (self) self->StartTurn();
    }, true);
  }
}

void EventChest1TurnCtrl::OnDisable() {
  // A delayed spin would otherwise start on a wheel that is no longer shown.
  again.Kill();
  bStart = false;
  bDelayTurnEnd = false;
}

// --- EventChest1UICtrl ---

void EventChest1UICtrl::OnInit() {
  if (Button_Start) Button_Start->onClick = [this] {
    Button_Start->gameObject()->SetActive(false);
    if (mTurnCtrl) mTurnCtrl->StartTurn();
  };
  if (mTurnCtrl) mTurnCtrl->TurnEnd = [this](TurnTableType type) {
    // Stored before the close, because OnClose reports resultType.
    resultType = type;
    WindowUI::CloseWindow(WindowID::WindowID_EventChect1);
  };
}

void EventChest1UICtrl::OnOpen() {
  // A close before the wheel has finished reports eInvalid instead of the last opening's result.
  resultType = TurnTableType::eInvalid;
  args.clear();
  if (mTurnCtrl) mTurnCtrl->list.clear();
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EventChest1Proxy::NAME);
  const std::vector<std::string>* data = nullptr;
  if (proxy == nullptr) Fault("OnOpen proxy is null.");
  else if (!proxy->Data.has_value()) Fault("OnOpen proxy.Data is null.");
  else if (!(data = std::any_cast<std::vector<std::string>>(&proxy->Data))) Fault("OnOpen proxy.Data is not string[].");
  else if (data->size() != 2) Fault("OnOpen proxy.Data.Length != 2.");
  // Held before the early returns, so the Resume in OnClose has its counterpart even when the data
  // is bad.
  mPause.Hold();
  if (Button_Start) Button_Start->gameObject()->SetActive(true);
  if (data == nullptr) return;
  args = *data;
  int32_t ids[2] = {0, 0};
  if (args.size() < 2 || !ParseWhole(args[0], ids[0]) || !ParseWhole(args[1], ids[1])) {
    Fault("OnOpen proxy.Data is not all int.");
    return;
  }
  DropModel::DropData pieces[2];
  for (int i = 0; i < 2; ++i) {
    const std::vector<DropModel::DropData> list = LocalModelManager::Instance().DropModel().GetDropList(ids[i]);
    // Just the first drop counts; an empty list leaves the default piece. The first id is the
    // small piece and the second the big one, the order Init takes them in.
    if (!list.empty()) pieces[i] = list.front();
  }
  if (mTurnCtrl) mTurnCtrl->Init(pieces[0], pieces[1]);
}

void EventChest1UICtrl::OnClose() {
  // The pause is released before the close is reported.
  mPause.Resume();
  EncounterFrame::ReportClose(WindowID::WindowID_EventChect1, resultType);
}
