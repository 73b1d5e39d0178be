// The prefab fields of the infrastructure components, the currency bar and the reward and selection
// pop-ups (called by RegisterUiWidgets).
#include "engine/assets/ComponentTypes.h"
#include "engine/sprite/SpriteAtlas.h"
#include "src/ui/CurrencyUICtrl.h"
#include "src/ui/HUDTouchFeedBack.h"
#include "src/ui/HighLightMask.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SelectionUICtrls.h"
#include "src/ui/SimpleTab.h"
#include "src/ui/UIBlur.h"
#include "src/ui/UICameraCtrl.h"
#include "src/ui/UILineCtrl.h"
#include "src/ui/UIWidthScaler.h"

using engine::ComponentTypes;
using engine::FieldReader;

namespace {
void ReadPropOneFields(PropOneBase& p, const FieldReader& f) {
  f.Ref("mButton", p.mButton);
  f.Ref("Image_BG", p.Image_BG);
  f.Ref("Image_Icon", p.Image_Icon);
  f.Ref("Text_Value", p.Text_Value);
  f.Ref("Text_Content", p.Text_Content);
  f.Ref("Image_Type", p.Image_Type);
  f.Ref("Image_QualityGold", p.Image_QualityGold);
}

engine::SpritePtr Sprite(const FieldReader& f, const char* key) {
  if (!f.Has(key)) return nullptr;
  engine::SpritePtr sprite;
  f.Object(key, [&sprite](const FieldReader& s) {
    sprite = engine::SpriteAtlases::GetSprite(s.String("atlas", "uicommon"), s.String("sprite"));
  });
  return sprite;
}
}  // namespace

