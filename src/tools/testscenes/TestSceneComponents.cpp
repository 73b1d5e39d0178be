#include "src/tools/testscenes/TestSceneComponents.h"

#include "engine/culture/Culture.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/net/Ping.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenLabels.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/Debugger.h"

// ---- FPSDisplay ----

std::string FPSDisplay::Reading(float deltaTime) {
  const double fps = deltaTime > 0.0f ? 1.0 / deltaTime : 0.0;
  return engine::Culture::ToFixed(deltaTime * 1000.0, 1) + " ms (" + engine::Culture::ToFixed(fps, 0) + " fps)";
}

void FPSDisplay::Update() {
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  if (!_isShowFps) return;
  const int32_t height = LabelHeight(engine::Screen::height());
  engine::ScreenLabels::Label(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(height)),
                              Reading(deltaTime), height, engine::Color(0.0f, 0.0f, 0.5f, 1.0f));
}

// ---- PingTest ----

void PingTest::Start() { StartCoroutine(Loop()); }

engine::Routine PingTest::Loop() {
  while (true) {
    ping = std::make_unique<engine::Ping>(IP);
    int32_t checks = 0;
    bool answered = false;
    while (true) {
      if (ping->isDone() && ping->time() >= 0) {
        delayTime = static_cast<float>(ping->time());
        answered = true;
        break;
      }
      co_await engine::WaitForSeconds{0.3f};
      if (++checks >= 10) break;
    }
    ping.reset();
    if (answered) {
      Debugger::Log("Network delay : " + engine::Culture::ToString(delayTime) + "ms");
    } else {
      delayTime = NoAnswerMs;
      Debugger::Log("No network!");
    }
    co_await engine::WaitForSeconds{1.0f};
  }
}

// ---- SkillTest_Ctrl ----

void SkillTest_Ctrl::Awake() {
  if (engine::Transform* input = transform()->Find("InputField")) {
    mInput = engine::Ref<engine::InputField>(input->gameObject()->GetComponent<engine::InputField>());
  }
  if (engine::Transform* sure = transform()->Find("Button_Sure")) {
    Button_Sure = engine::Ref<ButtonCtrl>(sure->gameObject()->GetComponent<ButtonCtrl>());
  }
  const engine::Ref<SkillTest_Ctrl> self(this);
  if (Button_Sure) {
    Button_Sure->onClick = [self] {
      if (self) self->OnButtonClick();
    };
  }
  if (mInput) {
    mInput->onValueChanged.Add([self](const std::string& text) {
      if (self) self->skillid = engine::Culture::ParseInt32(text).value_or(0);
    });
  }
}

void SkillTest_Ctrl::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Return)) OnButtonClick();
}

void SkillTest_Ctrl::OnButtonClick() {
  if (EntityHero* hero = BattleLogic::Self()) hero->AddSkillTest(skillid);
  if (mInput) {
    mInput->SetText("");
    skillid = 0;
    mInput->ActivateInputField();
  }
}
