#include "src/ui/RegisterUiWidgets.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ButtonGoldCtrl.h"
#include "src/ui/ButtonSwitchCtrl.h"
#include "src/ui/CountDownCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/GrayColor.h"
#include "src/ui/InfinityScrollContent.h"
#include "src/ui/InfinityScrollGroup.h"
#include "src/ui/MainUIScrollRectInsideCtrl.h"
#include "src/ui/OutLineQor.h"
#include "src/ui/ProgressCtrl.h"
#include "src/ui/ProgressTextCtrl.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/RedNodeOneCtrl.h"
#include "src/ui/ScrollRectBase.h"
#include "src/ui/TextColorQor.h"
#include "src/ui/TextCounter.h"
#include "src/ui/TiledImage.h"
#include "src/ui/TipsCtrl.h"
#include "src/ui/TipsUICtrl.h"
#include "src/ui/TipsWindowUICtrl.h"
#include "src/ui/AutoApplySafeArea.h"
#include "src/ui/EventSystemCtrl.h"
#include "src/ui/FrontEventCtrl.h"
#include "src/ui/NetDoingUICtrl.h"
#include "src/ui/ConfirmPopupUICtrl.h"
#include "src/ui/PopWindowUICtrls.h"
#include "src/ui/DragUI.h"
#include "src/ui/PowerUpdateCtrl.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/TapToCloseCtrl.h"
#include "src/ui/TextColorCtrl.h"
#include "src/ui/ToggleCtrl.h"
#include "src/ui/UpgradeNodeCtrl.h"

using engine::ComponentTypes;
using engine::FieldReader;

namespace {

engine::SpritePtr ReadSprite(const FieldReader& f, const char* key) {
  if (!f.Has(key)) return nullptr;
  engine::SpritePtr sprite;
  f.Object(key, [&sprite](const FieldReader& s) {
    sprite = engine::SpriteAtlases::GetSprite(s.String("atlas", "uicommon"), s.String("sprite"));
  });
  return sprite;
}

void ReadButton(ButtonCtrl& b, const FieldReader& f) {
  if (f.Has("mType")) {
    const std::string name = f.String("mType");
    if (!ButtonCtrl::ParseType(name, b.mType)) engine::Log::Error("ButtonCtrl: unknown style \"" + name + "\"");
  }
  b.Button_ClickSound = static_cast<SoundType::Button>(f.Int("Button_ClickSound", static_cast<int32_t>(b.Button_ClickSound)));
  b.SetDepondNet(f.Bool("bDepondNet", false));
  if (f.Has("disable_tips")) b.SetDisableTips(f.String("disable_tips"));
}

engine::Color32 ReadColor32(const FieldReader& f, const char* key, engine::Color32 fallback) {
  return engine::Color32(f.ColorValue(key, engine::Color(fallback)));
}

void ReadShadowFields(engine::Shadow& s, const FieldReader& f) {
  s.effectColor = f.ColorValue("effectColor", s.effectColor);
  s.effectDistance = f.Vec2("effectDistance", s.effectDistance);
  s.useGraphicAlpha = f.Bool("useGraphicAlpha", s.useGraphicAlpha);
}

void ReadPropOne(PropOneBase& p, const FieldReader& f) {
  f.Ref("mButton", p.mButton);
  f.Ref("Image_BG", p.Image_BG);
  f.Ref("Image_Icon", p.Image_Icon);
  f.Ref("Text_Value", p.Text_Value);
  f.Ref("Text_Content", p.Text_Content);
  f.Ref("Image_Type", p.Image_Type);
  f.Ref("Image_QualityGold", p.Image_QualityGold);
}

}  // namespace

void RegisterWindowWidgets();

