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
#include "src/screens/battle/BattleRebornUICtrl.h"
#include "src/core/Registries.h"
#include "src/screens/battle/ChooseSkillUICtrl.h"
#include "src/screens/battle/GameOverUICtrl.h"
#include "src/screens/battle/PauseUICtrl.h"
#include "src/screens/main/MainUIBattleLevelCtrl.h"
#include "src/screens/main/RateModuleMediator.h"
#include "engine/ui/ScrollRect.h"
#include "src/ui/GoldTextCtrl.h"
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

namespace {

// The components of the skill choice, pause, revive and game-over windows.
void RegisterFlowWindowComponents() {
  using engine::ComponentTypes;
  using engine::FieldReader;
  ComponentTypes::Register<ChooseSkillOneCtrl>("ChooseSkillOneCtrl", [](ChooseSkillOneCtrl& c, const FieldReader& f) {
    f.Ref("image", c.image);
  });
  ComponentTypes::Register<ChooseSkillColumnCtrl>("ChooseSkillColumnCtrl");
  ComponentTypes::Register<ChooseSkillButtonCtrl>("ChooseSkillButtonCtrl");
  ComponentTypes::Register<ChooseSkillUICtrl>("ChooseSkillUICtrl", [](ChooseSkillUICtrl& c, const FieldReader& f) {
    f.Ref("cantclickObj", c.cantclickObj);
    f.Refs("skillnameList", c.skillnameList);
    f.Ref("Text_Level", c.Text_Level);
    f.Ref("Text_Content", c.Text_Content);
    f.Ref("Ani_bg", c.Ani_bg);
    f.Ref("Ani_skill", c.Ani_skill);
    f.Ref("Ani_level", c.Ani_level);
    f.Ref("Ani_content", c.Ani_content);
    f.Refs("skillbutton", c.skillbutton);
    f.Refs("chooseskillbutton", c.chooseskillbutton);
    f.Refs("chooseones", c.chooseones);
    f.Refs("columns", c.columns);
    f.Refs("mSkillDescriton", c.mSkillDescriton);
    f.Ref("buttonAds", c.buttonAds);
    f.Ref("text_refresh", c.text_refresh);
    c.bInitSize = f.Bool("bInitSize", c.bInitSize);
  });
  ComponentTypes::Register<PauseUISkillIconCtrl>("PauseUISkillIconCtrl");
  ComponentTypes::Register<PauseUICtrl>("PauseUICtrl", [](PauseUICtrl& c, const FieldReader& f) {
    f.Ref("Button_Sound", c.Button_Sound);
    f.Ref("Button_Continue", c.Button_Continue);
    f.Ref("Button_Home", c.Button_Home);
    f.Ref("SoundIcon", c.SoundIcon);
    f.Ref("mScrollRect", c.mScrollRect);
    f.Ref("mScrollContent", c.mScrollContent);
    f.Ref("Text_Title", c.Text_Title);
    f.Ref("mLineCtrl", c.mLineCtrl);
    f.Ref("BtnStat", c.BtnStat);
    f.Ref("BtnCloseStat", c.BtnCloseStat);
    f.Ref("StatBoard", c.StatBoard);
    f.Ref("TxtStatInfo", c.TxtStatInfo);
  });
  ComponentTypes::Register<BattleRebornUICtrl>("BattleRebornUICtrl", [](BattleRebornUICtrl& c, const FieldReader& f) {
    f.Ref("Text_Content", c.Text_Content);
    f.Ref("Text_Time", c.Text_Time);
    f.Ref("labelWatchAds", c.labelWatchAds);
    f.Ref("mDiamondCtrl", c.mDiamondCtrl);
    f.Ref("Button_Buy", c.Button_Buy);
    f.Ref("Button_WatchAds", c.Button_WatchAds);
    f.Ref("Button_Close", c.Button_Close);
    f.Ref("Button_Shadow", c.Button_Shadow);
  });
  ComponentTypes::Register<GameOverChallengeCtrl>("GameOverChallengeCtrl", [](GameOverChallengeCtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Ref("Text_Content", c.Text_Content);
  });
  ComponentTypes::Register<GameOver_NoNetCtrl>("GameOver_NoNetCtrl", [](GameOver_NoNetCtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Ref("Image_NoNet", c.Image_NoNet);
    f.Ref("Text_NoNet", c.Text_NoNet);
  });
  ComponentTypes::Register<GameOverLevelCtrl>("GameOverLevelCtrl", [](GameOverLevelCtrl& c, const FieldReader& f) {
    f.Ref("Image_Title", c.Image_Title);
    f.Ref("Title_Left", c.Title_Left);
    f.Ref("Title_Right", c.Title_Right);
    f.Ref("Image_BG", c.Image_BG);
    f.Ref("stageparent", c.stageparent);
    f.Ref("goldparent", c.goldparent);
    f.Ref("bestparent", c.bestparent);
    f.Ref("getparent", c.getparent);
    f.Ref("getparents", c.getparents);
    f.Ref("topnode", c.topnode);
    f.Ref("mScrollContent", c.mScrollContent);
    f.Ref("Text_ReachLevel", c.Text_ReachLevel);
    f.Ref("Text_Stage", c.Text_Stage);
    f.Ref("Text_Layer", c.Text_Layer);
    f.Ref("Text_GoldName", c.Text_GoldName);
    f.Ref("Text_Get", c.Text_Get);
    f.Ref("Text_Beat", c.Text_Beat);
    f.Ref("Text_Close", c.Text_Close);
    f.Ref("Image_NewBest", c.Image_NewBest);
    f.Ref("mScoreCtrl", c.mScoreCtrl);
    f.Ref("mScrollRect", c.mScrollRect);
    f.Ref("viewpoint", c.viewpoint);
    f.Ref("Button_Close", c.Button_Close);
    f.Ref("mNoNetCtrl", c.mNoNetCtrl);
    f.Ref("mChallengeCtrl", c.mChallengeCtrl);
    f.Ref("mLevelCtrl", c.mLevelCtrl);
  });
}

}  // namespace

void RegisterScreensBattle(Registries& registries) {
  using engine::ComponentTypes;
  using engine::FieldReader;
  engine::ClassRegistry<WindowMediator>& windows = registries.windows;
  windows.Register<BattleModuleMediator>("BattleModuleMediator");
  windows.Register<BattleLoadMediator>("BattleLoadMediator");
  windows.Register<CheckBattleInMediator>("CheckBattleInMediator");
  windows.Register<ChooseSkillModuleMediator>("ChooseSkillModuleMediator");
  windows.Register<PauseModuleMediator>("PauseModuleMediator");
  windows.Register<BattleRebornMediator>("BattleRebornMediator");
  windows.Register<GameOverModuleMediator>("GameOverModuleMediator");
  windows.Register<RateModuleMediator>("RateModuleMediator");
  RegisterFlowWindowComponents();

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
