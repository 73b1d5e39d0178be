#include "engine/ui/UiComponents.h"

#include <string>
#include <string_view>

#include "engine/anim/AnimationBindings.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageBakery.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// An enum field written by its member name; unknown names keep the fallback with an error line.
template <typename E, size_t N>
E EnumField(const FieldReader& f, std::string_view key, const std::pair<std::string_view, E> (&names)[N], E fallback) {
  if (!f.Has(key)) return fallback;
  std::string value = f.String(key);
  for (const auto& [name, e] : names) {
    if (name == value) return e;
  }
  Log::Error("UI prefab field " + std::string(key) + ": unknown value \"" + value + "\"");
  return fallback;
}

const std::pair<std::string_view, TextAnchor> kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft},   {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight},
};

void ReadGraphic(Graphic& g, const FieldReader& f) {
  g.SetColor(f.ColorValue("color", g.color()));
  g.SetRaycastTarget(f.Bool("raycastTarget", g.raycastTarget()));
  if (f.Has("material")) {
    std::string m = f.String("material");
    if (m == "gray") g.SetMaterial(UIMaterial::Gray());
    else if (!m.empty()) g.SetMaterial(UIMaterial::Load(m));  // a missing one is reported and draws plain
  }
}


SpritePtr ReadSprite(const FieldReader& f, const SpritePtr& fallback) {
  if (f.Has("image")) return SpriteAtlases::LoadImage(f.String("image"));
  if (!f.Has("sprite")) return fallback;
  std::string atlas = f.String("atlas", "uicommon");
  return SpriteAtlases::GetSprite(atlas, f.String("sprite"));
}

void ReadLayoutGroup(LayoutGroup& g, const FieldReader& f) {
  std::vector<int32_t> p = f.Ints("padding");
  if (p.size() == 4) g.padding = RectOffset{p[0], p[1], p[2], p[3]};
  g.childAlignment = EnumField(f, "childAlignment", kAnchors, g.childAlignment);
}

void ReadLinearGroup(HorizontalOrVerticalLayoutGroup& g, const FieldReader& f) {
  ReadLayoutGroup(g, f);
  g.spacing = f.Float("spacing", g.spacing);
  g.childControlWidth = f.Bool("childControlWidth", g.childControlWidth);
  g.childControlHeight = f.Bool("childControlHeight", g.childControlHeight);
  g.childForceExpandWidth = f.Bool("childForceExpandWidth", g.childForceExpandWidth);
  g.childForceExpandHeight = f.Bool("childForceExpandHeight", g.childForceExpandHeight);
}

const std::pair<std::string_view, ContentSizeFitter::FitMode> kFits[] = {
    {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
    {"MinSize", ContentSizeFitter::FitMode::MinSize},
    {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};

// The UI properties animation clips can drive.
void RegisterUiBindings() {
  auto rect = [](GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); };
  for (int axis = 0; axis < 2; ++axis) {
    const std::string suffix = axis == 0 ? ".x" : ".y";
    AnimationBindings::Register("anchoredPosition" + suffix, [rect, axis](GameObject* go, float v) {
      if (RectTransform* rt = rect(go)) {
        Vector2 p = rt->anchoredPosition();
        p[axis] = v;
        rt->SetAnchoredPosition(p);
      }
    });
    AnimationBindings::Register("sizeDelta" + suffix, [rect, axis](GameObject* go, float v) {
      if (RectTransform* rt = rect(go)) {
        Vector2 s = rt->sizeDelta();
        s[axis] = v;
        rt->SetSizeDelta(s);
      }
    });
  }
  // A canvas group's alpha when the object has one, else its graphic's.
  AnimationBindings::Register("alpha", [](GameObject* go, float v) {
    if (auto* g = go->GetComponent<CanvasGroup>()) g->SetAlpha(v);
    else if (auto* gr = go->GetComponent<Graphic>()) gr->SetAlpha(v);
  });
  const char* const kChannels[] = {"color.r", "color.g", "color.b", "color.a"};
  for (int i = 0; i < 4; ++i) {
    AnimationBindings::Register(kChannels[i], [i](GameObject* go, float v) {
      if (auto* gr = go->GetComponent<Graphic>()) {
        Color c = gr->color();
        c[i] = v;
        gr->SetColor(c);
      }
    });
  }
  AnimationBindings::Register("fillAmount", [](GameObject* go, float v) {
    if (auto* image = go->GetComponent<Image>()) image->SetFillAmount(v);
  });
}

}  // namespace

