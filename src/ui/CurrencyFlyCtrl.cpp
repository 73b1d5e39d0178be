/*
 * Runs two kinds of icon fly and ties the amounts on display to the landings. The PlayGet
 * overloads settle the start and end points and end in PlayFlyAnimation, which builds one tween
 * sequence per icon; closures carry the running total, so no instance is needed. UseCurrency and
 * GetCurrency only send a notification; the bar's controller answers by calling UseAction on its
 * own instance, which queues one CurrencyUseAction per icon and steps them frame by frame. Both
 * kinds load templates from TemplateRoot, and both still reach their finish when an icon is
 * missing.
 */
#include "src/ui/CurrencyFlyCtrl.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/Updater.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kFlyCurve = 100008;  // the design curve of the bar-driven fly
constexpr const char* kBarName = "CurrencyModuleMediator";

const char* PositionQuery(CurrencyType type) {
  switch (type) {
    case CurrencyType::Gold: return NotifyConst::UI_Currency::GetEvent_GetGoldPosition;
    case CurrencyType::Diamond: return NotifyConst::UI_Currency::GetEvent_GetDiamondPosition;
    case CurrencyType::Key: return NotifyConst::UI_Currency::GetEvent_GetKeyPosition;
    case CurrencyType::LevelExp: return NotifyConst::UI_Currency::GetEvent_GetLevelExpPosition;
    default: return nullptr;
  }
}

// Moves and fades that stand still once their icon is gone (a scene change destroys the layer), so
// the sequence still reaches its landing and lowers the mask.
engine::Tween MoveTo(const engine::Ref<engine::Transform>& icon, engine::Vector3 to, float duration) {
  return engine::Tweens::To([icon] { return icon ? icon->position() : engine::Vector3{}; },
                            [icon](engine::Vector3 v) {
                              if (icon) icon->SetPosition(v);
                            },
                            to, duration);
}

engine::Tween FadeTo(const engine::Ref<engine::CanvasGroup>& group, float to, float duration) {
  return engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                            [group](float a) {
                              if (group) group->SetAlpha(a);
                            },
                            to, duration);
}

engine::Vector3 TopRight() {
  return {static_cast<float>(GameLogic::Width), static_cast<float>(GameLogic::Height), 0.0f};
}
}  // namespace

const std::map<CurrencyType, CurrencyFlyCtrl::CurrencyFlyData>& CurrencyFlyCtrl::mList() {
  // Built on the first call and kept, so the spread is a seventh of the width known then: 1080
  // gives about 154. The two battle types reuse the gold and diamond templates but remain distinct
  // keys, which matters when a landing picks the total to change.
  static const std::map<CurrencyType, CurrencyFlyData> list = [] {
    const float range = static_cast<float>(GameLogic::Width) / 7.0f;
    return std::map<CurrencyType, CurrencyFlyData>{
        {CurrencyType::Gold, {"CurrencyFly_Gold", range}},
        {CurrencyType::Diamond, {"CurrencyFly_Diamond", range}},
        {CurrencyType::Key, {"CurrencyFly_Key", range}},
        {CurrencyType::QuestPoint, {"CurrencyFly_QuestPoint", range}},
        {CurrencyType::RecurringPoint, {"CurrencyFly_RecurringPoint", range}},
        {CurrencyType::LevelExp, {"CurrencyFly_LevelExp", range}},
        {CurrencyType::BattleGold, {"CurrencyFly_Gold", range}},
        {CurrencyType::BattleDiamond, {"CurrencyFly_Diamond", range}},
        {CurrencyType::CustomParticle, {"CurrencyFly_PersonalOffer", range}},
    };
  }();
  return list;
}

void CurrencyFlyCtrl::PlayGet(CurrencyType type, int64_t allcount, OverOne OnOverOne, Finish onFinish, bool mask) {
  const engine::Vector3 centre{static_cast<float>(GameLogic::Width / 2), static_cast<float>(GameLogic::Height / 2), 0.0f};
  PlayGet(type, allcount, centre, std::move(OnOverOne), std::move(onFinish), mask);
}

