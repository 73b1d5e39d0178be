#include "src/ui/WindowMediator.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/render/Fonts.h"
#include "engine/assets/Resources.h"
#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/ui/FrontEventCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UIResourceDefine.h"
#include "src/ui/WindowUI.h"
#include "src/core/GameLogic.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/LanguageModel.h"
#include "src/ui/UiLinks.h"

namespace {
constexpr const char* kAtlasFolder = "Atlas/";
// The characters a size is warmed with, most used first: all a Latin or Cyrillic language uses, the
// commonest of a language written in thousands.
constexpr size_t kWarmLetters = 128;
// The sizes of a best-fit text warmed, from its largest down.
constexpr int32_t kBestFitSizes = 12;
// The frame the reading was last asked in: the frame that asks is building its own windows (the start's
// first frame is one), so the first read waits for the next frame.
int32_t g_warmAskedFrame = -1;
}  // namespace

WindowMediator::WindowMediator(std::string className, std::string path)
    : Mediator(std::move(className)), UIPath(std::move(path)) {}

std::vector<std::string> WindowMediator::ListNotificationInterests() {
  std::vector<std::string> names = {NotifyConst::PUB_LANGUAGE_UPDATE, NotifyConst::PUB_UI_UPDATE_CURRENCY,
                                    NotifyConst::PUB_NETCONNECT_UPDATE, NotifyConst::MainUI::SettingsUpdate,
                                    NotifyConst::PUB_UI_UPDATE_PING};
  for (std::string& name : OnListNotificationInterests()) names.push_back(std::move(name));
  return names;
}

void WindowMediator::HandleNotification(const Notification& notification) {
  if (notification.Name == NotifyConst::PUB_LANGUAGE_UPDATE) {
    mWarmLetters.clear();  // the next sizes are warmed with the new language's characters
    OnLanguageChange();
  }
  OnHandleNotification(notification);
}

engine::Transform* WindowMediator::GetParent(const std::string& name) {
  switch (UIResourceDefine::GetWindowLayerType(name)) {
    case LayerType::eRoot: return GameNode::m_UIMain();
    case LayerType::eInGame: return GameNode::m_InGame();
    case LayerType::eInGame2: return GameNode::m_InGame2();
    case LayerType::eFront: return GameNode::m_Front();
    case LayerType::eFrontEvent: return GameNode::m_FrontEvent();
    case LayerType::eFront2: return GameNode::m_Front2();
    case LayerType::eFront3: return GameNode::m_Front3();
    case LayerType::eFrontMask: return GameNode::m_FrontMask();
    case LayerType::eFrontNet: return GameNode::m_FrontNet();
  }
  return nullptr;
}

float WindowMediator::RealNow() { return engine::Time::realtimeSinceStartup(); }

WindowMediator::WindowCacheData* WindowMediator::FindCache(const std::string& name) {
  for (WindowCacheData& data : mCacheUIPanel) {
    if (data.name == name) return &data;
  }
  return nullptr;
}

