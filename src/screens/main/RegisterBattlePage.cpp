#include "src/screens/main/RegisterBattlePage.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/base/ClassRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/BodyMask.h"
#include "src/screens/main/ActiveUICtrl.h"
#include "src/screens/main/AfkChestUICtrl.h"
#include "src/screens/main/AutoRotate.h"
#include "src/screens/main/BulletUICtrl.h"
#include "src/screens/main/CharUIMobCtrl.h"
#include "src/screens/main/GoldDropFake3D.h"
#include "src/screens/main/MainChapterCtrl.h"
#include "src/screens/main/MainUIBattleLayerCtrl.h"
#include "src/screens/main/MainUIBattleLevelCtrl.h"
#include "src/screens/main/MainUIGoldAddCtrl.h"
#include "src/screens/main/MainUILevelItem.h"
#include "src/screens/main/MainUIPageBattleCtrl.h"
#include "src/screens/main/MainUIButtonGroup.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/main/NextChapterUICtrl.h"
#include "src/screens/main/ScrollIntStageListCtrl.h"
#include "src/screens/main/StageListUICtrl.h"
#include "src/screens/main/UnlockStageLevelCtrl.h"
#include "src/screens/main/UnlockStageSkillCtrl.h"
#include "src/screens/main/UnlockStageUICtrl.h"
#include "src/screens/shop/KeyBuyUICtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/ProgressCtrl.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/UiLinks.h"

using engine::ComponentTypes;
using engine::FieldReader;

