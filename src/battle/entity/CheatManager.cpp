/*
 * Feeds the battle's cheat switches and carries out the panel's add requests. ReadFields links the
 * scene's widgets, Awake claims the shared instance, and Start copies each toggle into its switch
 * and subscribes to later changes. The add handlers share one path: read the field's text, stop if
 * it is empty, parse an id, then act on the room, the bag or the hero. They differ in what they do
 * with text that does not parse.
 */
#include "src/battle/entity/CheatManager.h"

#include <any>

#include "engine/assets/FieldReader.h"
#include "engine/culture/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"

void CheatManager::ReadFields(CheatManager& c, const engine::FieldReader& f) {
  f.Ref("cheatPanel", c.cheatPanel);
  c.isShowCheat = f.Bool("isShowCheat", c.isShowCheat);
  f.Ref("toggleCheatHP", c.toggleCheatHP);
  f.Ref("toggleCheatMP", c.toggleCheatMP);
  f.Ref("toggleCheatOneShoot", c.toggleCheatOneShoot);
  f.Ref("inpFieldMonsterID", c.inpFieldMonsterID);
  f.Ref("inpFieldEquipID", c.inpFieldEquipID);
  f.Ref("inpFieldSkillID", c.inpFieldSkillID);
}

namespace {
// The first panel made; reads as empty once its object is destroyed.
engine::Ref<CheatManager> sInstance;
}  // namespace

CheatManager* CheatManager::Instance() { return sInstance.get(); }

void CheatManager::Awake() {
  // A second panel made while the first lives leaves the instance alone; one that wakes after the
  // first is destroyed takes its place, because the reference then reads as empty.
  if (!sInstance) sInstance = engine::Ref<CheatManager>(this);
}

void CheatManager::Start() {
  gameObject()->SetActive(false);
  ShowPanel();
  // Each switch starts from its toggle and follows it from then on.
  const engine::Ref<CheatManager> self(this);
  struct Bind {
    engine::Ref<engine::Toggle> toggle;
    void (CheatManager::*set)(bool);
  };
  for (const Bind& b : {Bind{toggleCheatHP, &CheatManager::SetCheatHP}, Bind{toggleCheatMP, &CheatManager::SetCheatMP},
                        Bind{toggleCheatOneShoot, &CheatManager::SetCheatOneShot}}) {
    // A toggle not linked in the scene leaves its switch at the default, off.
    if (!b.toggle) continue;
    (this->*b.set)(b.toggle->isOn());
    // The listener captures the reference, not a bare this, so a toggle that outlives the panel
    // calls nothing. The setter is copied because b ends with the loop.
    b.toggle->onValueChanged.Add([self, set = b.set](bool on) {
      if (self) (self.get()->*set)(on);
    });
  }
}

void CheatManager::ShowCheat() {
  isShowCheat = !isShowCheat;
  ShowPanel();
}

void CheatManager::ShowPanel() {
  if (cheatPanel) cheatPanel->SetActive(isShowCheat);
}

// An unlinked field reads like a blank one, so the add handlers need no null check of their own.
std::string CheatManager::TextOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

void CheatManager::AddMonster() {
  const std::string text = TextOf(inpFieldMonsterID);
  if (text.empty()) return;
  const std::optional<int32_t> id = engine::Culture::ParseInt32(text);
  // Unlike the other two handlers, text that does not parse ends here instead of becoming 0.
  if (!id) return;
  MapCreator* creator = MapCreator::Current();
  if (creator == nullptr) return;
  MapCreator::CreateData data;
  data.entityid = *id;
  creator->CreateEntity(data);
}

void CheatManager::AddDropEquip() {
  const std::string text = TextOf(inpFieldEquipID);
  if (text.empty()) return;
  int32_t id = engine::Culture::ParseInt32(text).value_or(0);
  // Both kinds of bad input meet here: "abc" parses to 0, and 0, like any id without a row, is
  // replaced by 30101.
  if (LocalModelManager::Instance().EquipStatModel().GetBeanById(id) == nullptr) id = FallbackEquipID;
  LocalSave::EquipOne one;
  one.UniqueID = Utils::GenerateUUID();
  one.EquipID = id;
  one.Level = 1;
  one.Count = 1;
  LocalSave::Instance()->GetEquips()->AddEquipInternal(one);
}

void CheatManager::AddSkill() {
  const std::string text = TextOf(inpFieldSkillID);
  if (text.empty()) return;
  const int32_t id = engine::Culture::ParseInt32(text).value_or(0);
  // Only this step needs a hero; the snapshot and the notification go out without one too.
  if (EntityHero* hero = BattleLogic::Self()) hero->LearnSkill(id);
  LocalSave::Instance()->BattleIn_UpdateLearnSkill(id);
  // The payload holds an int32_t, and std::any_cast matches types exactly, so a receiver must ask
  // for that type.
  Facade::Instance().SendNotification(NotifyConst::BATTLE_CHOOSESKILL_SKILL_CHOOSE, std::any(id));
}
