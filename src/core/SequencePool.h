// The tween sequences one owner started (a window, an entity, an AI), killed together without
// completing when the owner closes, dies or restarts its animation.
#pragma once
#include <vector>

#include "engine/tween/Tween.h"

class SequencePool {
 public:
  engine::Sequence Get();
  void Add(const engine::Sequence& sequence);
  // Kills every recorded sequence still running, in list order, then forgets them all.
  void Clear();
  size_t Count() const { return mList.size(); }

 private:
  std::vector<engine::Sequence> mList;
};