void CurrencyFlyCtrl::PlayGet(CurrencyType type, int64_t allcount, engine::Vector3 startpos, OverOne OnOverOne,
                              Finish onFinish, bool mask) {
  // When nothing is to fly, or no bar is registered, this returns with neither callback called, so
  // a caller must not rely on onFinish to go on.
  if (allcount < 1) return;
  std::shared_ptr<Mediator> bar = Facade::Instance().RetrieveMediator(kBarName);
  if (!bar) return;
  engine::Vector3 endpos = TopRight();
  if (const char* query = PositionQuery(type)) {
    std::any answer = bar->GetEvent(query);
    if (const auto* position = std::any_cast<engine::Vector3>(&answer)) endpos = *position;
  }
  PlayFlyAnimation(type, allcount, startpos, endpos, std::move(OnOverOne), std::move(onFinish), mask);
}

void CurrencyFlyCtrl::PlayGet(CurrencyType type, int64_t allcount, engine::Vector3 startpos, engine::Vector3 endpos,
                              OverOne OnOverOne, Finish onFinish, bool mask) {
  if (allcount > 0) PlayFlyAnimation(type, allcount, startpos, endpos, std::move(OnOverOne), std::move(onFinish), mask);
}

void CurrencyFlyCtrl::SendCurrencyFromTo(CurrencyType type, int64_t allcount, engine::Vector3 startpos,
                                         engine::Vector3 endpos, OverOne OnOverOne, Finish onFinish, bool mask) {
  PlayFlyAnimation(type, allcount, startpos, endpos, std::move(OnOverOne), std::move(onFinish), mask);
}

int64_t CurrencyFlyCtrl::Cumulative(int64_t allcount, int32_t count, int32_t index) {
  // Releasing a running total rather than a fixed share spreads the remainder: 50 over 20 icons is
  // 2.5 each, so the totals run 2, 5, 7, 10 and the landings release 2, 3, 2, 3.
  return static_cast<int64_t>(std::trunc(static_cast<float>(allcount) / static_cast<float>(count) *
                                         static_cast<float>(index + 1)));
}

void CurrencyFlyCtrl::PlayFlyAnimation(CurrencyType type, int64_t allcount, engine::Vector3 startpos,
                                       engine::Vector3 endpos, OverOne OnOverOne, Finish onFinish, bool mask) {
  if (allcount <= 0) return;
  auto entry = mList().find(type);
  if (entry == mList().end()) return;
  // One icon per unit up to the cap: 7 gives 7 icons of 1, 5000 gives 20 of 250.
  const int32_t count = static_cast<int32_t>(std::min<int64_t>(allcount, MaxStaticIcons));
  // The request's state lives in the closures until the last icon lands.
  auto beforecount = std::make_shared<int64_t>(0);
  // The mask goes up only after the early returns, because nothing but the last icon's sequence
  // lowers it again.
  if (mask) WindowUI::ShowMask(true);
  const float range = entry->second.range;
  for (int32_t i = 0; i < count; ++i) {
    engine::Transform* icon = GetObject(entry->second.path, {startpos.x, startpos.y, 0.0f}, GameNode::m_Front3());
    const float rx = GameLogic::Random(-range, range);
    const float ry = GameLogic::Random(-range, range);
    engine::CanvasGroup* group = icon != nullptr ? icon->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    // Icons are created at once but start one after another, so each stays invisible until its own
    // fade begins.
    if (group != nullptr) group->SetAlpha(0.0f);
    engine::Ref<engine::Transform> ref(icon);
    // Runs when icon i arrives. The icon may be gone by then, but its amount is released all the
    // same. beforecount is shared by all icons of the request, so each landing releases only what
    // the earlier ones have not.
    auto land = [ref, i, count, allcount, type, beforecount, OnOverOne] {
      if (engine::Transform* t = ref.get()) engine::Object::Destroy(t->gameObject());
      const int64_t cumulative = Cumulative(allcount, count, i);
      const int64_t delta = cumulative - *beforecount;
      *beforecount = cumulative;
      LocalSave* save = LocalSave::Instance();
      // Only these three move a displayed total in the save; for the others, battle gold included,
      // the share goes to OnOverOne alone.
      switch (type) {
        case CurrencyType::Gold: save->Modify_ShowGold(delta); break;
        case CurrencyType::Diamond: save->Modify_ShowDiamond(delta); break;
        case CurrencyType::Key: save->Modify_ShowKey(delta, true); break;
        default: break;
      }
      if (OnOverOne) OnOverOne(delta);
    };
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.SetUpdate(true);
    // Starts are 0.03 seconds apart, so the twentieth icon waits 0.57 seconds and the landings
    // come in index order.
    seq.AppendInterval(static_cast<float>(i) * 0.03f);
    if (icon != nullptr) {
      seq.Append(MoveTo(ref, {startpos.x + rx, startpos.y + ry, 0.0f}, 0.2f).SetUpdate(true));
      if (group != nullptr) seq.Join(FadeTo(engine::Ref<engine::CanvasGroup>(group), 1.0f, 0.4f).SetUpdate(true));
      seq.Append(MoveTo(ref, {endpos.x, endpos.y, 0.0f}, 0.7f).SetEase(engine::Ease::InBack).SetUpdate(true));
    } else {
      seq.AppendInterval(0.9f);  // the icon's template is missing: the amounts are still released in time
    }
    seq.AppendCallback(land);
    // The last icon starts last, so its end is the end of the request; this callback sits behind
    // land, so onFinish runs with the whole amount released.
    if (i == count - 1) {
      seq.AppendCallback([mask, onFinish] {
        if (mask) WindowUI::ShowMask(false);
        if (onFinish) onFinish();
      });
    }
  }
}

