// The reward icon: one reward of any kind (currency, equipment, hero, a choose-one reward) as a quality
// frame, an icon, an amount and optional markers, with a click listener for screens. Rebuilt by each
// Init; the standard form is PropOneEquip.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"

#define PropOneBase_FIELDS(F) \
  /* Set in the template. */ \
  F(engine::Ref<ButtonCtrl>, mButton) \
  F(engine::Ref<engine::Image>, Image_BG) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Text>, Text_Value) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Image>, Image_Type) \
  F(engine::Ref<engine::Image>, Image_QualityGold)

class PropOneBase : public engine::Behaviour {
 public:
  struct Payload {
    virtual ~Payload() = default;
  };
  struct CurrencyData : Payload {
    int32_t id = 0;
    int64_t count = 0;
  };
  struct EquipData : Payload {
    int32_t id = 0;
    int32_t count = 0;
  };
  struct HeroData : EquipData {};
  struct RewardSelectionData : EquipData {};
  struct ItemSelectionData : EquipData {};
  struct Transfer {
    PropType type = static_cast<PropType>(0);
    std::shared_ptr<Payload> data;
  };

  void Init(Transfer transfer);
  void InitCurrency(int32_t id, int64_t count);
  void InitEquip(int32_t id, int32_t count);
  void InitHero(int32_t id, int32_t count);
  void InitRewardSelection(int32_t id, int32_t count);
  void InitItemSelection(int32_t id, int32_t count);
  void InitProp(const DropModel::DropData& drop);
  void SetButtonEnable(bool value);
  int32_t GetEquipID() const;
  PropType GetPropType() const { return data ? data->type : static_cast<PropType>(0); }
  const Transfer* GetData() const { return data.get(); }
  void OnClickBase();

  std::function<void(PropOneBase* icon, const Transfer* payload)> OnClickEvent;

  PREFAB_FIELDS(PropOneBase, PropOneBase_FIELDS)

 protected:
  void Awake() override;
  virtual void OnAwake() {}
  virtual void OnInit() {}
  virtual void OnClicked() {}

  engine::Ref<engine::Text> Text_Button;
  std::shared_ptr<Transfer> data;
};
