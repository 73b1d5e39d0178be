/*
 * Records sequences in one list; a finished one stays there, and in Count, until Clear empties the
 * list.
 */
#include "src/core/SequencePool.h"

#include "engine/tween/Tweens.h"

engine::Sequence SequencePool::Get() {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  mList.push_back(sequence);
  return sequence;
}

void SequencePool::Add(const engine::Sequence& sequence) { mList.push_back(sequence); }

void SequencePool::Clear() {
  for (engine::Sequence& sequence : mList)
    if (sequence.IsActive()) sequence.Kill(false);
  mList.clear();
}
