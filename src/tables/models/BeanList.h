// The bean list every table model keeps: its rows in file order. A deque, so that a bean a reader holds
// stays where it is if a model without an init flag is filled a second time.
#pragma once
#include <deque>

template <typename TBean>
using BeanList = std::deque<TBean>;

// The first bean whose key equals id, or nullptr: a linear search in file order. The key may be a field
// of the bean's record (a bean that derives from its table's record).
template <typename TBean, typename TOwner, typename TKey, typename TId>
const TBean* FindBean(const BeanList<TBean>& list, TKey TOwner::*key, const TId& id) {
  for (const TBean& bean : list) {
    if (bean.*key == id) return &bean;
  }
  return nullptr;
}