void WindowMediator::OnRegister() {
  ClearSeq();
  OnRegisterBefore();
  const std::string& name = MediatorName();
  WindowCacheData* cache = FindCache(name);
  if (cache != nullptr && cache->obj) {
    cache->lasttime = Now();
    _WindowView = cache->obj;
    _WindowView->SetActive(true);
    _WindowView->transform()->SetAsLastSibling();
    auto frame = mFrontEventList.find(name);
    if (frame != mFrontEventList.end() && frame->second) {
      mFrontEventCtrl = frame->second;
      _popupparent = mFrontEventCtrl->gameObject();
      _popupparent->SetActive(true);
      _popupparent->transform()->SetAsLastSibling();
      mFrontEventCtrl->Play(true);
    }
  } else {
    const std::string path = std::string(UIResourceDefine::UIPrefabPath) + UIPath;
    engine::GameObject* view = engine::Resources::Instantiate(path);
    if (view == nullptr) {
      SdkManager::Bugly_Report("WindowMediator", "no view " + UIPath + " for " + name);
      view = engine::GameObject::Create(name);
      view->AddComponent<engine::RectTransform>();
    }
    _WindowView = view;
    engine::Transform* parent = GetParent(name);
    if (UIResourceDefine::GetWindowPop(name)) {
      engine::GameObject* frame = engine::Resources::Instantiate(PopUpParentPath);
      if (frame == nullptr) frame = engine::GameObject::Create(name);
      frame->SetName(name);
      GameTools::SetParentNormal(frame, parent);
      if (auto* rect = frame->GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
      }
      _popupparent = frame;
      FrontEventCtrl* ctrl = frame->GetComponent<FrontEventCtrl>();
      if (ctrl == nullptr) ctrl = frame->AddComponent<FrontEventCtrl>();
      mFrontEventCtrl = ctrl;
      mFrontEventList[name] = ctrl;
      ctrl->Play(true);
      parent = frame->transform();
    }
    GameTools::SetParentNormal(view, parent);
    m_viewComponent = view;
    if (cache != nullptr) {
      cache->obj = view;
      cache->lasttime = Now();
      cache->path = path;
    } else {
      mCacheUIPanel.push_back({name, view, Now(), path});
    }
    OnRegisterOnce();
  }
  OnRegisterEvery();
  OnLanguageChange();
}

void WindowMediator::OnRemove() {
  if (UIResourceDefine::GetWindowPop(MediatorName()) && mFrontEventCtrl) {
    mFrontEventCtrl->Play(false);
    engine::Ref<engine::GameObject> frame = _popupparent;
    GetSeq().AppendInterval(PopHideSeconds).AppendCallback([frame] {
      if (frame) frame->SetActive(false);
      WindowUI::PopClose();
    });
  } else {
    if (_WindowView) _WindowView->SetActive(false);
    WindowUI::PopClose();
  }
  OnRemoveAfter();
}

void WindowMediator::WindowShowUI(bool show) {
  if (!_WindowView) return;
  _WindowView->SetActive(show);
  if (!mFrontEventCtrl) return;
  if (show) {
    _popupparent->SetActive(true);
    mFrontEventCtrl->Play(true);
  } else {
    mFrontEventCtrl->Play(false);
    engine::Ref<engine::GameObject> frame = _popupparent;
    engine::Tweens::NewSequence().AppendInterval(PopHideSeconds).AppendCallback([frame] {
      if (frame) frame->SetActive(false);
    }).SetUpdate(true);
  }
}

engine::Sequence WindowMediator::GetSeq() {
  ClearSeq();
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.SetUpdate(true);
  mSequences[MediatorName()] = seq;
  return seq;
}

void WindowMediator::ClearSeq() {
  auto it = mSequences.find(MediatorName());
  if (it == mSequences.end()) return;
  it->second.Kill();
  mSequences.erase(it);
}

void WindowMediator::RemoveCache(const std::string& name) {
  for (auto it = mCacheUIPanel.begin(); it != mCacheUIPanel.end(); ++it) {
    if (it->name != name) continue;
    auto frame = mFrontEventList.find(name);
    if (frame != mFrontEventList.end()) {
      if (frame->second) engine::Object::Destroy(frame->second->gameObject());
      mFrontEventList.erase(frame);
    } else if (it->obj) {
      engine::Object::Destroy(it->obj.get());
    }
    mCacheUIPanel.erase(it);
    break;
  }
  MediatorBase::Remove(name);
}

void WindowMediator::Warm(std::string resourcePath) {
  // Every battle start asks for its windows again: what is warm already is not read, nor its texts'
  // font sizes gathered, a second time. (An atlas is always asked: the sprite cache may have let it go.)
  if (resourcePath.rfind(kAtlasFolder, 0) != 0) {
    if (std::find(mWarmed.begin(), mWarmed.end(), resourcePath) != mWarmed.end()) return;
    for (const WindowCacheData& data : mCacheUIPanel) {
      if (data.obj && data.path == resourcePath) return;
    }
  }
  if (std::find(mWarming.begin(), mWarming.end(), resourcePath) == mWarming.end())
    mWarming.push_back(std::move(resourcePath));
  g_warmAskedFrame = engine::Time::frameCount();
  // A tick killed with every tween (a teardown) leaves its queue to the next call.
  if (!mWarmTick.IsActive()) mWarmTick = engine::Tweens::DelayedCall(0.0001f, WarmNext, true);
}