namespace {

class StageListMediator : public MediatorBase {
 public:
  StageListMediator() : MediatorBase("StageListMediator", "StageListUIPanel") {}
};
class UnlockStageMediator : public MediatorBase {
 public:
  UnlockStageMediator() : MediatorBase("UnlockStageMediator", "UnlockStageUIPanel") {}
};
class NextChapterMediator : public MediatorBase {
 public:
  NextChapterMediator() : MediatorBase("NextChapterMediator", "battleui/PopupNextChapter") {}
};
class KeyBuyMediator : public MediatorBase {
 public:
  KeyBuyMediator() : MediatorBase("KeyBuyMediator", "KeyBuyUIPanel") {}
};

// A shortcut's fields: "btn<Name>", "txt<Name>", "red<Name>" and "obj<Name>" (the object it shows with).
void ReadShortcut(const FieldReader& f, const std::string& name, MainUIPageBattlePlusCtrl::Shortcut& s) {
  f.Ref("btn" + name, s.button);
  f.Ref("txt" + name, s.label);
  f.Ref("red" + name, s.badge);
  f.Ref("obj" + name, s.parent);
}

void RegisterWidgets() {
  ComponentTypes::Register<MainUIButtonGroup>("MainUIButtonGroup", [](MainUIButtonGroup& g, const FieldReader& f) {
    f.Ref("Btn_ShowHide", g.Btn_ShowHide);
    f.Ref("IconArrow", g.IconArrow);
    f.Ref("RedNode", g.RedNode);
    f.Ref("ButtonScrollView", g.ButtonScrollView);
    f.Ref("buttonLayoutGroup", g.buttonLayoutGroup);
    f.Refs("listEffect", g.listEffect);
    f.Refs("listButtonAssign", g.listButtonAssign);
    g.minimizeSize = f.Float("minimizeSize", g.minimizeSize);
    g.maximizeSize = f.Float("maximizeSize", g.maximizeSize);
  });
  ComponentTypes::Register<MainUIBattleLevelCtrl>("MainUIBattleLevelCtrl", [](MainUIBattleLevelCtrl& c, const FieldReader& f) {
    f.Ref("Text_Level", c.Text_Level);
    f.Ref("mProgress", c.mProgress);
    c.progresstime = f.Float("progresstime", c.progresstime);
  });
  ComponentTypes::Register<MainUIBattleLayerCtrl>("MainUIBattleLayerCtrl", [](MainUIBattleLayerCtrl& c, const FieldReader& f) {
    f.Ref("Text_Stage", c.Text_Stage);
    f.Ref("Text_StageCount", c.Text_StageCount);
    f.Ref("Button_Layer", c.Button_Layer);
    f.Ref("mRedCtrl", c.mRedCtrl);
    f.Ref("BoxTran", c.BoxTran);
    f.Ref("BoxAni", c.BoxAni);
  });
  ComponentTypes::Register<MainUILevelItem>("MainUILevelItem", [](MainUILevelItem& c, const FieldReader& f) {
    f.Ref("Button_Click", c.Button_Click);
    f.Ref("stageparent", c.stageparent);
  });
  ComponentTypes::Register<MainChapterCtrl>("MainChapterCtrl", [](MainChapterCtrl& c, const FieldReader& f) {
    f.Ref("copychapter", c.copychapter);
    f.Ref("mScrollRect", c.mScrollRect);
    f.Ref("Button_Left", c.Button_Left);
    f.Ref("Button_Right", c.Button_Right);
    f.Ref("mLayoutGroup", c.mLayoutGroup);
  });
  ComponentTypes::Register<AfkChestUICtrl>("AfkChestUICtrl", [](AfkChestUICtrl& c, const FieldReader& f) {
    f.Ref("objOffSet", c.objOffSet);
    f.Ref("anim", c.anim);
  });
  ComponentTypes::Register<MainUIGoldAddCtrl>("MainUIGoldAddCtrl", [](MainUIGoldAddCtrl& c, const FieldReader& f) {
    f.Ref("text", c.text);
    f.Ref("imageRect", c.imageRect);
    f.Ref("child", c.child);
    f.Ref("mCanvasGroup", c.mCanvasGroup);
  });
  ComponentTypes::Register<CharUIMobCtrl>("CharUIMobCtrl", [](CharUIMobCtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Ref("animatorBody", c.animatorBody);
    f.Refs("listEffects", c.listEffects);
  });
  ComponentTypes::Register<BulletUICtrl>("BulletUICtrl", [](BulletUICtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Refs("ListBullets", c.ListBullets);
  });
  ComponentTypes::Register<AutoRotate>("AutoRotate", [](AutoRotate& c, const FieldReader& f) { c.speed = f.Float("speed", c.speed); });
  ComponentTypes::Register<GoldDropFake3D>("GoldDropFake3D", [](GoldDropFake3D& c, const FieldReader& f) {
    f.Ref("objShadow", c.objShadow);
    c.gravity = f.Float("gravity", c.gravity);
    c.friction = f.Float("friction", c.friction);
  });
  ComponentTypes::Register<ActiveUICtrl>("ActiveUICtrl");
}

void RegisterPages() {
  ComponentTypes::Register<MainUIPageBattleCtrl>("MainUIPageBattleCtrl", [](MainUIPageBattleCtrl& c, const FieldReader& f) {
    f.Ref("Button_Start", c.Button_Start);
    f.Ref("Text_Start", c.Text_Start);
    f.Ref("ButtonParent", c.ButtonParent);
    f.Ref("Text_BestStage", c.Text_BestStage);
    f.Ref("Text_BestScore", c.Text_BestScore);
    f.Ref("Text_ChapterIndex", c.Text_ChapterIndex);
    f.Ref("Button_Setting", c.Button_Setting);
    f.Ref("Button_Mail", c.Button_Mail);
    f.Ref("Button_Harvest", c.Button_Harvest);
    f.Ref("mStageItem", c.mStageItem);
    f.Ref("mLayerCtrl", c.mLayerCtrl);
    f.Ref("mMailRedCtrl", c.mMailRedCtrl);
    f.Ref("mHarvestRedCtrl", c.mHarvestRedCtrl);
    f.Ref("mKeyCtrl", c.mKeyCtrl);
    f.Ref("Button_ModeTest", c.Button_ModeTest);
    f.Ref("Button_Change", c.Button_Change);
    f.Ref("Text_Change", c.Text_Change);
    f.Ref("mActiveCtrl", c.mActiveCtrl);
    f.Ref("battleui", c.battleui);
    f.Ref("activeui", c.activeui);
  });
  ComponentTypes::Register<MainUIPageBattlePlusCtrl>(
      "MainUIPageBattlePlusCtrl", [](MainUIPageBattlePlusCtrl& c, const FieldReader& f) {
        f.Ref("battleui", c.battleui);
        f.Ref("progressPanel", c.progressPanel);
        f.Ref("leftSidePanel", c.leftSidePanel);
        f.Ref("rightSidePanel", c.rightSidePanel);
        f.Refs("ListGroupButton", c.ListGroupButton);
        f.Ref("btnStart", c.btnStart);
        f.Ref("txtStart", c.txtStart);
        f.Ref("mChestCtrl", c.mChestCtrl);
        f.Ref("imgMapisland", c.imgMapisland);
        f.Ref("txtCurrentStage", c.txtCurrentStage);
        f.Ref("txtCurrentChapter", c.txtCurrentChapter);
        f.Ref("btnChooseMap", c.btnChooseMap);
        f.Ref("btnTowerUIEffect", c.btnTowerUIEffect);
        f.Ref("btnTowerBorderUIEffect", c.btnTowerBorderUIEffect);
        ReadShortcut(f, "Setting", c.Setting);
        ReadShortcut(f, "Tower", c.Tower);
        ReadShortcut(f, "Mail", c.Mail);
        ReadShortcut(f, "Harvest", c.Harvest);
        ReadShortcut(f, "DailyLogin", c.DailyLogin);
        ReadShortcut(f, "LayerBox", c.LayerBox);
        ReadShortcut(f, "Quest", c.Quest);
        ReadShortcut(f, "BattlePass", c.BattlePass);
        ReadShortcut(f, "GrowthFunding", c.GrowthFunding);
        ReadShortcut(f, "ShopDaily", c.ShopDaily);
        ReadShortcut(f, "LimitOffer", c.LimitOffer);
        ReadShortcut(f, "PersonalOffer", c.PersonalOffer);
        ReadShortcut(f, "Event", c.Event);
        ReadShortcut(f, "Recurring", c.Recurring);
        ReadShortcut(f, "LuckyWheel", c.LuckyWheel);
      });
}

void RegisterChapterWindows() {
  ComponentTypes::Register<StageListOneCtrl>("StageListOneCtrl", [](StageListOneCtrl& c, const FieldReader& f) {
    f.Ref("commonparent", c.commonparent);
    f.Ref("commingparent", c.commingparent);
    f.Ref("Text_CommingSoon", c.Text_CommingSoon);
    f.Ref("Text_Content", c.Text_Content);
    f.Ref("Text_Stage", c.Text_Stage);
    f.Ref("Text_Info", c.Text_Info);
    f.Ref("Text_Level", c.Text_Level);
    f.Ref("stageparent", c.stageparent);
    f.Ref("mSkillsCtrl", c.mSkillsCtrl);
  });
  ComponentTypes::Register<ScrollIntStageListCtrl>("ScrollIntStageListCtrl", [](ScrollIntStageListCtrl& s, const FieldReader& f) {
    ComponentTypes::Read("ScrollRectBase", s, f);
    f.Ref("copyItem", s.copyItem);
    f.Ref("mScrollChild", s.mScrollChild);
  });
  ComponentTypes::Register<StageListUICtrl>("StageListUICtrl", [](StageListUICtrl& c, const FieldReader& f) {
    f.Ref("window", c.window);
    f.Ref("titleani", c.titleani);
    f.Ref("Text_Title", c.Text_Title);
    f.Ref("title_normal", c.title_normal);
    f.Ref("title_hero", c.title_hero);
    f.Ref("Button_Close", c.Button_Close);
    f.Ref("mScrollInt", c.mScrollInt);
    f.Ref("copyStage", c.copyStage);
    f.Ref("mScrollChild", c.mScrollChild);
    f.Ref("Button_Change", c.Button_Change);
    f.Ref("Text_Change", c.Text_Change);
    f.Ref("lockparent", c.lockparent);
    f.Ref("Text_Lock", c.Text_Lock);
  });
  ComponentTypes::Register<UnlockStageLevelCtrl>("UnlockStageLevelCtrl", [](UnlockStageLevelCtrl& c, const FieldReader& f) {
    f.Ref("stageparent", c.stageparent);
  });
  ComponentTypes::Register<UnlockStageSkillOneCtrl>("UnlockStageSkillOneCtrl", [](UnlockStageSkillOneCtrl& c, const FieldReader& f) {
    f.Ref("Image_Icon", c.Image_Icon);
    f.Ref("mCanvasGroup", c.mCanvasGroup);
  });
  ComponentTypes::Register<UnlockStageSkillCtrl>("UnlockStageSkillCtrl", [](UnlockStageSkillCtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Ref("copyitem", c.copyitem);
    f.Ref("Text_SkillContent", c.Text_SkillContent);
  });
  ComponentTypes::Register<UnlockStageUICtrl>("UnlockStageUICtrl", [](UnlockStageUICtrl& c, const FieldReader& f) {
    f.Ref("Button_Close", c.Button_Close);
    f.Ref("Text_Title", c.Text_Title);
    f.Ref("Text_Close", c.Text_Close);
    f.Ref("Text_Info", c.Text_Info);
    f.Ref("titlecanvas", c.titlecanvas);
    f.Ref("levelcanvas", c.levelcanvas);
    f.Ref("infocanvas", c.infocanvas);
    f.Ref("skillcanvas", c.skillcanvas);
    f.Ref("mLevelCtrl", c.mLevelCtrl);
    f.Ref("mSkillCtrl", c.mSkillCtrl);
  });
  ComponentTypes::Register<NextChapterUICtrl>("NextChapterUICtrl", [](NextChapterUICtrl& c, const FieldReader& f) {
    f.Ref("anim", c.anim);
    f.Ref("txtChapter", c.txtChapter);
  });
  ComponentTypes::Register<KeyBuyUICtrl>("KeyBuyUICtrl", [](KeyBuyUICtrl& c, const FieldReader& f) {
    f.Ref("Text_Title", c.Text_Title);
    f.Ref("Text_Content", c.Text_Content);
    f.Ref("Text_DiamondCount", c.Text_DiamondCount);
    f.Ref("Text_AdCount", c.Text_AdCount);
    f.Ref("Text_AdLast", c.Text_AdLast);
    f.Ref("Text_AdGet", c.Text_AdGet);
    f.Ref("Text_NotFreeCount", c.Text_NotFreeCount);
    f.Ref("Image_Ad", c.Image_Ad);
    f.Ref("freeparent", c.freeparent);
    f.Ref("notfreeparent", c.notfreeparent);
    f.Ref("mAdCtrl", c.mAdCtrl);
    f.Ref("mDiamondCtrl", c.mDiamondCtrl);
    f.Ref("mNotFreeDiamondCtrl", c.mNotFreeDiamondCtrl);
    f.Ref("Button_Buy", c.Button_Buy);
    f.Ref("Button_Close", c.Button_Close);
    f.Ref("Button_Shadow", c.Button_Shadow);
    f.Ref("Button_Ad", c.Button_Ad);
    f.Ref("Button_BuyNotFree", c.Button_BuyNotFree);
  });
}

}  // namespace

void RegisterBattlePage(engine::ClassRegistry<WindowMediator>& windows) {
  RegisterWidgets();
  RegisterPages();
  RegisterChapterWindows();
  windows.Register<StageListMediator>("StageListMediator");
  windows.Register<UnlockStageMediator>("UnlockStageMediator");
  windows.Register<NextChapterMediator>("NextChapterMediator");
  windows.Register<KeyBuyMediator>("KeyBuyMediator");
}

void InstallBattlePageLinks() {
  // The currency bar's key button names its source through the link.
  UiLinks::Get().SetKeyBuySource = [](int32_t source) { KeyBuyUICtrl::SetSource(static_cast<KeyBuySource>(source)); };
}
