/*
 * Fills the line that compares the owned amount of a piece's upgrade material with the amount its
 * next level takes. The cell is created on the first Init and reused afterwards.
 */
#include "src/screens/hero/EquipInfoNeedCtrl.h"

#include "engine/scene/GameObject.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/ui/UIResourceCreator.h"

void EquipInfoNeedCtrl::Init(const LocalSave::EquipOne& one) {
  material_ = LocalSave::Instance()->GetPropShowByID(one.NeedMatID());
  if (!cell_ && itemparent) cell_ = UIResourceCreator::Instance().GetEquip<EquipOneCtrl>(itemparent->transform());
  if (cell_) {
    cell_->Init(&material_);
    cell_->SetCountShow(false);
  }
  if (!Text_Info) return;
  const int32_t have = material_.Count;
  const int32_t need = one.NeedMatCount();
  // The comparison is strict: 3 of 5 is drawn red, 5 of 5 plain.
  Text_Info->SetText(have < need
                         ? Utils::FormatString("{0}: <color=#ff0000ff>{1}/{2}</color>", material_.NameString(), have, need)
                         : Utils::FormatString("{0}: {1}/{2}", material_.NameString(), have, need));
}