void RegisterUiComponents() {
  RegisterUiBindings();
  // Cached pictures of settled images go when the game unloads unused assets (after each room).
  static const int unloadHandler = Resources::AddUnloadHandler([] { ImageBakery::Clear(); });
  (void)unloadHandler;
  // Inside the registration function: it reads private fields (the function is a friend).
  static const auto ReadSelectable = [](Selectable& s, const FieldReader& f) {
    s.interactable_ = f.Bool("interactable", s.interactable_);
    static const std::pair<std::string_view, Selectable::Transition> kTransitions[] = {
        {"None", Selectable::Transition::None},
        {"ColorTint", Selectable::Transition::ColorTint},
        {"SpriteSwap", Selectable::Transition::SpriteSwap}};
    s.transition_ = EnumField(f, "transition", kTransitions, s.transition_);
    f.Ref("targetGraphic", s.targetGraphic_);
    s.colors.normalColor = f.ColorValue("normalColor", s.colors.normalColor);
    s.colors.highlightedColor = f.ColorValue("highlightedColor", s.colors.highlightedColor);
    s.colors.pressedColor = f.ColorValue("pressedColor", s.colors.pressedColor);
    s.colors.disabledColor = f.ColorValue("disabledColor", s.colors.disabledColor);
  };
  ComponentTypes::Register<RectTransform>("RectTransform", [](RectTransform& rt, const FieldReader& f) {
    rt.SetPivot(f.Vec2("pivot", rt.pivot()));
    rt.SetAnchors(f.Vec2("anchorMin", rt.anchorMin()), f.Vec2("anchorMax", rt.anchorMax()));
    rt.SetSizeDelta(f.Vec2("sizeDelta", rt.sizeDelta()));
    rt.SetAnchoredPosition(f.Vec2("anchoredPosition", rt.anchoredPosition()));
    if (f.Has("offsetMin")) rt.SetOffsetMin(f.Vec2("offsetMin"));
    if (f.Has("offsetMax")) rt.SetOffsetMax(f.Vec2("offsetMax"));
    if (f.Has("scale")) rt.SetLocalScale(f.Vec3("scale", Vector3::one()));
    if (f.Has("rotation")) rt.SetLocalEulerAngles(Vector3(0, 0, f.Float("rotation")));
  });
  ComponentTypes::Register<Joystick>("Joystick", [](Joystick& j, const FieldReader& f) {
    j.radius = f.Float("radius", j.radius);
    j.doubleTapTime = f.Float("doubleTapTime", j.doubleTapTime);
    j.keyboard = f.Bool("keyboard", j.keyboard);
    f.Ref("knob", j.knob);
  });
  ComponentTypes::Register<Canvas>("Canvas", [](Canvas& c, const FieldReader& f) {
    c.SetSortingOrder(f.Int("sortingOrder", c.sortingOrder()));
    c.SetOverrideSorting(f.Bool("overrideSorting", c.overrideSorting()));
  });
  ComponentTypes::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const FieldReader& f) {
    g.SetAlpha(f.Float("alpha", g.alpha()));
    g.SetInteractable(f.Bool("interactable", g.interactable()));
    g.SetBlocksRaycasts(f.Bool("blocksRaycasts", g.blocksRaycasts()));
    g.SetIgnoreParentGroups(f.Bool("ignoreParentGroups", g.ignoreParentGroups()));
  });
  ComponentTypes::Register<Mask>("Mask", [](Mask& m, const FieldReader& f) {
    m.SetShowMaskGraphic(f.Bool("showMaskGraphic", m.showMaskGraphic()));
  });
  ComponentTypes::Register<RectMask2D>("RectMask2D");
  ComponentTypes::Register<Image>("Image", [](Image& i, const FieldReader& f) {
    ReadGraphic(i, f);
    i.SetSprite(ReadSprite(f, i.sprite()));
    static const std::pair<std::string_view, Image::Type> kTypes[] = {
        {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Tiled", Image::Type::Tiled}, {"Filled", Image::Type::Filled}};
    i.SetType(EnumField(f, "imageType", kTypes, i.type()));
    static const std::pair<std::string_view, FillMethod> kFills[] = {
        {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial90", FillMethod::Radial90},
        {"Radial180", FillMethod::Radial180},   {"Radial360", FillMethod::Radial360}};
    i.SetFillMethod(EnumField(f, "fillMethod", kFills, i.fillMethod()));
    i.SetFillAmount(f.Float("fillAmount", i.fillAmount()));
    i.SetFillOrigin(f.Int("fillOrigin", i.fillOrigin()));
    i.SetFillClockwise(f.Bool("fillClockwise", i.fillClockwise()));
    i.SetFillCenter(f.Bool("fillCenter", i.fillCenter()));
    i.SetPreserveAspect(f.Bool("preserveAspect", i.preserveAspect()));
  });
  ComponentTypes::Register<RawImage>("RawImage", [](RawImage& r, const FieldReader& f) {
    ReadGraphic(r, f);
    if (f.Has("texture")) r.SetTexture(Texture::Load(f.String("texture")));
    if (f.Has("uvRect")) {
      Vector4 uv = f.Vec4("uvRect", Vector4(0, 0, 1, 1));
      r.SetUvRect(Rect(uv.x, uv.y, uv.z, uv.w));
    }
  });
  ComponentTypes::Register<Text>("Text", [](Text& t, const FieldReader& f) {
    ReadGraphic(t, f);
    t.SetText(f.String("text", t.text()));
    t.SetFontSize(f.Int("fontSize", t.fontSize()));
    t.SetLineSpacing(f.Float("lineSpacing", t.lineSpacing()));
    t.SetAlignment(EnumField(f, "alignment", kAnchors, t.alignment()));
    t.SetSupportRichText(f.Bool("richText", t.supportRichText()));
    t.SetResizeTextForBestFit(f.Bool("bestFit", t.resizeTextForBestFit()));
    t.SetResizeTextMinSize(f.Int("minSize", t.resizeTextMinSize()));
    t.SetResizeTextMaxSize(f.Int("maxSize", t.resizeTextMaxSize()));
    static const std::pair<std::string_view, HorizontalWrapMode> kH[] = {{"Wrap", HorizontalWrapMode::Wrap},
                                                                         {"Overflow", HorizontalWrapMode::Overflow}};
    static const std::pair<std::string_view, VerticalWrapMode> kV[] = {{"Truncate", VerticalWrapMode::Truncate},
                                                                       {"Overflow", VerticalWrapMode::Overflow}};
    static const std::pair<std::string_view, FontStyle> kStyles[] = {
        {"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic}, {"BoldAndItalic", FontStyle::BoldAndItalic}};
    t.SetHorizontalOverflow(EnumField(f, "horizontalOverflow", kH, t.horizontalOverflow()));
    t.SetVerticalOverflow(EnumField(f, "verticalOverflow", kV, t.verticalOverflow()));
    t.SetFontStyle(EnumField(f, "fontStyle", kStyles, t.fontStyle()));
  });
  ComponentTypes::Register<Outline>("Outline", [](Outline& o, const FieldReader& f) {
    o.effectColor = f.ColorValue("effectColor", o.effectColor);
    o.effectDistance = f.Vec2("effectDistance", o.effectDistance);
    o.useGraphicAlpha = f.Bool("useGraphicAlpha", o.useGraphicAlpha);
  });
  ComponentTypes::Register<Shadow>("Shadow", [](Shadow& s, const FieldReader& f) {
    s.effectColor = f.ColorValue("effectColor", s.effectColor);
    s.effectDistance = f.Vec2("effectDistance", s.effectDistance);
    s.useGraphicAlpha = f.Bool("useGraphicAlpha", s.useGraphicAlpha);
  });
  ComponentTypes::Register<Gradient>("Gradient", [](Gradient& g, const FieldReader& f) {
    g.topColor = f.ColorValue("topColor", g.topColor);
    g.bottomColor = f.ColorValue("bottomColor", g.bottomColor);
  });
  ComponentTypes::Register<Button>("Button", [](Button& b, const FieldReader& f) { ReadSelectable(b, f); });
  ComponentTypes::Register<Toggle>("Toggle", [](Toggle& t, const FieldReader& f) {
    ReadSelectable(t, f);
    t.isOn_ = f.Bool("isOn", t.isOn_);
    f.Ref("graphic", t.graphic_);
    f.Ref("group", t.group_);
  });
  ComponentTypes::Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const FieldReader& f) {
    g.allowSwitchOff = f.Bool("allowSwitchOff", g.allowSwitchOff);
  });
  ComponentTypes::Register<Slider>("Slider", [](Slider& s, const FieldReader& f) {
    ReadSelectable(s, f);
    s.minValue_ = f.Float("minValue", s.minValue_);
    s.maxValue_ = f.Float("maxValue", s.maxValue_);
    s.wholeNumbers_ = f.Bool("wholeNumbers", s.wholeNumbers_);
    s.value_ = f.Float("value", s.value_);
    static const std::pair<std::string_view, Slider::Direction> kDirections[] = {
        {"LeftToRight", Slider::Direction::LeftToRight}, {"RightToLeft", Slider::Direction::RightToLeft},
        {"BottomToTop", Slider::Direction::BottomToTop}, {"TopToBottom", Slider::Direction::TopToBottom}};
    s.direction_ = EnumField(f, "direction", kDirections, s.direction_);
    f.Ref("fillRect", s.fillRect_);
    f.Ref("handleRect", s.handleRect_);
  });
  ComponentTypes::Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const FieldReader& f) {
    f.Ref("content", s.content_);
    f.Ref("viewport", s.viewport_);
    s.horizontal = f.Bool("horizontal", s.horizontal);
    s.vertical = f.Bool("vertical", s.vertical);
    static const std::pair<std::string_view, ScrollRect::MovementType> kMoves[] = {
        {"Unrestricted", ScrollRect::MovementType::Unrestricted},
        {"Elastic", ScrollRect::MovementType::Elastic},
        {"Clamped", ScrollRect::MovementType::Clamped}};
    s.movementType = EnumField(f, "movementType", kMoves, s.movementType);
    s.elasticity = f.Float("elasticity", s.elasticity);
    s.inertia = f.Bool("inertia", s.inertia);
    s.decelerationRate = f.Float("decelerationRate", s.decelerationRate);
    s.scrollSensitivity = f.Float("scrollSensitivity", s.scrollSensitivity);
  });
  ComponentTypes::Register<InputField>("InputField", [](InputField& i, const FieldReader& f) {
    ReadSelectable(i, f);
    i.text_ = f.String("text", i.text_);
    i.characterLimit_ = f.Int("characterLimit", i.characterLimit_);
    static const std::pair<std::string_view, InputField::ContentType> kTypes[] = {
        {"Standard", InputField::ContentType::Standard},
        {"IntegerNumber", InputField::ContentType::IntegerNumber},
        {"DecimalNumber", InputField::ContentType::DecimalNumber},
        {"Alphanumeric", InputField::ContentType::Alphanumeric}};
    i.contentType_ = EnumField(f, "contentType", kTypes, i.contentType_);
    f.Ref("textComponent", i.textComponent_);
    f.Ref("placeholder", i.placeholder_);
  });
  ComponentTypes::Register<LayoutElement>("LayoutElement", [](LayoutElement& e, const FieldReader& f) {
    e.ignoreLayout = f.Bool("ignoreLayout", e.ignoreLayout);
    e.minWidth = f.Float("minWidth", e.minWidth);
    e.minHeight = f.Float("minHeight", e.minHeight);
    e.preferredWidth = f.Float("preferredWidth", e.preferredWidth);
    e.preferredHeight = f.Float("preferredHeight", e.preferredHeight);
    e.flexibleWidth = f.Float("flexibleWidth", e.flexibleWidth);
    e.flexibleHeight = f.Float("flexibleHeight", e.flexibleHeight);
  });
  ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](HorizontalLayoutGroup& g, const FieldReader& f) {
    ReadLinearGroup(g, f);
  });
  ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](VerticalLayoutGroup& g, const FieldReader& f) {
    ReadLinearGroup(g, f);
  });
  ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, const FieldReader& f) {
    ReadLayoutGroup(g, f);
    g.cellSize = f.Vec2("cellSize", g.cellSize);
    g.spacing = f.Vec2("spacing", g.spacing);
    static const std::pair<std::string_view, GridLayoutGroup::Corner> kCorners[] = {
        {"UpperLeft", GridLayoutGroup::Corner::UpperLeft}, {"UpperRight", GridLayoutGroup::Corner::UpperRight},
        {"LowerLeft", GridLayoutGroup::Corner::LowerLeft}, {"LowerRight", GridLayoutGroup::Corner::LowerRight}};
    static const std::pair<std::string_view, GridLayoutGroup::Axis> kAxes[] = {
        {"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}};
    static const std::pair<std::string_view, GridLayoutGroup::Constraint> kConstraints[] = {
        {"Flexible", GridLayoutGroup::Constraint::Flexible},
        {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
        {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}};
    g.startCorner = EnumField(f, "startCorner", kCorners, g.startCorner);
    g.startAxis = EnumField(f, "startAxis", kAxes, g.startAxis);
    g.constraint = EnumField(f, "constraint", kConstraints, g.constraint);
    g.constraintCount = f.Int("constraintCount", g.constraintCount);
  });
  ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& c, const FieldReader& f) {
    c.horizontalFit = EnumField(f, "horizontalFit", kFits, c.horizontalFit);
    c.verticalFit = EnumField(f, "verticalFit", kFits, c.verticalFit);
  });
  ComponentTypes::Register<RecyclingGridView>("RecyclingGridView", [](RecyclingGridView& g, const FieldReader& f) {
    static const std::pair<std::string_view, RecyclingGridView::Axis> kAxes[] = {
        {"Vertical", RecyclingGridView::Axis::Vertical}, {"Horizontal", RecyclingGridView::Axis::Horizontal}};
    g.axis = EnumField(f, "axis", kAxes, g.axis);
    g.cellSize = f.Vec2("cellSize", g.cellSize);
    g.spacing = f.Vec2("spacing", g.spacing);
    std::vector<int32_t> p = f.Ints("padding");
    if (p.size() == 4) g.padding = RectOffset{p[0], p[1], p[2], p[3]};
    g.constraintCount = f.Int("constraintCount", g.constraintCount);
    if (f.Has("templatePrefab")) g.template_ = Resources::LoadPrefab(f.String("templatePrefab"));
    if (f.Has("template")) f.Pointer("template", g.template_);
  });
  ComponentTypes::Register<EventSystem>("EventSystem", [](EventSystem& e, const FieldReader& f) {
    e.SetPixelDragThreshold(f.Int("pixelDragThreshold", e.pixelDragThreshold()));
  });
}

}  // namespace engine
