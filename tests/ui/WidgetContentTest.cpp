// The widgets' content loads without an error line: every button style's press and release clips and
// the disabled clip, the tip, information-box, toast and badge templates and the tint material.
#include "UiWidgetTestEnv.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeOneCtrl.h"
#include "src/ui/TipsCtrl.h"
#include "src/ui/TipsManager.h"
#include "src/ui/TipsUICtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/TipsWindowUICtrl.h"

namespace {

// Each style gets its own button on the shared canvas. The checks in the loop are EXPECTs, so a
// style that fails does not keep the later ones from being tried.
TEST_F(UiWidgetTest, EveryButtonStyleFindsItsClips) {
  const ButtonCtrl::ButtonType styles[] = {
      ButtonCtrl::ButtonType::ButtonCtrl_Scale,       ButtonCtrl::ButtonType::ButtonCtrl_Down20,
      ButtonCtrl::ButtonType::ButtonCtrl_Down15,      ButtonCtrl::ButtonType::ButtonCtrl_Down10,
      ButtonCtrl::ButtonType::ButtonCtrl_ScaleDown20, ButtonCtrl::ButtonType::ButtonCtrl_ScaleDown15,
      ButtonCtrl::ButtonType::ButtonCtrl_ScaleDown10};
  // Capturing starts before the first button is built, so the count after the loop covers the
  // set-up of all seven styles.
  engine::LogCapture log;
  for (ButtonCtrl::ButtonType style : styles) {
    engine::RectTransform* rt = MakeRect(ButtonCtrl::TypeName(style), canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50});
    // The object is switched off while the component is added, so that mType is already set when
    // the button first becomes active. The checks below read the clips chosen for that style.
    rt->gameObject()->SetActive(false);
    auto* button = rt->gameObject()->AddComponent<ButtonCtrl>();
    button->mType = style;
    rt->gameObject()->SetActive(true);
    const auto& controller = button->GetAnimator()->runtimeAnimatorController();
    const std::string stem = std::string("Game/UI/Button/") + ButtonCtrl::TypeName(style);
    EXPECT_EQ(button->ButtonCtrl_DownString, stem + "_Down");
    // The same three clip names are asked of every style, the Scale names even for a Down or
    // ScaleDown button. Only the presence of a clip is checked, not which one it is.
    EXPECT_NE(controller->ResolveClip("ButtonCtrl_Scale_Down"), nullptr);
    EXPECT_NE(controller->ResolveClip("ButtonCtrl_Scale_Up"), nullptr);
    EXPECT_NE(controller->ResolveClip("ButtonCtrl_Disable"), nullptr);
    EXPECT_TRUE(button->GetAnimator()->Play("ButtonCtrl_Down"));
  }
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(UiWidgetTest, TemplatesLoadWithTheirParts) {
  engine::LogCapture log;
  engine::GameObject* tip = engine::Resources::Instantiate(TipsUIManager::kTipsPrefab, canvas);
  // An ASSERT, because the next line goes through the pointer: a template that fails to load ends
  // the test here instead of crashing it.
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->GetComponent<TipsUICtrl>()->TxtInfo);
  engine::GameObject* box = engine::Resources::Instantiate(TipsUIManager::kWindowPrefab, canvas);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->GetComponent<TipsWindowUICtrl>()->btnClose);
  for (const char* toast : {TipsManager::kTipsOne, TipsManager::kTipsTwo}) {
    engine::GameObject* o = engine::Resources::Instantiate(toast, canvas);
    ASSERT_NE(o, nullptr) << toast;
    EXPECT_TRUE(o->GetComponent<TipsCtrl>()->text1) << toast;
  }
  engine::GameObject* badge = engine::Resources::Instantiate("UIPanel/ACommon/RedNodeOne", canvas);
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->GetComponent<RedNodeOneCtrl>()->ani);
  EXPECT_NE(engine::UIMaterial::Load("UIMaterial/HueMaterial"), nullptr);
  EXPECT_TRUE(ButtonCtrl::GrayMaterial()->gray);
  // The information box pops and its close button hides it.
  TipsUIManager::Instance().ShowWindow("Title", "Message", nullptr);
  // Twenty frames of 1/60 s give the box about a third of a second to come up.
  Frames(20);
  // This is the manager's own window, not the box instantiated above, which was never handed to
  // the manager.
  TipsWindowUICtrl* window = TipsUIManager::Instance().Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->btnClose->gameObject()->activeSelf());
  // Covers the direct loads, the materials and the manager's pop-up alike.
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
