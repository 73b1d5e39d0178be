#include "src/screens/battle/RegisterBattleScreens.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/BattleHudWidgets.h"
#include "src/screens/battle/BattleLevelUICtrl.h"
#include "src/screens/battle/BattleLoadUICtrl.h"
#include "src/screens/battle/BattleModuleMediator.h"
#include "src/screens/battle/HPChanger.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"

namespace {

class BattleLoadMediator : public MediatorBase {
 public:
  BattleLoadMediator() : MediatorBase("BattleLoadMediator", "BattleLoadUIPanel") {}
};

class CheckBattleInMediator : public MediatorBase {
 public:
  CheckBattleInMediator() : MediatorBase("CheckBattleInMediator", "CheckBattleInUIPanel") {}
};

}  // namespace

void RegisterBattleScreens() {
  using engine::ComponentTypes;
  using engine::FieldReader;
  auto& windows = engine::ClassRegistry<WindowMediator>::Instance();
  windows.Register<BattleModuleMediator>("BattleModuleMediator");
  windows.Register<BattleLoadMediator>("BattleLoadMediator");
  windows.Register<CheckBattleInMediator>("CheckBattleInMediator");

  ComponentTypes::Register<HPChanger>("HPChanger", [](HPChanger& h, const FieldReader& f) {
    h.CritFontScale = f.Float("CritFontScale", h.CritFontScale);
    h.HeadShotFontScale = f.Float("HeadShotFontScale", h.HeadShotFontScale);
  });
  ComponentTypes::Register<BattleLevelUICtrl>("BattleLevelUICtrl", [](BattleLevelUICtrl& c, const FieldReader& f) {
    f.Ref("Button_Pause", c.Button_Pause);
    f.Ref("mExpCtrl", c.mExpCtrl);
    f.Ref("mHPCtrl", c.mHPCtrl);
    f.Ref("mGoldCtrl", c.mGoldCtrl);
    f.Ref("copyitems", c.copyitems);
    f.Ref("copyGold", c.copyGold);
    f.Ref("Image_Gold", c.Image_Gold);
    f.Ref("mAchieveCtrl", c.mAchieveCtrl);
    f.Ref("challenge_parent", c.challenge_parent);
    c.bInitSize = f.Bool("bInitSize", c.bInitSize);
  });
  ComponentTypes::Register<BattleTestHeroUICtrl>("BattleTestHeroUICtrl", [](BattleTestHeroUICtrl& c, const FieldReader& f) {
    f.Ref("Button_Pause", c.Button_Pause);
    f.Ref("Button_Refresh", c.Button_Refresh);
    c.bInitSize = f.Bool("bInitSize", c.bInitSize);
  });
  ComponentTypes::Register<BattleExpCtrl>("BattleExpCtrl", [](BattleExpCtrl& c, const FieldReader& f) {
    f.Ref("Text_Level", c.Text_Level);
    f.Ref("Ani_Exp", c.Ani_Exp);
    f.Ref("Exp_Add", c.Exp_Add);
    f.Ref("Exp_Add1", c.Exp_Add1);
    f.Ref("Exp_BG", c.Exp_BG);
    f.Ref("Exp_FG", c.Exp_FG);
  });
  ComponentTypes::Register<BattleBossHPCtrl>("BattleBossHPCtrl", [](BattleBossHPCtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Ref("BossHP_FG", c.BossHP_FG);
    f.Ref("BossHP_FGReduce", c.BossHP_FGReduce);
    f.Ref("BossHP_FGReduce1", c.BossHP_FGReduce1);
    f.Ref("Ani_Boss", c.Ani_Boss);
  });
  ComponentTypes::Register<BattleGoldCtrl>("BattleGoldCtrl",
                                           [](BattleGoldCtrl& c, const FieldReader& f) { f.Ref("Text_Gold", c.Text_Gold); });
  ComponentTypes::Register<BattleLevelWaveCtrl>("BattleLevelWaveCtrl", [](BattleLevelWaveCtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Ref("Text_Wave", c.Text_Wave);
  });
  ComponentTypes::Register<BattleConditionUI1001>("BattleConditionUI1001", [](BattleConditionUI1001& c, const FieldReader& f) {
    f.Ref("Text_Content", c.Text_Content);
  });
  ComponentTypes::Register<BattleConditionUI1002>("BattleConditionUI1002", [](BattleConditionUI1002& c, const FieldReader& f) {
    f.Ref("Text_Content", c.Text_Content);
  });
  ComponentTypes::Register<BattleLevelAchieveCtrl>("BattleLevelAchieveCtrl", [](BattleLevelAchieveCtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Ref("mCondition", c.mCondition);
  });
  ComponentTypes::Register<BattleLoadUICtrl>("BattleLoadUICtrl", [](BattleLoadUICtrl& c, const FieldReader& f) {
    f.Ref("ani", c.ani);
    f.Ref("ani_canvasgroup", c.ani_canvasgroup);
    f.Ref("Text_Content", c.Text_Content);
    f.Ref("loadingparent", c.loadingparent);
  });
  ComponentTypes::Register<CheckBattleInUICtrl>("CheckBattleInUICtrl", [](CheckBattleInUICtrl& c, const FieldReader& f) {
    f.Ref("Button_Sure", c.Button_Sure);
    f.Ref("Button_Refuse", c.Button_Refuse);
    f.Ref("Text_Title", c.Text_Title);
    f.Ref("Text_Content", c.Text_Content);
    f.Ref("Text_Sure", c.Text_Sure);
    f.Ref("Text_Refuse", c.Text_Refuse);
  });
}