void RegisterWindowWidgets() {
  ComponentTypes::Register<HUDTouchFeedBack>("HUDTouchFeedBack", [](HUDTouchFeedBack& h, const FieldReader& f) {
    f.Ref("fxTouch", h.fxTouch);
    f.Ref("myCanvas", h.myCanvas);
  });
  ComponentTypes::Register<UIBlur>("UIBlur", [](UIBlur& b, const FieldReader& f) {
    b.startBlur = f.Float("startBlur", b.startBlur);
    b.endBlur = f.Float("endBlur", b.endBlur);
    b.blurTime = f.Float("blurTime", b.blurTime);
  });
  ComponentTypes::Register<UICameraCtrl>("UICameraCtrl");
  ComponentTypes::Register<UIWidthScaler>("UIWidthScaler");
  ComponentTypes::Register<UILineCtrl>("UILineCtrl");
  ComponentTypes::Register<UILineCtrlOne>("UILineCtrlOne", [](UILineCtrlOne& l, const FieldReader& f) {
    f.Ref("mParent", l.mParent);
    f.Ref("text", l.text);
    f.Ref("Image_Left", l.Image_Left);
    f.Ref("Image_Right", l.Image_Right);
    l.interval = f.Float("interval", l.interval);
    l.outinterval = f.Float("outinterval", l.outinterval);
  });
  ComponentTypes::Register<SimpleTabButton>("SimpleTabButton", [](SimpleTabButton& b, const FieldReader& f) {
    f.Ref("simpleTabGroup", b.simpleTabGroup);
    f.Ref("buttonSprite", b.buttonSprite);
    f.Ref("iconIMG", b.iconIMG);
    b.focusScaleSize = f.Vec3("focusScaleSize", b.focusScaleSize);
  });
  ComponentTypes::Register<SimpleTabGroup>("SimpleTabGroup", [](SimpleTabGroup& g, const FieldReader& f) {
    g.tabIdle = Sprite(f, "tabIdle");
    g.tabActive = Sprite(f, "tabActive");
    f.Refs("subTab", g.subTab);
  });
  ComponentTypes::Register<HighLightMask>("HighLightMask", [](HighLightMask& m, const FieldReader& f) {
    engine::Graphic::ReadFields(m, f);
  });

  ComponentTypes::Register<CurrencyLevelCtrl>("CurrencyLevelCtrl", [](CurrencyLevelCtrl& c, const FieldReader& f) {
    f.Ref("Text_Level", c.Text_Level);
    f.Ref("mProgressCtrl", c.mProgressCtrl);
  });
  ComponentTypes::Register<CurrencyKeyCtrl>("CurrencyKeyCtrl");
  ComponentTypes::Register<CurrencyExpCtrl>("CurrencyExpCtrl");
  ComponentTypes::Register<CurrencyUICtrl>("CurrencyUICtrl", [](CurrencyUICtrl& c, const FieldReader& f) {
    f.Ref("Button_Key", c.Button_Key);
    f.Ref("Button_Gold", c.Button_Gold);
    f.Ref("Button_Diamond", c.Button_Diamond);
    f.Ref("Button_Setting", c.Button_Setting);
    f.Ref("mLevelCtrl", c.mLevelCtrl);
    f.Ref("Text_UseKey", c.Text_UseKey);
    f.Ref("mUseKey", c.mUseKey);
    f.Ref("Tran_Key", c.Tran_Key);
    f.Ref("Image_LevelExp", c.Image_LevelExp);
    f.Ref("Image_Key", c.Image_Key);
    f.Ref("Image_Gold", c.Image_Gold);
    f.Ref("Image_Diamond", c.Image_Diamond);
    f.Ref("Text_Gold", c.Text_Gold);
    f.Ref("Text_Diamond", c.Text_Diamond);
    f.Ref("Text_Time", c.Text_Time);
    f.Ref("keyrotate", c.keyrotate);
    f.Ref("mProgressCtrl", c.mProgressCtrl);
  });

  ComponentTypes::Register<RewardSimpleUICtrl>("RewardSimpleUICtrl", [](RewardSimpleUICtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Ref("Text_Title", c.Text_Title);
    f.Ref("itemparent", c.itemparent);
    f.Ref("mTapCloseCtrl", c.mTapCloseCtrl);
    f.Ref("itembg", c.itembg);
  });
  ComponentTypes::Register<RewardShowUICtrl>("RewardShowUICtrl", [](RewardShowUICtrl& c, const FieldReader& f) {
    f.Ref("mGetCtrl", c.mGetCtrl);
    f.Ref("mButtonClose", c.mButtonClose);
    f.Ref("mTapCloseCtrl", c.mTapCloseCtrl);
    f.Ref("Button_Shadow", c.Button_Shadow);
    f.Ref("copyitems", c.copyitems);
  });
  ComponentTypes::Register<ProgressRewardReviewVO>("ProgressRewardReviewVO",
                                                   [](ProgressRewardReviewVO& v, const FieldReader& f) {
                                                     f.Ref("imgIcon", v.imgIcon);
                                                     f.Ref("txtCount", v.txtCount);
                                                   });
  ComponentTypes::Register<ProgressRewardReviewUICtrl>(
      "ProgressRewardReviewUICtrl", [](ProgressRewardReviewUICtrl& c, const FieldReader& f) {
        f.Ref("canvasGroup", c.canvasGroup);
        f.Ref("objArrow", c.objArrow);
        f.Ref("baseReward", c.baseReward);
        f.Ref("panelRewards", c.panelRewards);
        c.defaultSpacing = f.Float("defaultSpacing", c.defaultSpacing);
      });
  ComponentTypes::Register<PropOneItemSelection>("PropOneItemSelection",
                                                 [](PropOneItemSelection& p, const FieldReader& f) {
                                                   ReadPropOneFields(p, f);
                                                   f.Ref("ObjReselect", p.ObjReselect);
                                                   f.Ref("mRedNode", p.mRedNode);
                                                 });
  ComponentTypes::Register<ItemSelectionUIPanel>("ItemSelectionUIPanel", [](ItemSelectionUIPanel& c, const FieldReader& f) {
    f.Ref("BtnClose", c.BtnClose);
    f.Ref("TxtTittle", c.TxtTittle);
    f.Ref("BtnNext", c.BtnNext);
    f.Ref("LabelNext", c.LabelNext);
    f.Ref("BtnConfirm", c.BtnConfirm);
    f.Ref("LabelConfirm", c.LabelConfirm);
    f.Ref("BaseReward", c.BaseReward);
    f.Ref("PanelRewards", c.PanelRewards);
    f.Ref("ObjRewardHighLight", c.ObjRewardHighLight);
    f.Ref("LabelAvailableEquip", c.LabelAvailableEquip);
    f.Ref("listView", c.listView);
    f.Ref("ObjStick", c.ObjStick);
    c.defaultSpacing = f.Float("defaultSpacing", c.defaultSpacing);
  });
  ComponentTypes::Register<RewardSelectionItemVO>("RewardSelectionItemVO", [](RewardSelectionItemVO& v, const FieldReader& f) {
    f.Ref("BtnSelect", v.BtnSelect);
    f.Ref("ObjSelect", v.ObjSelect);
    f.Ref("Item", v.Item);
  });
  ComponentTypes::Register<RewardSelectionUICtrl>("RewardSelectionUICtrl", [](RewardSelectionUICtrl& c, const FieldReader& f) {
    f.Ref("LabelTitle", c.LabelTitle);
    f.Ref("BtnBG", c.BtnBG);
    f.Ref("BtnClose", c.BtnClose);
    f.Ref("BtnClaim", c.BtnClaim);
    f.Ref("LabelClaim", c.LabelClaim);
    f.Ref("ObjCover", c.ObjCover);
    f.Ref("LabelCover", c.LabelCover);
    f.Ref("listView", c.listView);
  });
  ComponentTypes::Register<ItemOneShowInfo>("ItemOneShowInfo", [](ItemOneShowInfo& i, const FieldReader& f) {
    f.Ref("imgIcon", i.imgIcon);
    f.Ref("txtCount", i.txtCount);
    i.smallIconSize = f.Vec3("smallIconSize", i.smallIconSize);
  });
}