void CurrencyFlyCtrl::PlayKeyUse(int64_t, engine::Vector3 startpos, engine::Vector3 endpos, Finish onFinish) {
  // One key flies whatever the count. The mask is raised before the template loads, so both paths
  // below must reach done, which lowers it; without an icon a one-second delay stands in for the
  // flight.
  WindowUI::ShowMask(true);
  engine::Transform* icon = GetObject("CurrencyFly_Key", startpos, GameNode::m_FrontEvent());
  engine::Ref<engine::Transform> ref(icon);
  auto done = [ref, onFinish] {
    WindowUI::ShowMask(false);
    if (engine::Transform* t = ref.get()) engine::Object::Destroy(t->gameObject());
    if (onFinish) onFinish();
  };
  if (icon == nullptr) {
    engine::Tweens::DelayedCall(1.0f, done, true);
    return;
  }
  MoveTo(ref, endpos, 1.0f).SetEase(engine::Ease::OutQuad).SetUpdate(true).OnComplete(done);
}

void CurrencyFlyCtrl::UseCurrency(CurrencyType type, int64_t count, engine::Vector3 endpos,
                                  std::function<void()> callback) {
  Facade::Instance().SendNotification(NotifyConst::UI_Currency::UseCurrency,
                                      CurrencyUseStruct{type, count, endpos, std::move(callback)});
}

void CurrencyFlyCtrl::GetCurrency(CurrencyType type, int32_t count, engine::Vector3 startpos) {
  Facade::Instance().SendNotification(NotifyConst::UI_Currency::GetCurrency, CurrencyGetStruct{type, count, startpos});
}

engine::Transform* CurrencyFlyCtrl::GetObject(const std::string& name, engine::Vector3 startpos,
                                              engine::Transform* parent) {
  engine::GameObject* o = engine::Resources::Instantiate(TemplateRoot + name);
  if (o == nullptr) return nullptr;
  if (parent != nullptr) GameTools::SetParentNormal(o, parent);
  o->transform()->SetPosition(startpos);
  return o->transform();
}

