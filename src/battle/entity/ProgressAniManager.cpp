/*
 * Turns one experience gain into a tween sequence that a listener can draw. Two states run side by
 * side: currentlevel and currentvalue are the plan, moved to the final level at once inside Play,
 * while mTransfer is what is on screen and moves only as the sequence runs. Each Play restarts the
 * plan from the displayed state and carries over what was not yet shown, so gains may overlap.
 * Init must supply the level table first.
 */
#include "src/battle/entity/ProgressAniManager.h"

#include <limits>
#include <set>

#include "engine/tween/Tweens.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"

namespace {
// The result is in hundredths, so a table value of 12.5 gives 1250. The −1 for a missing level
// lets callers test for a usable row with max > 0.
float MaxOf(const std::map<int32_t, float>& list, int32_t level) {
  auto it = list.find(level);
  return it == list.end() ? -1.0f : it->second * 100.0f;
}
}  // namespace

float ProgressAniManager::ProgressTransfer::getcurrentmax() const { return MaxOf(levellist, currentlevel); }

std::string ProgressAniManager::ProgressTransfer::ToString() const {
  return Utils::FormatString("level:{0} value:{1} percent:{2} islevelup:{3}", currentlevel, _currentvalue, percent(),
                             islevelup ? "True" : "False");
}

ProgressAniManager::ProgressAniManager() {
  // The cap is looked up when Play asks for it, not here, so a hero created later still counts.
  GetLevelCap = [] {
    EntityHero* hero = BattleLogic::Self();
    return hero && hero->m_EntityData ? hero->m_EntityData->MaxLevel : std::numeric_limits<int32_t>::max();
  };
}

void ProgressAniManager::Init(int32_t level, float value, const std::map<int32_t, float>& list) {
  currentlevel = level;
  currentvalue = value;
  levellist = list;
  mTransfer.set_currentvalue(value);
  mTransfer.currentlevel = level;
  mTransfer.levellist = list;
  mTransfer.islevelup = false;
  mTransfer.isend = true;
  // This comes after set_currentvalue, which adds its own step to changevalue; otherwise the
  // starting value would count as gain already shown.
  mTransfer.changevalue = 0.0f;
}

float ProgressAniManager::getcurrentmax() const { return MaxOf(levellist, currentlevel); }

ProgressAniManager::~ProgressAniManager() { KillSequence(); }

void ProgressAniManager::KillSequence() {
  if (seq.IsActive()) seq.Kill();
  seq = engine::Sequence();
}

void ProgressAniManager::Notify() {
  if (updatecallback) updatecallback(mTransfer);
}

void ProgressAniManager::AppendFill(float to, float duration) {
  seq.Append(engine::Tweens::To([this] { return mTransfer.currentvalue(); },
                                [this](float v) {
                                  mTransfer.set_currentvalue(v);
                                  mTransfer.islevelup = false;
                                  mTransfer.isend = false;
                                  Notify();
                                },
                                to, duration > 0.0f ? duration : 0.0f)
                 .SetEase(engine::Ease::Linear));
}

engine::Sequence ProgressAniManager::Play(float add) {
  // What the bar has not shown of the previous gain is carried into this one.
  addvalue = add * 100.0f + currentaddvalue - mTransfer.changevalue;
  // Stores the whole gain before the loop eats into addvalue. If 800 was planned and only 200
  // shown when the next Play comes, 600 is carried over.
  currentaddvalue = addvalue;
  currentlevel = mTransfer.currentlevel;
  currentvalue = mTransfer.currentvalue();
  mTransfer.changevalue = 0.0f;
  KillSequence();
  seq = engine::Tweens::NewSequence();

  const int32_t cap = GetLevelCap ? GetLevelCap() : std::numeric_limits<int32_t>::max();
  float max = getcurrentmax();
  // The loop ends at the cap and at a level without a positive maximum: a missing row reads −1, which
  // every value reaches, so without this stop one gain would loop for ever.
  while (currentlevel < cap && max > 0.0f && currentvalue + addvalue >= max) {
    ++currentlevel;
    // The fill time is the missing share of the level. With maxima 1000 and 2000, value 500 and
    // gain 800, this fills to 1000 in half of progresstime, then 300 is left for the next level.
    AppendFill(max, (1.0f - currentvalue / max) * progresstime);
    seq.AppendCallback([this] {
      mTransfer.islevelup = true;
      mTransfer.isend = false;
      mTransfer.levelup();
      Notify();
    });
    // A second callback, so the listener first sees the new level with islevelup set and then the
    // empty bar. The raw setter keeps the drop to 0 out of changevalue.
    seq.AppendCallback([this] {
      mTransfer.islevelup = false;
      mTransfer.SetValueRaw(0.0f);
      Notify();
    });
    addvalue -= max - currentvalue;
    currentvalue = 0.0f;
    max = getcurrentmax();
  }
  if (max <= 0.0f && currentlevel < cap) {
    static std::set<int32_t> reported;
    if (reported.insert(currentlevel).second) {
      SdkManager::Bugly_Report("ProgressAniManager",
                               Utils::FormatString("level {0} has no positive experience row", currentlevel));
    }
  }
  if (currentlevel < cap && max > 0.0f) {
    AppendFill(currentvalue + addvalue, progresstime * ((currentvalue + addvalue) / max - currentvalue / max));
    seq.AppendCallback([this] {
      mTransfer.islevelup = false;
      mTransfer.isend = true;
      Notify();
    });
  } else {
    // When the plan stops here isend stays false; only a fill that ends inside a level sets it.
    seq.AppendCallback([this] {
      mTransfer.set_currentvalue(1.0f);
      mTransfer.islevelup = false;
      mTransfer.isend = false;
      Notify();
    });
  }
  return seq;
}
