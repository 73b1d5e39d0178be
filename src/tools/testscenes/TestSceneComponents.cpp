/*
 * Drives each test component from its own engine hooks: Start or Awake wires buttons, fields and
 * coroutines, and Update polls keys or redraws. Callbacks handed to buttons, the input field, the
 * tween and the HTTP client hold a Ref and test it before use, because they can run after the
 * object is gone. The log-in sample runs as a cycle: a click builds and sends one frame, inFlight_
 * blocks further sends, and OnReply clears it and stores what was read.
 */
#include "src/tools/testscenes/TestSceneComponents.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/InstallIdentity.h"
#include "engine/ui/Button.h"
#include "src/core/Utils.h"
#include "src/save/CustomBinaryReader.h"
#include "src/save/ProtocolMessages.h"
#include "engine/anim/Animation.h"
#include "engine/culture/Culture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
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
  // A frame time of zero, as before the first Update, reads as 0 fps instead of dividing by zero.
  // 0.02 s gives "20.0 ms (50 fps)".
  const double fps = deltaTime > 0.0f ? 1.0 / deltaTime : 0.0;
  return engine::Culture::ToFixed(deltaTime * 1000.0, 1) + " ms (" + engine::Culture::ToFixed(fps, 0) + " fps)";
}

void FPSDisplay::Update() {
  // Moves a tenth of the way to the newest frame time, so single spikes barely show. Starting from
  // 0, a steady 0.02 s gives 0.002, then 0.0038, and closes in over some dozens of frames. It runs
  // before the visibility test, so the average is current when the label is switched on.
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  if (!_isShowFps) return;
  const int32_t height = LabelHeight(engine::Screen::height());
  engine::ScreenLabels::Label(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(height)),
                              Reading(deltaTime), height, engine::Color(0.0f, 0.0f, 0.5f, 1.0f));
}

// ---- PingTest ----

void PingTest::Start() { StartCoroutine(Loop()); }

// Runs until the coroutine ends with its object. Each round makes a new Ping, waits for its answer
// or the time limit, logs the result and pauses a second, so rounds start more than a second apart
// when an answer takes time.
engine::Routine PingTest::Loop() {
  while (true) {
    ping = std::make_unique<engine::Ping>(IP);
    int32_t checks = 0;
    bool answered = false;
    while (true) {
      // A finished ping with a negative time does not count as an answer; the loop goes on looking
      // until the limit.
      if (ping->isDone() && ping->time() >= 0) {
        delayTime = static_cast<float>(ping->time());
        answered = true;
        break;
      }
      co_await engine::WaitForSeconds{0.3f};
      // Ten waits of 0.3 s make the 3 s limit. The looks fall at 0, 0.3 and so on to 2.7 s.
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
  // Both callbacks below share this Ref.
  const engine::Ref<SkillTest_Ctrl> self(this);
  if (Button_Sure) {
    Button_Sure->onClick = [self] {
      if (self) self->OnButtonClick();
    };
  }
  if (mInput) {
    mInput->onValueChanged.Add([self](const std::string& text) {
      // Text that is no 32-bit number, the empty field included, gives id 0.
      if (self) self->skillid = engine::Culture::ParseInt32(text).value_or(0);
    });
  }
}

void SkillTest_Ctrl::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Return)) OnButtonClick();
}

// Reached from the button and from Return. The id is used before the field is cleared, and without
// a hero in battle the field is cleared all the same. Focus goes back to the field so the next id
// can be typed at once.
void SkillTest_Ctrl::OnButtonClick() {
  if (EntityHero* hero = BattleLogic::Self()) hero->AddSkillTest(skillid);
  if (mInput) {
    mInput->SetText("");
    skillid = 0;
    mInput->ActivateInputField();
  }
}

// ---- AnimationTest ----

void AnimationTest::Start() {
  engine::Animation* ani = GetComponent<engine::Animation>();
  if (ani == nullptr) return;
  for (const std::string& name : {AniString, AniString2}) {
    if (engine::AnimationState* state = ani->GetState(name)) state->SetSpeed(0.5f);
  }
  // At half speed a clip lasts twice its length: 1.5 s becomes 3 s. Without a first clip, time
  // stays 0 and the second is played with no delay.
  if (engine::AnimationState* first = ani->GetState(AniString)) time = first->length() * 2.0f;
}

void AnimationTest::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::A)) return;
  engine::Animation* ani = GetComponent<engine::Animation>();
  if (ani == nullptr) return;
  ani->Play(AniString);
  // The delayed callback keeps its own Ref and its own copy of the clip name, so it does not touch
  // this component, which may be gone by then.
  const engine::Ref<engine::Animation> held(ani);
  const std::string second = AniString2;
  engine::Tweens::NewSequence().AppendInterval(time).AppendCallback([held, second] {
    if (held) held->Play(second);
  });
}

// ---- Test_GridInfinity ----

