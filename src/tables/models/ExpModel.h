// The in-battle experience curve: how much experience each hero level of a run needs before the next.
// The hero's battle numbers copy it at the start of a run; the in-battle wheel scales by it.
#pragma once
#include <cstdint>
#include <string>

#include "src/tables/models/BeanList.h"

class ConfigExp;

struct Exps {
  int32_t LevelID = 0;
  std::string Notes;
  int32_t Exp = 0;
};

class ExpModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigExp& table);
  const Exps* GetBeanById(int32_t level) const { return FindBean(mList, &Exps::LevelID, level); }
  const BeanList<Exps>& GetAllBeans() const { return mList; }

 private:
  BeanList<Exps> mList;
  bool _init = false;
};