engine::GameObject* CurrencyFlyCtrl::GetGameobject(const std::string& name, engine::Transform* parent,
                                                   engine::Vector3 startpos) {
  engine::GameObject* o = engine::Resources::Instantiate(TemplateRoot + name);
  if (o == nullptr) return nullptr;
  if (parent != nullptr) GameTools::SetParentNormal(o, parent);
  o->transform()->SetPosition(startpos);
  o->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  if (auto* clip = o->GetComponent<engine::Animation>()) {
    if (engine::AnimationState* state = clip->GetState("CurrencyFlyRotate")) {
      // A random phase of the turn keeps icons made in the same frame from rotating in step.
      state->SetTime(GameLogic::Random(0.0f, state->length()));
      clip->Play("CurrencyFlyRotate");
    }
  }
  return o;
}

void CurrencyFlyCtrl::UseAction(const std::string& name, engine::Transform* parent, engine::Vector3 startpos,
                                engine::Vector3 endpos, int64_t count, std::function<void()> callback) {
  // One request at a time: a call made while icons are still flying is dropped together with its
  // callback.
  if (parent == nullptr || Running()) return;
  action.Init(false);
  auto parallel = std::make_shared<ActionBasic::ActionParallel>();
  // A count of 0 still shows one icon and 25 shows ten; the count sets only the number of icons,
  // not an amount.
  const int64_t n = std::clamp<int64_t>(count, 1, MaxQueueIcons);
  for (int64_t i = 0; i < n; ++i) {
    auto one = std::make_shared<CurrencyUseAction>();
    // This is null when the template is missing; the action then ends on its first update, so the
    // queue still moves on to the callback.
    one->gameobject = GetGameobject(name, parent, startpos);
    one->endpos = endpos;
    parallel->Add(one);
  }
  action.AddAction(parallel);
  if (callback) action.AddActionDelegate(std::move(callback));
}

void CurrencyFlyCtrl::CurrencyUseAction::OnInit() {
  engine::GameObject* o = gameobject.get();
  if (o != nullptr) image = o->GetComponentInChildren<engine::Image>();
  // Each icon draws its own timings, so a group made together spreads out. The latest fade start
  // plus its 0.3 seconds is 0.5, the shortest hop, so an icon is opaque before it leaves for the
  // end.
  alphastarttime = GameLogic::Random(0.0f, 0.2f);
  offsettime = GameLogic::Random(0.5f, 0.8f);
  flytime = GameLogic::Random(0.6f, 0.9f);
  startpos = o != nullptr ? o->transform()->position() : engine::Vector3{};
  startoffsetpos = startpos + engine::Vector3{GameLogic::Random(-offsets, offsets), GameLogic::Random(-offsets, offsets), 0.0f};
  curve = LocalModelManager::Instance().CurveModel().GetCurve(kFlyCurve);
  starttime = Updater::AliveTime();
  bMoveOffset = true;
}

void CurrencyFlyCtrl::CurrencyUseAction::OnUpdate() {
  engine::GameObject* o = gameobject.get();
  // The icon can be destroyed from outside, for example with the bar it hangs under; ending here
  // keeps the group from waiting for it.
  if (o == nullptr) {
    End();
    return;
  }
  auto shape = [this](float p) { return curve != nullptr ? curve->Evaluate(p) : p; };
  const float t = Updater::AliveTime() - starttime;
  if (bMoveOffset) {
    if (t > alphastarttime && image) {
      engine::Color c = image->color();
      c.a = (t - alphastarttime) / 0.3f;
      image->SetColor(c);
    }
    // The hop is timed to finish 0.1 seconds before the phase does: with offsettime 0.6 the icon
    // arrives at 0.5 and rests until 0.6.
    const float p = std::clamp(t / (offsettime - 0.1f), 0.0f, 1.0f);
    o->transform()->SetPosition(startpos + (startoffsetpos - startpos) * shape(p));
    if (t >= offsettime) {
      starttime = Updater::AliveTime();
      bMoveOffset = false;
    }
    return;
  }
  const float p = std::clamp(t / flytime, 0.0f, 1.0f);
  o->transform()->SetPosition(startoffsetpos + (endpos - startoffsetpos) * shape(p));
  // Tested on the raw progress, not the curved value, so a curve that overshoots cannot end the
  // flight early.
  if (p >= 1.0f) {
    engine::Object::Destroy(o);
    End();
  }
}