void WindowMediator::WarmTemplates(const std::vector<std::string>& resourcePaths) {
  for (const std::string& path : resourcePaths) Warm(path);
}

void WindowMediator::WarmAtlases(const std::vector<std::string>& atlasNames) {
  for (const std::string& name : atlasNames) Warm(std::string(kAtlasFolder) + name);
}

void WindowMediator::WarmNext() {
  if (engine::Time::frameCount() == g_warmAskedFrame) {
    mWarmTick = engine::Tweens::DelayedCall(0.0001f, WarmNext, true);
    return;
  }
  if (!mWarming.empty()) {
    const std::string path = std::move(mWarming.front());
    mWarming.erase(mWarming.begin());
    if (path.rfind(kAtlasFolder, 0) == 0) {
      engine::SpriteAtlases::Get(path.substr(std::string_view(kAtlasFolder).size()));
    } else if (engine::Resources::Exists(path)) {
      // A view that does not exist is reported by its window's opening, not here.
      if (const engine::GameObject* view = engine::Resources::LoadPrefab(path)) {
        WarmFontsOf(*view);
        mWarmed.push_back(path);
      }
    }
  }
  // The first text at a size never used before opens the face at that size and loads each of its
  // characters there (the font library hints every glyph at every size), a tenth of a millisecond a
  // character: inside an opening frame that shows a few new sizes, most of the frame. So the sizes of the
  // templates read are readied beside the frames, with the characters the game's texts use.
  if (!mWarmFonts.empty()) {
    const std::string& letters = WarmLetters();
    for (int32_t key : mWarmFonts) engine::Fonts::WarmGlyphsInBackground(key / 2, key % 2 == 1, letters);
    mWarmFonts.clear();
  }
  if (!mWarming.empty()) mWarmTick = engine::Tweens::DelayedCall(0.0001f, WarmNext, true);
}

const std::string& WindowMediator::WarmLetters() {
  if (!mWarmLetters.empty()) return mWarmLetters;
  std::unordered_map<char32_t, int64_t> uses;
  for (const Language& row : LocalModelManager::Instance().LanguageModel().GetAllBeans()) {
    const std::string text = UiLinks::Get().TextOfRow(row);
    for (size_t i = 0; i < text.size();) {
      if (std::optional<char32_t> c = engine::NextCodepoint(text, i); c && *c >= U' ' && (*c < U'0' || *c > U'9')) {
        ++uses[*c];
      }
    }
  }
  std::vector<std::pair<char32_t, int64_t>> ranked(uses.begin(), uses.end());
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  // Digits first whatever the language: currencies, levels and counts are in nearly every window.
  mWarmLetters = engine::Fonts::kDigits;
  if (ranked.size() > kWarmLetters) ranked.resize(kWarmLetters);
  for (const auto& [c, count] : ranked) engine::AppendUtf8(mWarmLetters, c);
  return mWarmLetters;
}

void WindowMediator::WarmFontsOf(const engine::GameObject& view) {
  auto add = [](int32_t size, bool bold) {
    if (size <= 0) return;
    const int32_t key = size * 2 + (bold ? 1 : 0);
    if (std::find(mFontsWarmed.begin(), mFontsWarmed.end(), key) != mFontsWarmed.end()) return;
    mFontsWarmed.push_back(key);
    mWarmFonts.push_back(key);
  };
  for (const engine::Text* text : view.GetComponentsInChildren<engine::Text>(true)) {
    const engine::FontStyle style = text->fontStyle();
    const bool bold = style == engine::FontStyle::Bold || style == engine::FontStyle::BoldAndItalic;
    if (!text->resizeTextForBestFit()) {
      add(text->fontSize(), bold);
      continue;
    }
    // A best-fit text tries its largest size first, and a text too long for it the sizes below, down
    // to its smallest: any of them may be measured in its first frame. Most fit a few sizes down.
    const int32_t lo = std::min(text->resizeTextMinSize(), text->resizeTextMaxSize());
    const int32_t hi = std::max(text->resizeTextMinSize(), text->resizeTextMaxSize());
    for (int32_t size = hi; size >= std::max(1, lo) && hi - size < kBestFitSizes; --size) add(size, bold);
  }
}

