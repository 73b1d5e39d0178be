/*
 * Builds monsters with behaviours the fixture owns, records what they do and holds the record
 * against limits. SetUp fills the behaviour registry, Monster takes a behaviour from it and binds
 * it to the entity, and Trace runs frames and has Note turn the active leaf of each tree into
 * steps, which ExpectWaitBounds then reads. ExpectDeath goes another way: it spawns without that
 * binding and needs the entity to have a behaviour of its own.
 */
#include "tests/battle/ai/AI3001_3040Support.h"

#include <gtest/gtest.h>

// Out of the header, which the AI family test files include.
namespace ai_test {

std::string Join(const std::vector<Step>& steps) {
  std::string s;
  for (const Step& st : steps) s += st.label + " (" + std::to_string(st.frames) + "); ";
  return s;
}

FamilyTest::FamilyTest() = default;
FamilyTest::~FamilyTest() = default;

void FamilyTest::TearDown() {
  // The default is read from a freshly built BattleLinks, so a test may replace the link without
  // restoring it.
  BattleLinks::Get().GetFlowerAttack = BattleLinks().GetFlowerAttack;
  AITest::TearDown();
}
void FamilyTest::SetUp() {
  AITest::SetUp();
  RegisterAI3001_3040(behaviours);
}

EntityMonsterBase* FamilyTest::Monster(int32_t id, engine::Vector3 at, bool elite) {
  auto* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode" + std::to_string(id), id, at, elite);
  if (m == nullptr) return nullptr;
  std::unique_ptr<AIBase> ai = behaviours.Create("AI" + std::to_string(id));
  // A kind with no registered behaviour comes back as a plain monster, and null means that the
  // spawn itself failed.
  if (ai == nullptr) return m;
  ai->SetClassName("AI" + std::to_string(id));
  AIBase* raw = Bind(std::move(ai), m);
  made[m] = raw;
  // The behaviour ends with its entity's logic, as the entity's own does.
  m->Event_DeInit.Add([this, m, raw] {
    made.erase(m);
    Drop(raw);
  });
  return m;
}

std::vector<std::vector<Step>> FamilyTest::Trace(const std::vector<EntityMonsterBase*>& ms, int32_t n) {
  std::vector<std::vector<Step>> all(ms.size());
  // One last leaf per monster, held as a shared pointer: a leaf that has been freed could
  // otherwise give its address to a new one, which would pass for the old.
  std::vector<std::shared_ptr<ActionBasic::ActionBase>> lasts(ms.size());
  for (int32_t f = 0; f < n; ++f) {
    Frames(1);
    for (size_t k = 0; k < ms.size(); ++k) Note(AIOf(ms[k]), lasts[k], all[k]);
  }
  return all;
}

void FamilyTest::Note(AIBase* ai, std::shared_ptr<ActionBasic::ActionBase>& last, std::vector<Step>& steps) {
  std::shared_ptr<ActionBasic::ActionBase> leaf = ai != nullptr ? ActiveLeafNode(ai) : nullptr;
  if (leaf == nullptr || !leaf->isInit) return;
  // Nodes are compared, not labels, so two equal waits in a row make two steps, while a leaf that
  // starts again at once goes on as one.
  if (leaf != last) {
    const std::string label = Describe(leaf);
    // Passing leaves are left out and last stays as it was. Nothing has been pushed on this path,
    // but the count below is still sound, as it is reached only after some push.
    if (label == "Do" || label == "RotateToTarget") return;
    steps.push_back({label, 0});
    last = leaf;
  }
  ++steps.back().frames;
}

void FamilyTest::ExpectWaitBounds(const std::vector<Step>& steps, const std::string& what) {
  // The final step is skipped, since the trace may have cut it short.
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    const std::string& l = steps[i].label;
    int32_t lo = 0, hi = 0;
    if (std::sscanf(l.c_str(), "WaitRandom %d-%d", &lo, &hi) == 2 || std::sscanf(l.c_str(), "Wait %d", &lo) == 1) {
      // A plain wait gives one number: "Wait 400" leaves hi at 0, so both bounds become 400.
      if (hi == 0) hi = lo;
      if (hi < lo) std::swap(lo, hi);  // a wait written larger bound first
      const float ms = static_cast<float>(steps[i].frames) * 1000.0f / 60.0f;
      // The slack covers whole frames of 16.7 ms: a little over one below the bound and over two
      // above it.
      EXPECT_GE(ms, lo - 20.0f) << what << " step " << i << " " << l;
      EXPECT_LE(ms, hi + 40.0f) << what << " step " << i << " " << l;
    }
  }
}

void FamilyTest::ExpectDeath(const Death& c, const std::string& prefab) {
  ReleaseManager* release = GameLogic::Release();
  ASSERT_TRUE(release != nullptr && release->Bullet() != nullptr);
  std::vector<EntityBase*> children;
  maker.divide = [&children](EntityBase& e, MapCreator::RoomType) { children.push_back(&e); };
  auto* m = Spawn<EntityMonsterBase>(prefab + std::to_string(c.id), c.id, Cell(5, 3), c.elite);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->GetAI(), nullptr) << c.id;
  EXPECT_EQ(m->GetAI()->ClassName(), "AI" + std::to_string(c.id));
  Frames(30);
  // Counted before the blow, so that bullets already in flight do not count towards the burst.
  const size_t out = release->Bullet()->OutCount();
  m->ChangeHP(nullptr, -100000);
  const std::string what = std::to_string(c.id) + (c.elite ? " elite" : "");
  ASSERT_EQ(static_cast<int32_t>(children.size()), c.children) << what;
  for (EntityBase* child : children) EXPECT_EQ(child->ClassID, c.child) << what;
  EXPECT_EQ(static_cast<int32_t>(release->Bullet()->OutCount() - out), c.bullets) << what;
  Frames(2);
  for (EntityBase* child : children) child->gameObject()->SetActive(false);
}

}  // namespace ai_test
