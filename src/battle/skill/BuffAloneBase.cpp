/*
 * Turns a buff row into hits, attribute changes and visuals on the carrier, and takes the lasting
 * ones back at the end. Init has to run first, because it stores the row pointer the other steps
 * read; it sends the first effects at once and fills mEffects with the periodic ones. OnUpdate
 * then ticks that list, and in the base class an amount goes through BaseAmount, OnValue,
 * ExcuteElement and SendBuffHit in that order. Thunder works out its own amounts and joins that
 * path at Deliver. Remove relies on what the start recorded in attrList, bCanDizzy, effect and
 * changeElement.
 */
#include "src/battle/skill/BuffAloneBase.h"
#include "engine/scene/GameObject.h"
#include "src/battle/skill/SkillSettings.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"

namespace {

constexpr const char* kTag = "BuffCtrl";
// BuffType values and the boss's EntityType.
constexpr int32_t kBuffTypeDizzy = 1;
// The Fx anchor that is the HP bar: its effect is placed by its anchored UI position.
constexpr int32_t kNodeHPBar = 7;

// Splits at every single blank and keeps empty parts, so "Attack% - 50" gives three parts, but a
// doubled blank gives four and the callers refuse the line. An empty text gives one empty part.
std::vector<std::string> SplitBlank(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(' ', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// A whole float reading of the text; false when it is not a number.
bool ReadFloat(const std::string& text, float& out) {
  // Without this check an empty text would pass: strtof would read nothing and leave end on the
  // terminator.
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  // A leftover character refuses the text, so "12x" fails. The isfinite test is needed because
  // strtof also accepts "inf" and "nan".
  return end != nullptr && *end == '\0' && std::isfinite(out);
}

// An entity whose game object is waiting to be destroyed already counts as gone, even if it is not
// marked dead.
bool IsLive(EntityBase* e) {
  return e != nullptr && e->gameObject() != nullptr && !e->gameObject()->destroyPending() && !e->GetIsDead();
}

}  // namespace

// Reads "Attack% - 50" as hittype "Attack%", symbol -1 and value -0.5: the sign is multiplied in,
// and the "%" in the name divides by 100. A refused line returns with an empty hittype, which
// ExcuteBuff takes as nothing to do.
BuffAloneBase::BuffData BuffAloneBase::GetGoodDataFirst(const std::string& line) {
  BuffData data;
  std::vector<std::string> parts = SplitBlank(line);
  float number = 0;
  if (parts.size() != 3 || !ReadFloat(parts[2], number)) {
    SdkManager::Bugly_Report(kTag, "effect line does not parse: \"" + line + "\"");
    return data;
  }
  data.symbol = MapGoods::GetSymbol(parts[1]);
  data.hittype = parts[0];
  data.value = static_cast<float>(data.symbol) * number;
  if (parts[0].find('%') != std::string::npos) data.value /= 100.0f;
  data.current_time = Updater::AliveTime();
  return data;
}

// The interval is in milliseconds: "FixedDamage - 500/20" becomes a tick of -20 every 0.5 seconds.
// The first tick is due one interval after parsing, because current_time starts at the present
// moment and not at startTime.
BuffAloneBase::BuffData BuffAloneBase::GetGoodDataEvery(const std::string& line) {
  BuffData data;
  std::vector<std::string> parts = SplitBlank(line);
  size_t slash = parts.size() == 3 ? parts[2].find('/') : std::string::npos;
  float interval = 0, number = 0;
  // The missing-slash test must stay first: it also covers a wrong part count, and so keeps
  // parts[2] from being read when it does not exist.
  if (slash == std::string::npos || !ReadFloat(parts[2].substr(0, slash), interval) ||
      !ReadFloat(parts[2].substr(slash + 1), number) || interval <= 0) {
    // A tick interval of 0 or less would tick every frame forever: the line is refused.
    SdkManager::Bugly_Report(kTag, "periodic effect line does not parse: \"" + line + "\"");
    return data;
  }
  data.symbol = MapGoods::GetSymbol(parts[1]);
  data.hittype = parts[0];
  data.updatetime = std::trunc(interval) / 1000.0f;
  data.value = static_cast<float>(data.symbol) * number;
  if (parts[0].find('%') != std::string::npos) data.value /= 100.0f;
  data.current_time = Updater::AliveTime();
  return data;
}

// The order matters: ResetBuffTime needs the row and the carrier, thunder reads args during
// InitEffects, and OnStart finds the effects already applied. The row is kept by pointer, not
// copied, so it must outlive the buff.
void BuffAloneBase::Init(EntityBase* entity, const BattleStruct::BuffStruct& data, const BuffAlone& row) {
  buff_data = &row;
  m_Entity = entity;
  _BuffID = row.BuffID;
  m_Source = data.entity;
  args = data.args;
  // A Time of 0 means no end; endTime then equals startTime, and IsEnd has to ignore it.
  bForever = row.Time == 0;
  ResetBuffTime(true);
  InitEffects();
  OnStart();
}

// Restarts the clock both at Init, with force, and when the same non-stacking buff is added again,
// without it. Only the times and the hurt counts start over: current_time stays, so a refresh does
// not shift the rhythm of the ticks, and attributes are not applied a second time.
void BuffAloneBase::ResetBuffTime(bool force) {
  if (buff_data->BuffType == kBuffTypeDizzy && !force) return;  // a stun is never prolonged
  // The hook runs before the new times are set, so an override still sees the old startTime and
  // endTime.
  OnResetBuffTime();
  startTime = Updater::AliveTime() + static_cast<float>(buff_data->Delay_time);
  // Time is in milliseconds: 3000 lasts 3 seconds, or 1.5 when the buff is ice on a boss.
  float duration = static_cast<float>(buff_data->Time) / 1000.0f;
  EntityBase* carrier = Carrier();
  if (buff_data->Attribute == "Att_Ice" && carrier != nullptr && carrier->GetEntityType() == ToId(EntityType::Boss))
    duration /= 2.0f;
  endTime = startTime + duration;
  for (BuffData& e : mEffects) e.hurtCount = 0;
}

bool BuffAloneBase::IsEnd() const { return !bForever && Updater::AliveTime() >= endTime; }

EntityBase* BuffAloneBase::Carrier() const { return m_Entity.get(); }
EntityBase* BuffAloneBase::LiveSource() const {
  EntityBase* s = m_Source.get();
  return IsLive(s) ? s : nullptr;
}

// A stun that loses its roll, or whose carrier cannot be stunned, still sends its first effects
// but gets no element tint, attributes or periodic effects. Other buffs go through all the steps.
void BuffAloneBase::InitEffects() {
  if (buff_data->BuffType == kBuffTypeDizzy) {
    EntityBase* carrier = Carrier();
    EntityData* data = carrier != nullptr ? carrier->m_EntityData.get() : nullptr;
    // A DizzyChance of 30 wins on rolls 0 to 29.
    if (GameLogic::Random(0, 100) < buff_data->DizzyChance && carrier != nullptr) {
      // Petrifying resets the dizzy time before GetCanDizzy is asked below; swapping the two would
      // ask about the state before the reset.
      if (buff_data->Attribute == "Att_Petrified" && data != nullptr) data->ResetDizzyTime();
      CreateEffect();
      bDizzyTrue = true;
      bCanDizzy = data != nullptr && data->GetCanDizzy();
    }
    if (!bCanDizzy) {
      ExcuteFirstEffects();
      return;
    }
    // Counts this stun on the carrier; Remove takes the same 1 off again, so the two must stay
    // paired.
    if (data != nullptr) data->UpdateDizzy(1);
  } else {
    CreateEffect();
  }
  ExcuteFirstEffects();
  ExcuteBodyEffect();
  ExcuteAttributes();
  ExcuteEffects();
}

void BuffAloneBase::CreateEffect() {
  EntityBase* carrier = Carrier();
  if (carrier == nullptr) return;
  // Petrifying swaps the body texture and uses no Fx object, so effect stays empty and
  // RemoveEffect needs its own branch for it.
  if (buff_data->Attribute == "Att_Petrified") {
    if (carrier->m_Body != nullptr) carrier->m_Body->SetTexture(SkillSettings::Text("petrifiedTexture"));
    return;
  }
  // One buff holds at most one effect object; a second one would overwrite the reference needed to
  // give the first back.
  if (effect.get() != nullptr) return;
  const Fx* fx = LocalModelManager::Instance().FxModel().GetBeanById(buff_data->FxId);
  if (fx == nullptr) return;
  engine::Transform* node = carrier->GetKetNode(fx->Node);
  if (node == nullptr) return;
  engine::GameObject* o = BattleLogic::EffectGet(fx->Path);
  if (o == nullptr) return;
  o->transform()->SetParent(node, false);
  auto* rect = dynamic_cast<engine::RectTransform*>(o->transform());
  if (fx->Node == kNodeHPBar && rect != nullptr) {
    rect->SetAnchoredPosition(engine::Vector2::zero());
  } else {
    o->transform()->SetLocalPosition(engine::Vector3::zero());
  }
  // Rotation and scale are set outright, so nothing the object carried before shows on this
  // carrier.
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  o->transform()->SetLocalScale(engine::Vector3::one());
  effect = o;
}

// Thunder rows keep their terms in the same FirstEffects list but in another format, so they must
// not reach GetGoodDataFirst.
void BuffAloneBase::ExcuteFirstEffects() {
  if (buff_data->Attribute == "Att_Thunder") {
    Excute_Thunder();
    return;
  }
  for (const std::string& line : buff_data->FirstEffects) ExcuteBuff(GetGoodDataFirst(line));
}

void BuffAloneBase::ExcuteBodyEffect() {
  EElementType type = EElementType::eNone;
  if (buff_data->Attribute == "Att_Fire") type = EElementType::eFire;
  if (buff_data->Attribute == "Att_Ice") type = EElementType::eIce;
  if (type == EElementType::eNone || Carrier() == nullptr) return;
  if (Carrier()->m_Body != nullptr) Carrier()->m_Body->AddElement(type);
  // Remembered so that Remove takes off the same element that was added here.
  changeElement = type;
}

void BuffAloneBase::ExcuteAttributes() {
  EntityBase* carrier = Carrier();
  if (carrier == nullptr || carrier->m_EntityData == nullptr) return;
  for (const std::string& text : buff_data->Attributes) {
    MapGoods::GoodData d = MapGoods::GetGoodData(text);
    if (d.goodType.empty()) continue;
    // Only entries really applied are recorded, because RemoveAttributes applies the negative of
    // each one in the list.
    attrList.push_back(d);
    carrier->m_EntityData->ExcuteAttributes(d.goodType, d.value);
  }
}

void BuffAloneBase::ExcuteEffects() {
  for (const std::string& line : buff_data->Effects) {
    BuffData d = GetGoodDataEvery(line);
    // Refused lines are left out, which keeps a zero updatetime from an empty record away from
    // DealBuffHit.
    if (!d.hittype.empty()) mEffects.push_back(d);
  }
}

void BuffAloneBase::OnUpdate(float /*delta*/) {
  const float now = Updater::AliveTime();
  // Nothing ticks during the delay, though the first effects and attributes were already applied
  // by Init.
  if (now < startTime || isEnd) return;
  // Ticks come before the end test, so a tick due in the same frame the buff runs out is still
  // delivered.
  DealBuffHit();
  if (IsEnd()) isEnd = true;
}

void BuffAloneBase::DealBuffHit() {
  const float now = Updater::AliveTime();
  // By index: a delivery may reach back into this buff's carrier, never into this list.
  for (size_t i = 0; i < mEffects.size(); ++i) {
    if (mEffects[i].updatetime > now - mEffects[i].current_time) continue;
    BuffData tick = mEffects[i];
    // Moves on by one interval instead of to the present, so late frames do not stretch the
    // rhythm: with an interval of 0.5 and a last tick at 10.0, an update at 10.7 ticks and stores
    // 10.5, and the next is due at 11.0. A longer backlog is worked off at one tick per update.
    mEffects[i].current_time += mEffects[i].updatetime;
    mEffects[i].hurtCount++;
    // The list entry is advanced before the hit goes out, while the copy passed on still holds the
    // count before this tick.
    ExcuteBuff(tick);
  }
}

// Picks the base by name: names based on the source give 0 once it is dead or gone, while fixed
// amounts and those based on the carrier need no living source. An unlisted name gives 0.
float BuffAloneBase::BaseAmount(const BuffData& data) const {
  const std::string& n = data.hittype;
  EntityBase* source = LiveSource();
  EntityData* src = source != nullptr ? source->m_EntityData.get() : nullptr;
  EntityBase* carrier = Carrier();
  EntityData* own = carrier != nullptr ? carrier->m_EntityData.get() : nullptr;
  const float v = data.value;
  if (n == Hit_Fixed || n == HPRecover) return v;
  if (n == Hit_AttackPercent) {
    if (src == nullptr) return 0;
    int64_t attack = src->GetAttackBase(WeaponAttack(source));
    // With an attack of 200, a value of -0.5 gives -100; when the attack is 0, the body hit serves
    // as the base.
    return v * static_cast<float>(attack != 0 ? attack : src->GetBodyHit());
  }
  if (n == Hit_AttackBasePercent) return src ? v * static_cast<float>(src->attribute.AttackValue.ValueCount()) : 0;
  if (n == BodyHitPercent) return src ? v * static_cast<float>(src->GetBodyHit()) : 0;
  if (n == Hit_HPMaxFrom) return src ? v * static_cast<float>(src->MaxHP) : 0;
  if (n == Hit_HPFrom) return src ? v * static_cast<float>(src->CurrentHP) : 0;
  if (n == Hit_HPMaxTo || n == RecoverHPPercent) return own ? v * static_cast<float>(own->MaxHP) : 0;
  if (n == Hit_HPTo) return own ? v * static_cast<float>(own->CurrentHP) : 0;
  if (n == RecoverHPBasePercent) return own ? v * static_cast<float>(own->attribute.HPValue.ValueCount()) : 0;
  return 0;
}

void BuffAloneBase::ExcuteBuff(const BuffData& data) {
  if (data.hittype.empty()) return;
  float amount = ExcuteElement(OnValue(BaseAmount(data)));
  // Tested before rounding: -0.6 is dropped here, whereas SendBuffHit would have rounded it to -1.
  if (std::fabs(amount) < 1.0f) return;
  Deliver(Carrier(), amount);
}

void BuffAloneBase::Deliver(EntityBase* target, float amount) const {
  if (target == nullptr) return;
  // Passes the source as long as it exists, even if dead; only the amounts depend on a live one.
  SendBuffHit(target, m_Source.get(), _BuffID, buff_data->Attribute, amount);
}

void BuffAloneBase::SendBuffHit(EntityBase* target, EntityBase* source, int32_t buffid, const std::string& name,
                                float value) {
  if (target == nullptr) return;
  // Rounds before resistance: -99.5 becomes -100, then a flat fire resistance of 20 and a
  // percentage of 0.25 make it (-100 + 20) * 0.75 = -60.
  double v = value >= 0 ? std::ceil(value) : std::floor(value);
  if (target->m_EntityData != nullptr) {
    const EntityAttributeBase& a = target->m_EntityData->attribute;
    if (name == "Att_Fire") v = (v + static_cast<double>(a.Att_Fire_Resist.Value)) * (1.0 - a.Att_Fire_ResistPercent.Value);
    if (name == "Att_Poison")
      v = (v + static_cast<double>(a.Att_Poison_Resist.Value)) * (1.0 - a.Att_Poison_ResistPercent.Value);
  }
  BattleLogic::SendHit_Buff(target, source, EntityAttributeBase::ToLong(v), BattleLogic::GetElement(name), buffid);
}

EntityManager* BuffAloneBase::Entities() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

int32_t BuffAloneBase::WeaponAttack(const EntityBase* e) {
  if (e == nullptr || e->m_Weapon == nullptr || e->m_Weapon->m_Data == nullptr) return 0;
  return e->m_Weapon->m_Data->Attack;
}

// The flat bonus is subtracted because a hit is negative: -100 with a bonus of 10 and 0.2 becomes
// -110 * 1.2 = -132. Without a live source the value stays as it is.
float BuffAloneBase::ExcuteElement(float value) const {
  EntityBase* source = LiveSource();
  if (source == nullptr || source->m_EntityData == nullptr) return value;
  const EntityAttributeBase& a = source->m_EntityData->attribute;
  const std::string& kind = buff_data->Attribute;
  if (kind == "Att_Fire") return (value - static_cast<float>(a.Att_Fire_Add.Value)) * (1.0f + a.Att_Fire_AddPercent.Value);
  if (kind == "Att_Poison")
    return (value - static_cast<float>(a.Att_Poison_Add.Value)) * (1.0f + a.Att_Poison_AddPercent.Value);
  if (kind == "Att_Ice") return (value - static_cast<float>(a.Att_Ice_Add.Value)) * (1.0f + a.Att_Ice_AddPercent.Value);
  return value;
}

void BuffAloneBase::Excute_Thunder() {
  EntityBase* carrier = Carrier();
  if (carrier == nullptr) return;
  EntityBase* source = LiveSource();
  EntityData* src = source != nullptr ? source->m_EntityData.get() : nullptr;
  float range = 0, other = 0, self = 0;
  for (const std::string& text : buff_data->FirstEffects) {
    MapGoods::GoodData d = MapGoods::GetGoodData(text);
    const float value = static_cast<float>(d.value);
    if (d.goodType == SelfAttackPercent || d.goodType == OtherAttackPercent) {
      // A thunder buff without a live source has no attack to take a share of.
      if (src == nullptr) continue;
      // Here 10000 stands for the full attack: -5000 with an attack of 200 gives -100. A later
      // self or other term replaces an earlier one, while ranges add up.
      const float hit = value / 10000.0f * static_cast<float>(src->GetAttackBase(WeaponAttack(source)));
      (d.goodType == SelfAttackPercent ? self : other) = hit;
    } else if (d.goodType == SelfFixedDamage) {
      self = value;
    } else if (d.goodType == OtherFixedDamage) {
      other = value;
    } else if (d.goodType == ThunderRange) {
      range += value;
    }
  }
  // The first argument, if there is one, scales both hits before the source's thunder bonus is
  // added.
  const float f = args.empty() ? 1.0f : args[0];
  self *= f;
  other *= f;
  if (src != nullptr) {
    const float A = static_cast<float>(src->attribute.Att_Thunder_Add.Value);
    const float P = src->attribute.Att_Thunder_AddPercent.Value;
    self = (self - A) * (1.0f + P);
    other = (other - A) * (1.0f + P);
  }
  thunder_range = range;
  thunder_otherhit = other;
  thunder_selfhit = self;
  if (self != 0) Deliver(carrier, self);
  bool struck = false;
  EntityManager* entities = Entities();
  const std::vector<EntityBase*> round =
      entities != nullptr ? entities->GetRoundEntities(carrier, range, false) : std::vector<EntityBase*>();
  for (EntityBase* e : round) {
    // The carrier has had its own hit above and must not take the chained one too.
    if (e == carrier) continue;
    Deliver(e, other);
    carrier->ThunderLineTo(e);
    struck = true;
  }
  // Played once per strike, however many entities were hit, and not at all when none was in range.
  if (struck) carrier->PlaySound(SkillSettings::Int("thunderSound"));
}

void BuffAloneBase::RemoveAttributes() {
  EntityBase* carrier = Carrier();
  if (carrier != nullptr && carrier->m_EntityData != nullptr)
    for (const MapGoods::GoodData& d : attrList) carrier->m_EntityData->ExcuteAttributes(d.goodType, -d.value);
  // Emptied so that a second call cannot subtract the same attributes again.
  attrList.clear();
}

void BuffAloneBase::RemoveEffect() {
  if (buff_data->Attribute == "Att_Petrified") {
    if (EntityBase* carrier = Carrier(); carrier != nullptr && carrier->m_Body != nullptr) carrier->m_Body->SetDefaultTexture();
    return;
  }
  if (engine::GameObject* o = effect.get()) BattleLogic::EffectCache(o);
  // Cleared so that the same object is not handed to EffectCache twice.
  effect = nullptr;
}

// Undoes the start's lasting changes and calls OnRemove last, when they are already gone. The
// carrier may no longer exist, so each step checks it; the effect object is given back either way.
void BuffAloneBase::Remove() {
  RemoveAttributes();
  EntityBase* carrier = Carrier();
  if (bDizzyTrue && bCanDizzy) {
    if (carrier != nullptr && carrier->m_EntityData != nullptr) carrier->m_EntityData->UpdateDizzy(-1);
    bCanDizzy = false;
  }
  RemoveEffect();
  if (changeElement != EElementType::eNone) {
    if (carrier != nullptr && carrier->m_Body != nullptr) carrier->m_Body->RemoveElement(changeElement);
    changeElement = EElementType::eNone;
  }
  OnRemove();
}
