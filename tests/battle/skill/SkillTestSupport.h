// The skill tests' arena: the entity tests' battle with the skill folder registered, entities with a real
// buff handler, and (when a test needs rows of its own) a model set whose SkillBattle and SkillAlone tables
// are the test's while every other table is the shipped one. Trace classes record their hooks.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/base/Log.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/skill/BuffAloneBase.h"
#include "src/battle/skill/BuffCtrl.h"
#include "src/battle/skill/SkillAloneBase.h"
#include "src/battle/skill/SkillBase.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/core/Registries.h"
#include "src/tables/BattleTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace tables_test {
class OwnModels;
}

namespace skill_test {

inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// Records its install (plain or with arguments) and teardown by class name.
class TraceAlone : public SkillAloneBase {
 protected:
  void OnInstall() override { Trace().push_back("install " + ClassName()); }
  void OnUninstall() override { Trace().push_back("uninstall " + ClassName()); }
};

// Overrides the argument hook too, and still reaches the plain one through the base.
class ArgsAlone : public TraceAlone {
 protected:
  void OnInstall(const SkillArgs& args) override {
    Trace().push_back("args " + std::to_string(args.size()));
    SkillAloneBase::OnInstall(args);
  }
};

}  // namespace skill_test

class SkillTest : public EntityTest {
 protected:
  // Out of line: the table members' types stay incomplete here, and their templates are instantiated
  // once in the support file, not in every skill test.
  SkillTest();
  ~SkillTest() override;
  void SetUp() override;
  void TearDown() override;

  // The test's SkillBattle and SkillAlone rows ("|" between cells, headers implied); the other tables
  // are the shipped ones.
  void Rows(const std::vector<std::string>& battle, const std::vector<std::string>& alone);

  // A monster (or, with type 1, the battle's hero) with a buff handler.
  template <typename T = entity_test::TestEntity>
  T* Fighter(int32_t type = 11, engine::Vector3 at = {}, int64_t maxHP = 1000) {
    T* e = Make<T>(type, at, maxHP);
    e->template AddController<BuffCtrl>();
    return e;
  }
  static BuffCtrl* Buffs(EntityBase* e) {
    for (size_t i = 0; i < e->ControllerCount(); ++i)
      if (auto* c = dynamic_cast<BuffCtrl*>(e->GetController(i))) return c;
    return nullptr;
  }
  static int64_t HPMaxPercent(EntityBase* e) { return e->m_EntityData->attribute.HPValue.ValuePercent(); }

  // Puts a test class in the effect registry under name until the test ends; a shipped class of that
  // name comes back after it.
  template <typename T>
  void Fake(const std::string& name) {
    fakes.push_back(SkillAloneBase::Registry().template Override<T>(name));
  }

  std::vector<std::unique_ptr<engine::ClassRegistry<SkillAloneBase>::ScopedOverride>> fakes;
  std::unique_ptr<tables_test::OwnModels> own;
  std::unique_ptr<ConfigSkillBattle> battleTable;
  std::unique_ptr<ConfigSkillAlone> aloneTable;
};
