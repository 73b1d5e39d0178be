// The buff handler of one entity: serves the add-buff and remove-buff commands, keeps the non-stacking
// buffs by id and the stacking instances in order of arrival, and updates them every frame on the
// updater's scaled list until they run out.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/skill/BuffAloneBase.h"
#include "src/core/Updater.h"

struct BuffAlone;
class EntityBase;

class BuffCtrl : public EntityCtrlBase {
 public:
  BuffCtrl();
  ~BuffCtrl() override;
  BuffCtrl(const BuffCtrl&) = delete;
  BuffCtrl& operator=(const BuffCtrl&) = delete;

  // Binds the handler to its entity; the entity calls it once when it adds its handlers.
  void Init(EntityBase* entity) { SetEntity(entity); }
  // Appends the two commands served and starts the per-frame update (on the updater's scaled list, not
  // the entity's handler updates).
  void OnStart(std::vector<EBattleAction>& actIds) override;
  // As one of the entity's handlers: the buff commands, every other command ignored.
  void ExcuteCommend(EBattleAction id, const CommandData& data) override {
    if (const BattleStruct::BuffStruct* const* buff = std::get_if<const BattleStruct::BuffStruct*>(&data)) ExcuteCommend(id, **buff);
  }
  void ExcuteCommend(EBattleAction id, const BattleStruct::BuffStruct& action);
  void OnUpdate(float delta) override;
  // Removes every buff and stops the per-frame update (the handler is taken off its entity).
  void OnRemove() override;
  const char* Name() const override { return "BuffCtrl"; }

  void AddBuff(const BattleStruct::BuffStruct& data);
  void RemoveBuff(const BattleStruct::BuffStruct& data);
  void RemoveBuff(int32_t buffId);
  // One stacking instance by its serial; false when it has already ended.
  bool RemoveOverBuff(uint64_t serial);
  // The serial of the newest stacking instance, 0 without any.
  uint64_t LastOverSerial() const { return mOverBuffs.empty() ? 0 : mOverBuffs.back()->Serial; }
  std::unique_ptr<BuffAloneBase> getBuff(const BattleStruct::BuffStruct& data, const BuffAlone& row);

  // What is running (tests and tools).
  const BuffAloneBase* FindBuff(int32_t buffId) const;
  size_t OverBuffCount() const { return mOverBuffs.size(); }
  const std::vector<std::unique_ptr<BuffAloneBase>>& OverBuffs() const { return mOverBuffs; }

 private:
  std::map<int32_t, std::unique_ptr<BuffAloneBase>> mBuffs;
  std::vector<std::unique_ptr<BuffAloneBase>> mOverBuffs;
  std::vector<int32_t> removeList;
  std::vector<int32_t> mIds;  // reused by every update
  UpdaterRegistration mUpdate;
  bool mUpdating = false;
  // Buffs removed while the update runs (by a command or the carrier's death from inside a buff's own
  // step) live until the update has finished with them.
  void Retire(std::unique_ptr<BuffAloneBase> buff);
  bool mInUpdate = false;
  std::vector<std::unique_ptr<BuffAloneBase>> mRetired;
};
