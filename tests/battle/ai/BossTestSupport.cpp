/*
 * Turns a behaviour's action tree into one line of text and gives the boss tests two ways to run a
 * behaviour. Row walks the tree recursively, so a test can compare a whole list with a string.
 * BossTest binds a class to a plain walker and feeds its whole-number draws from queues, which
 * makes the built list predictable. BossArenaTest spawns the boss from its template instead, seeds
 * the real random source, traces the steps and matches their labels by prefix. Both fixtures fill
 * their own class registry in SetUp, before a boss can be made.
 */
#include "tests/battle/ai/BossTestSupport.h"

#include <sstream>

#include "engine/base/Random.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"

// Out of the header: the boss family tests are several files, and each compiled its own copy.
namespace boss_test {

std::string Row(const Node& n) {
  if (n == nullptr) return "none";
  std::ostringstream o;
  // A summon carries its own alive guard: "Call n" says it.
  if (auto* s = dynamic_cast<AIBase::ActionSequence*>(n.get()); s != nullptr && s->name == "actioncall") {
    // Returns before the condition mark below is written, so the guard never shows as "[if]".
    // Children that are not summons are left out of the text.
    for (const Node& c : s->list) {
      if (auto* call = dynamic_cast<AIBase::ActionCall*>(c.get())) o << "Call " << call->data.entityId;
    }
    return o.str();
  }
  // Marks only that a condition exists; it is not evaluated here.
  if (n->ConditionBase) o << "[if] ";
  auto join = [&o](const std::vector<Node>& list) {
    for (size_t i = 0; i < list.size(); ++i) o << (i ? "; " : "") << Row(list[i]);
  };
  if (auto* s = dynamic_cast<AIBase::ActionSequence*>(n.get())) {
    o << "Seq(";
    join(s->list);
    o << ")";
  } else if (auto* p = dynamic_cast<ActionBasic::ActionParallel*>(n.get())) {
    o << "Par(";
    join(p->list);
    o << ")";
  } else if (auto* c = dynamic_cast<AIBase::ActionChoose*>(n.get())) {
    // A branch left null is written "none", so a one-sided choice still shows both places.
    o << "Choose(" << Row(c->ResultTrue) << " | " << Row(c->ResultFalse) << ")";
  } else if (auto* r = dynamic_cast<AIBase::ActionChooseRandom*>(n.get())) {
    o << "Random{";
    for (size_t i = 0; i < r->actionList.size(); ++i) o << (i ? ", " : "") << r->weightList[i] << " " << Row(r->actionList[i]);
    o << "}";
  } else if (auto* f = dynamic_cast<AIBase::ActionChooseIf*>(n.get())) {
    o << "ChooseIf(";
    join(f->list);
    o << ")";
  } else if (auto* w = dynamic_cast<AIMoveGoalWalk*>(n.get())) {
    o << w->ClassName().substr(2) << "(" << w->range << ")";
  } else if (auto* m = dynamic_cast<AIMove1040*>(n.get())) {
    o << "Move1040(" << m->range << ")";
  } else if (auto* m = dynamic_cast<AIMove1043*>(n.get())) {
    // Seconds to whole milliseconds; the added half rounds instead of cutting, so 0.35 s gives 350
    // even if the float product falls just under it.
    o << "Move1043(" << static_cast<int32_t>(m->time * 1000.0f + 0.5f) << ")";
  } else if (auto* a = dynamic_cast<AIBase::ActionAttack*>(n.get())) {
    o << (a->bAttackSpecial ? "AttackSpecial " : "Attack ") << a->attackId << (a->bRotate ? "" : " fixed");
  } else if (auto* d = dynamic_cast<ActionBasic::ActionDelegate*>(n.get())) {
    o << (d->name == "RecallOnInit" ? "Rebuild" : d->name == "actiondelegate" ? "Do" : "Do(" + d->name + ")");
  } else {
    // The leaves the family tests already write.
    std::string leaf = ai_test::Describe(n);
    // Five is the length of "[if] ": Describe's own mark is cut off because this function has
    // already written one.
    o << (n->ConditionBase ? leaf.substr(5) : leaf);
  }
  return o.str();
}

std::string Row(const AIBase* ai) {
  std::string s;
  for (size_t i = 0; i < ai->actionList.size(); ++i) s += (i ? "; " : "") + Row(ai->actionList[i]);
  return s;
}

BossTest::BossTest(Fill fill) : fill_(fill) {}
BossTest::~BossTest() = default;

void BossTest::SetUp() {
  AITest::SetUp();
  fill_(behaviours);
  Hero(Cell(5, 12));
}
void BossTest::TearDown() {
  // The scripted draw captures this fixture, so it must be gone before the fixture is destroyed.
  GameLogic::ScriptedRange = nullptr;
  GameLogic::ScriptedFloat = nullptr;
  AITest::TearDown();
}

void BossTest::Script(Draws queues) {
  script = std::move(queues);
  GameLogic::ScriptedRange = [this](int32_t min, int32_t max) {
    auto it = script.find({min, max});
    // With {0, 3} queued as 2, the first draw for those bounds gives 2 and the next gives 0.
    if (it == script.end() || it->second.empty()) return min;
    const int32_t v = it->second.front();
    it->second.pop_front();
    return v;
  };
}

void BossTest::Rebuild(AIBase* ai) {
  ASSERT_FALSE(ai->actionList.empty());
  // A copy of the node, not a reference into the list, since Init may replace the list's contents
  // while it runs.
  const Node last = ai->actionList.back();
  ASSERT_EQ(Row(last), "Rebuild");
  last->Init();
}

void BossTest::Done(AIBase* ai) {
  Drop(ai);
  boss->gameObject()->SetActive(false);
}

AIBase* BossTest::Boss(int32_t id, int64_t hp, engine::Vector3 at) {
  // The zero vector stands for "not given", so a boss cannot be placed at the exact origin this
  // way.
  boss = Walker(at == engine::Vector3() ? Cell(5, 4) : at);
  for (const auto& [name, length] : clips) animations[boss]->AddClip(std::make_shared<engine::AnimationClip>(name, length));
  // Set before the class is created and bound, so a list that depends on HP is built with this
  // case's value.
  boss->m_EntityData->CurrentHP = hp;
  std::unique_ptr<AIBase> ai = behaviours.Create("AI" + std::to_string(id));
  EXPECT_NE(ai, nullptr) << id;
  if (ai == nullptr) return nullptr;
  ai->SetClassName("AI" + std::to_string(id));
  return Bind(std::move(ai), boss);
}

BossArenaTest::BossArenaTest(Fill fill) : fill_(fill) {}
BossArenaTest::~BossArenaTest() = default;

void BossArenaTest::SetUp() {
  FamilyTest::SetUp();
  fill_(behaviours);
  // The looks some bosses put on (the coloured ground base).
  Registries::Game().Fill({RegisterPresent});
}

EntityMonsterBase* BossArenaTest::BossOf(int32_t id, engine::Vector3 at, int32_t hpPercent) {
  auto* m = Spawn<EntityMonsterBase>("Game/Boss/BossNode" + std::to_string(id), id, at);
  if (m == nullptr) return nullptr;
  // Multiplies before dividing: 50% of 1250 is 625, whereas 50 / 100 first would give 0 in whole
  // numbers.
  m->m_EntityData->CurrentHP = m->m_EntityData->MaxHP * hpPercent / 100;
  AIBase* ai = m->GetAI();
  if (ai == nullptr) {
    std::unique_ptr<AIBase> made = behaviours.Create("AI" + std::to_string(id));
    // The boss comes back without a behaviour; RunsItsRow then stops at its AIOf check.
    if (made == nullptr) return m;
    made->SetClassName("AI" + std::to_string(id));
    ai = Bind(std::move(made), m);
    m->Event_DeInit.Add([this, m, ai] {
      // Needs this-> because the local pointer of the same name hides the member map.
      this->made.erase(m);
      Drop(ai);
    });
  }
  made[m] = ai;
  return m;
}

void BossArenaTest::RunsItsRow(const ArenaCase& c) {
  auto begins = [](const std::string& label, const std::vector<std::string>& with) {
    for (const std::string& w : with) {
      // Matches the start of the label only: "Attack 50" would also allow "Attack 5001".
      if (label.rfind(w, 0) == 0) return true;
    }
    return false;
  };
  // Seeded before the spawn, so draws made while the list is built repeat as well as those during
  // the run.
  engine::Random::InitState(c.seed);
  // A hero that outlives the run: a hero's death slows battle time, and with it every wait.
  hero->m_EntityData->MaxHP = hero->m_EntityData->CurrentHP = 1000000000;
  EntityMonsterBase* m = BossOf(c.id, Cell(5, 4), c.hp);
  ASSERT_NE(m, nullptr) << c.id;
  ASSERT_NE(AIOf(m), nullptr) << c.id;
  const std::vector<ai_test::Step> steps = Trace(m, c.frames);
  const std::string what = std::to_string(c.id) + ": " + ai_test::Join(steps);
  for (const ai_test::Step& st : steps) EXPECT_TRUE(begins(st.label, c.allowed)) << st.label << " in " << what;
  for (const std::string& label : c.seen) {
    bool found = false;
    for (const ai_test::Step& st : steps) found = found || st.label.rfind(label, 0) == 0;
    EXPECT_TRUE(found) << label << " never in " << what;
  }
  if (c.allowed.empty()) { EXPECT_TRUE(steps.empty()) << what; }
  ExpectWaitBounds(steps, std::to_string(c.id));
  m->gameObject()->SetActive(false);
}

}  // namespace boss_test