void WindowMediator::ResetForTest() {
  mWarmTick.Kill();
  g_warmAskedFrame = -1;
  mWarming.clear();
  mWarmed.clear();
  mWarmFonts.clear();
  mFontsWarmed.clear();
  mWarmLetters.clear();
  for (auto& seq : mSequences) seq.second.Kill();
  mSequences.clear();
  mCacheUIPanel.clear();
  mFrontEventList.clear();
  MediatorBase::ResetCtrlsForTest();
}

// --- FrontEventCtrl ---

void FrontEventCtrl::Init() {
  if (bInit) return;
  bInit = true;
  mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (mCanvasGroup == nullptr) mCanvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  ani = gameObject()->GetComponent<engine::Animator>();
}

void FrontEventCtrl::Play(bool show) {
  Init();
  // A pop-up on its way out takes no more taps: a finger put down as it fades reaches what is below it.
  if (mCanvasGroup != nullptr) mCanvasGroup->SetBlocksRaycasts(show);
  mLastState = show ? "FrontEvent_Show" : "FrontEvent_Hide";
  if (ani != nullptr && ani->hasController()) ani->Play(mLastState);
}

// --- MediatorCtrlBase ---

void MediatorCtrlBase::Init() {
  OnInitBefore();
  if (bInitSize) {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
      const float ratio = GameLogic::ScreenWidth > 0
                              ? static_cast<float>(GameLogic::ScreenHeight) / static_cast<float>(GameLogic::ScreenWidth)
                              : 0.0f;
      if (ratio > 1.7777778f) {
        rect->SetSizeDelta({static_cast<float>(GameLogic::Width), static_cast<float>(GameLogic::Height)});
      } else if (GameLogic::ScreenHeight > 0) {
        rect->SetSizeDelta({GameLogic::DesignHeight * static_cast<float>(GameLogic::ScreenWidth) /
                                static_cast<float>(GameLogic::ScreenHeight),
                            static_cast<float>(GameLogic::DesignHeight)});
      }
    }
  }
  OnInit();
}

// --- MediatorBase ---

MediatorCtrlBase* MediatorBase::ctrl() {
  auto it = mCtrlList.find(MediatorName());
  if (it != mCtrlList.end() && it->second) {
    _ctrl = it->second;
    return _ctrl.get();
  }
  if (!_WindowView) return nullptr;
  engine::Transform* offset = _WindowView->transform()->Find("offset");
  MediatorCtrlBase* found = offset ? offset->gameObject()->GetComponent<MediatorCtrlBase>() : nullptr;
  if (found == nullptr) {
    // Without its controller the window has nothing to forward to: one report per view, then silence.
    auto& reported = mReported[MediatorName()];
    if (reported.get() != _WindowView.get()) {
      reported = _WindowView;
      SdkManager::Bugly_Report("MediatorBase", MediatorName() + " view has no offset controller");
    }
    return nullptr;
  }
  _ctrl = found;
  found->Init();
  mCtrlList[MediatorName()] = found;
  return found;
}

void MediatorBase::OnRegisterEvery() {
  if (MediatorCtrlBase* c = ctrl()) c->OnOpen();
}
void MediatorBase::OnRemoveAfter() {
  if (MediatorCtrlBase* c = ctrl()) c->OnClose();
}
void MediatorBase::OnHandleNotification(const Notification& notification) {
  if (MediatorCtrlBase* c = ctrl()) c->OnHandleNotification(notification);
}
void MediatorBase::OnLanguageChange() {
  if (MediatorCtrlBase* c = ctrl()) c->OnLanguageChange();
}
std::any MediatorBase::GetEvent(const std::string& eventName) {
  MediatorCtrlBase* c = ctrl();
  return c ? c->OnGetEvent(eventName) : std::any();
}
