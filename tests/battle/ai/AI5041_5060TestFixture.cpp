/*
 * Lets the boss tests look at the arena from outside and set off single steps of a boss's list.
 * What is out is found by scanning the live objects and keeping the active ones, for bullets only
 * those owned by the fixture's current boss, so a boss must be made first. One scan gives a
 * snapshot; the recorder steps the game and compares the scans of neighbouring frames.
 */
#include "tests/battle/ai/AI5041_5060TestFixture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace lastbosses_test {

std::vector<float> AI5041_5060Test::Shots(int32_t id) const {
  std::vector<float> yaws;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
    if (b->BulletID() != id || b->GetEntity() != boss || !b->gameObject()->activeInHierarchy()) continue;
    // Brings the heading into [0, 360): -90 becomes 270 and 360 becomes 0.
    float yaw = std::fmod(b->transform()->eulerAngles().y + 360.0f, 360.0f);
    yaws.push_back(yaw);
  }
  // The scan's order means nothing, so tests compare by index only after sorting; equal headings
  // stay in as neighbours.
  std::sort(yaws.begin(), yaws.end());
  return yaws;
}

std::vector<AI5041_5060Test::Fired> AI5041_5060Test::Record(int32_t n, const std::function<void(int32_t)>& each) {
  // A pooled bullet comes back as a new shot, even in the frame it went: what was not out in the frame
  // before, or was out far off and now stands by the boss, is new.
  std::vector<Fired> fired;
  // Starts empty, so a bullet already out before the call is written down in frame 1.
  std::map<BulletBase*, engine::Vector3> before;
  for (int32_t f = 1; f <= n; ++f) {
    // Runs before the step, so what it changes already counts in frame f.
    if (each) each(f);
    Frames(1);
    std::map<BulletBase*, engine::Vector3> now;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      if (b->GetEntity() != boss || !b->gameObject()->activeInHierarchy()) continue;
      const engine::Vector3 at = b->transform()->position();
      now[b] = at;
      auto it = before.find(b);
      // A bullet 4 away in the last frame and 0.5 away now is a new shot; one going from 1.2 to
      // 0.8 is the same shot still flying.
      const bool back = it != before.end() && (it->second - boss->position()).magnitude() > 1.5f && (at - boss->position()).magnitude() < 1.0f;
      if (it == before.end() || back) fired.push_back({f, b->BulletID(), std::fmod(b->transform()->eulerAngles().y + 360.0f, 360.0f)});
    }
    before = std::move(now);
  }
  return fired;
}

int32_t AI5041_5060Test::Out(const std::string& part) {
  int32_t n = 0;
  for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
    if (t->gameObject()->activeInHierarchy() && t->gameObject()->name().find(part) != std::string::npos) ++n;
  }
  return n;
}

bool AI5041_5060Test::RunDo(AIBase* ai, const std::string& label) {
  for (const Node& n : ai->actionList) {
    std::vector<Node> here{n};
    // A sequence is replaced by its own steps, so a callback two sequences down is not found.
    if (auto* s = dynamic_cast<AIBase::ActionSequence*>(n.get())) here = s->list;
    for (const Node& c : here) {
      if (Row(c) == "Do(" + label + ")") {
        // Only the first match runs, and the list's own progress is not consulted; false tells the
        // test that no step has exactly this label.
        c->Init();
        return true;
      }
    }
  }
  return false;
}

void AI5041_5060Test::Clips(std::initializer_list<const char*> names) {
  // The clips go to the current boss, so call this after Boss; each gets the same length of 0.5.
  for (const char* name : names) animations[boss]->AddClip(std::make_shared<engine::AnimationClip>(name, 0.5f));
}

}  // namespace lastbosses_test