void Test_GridInfinity::Start() {
  if (!infinity) return;
  // Registered ahead of Init, so cells that Init itself fills can be numbered too. Index 7 is
  // shown as "0007".
  infinity->RegUpdateCallback([](int32_t index, engine::GameObject* cell) {
    if (cell == nullptr) return;
    if (engine::Transform* at = cell->transform()->Find("Text")) {
      if (auto* label = at->gameObject()->GetComponent<engine::Text>()) label->SetText(Utils::FormatString("{0:D4}", index));
    }
    Debugger::Log(Utils::FormatString("UpdateChildCallbak: {0}", index));
  });
  infinity->Init(initDisplayCount, initItemCount, copyItem.get());
}

void Test_GridInfinity::OnClickScrollTo() {
  if (!infinity || !inputItemIndex) return;
  // Text that is no number is ignored; the index is handed on without a range check here.
  if (const std::optional<int32_t> index = engine::Culture::ParseInt32(inputItemIndex->text())) infinity->ScrollToItem(*index);
}

void Test_GridInfinity::OnClickRefresh() {
  if (infinity) infinity->RefreshAll();
}

void Test_GridInfinity::OnClickItemCountPlus() {
  ++initItemCount;
  if (infinity) infinity->SetItemCount(initItemCount, true);
}

void Test_GridInfinity::OnClickItemCountMinus() {
  // No lower limit: the grid answers a negative count as it does.
  --initItemCount;
  if (infinity) infinity->SetItemCount(initItemCount, true);
}

// Looks for the game button first and for the plain one only when there is none, so one click
// sends one request. Assigning onClick replaces an action set earlier on the game button, while
// Add keeps the plain button's other listeners.
void Samples::Start() {
  const engine::Ref<Samples> self(this);
  auto click = [self] {
    if (self) self->PostUserLoginData();
  };
  if (auto* game = gameObject()->GetComponent<ButtonCtrl>()) {
    game->onClick = click;
  } else if (auto* plain = gameObject()->GetComponent<engine::Button>()) {
    plain->onClick.Add(click);
  }
}

bool Samples::PostUserLoginData() {
  if (inFlight_) return false;
  CUserLoginPacket login;
  login.m_strUserID(testUserId);
  login.m_strDeviceID(engine::InstallIdentity::Get().installId());
  const std::vector<uint8_t> frame = login.buildPacket();
  engine::Log::Info(Utils::FormatString("postUserLoginData[{0}: {1}]", static_cast<int32_t>(frame.size()), Utils::ToHexString(frame)));
  // Set before Put, since OnReply is what clears it: set afterwards, an answer delivered inside
  // the call would leave it true and block later requests.
  inFlight_ = true;
  const engine::Ref<Samples> self(this);
  // The string is built from the frame's two ends, so zero bytes in the binary data are kept.
  engine::HttpClient::Put(serverUrl, std::string(frame.begin(), frame.end()), "application/octet-stream",
                          [self](const engine::HttpAnswer& answer) {
                            // A failed request is logged as an empty reply; there is no retry.
                            if (self) self->OnReply(answer.reached && answer.status == 200 ? answer.body : std::string());
                          });
  return true;
}

// Runs for failures too, with an empty body, so the flag is cleared and lastReply_ replaced either
// way. Header fields keep -1 until they are read: an empty body leaves all three at -1 and bytes
// at 0.
void Samples::OnReply(const std::string& body) {
  inFlight_ = false;
  const std::vector<uint8_t> bytes(body.begin(), body.end());
  engine::Log::Info(Utils::FormatString("loginResp[{0}]: {1}", static_cast<int32_t>(bytes.size()), Utils::ToHexString(bytes)));
  Reply reply;
  reply.bytes = bytes.size();
  CustomBinaryReader reader(bytes);
  try {
    reply.tag = reader.ReadByte();
    reply.code = reader.ReadUInt16();
    reply.length = reader.ReadUInt16();
    engine::Log::Info(Utils::FormatString("headerTag[{0}] code[{1}] len[{2}]", reply.tag, reply.code, reply.length));
    // The code picks the message class, which then reads its own fields from where the header
    // ended. Another tag or code leaves message empty, and only the header is kept.
    if (reply.tag == MessageType::MSG_HEADER_TAG && reply.code == MessageType::MSG_RESP_RETURN_MESSAGE) {
      reply.message = std::make_shared<CCommonRespMsg>();
    } else if (reply.tag == MessageType::MSG_HEADER_TAG && reply.code == MessageType::MSG_REQ_USER_LOGIN) {
      reply.message = std::make_shared<CRespUserLoginPacket>();
    }
    if (reply.message) reply.message->ReadFromStream(reader);
  } catch (const EndOfStreamError&) {
    // A reply too short for its header or its message: logged above, read no further.
    reply.message.reset();
  }
  lastReply_ = std::move(reply);
}
