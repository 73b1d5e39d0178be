/*
 * Looks up what a scripted boss has built or let loose: steps by how their row begins, bullets by
 * id, and pooled effects by name.
 */
#include "tests/battle/ai/AI5021_5040TestFixture.h"

namespace secondbosses_test {

Node AI5021_5040Test::Find(const AIBase* ai, const std::string& start) {
  for (const Node& n : ai->actionList) {
    if (Row(n).rfind(start, 0) == 0) return n;
  }
  return nullptr;
}

std::vector<BulletBase*> AI5021_5040Test::Bullets(int32_t id) {
  std::vector<BulletBase*> out;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
    if (b->BulletID() == id) out.push_back(b);
  }
  return out;
}

std::vector<engine::GameObject*> AI5021_5040Test::Effects(const std::string& path) {
  std::vector<engine::GameObject*> out;
  for (engine::Transform* t : GameNode::m_PoolParent()->children()) {
    // Effects that were put back can still be children of the pool, inactive, so the name alone
    // would count old marks as well.
    if (t->gameObject()->name() == path && t->gameObject()->activeSelf()) out.push_back(t->gameObject());
  }
  return out;
}

}  // namespace secondbosses_test
