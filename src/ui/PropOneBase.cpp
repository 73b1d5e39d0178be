/*
 * The typed initialisers pack their arguments into a Transfer, a kind plus a shared payload, and
 * hand it to Init, which stores it before calling OnInit, so a subclass draws from data that is
 * already in place. Clicks take a second path: the handler installed in Awake calls OnClickBase,
 * which gives the same stored Transfer to the listener.
 */
#include "src/ui/PropOneBase.h"

#include "engine/scene/GameObject.h"

namespace {
template <typename P>
std::shared_ptr<PropOneBase::Payload> Make(int32_t id, int32_t count) {
  auto p = std::make_shared<P>();
  p->id = id;
  p->count = count;
  return p;
}
}  // namespace

void PropOneBase::Awake() {
  if (mButton) {
    Text_Button = mButton->gameObject()->GetComponent<engine::Text>();
    engine::Ref<PropOneBase> self(this);
    // Capturing a Ref instead of the bare this lets the handler test the icon before calling it.
    mButton->onClick = [self] {
      if (self) self->OnClickBase();
    };
  }
  OnAwake();
}

void PropOneBase::Init(Transfer transfer) {
  data = std::make_shared<Transfer>(std::move(transfer));
  OnInit();
}

void PropOneBase::InitCurrency(int32_t id, int64_t count) {
  auto p = std::make_shared<CurrencyData>();
  p->id = id;
  p->count = count;
  Init({PropType::eCurrency, p});
}
void PropOneBase::InitEquip(int32_t id, int32_t count) { Init({PropType::eEquip, Make<EquipData>(id, count)}); }
void PropOneBase::InitHero(int32_t id, int32_t count) { Init({PropType::eHero, Make<HeroData>(id, count)}); }
void PropOneBase::InitRewardSelection(int32_t id, int32_t count) {
  Init({PropType::eRewardSelection, Make<RewardSelectionData>(id, count)});
}
void PropOneBase::InitItemSelection(int32_t id, int32_t count) {
  Init({PropType::eItemSelection, Make<ItemSelectionData>(id, count)});
}

void PropOneBase::InitProp(const DropModel::DropData& drop) {
  switch (drop.type) {
    case PropType::eCurrency: InitCurrency(drop.id, drop.count); break;
    case PropType::eEquip: InitEquip(drop.id, drop.count); break;
    case PropType::eHero: InitHero(drop.id, drop.count); break;
    case PropType::eRewardSelection: InitRewardSelection(drop.id, drop.count); break;
    case PropType::eItemSelection: InitItemSelection(drop.id, drop.count); break;
    // A kind without a case leaves the earlier reward in place, and OnInit does not run.
    default: break;
  }
}

void PropOneBase::SetButtonEnable(bool value) {
  if (mButton) mButton->SetEnabled(value);
  if (Text_Button) Text_Button->SetEnabled(value);
}

int32_t PropOneBase::GetEquipID() const {
  // HeroData and the selection payloads derive from EquipData, so the cast alone would accept
  // them; this test makes a hero with id 5 give -1, not 5.
  if (!data || data->type != PropType::eEquip) return -1;
  auto* equip = dynamic_cast<const EquipData*>(data->data.get());
  return equip != nullptr ? equip->id : -1;
}

void PropOneBase::OnClickBase() {
  // The listener runs before the subclass hook, and receives a null payload if Init has not run
  // yet.
  if (OnClickEvent) OnClickEvent(this, data.get());
  OnClicked();
}
