// The fixture of the AI5041_5060 boss tests, shared by AI5041_5060Test.cpp and AI5041_5060MoreTest.cpp:
// one file for all of the tests took too long to compile.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/weapon/BulletBase.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace lastbosses_test {

using Node = AIBase::Node;
using Q = boss_test::Draws;
using boss_test::Row;

class AI5041_5060Test : public boss_test::BossTest {
 protected:
  AI5041_5060Test() : BossTest(RegisterAI5041_5060) {}
  // The boss's bullets of an id out now, with their headings in [0, 360).
  std::vector<float> Shots(int32_t id) const {
    std::vector<float> yaws;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      if (b->BulletID() != id || b->GetEntity() != boss || !b->gameObject()->activeInHierarchy()) continue;
      float yaw = std::fmod(b->transform()->eulerAngles().y + 360.0f, 360.0f);
      yaws.push_back(yaw);
    }
    std::sort(yaws.begin(), yaws.end());
    return yaws;
  }
  // Steps n frames and writes each bullet of the boss as it first shows: the frame, its id and heading.
  struct Fired {
    int32_t frame, id;
    float yaw;
  };
  std::vector<Fired> Record(int32_t n, const std::function<void(int32_t)>& each = nullptr) {
    // A pooled bullet comes back as a new shot, even in the frame it went: what was not out in the frame
    // before, or was out far off and now stands by the boss, is new.
    std::vector<Fired> fired;
    std::map<BulletBase*, engine::Vector3> before;
    for (int32_t f = 1; f <= n; ++f) {
      if (each) each(f);
      Frames(1);
      std::map<BulletBase*, engine::Vector3> now;
      for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
        if (b->GetEntity() != boss || !b->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 at = b->transform()->position();
        now[b] = at;
        auto it = before.find(b);
        const bool back = it != before.end() && (it->second - boss->position()).magnitude() > 1.5f && (at - boss->position()).magnitude() < 1.0f;
        if (it == before.end() || back) fired.push_back({f, b->BulletID(), std::fmod(b->transform()->eulerAngles().y + 360.0f, 360.0f)});
      }
      before = std::move(now);
    }
    return fired;
  }
  // Active objects whose name holds `part` (the effects a boss puts out).
  static int32_t Out(const std::string& part) {
    int32_t n = 0;
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
      if (t->gameObject()->activeInHierarchy() && t->gameObject()->name().find(part) != std::string::npos) ++n;
    }
    return n;
  }
  // The labelled callback of the boss's list (top level or one sequence down), run as the cycle runs it.
  static bool RunDo(AIBase* ai, const std::string& label) {
    for (const Node& n : ai->actionList) {
      std::vector<Node> here{n};
      if (auto* s = dynamic_cast<AIBase::ActionSequence*>(n.get())) here = s->list;
      for (const Node& c : here) {
        if (Row(c) == "Do(" + label + ")") {
          c->Init();
          return true;
        }
      }
    }
    return false;
  }
  void Clips(std::initializer_list<const char*> names) {
    for (const char* name : names) animations[boss]->AddClip(std::make_shared<engine::AnimationClip>(name, 0.5f));
  }
};

}  // namespace lastbosses_test