void RegisterUiWidgets() {
  RegisterWindowWidgets();
  ComponentTypes::Register<FrontEventCtrl>("FrontEventCtrl");
  ComponentTypes::Register<EventSystemCtrl>("EventSystemCtrl");
  ComponentTypes::Register<AutoApplySafeArea>("AutoApplySafeArea");
  ComponentTypes::Register<PopWindowOneUICtrl>("PopWindowOneUICtrl", [](PopWindowOneUICtrl& c, const FieldReader& f) {
    f.Ref("Text_Title", c.Text_Title);
    f.Ref("Text_Content", c.Text_Content);
    f.Ref("Text_Sure", c.Text_Sure);
    f.Ref("Button_Sure", c.Button_Sure);
    f.Ref("Button_Close", c.Button_Close);
  });
  ComponentTypes::Register<NetDoingUICtrl>("NetDoingUICtrl", [](NetDoingUICtrl& c, const FieldReader& f) {
    f.Ref("Text_Loading", c.Text_Loading);
    f.Ref("mCanvasGroup", c.mCanvasGroup);
  });
  ComponentTypes::Register<ConfirmPopupUICtrl>("ConfirmPopupUICtrl", [](ConfirmPopupUICtrl& c, const FieldReader& f) {
    f.Ref("confirmBtn", c.confirmBtn);
    f.Ref("closeBtn", c.closeBtn);
    f.Ref("Text_Title", c.Text_Title);
    f.Ref("Text_Summary", c.Text_Summary);
    f.Ref("Text_Confirm", c.Text_Confirm);
    f.Ref("PriceCtrl", c.PriceCtrl);
  });
  ComponentTypes::Register<PopWindowUICtrl>("PopWindowUICtrl", [](PopWindowUICtrl& c, const FieldReader& f) {
    f.Ref("Text_Title", c.Text_Title);
    f.Ref("Text_Content", c.Text_Content);
    f.Ref("Text_Sure", c.Text_Sure);
    f.Ref("Text_Refuse", c.Text_Refuse);
    f.Ref("Button_Sure", c.Button_Sure);
    f.Ref("Button_Refuse", c.Button_Refuse);
  });
  ComponentTypes::Register<ButtonCtrl>("ButtonCtrl", [](ButtonCtrl& b, const FieldReader& f) { ReadButton(b, f); });
  ComponentTypes::Register<ButtonGoldCtrl>("ButtonGoldCtrl", [](ButtonGoldCtrl& b, const FieldReader& f) {
    ReadButton(b, f);
    f.Ref("mGoldCtrl", b.mGoldCtrl);
    b.bRed = f.Bool("bRed", b.bRed);
  });
  ComponentTypes::Register<ButtonSwitchCtrl>("ButtonSwitchCtrl", [](ButtonSwitchCtrl& b, const FieldReader& f) {
    ReadButton(b, f);
    f.Ref("Image_Icon", b.Image_Icon);
    f.Ref("Text_Value", b.Text_Value);
    b.Sprite_Open = ReadSprite(f, "Sprite_Open");
    b.Sprite_Close = ReadSprite(f, "Sprite_Close");
    b.LanguageTID_Open = f.String("LanguageTID_Open");
    b.LanguageTID_Close = f.String("LanguageTID_Close");
  });
  ComponentTypes::Register<TipsUICtrl>("TipsUICtrl", [](TipsUICtrl& t, const FieldReader& f) {
    f.Ref("BG", t.BG);
    f.Ref("TxtInfo", t.TxtInfo);
  });
  ComponentTypes::Register<TipsWindowUICtrl>("TipsWindowUICtrl", [](TipsWindowUICtrl& t, const FieldReader& f) {
    f.Ref("panel", t.panel);
    f.Ref("btnClose", t.btnClose);
    f.Ref("txtClose", t.txtClose);
    f.Ref("txtTittle", t.txtTittle);
    f.Ref("txtMessage", t.txtMessage);
    f.Ref("imgIcon", t.imgIcon);
  });
  ComponentTypes::Register<TipsCtrl>("TipsCtrl");
  ComponentTypes::Register<GoldTextCtrl>("GoldTextCtrl", [](GoldTextCtrl& g, const FieldReader& f) {
    g._iconfront = f.Bool("bIconFront", g._iconfront);
    g._interval = f.Float("Interval", g._interval);
  });
  ComponentTypes::Register<RedNodeCtrl>("RedNodeCtrl");
  ComponentTypes::Register<RedNodeOneCtrl>("RedNodeOneCtrl", [](RedNodeOneCtrl& r, const FieldReader& f) {
    f.Ref("child", r.child);
    f.Ref("text_count", r.text_count);
    f.Ref("image", r.image);
    f.Ref("image_icon", r.image_icon);
    f.Ref("ani", r.ani);
    f.Ref("gem", r.gem);
  });
  ComponentTypes::Register<CountDownCtrl>("CountDownCtrl", [](CountDownCtrl& c, const FieldReader& f) {
    f.Ref("child", c.child);
    f.Ref("Image_Fill", c.Image_Fill);
    f.Ref("Text_Time", c.Text_Time);
    f.Ref("Image_Arrow", c.Image_Arrow);
  });
  ComponentTypes::Register<TextCounter>("TextCounter", [](TextCounter& t, const FieldReader& f) {
    t.SecondsPerPoint = f.Float("SecondsPerPoint", t.SecondsPerPoint);
  });
  ComponentTypes::Register<ProgressCtrl>("ProgressCtrl");
  ComponentTypes::Register<ProgressTextCtrl>("ProgressTextCtrl");
  ComponentTypes::Register<Qor::UI::TextColorQor>("TextColorQor", [](Qor::UI::TextColorQor& t, const FieldReader& f) {
    t.topColor = ReadColor32(f, "topColor", t.topColor);
    t.bottomColor = ReadColor32(f, "bottomColor", t.bottomColor);
  });
  ComponentTypes::Register<Qor::UI::OutLineQor>("OutLineQor", [](Qor::UI::OutLineQor& o, const FieldReader& f) {
    ReadShadowFields(o, f);
    if (f.Has("shadowPosList")) {
      o.shadowPosList.clear();
      const std::vector<float> values = f.Floats("shadowPosList");
      for (size_t i = 0; i + 1 < values.size(); i += 2) o.shadowPosList.push_back({values[i], values[i + 1]});
    }
  });
  ComponentTypes::Register<Qor::UI::GrayColor>("GrayColor", [](Qor::UI::GrayColor& g, const FieldReader& f) {
    if (f.Has("hueMaterial")) g.hueMaterial = engine::UIMaterial::Load(f.String("hueMaterial"));
  });
  ComponentTypes::Register<Qor::UI::TiledImage>("TiledImage", [](Qor::UI::TiledImage& r, const FieldReader& f) {
    r.SetColor(f.ColorValue("color", r.color()));
    r.SetRaycastTarget(f.Bool("raycastTarget", r.raycastTarget()));
    if (f.Has("texture")) r.SetTexture(engine::Texture::Load(f.String("texture")));
  });
  ComponentTypes::Register<Qor::UI::InfinityScrollGroup>(
      "InfinityScrollGroup", [](Qor::UI::InfinityScrollGroup& g, const FieldReader& f) {
        f.Ref("copyItemChild", g.copyItemChild);
        g.itemCount = f.Int("itemCount", g.itemCount);
        f.Ref("scrollRect", g.scrollRect);
        const std::vector<int32_t> p = f.Ints("padding");
        if (p.size() == 4) g.padding = engine::RectOffset{p[0], p[1], p[2], p[3]};
        g.cellSize = f.Vec2("cellSize", g.cellSize);
        g.spacing = f.Vec2("spacing", g.spacing);
        if (f.Has("sortAxis")) {
          g.sortAxis = f.String("sortAxis") == "Vertical" ? Qor::UI::InfinityScrollGroup::Axis::Vertical
                                                          : Qor::UI::InfinityScrollGroup::Axis::Horizontal;
        }
        g.constraintCount = f.Int("constraintCount", g.constraintCount);
        g.MinScrollLength = f.Float("MinScrollLength", g.MinScrollLength);
      });
  ComponentTypes::Register<Qor::UI::InfinityScrollContent>(
      "InfinityScrollContent", [](Qor::UI::InfinityScrollContent& c, const FieldReader& f) { f.Ref("mGroup", c.mGroup); });
  ComponentTypes::Register<ScrollRectBase>("ScrollRectBase", [](ScrollRectBase& s, const FieldReader& f) {
    ComponentTypes::Read("ScrollRect", s, f);
    s.UseWhole = f.Bool("UseWhole", s.UseWhole);
    s.DragDisableForce = f.Bool("DragDisableForce", s.DragDisableForce);
    s.bUseScrollEvent = f.Bool("bUseScrollEvent", s.bUseScrollEvent);
    s.SpeedCritical = f.Float("SpeedCritical", s.SpeedCritical);
  });
  ComponentTypes::Register<MainUIScrollRectInsideCtrl>(
      "MainUIScrollRectInsideCtrl", [](MainUIScrollRectInsideCtrl& m, const FieldReader& f) {
        f.Ref("anotherScrollRect", m.anotherScrollRect);
        m.thisIsUpAndDown = f.Bool("thisIsUpAndDown", m.thisIsUpAndDown);
      });
  ComponentTypes::Register<PropOneBase>("PropOneBase", ReadPropOne);
  ComponentTypes::Register<PropOneEquip>("PropOneEquip", [](PropOneEquip& p, const FieldReader& f) { ReadPropOne(p, f); });
  ComponentTypes::Register<PowerUpdateCtrl>("PowerUpdateCtrl", [](PowerUpdateCtrl& p, const FieldReader& f) {
    f.Ref("child", p.child);
    f.Ref("image_bg", p.image_bg);
    f.Ref("Text_Value", p.Text_Value);
    f.Ref("Text_Change", p.Text_Change);
  });
  ComponentTypes::Register<TextColorCtrl>("TextColorCtrl");
  ComponentTypes::Register<ToggleCtrl>("ToggleCtrl", [](ToggleCtrl& t, const FieldReader& f) {
    t.m_UseAnimation = f.Bool("useAnimation", t.m_UseAnimation);
  });
  ComponentTypes::Register<TapToCloseCtrl>("TapToCloseCtrl", [](TapToCloseCtrl& t, const FieldReader& f) {
    f.Ref("child", t.child);
    f.Ref("Button_Close", t.Button_Close);
    f.Ref("Text_Content", t.Text_Content);
  });
  ComponentTypes::Register<UpgradeNodeCtrl>("UpgradeNodeCtrl", [](UpgradeNodeCtrl& u, const FieldReader& f) {
    f.Ref("ObjChild", u.ObjChild);
    f.Ref("Ani", u.Ani);
  });
  ComponentTypes::Register<DragUI>("DragUI");
}
