// The design constants: one Logic row per constant, addressed by its numeric id and held as a float.
// Built once by LocalModelManager.Init; GameConfig gives each constant a named getter.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "src/tables/models/BeanList.h"

struct Logic {
  int32_t ID = 0;
  std::string Notes;
  float Value = 0;
};

class ConfigLogic;

class LogicModel {
 public:
  // Fills the beans from the registry's Logic table (or from the given table), in file order.
  void Init();
  void Init(const ConfigLogic& table);
  const Logic* GetBeanById(int32_t id) const { return FindBean(mList, &Logic::ID, id); }
  const BeanList<Logic>& GetAllBeans() const { return mList; }

  // The row's value as T (int16_t, int32_t, int64_t or float); 0 when no row has the id. Integers are
  // rounded to the nearest, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4); a value
  // beyond T's range gives T's nearest bound.
  template <typename T>
  T GetValue(int32_t id) const {
    static_assert(std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                  std::is_same_v<T, float>);
    const Logic* bean = GetBeanById(id);
    if (bean == nullptr) return T{0};
    if constexpr (std::is_same_v<T, float>) {
      return bean->Value;
    } else {
      return static_cast<T>(RoundToEven(bean->Value, sizeof(T)));
    }
  }

 private:
  // Rounds half to even and saturates to a signed integer of that many bytes.
  static int64_t RoundToEven(float value, size_t bytes);

  BeanList<Logic> mList;
};
