/*
 * Runs the menu guides, which point an overlay at one control after another, and the signs of the
 * guided first battle. A menu guide's process goes from 0 (idle) to 1 (ready) in StartGuide, to 2
 * (running) in CheckGuide and to 3 (done) in CurrentOver. GoNext registers a step's control in
 * mGuideList at any time but shows it only while the guide runs. The battle part is separate:
 * GuideBattleNext swaps one sign for the next until bBattleNeedGuide is cleared. Init derives from
 * the save what is already done and has to come before the guides are used.
 */
#include "src/screens/main/GuideManager.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/TextMesh.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/core/CompositeFormat.h"
#include "src/core/FormatArg.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Guide.h"
#include "src/screens/main/GuideOneCtrl.h"
#include "src/screens/main/GuideSettings.h"
#include "src/tables/GameConfig.h"
#include "src/ui/EventSystemCtrl.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

LocalSave* Save() { return LocalSave::InstanceIfExists(); }

int32_t OwnedEquipCount(LocalSave& save) { return static_cast<int32_t>(save.GetHaveEquips(true).size()); }

std::string Format(const std::string& pattern, int32_t value) {
  const FormatArg arg(value);
  std::string out;
  CompositeFormat::Append(out, pattern, &arg, 1);
  return out;
}

}  // namespace

// --- GuideUIBase ---

GuideManager::GuideUIBase::~GuideUIBase() = default;

void GuideManager::GuideUIBase::Init() {
  // OnInit sets guidecount through ResetProcess, so it has to run before CheckBug tests it.
  OnInit();
  CheckBug();
}

void GuideManager::GuideUIBase::DeInit() {
  // Reads the field and not the accessor, which would create an overlay only to destroy it. Hiding
  // it first turns dragging back on.
  if (GuideOneCtrl* overlay = _mGuideOneCtrl.get()) {
    show_guide(false);
    engine::Object::Destroy(overlay->gameObject());
    _mGuideOneCtrl = nullptr;
  }
  OnDeInit();
}

void GuideManager::GuideUIBase::ResetProcess(int32_t steps, bool done) {
  guidecount = steps;
  // Done is final: a repeated Init cannot reopen a finished guide, while one that is ready or
  // running falls back to 0 unless the save shows it done.
  if (process == 3) return;
  process = done ? 3 : 0;
}

void GuideManager::GuideUIBase::StartGuide() {
  if (process != 0 || !GetCanStartGuide()) return;
  process = 1;
  WindowUI::ShowMask(true);
  WindowUI::ShowMask(false);
}

bool GuideManager::GuideUIBase::CheckGuide() {
  // The guides share this window, so one cannot start while another has it open.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_Guide)) return false;
  CheckBug();
  if (process != 1) return false;
  // Opening window 10 with nothing to point at would dim the home screen with no way on: the guide
  // waits, ready, for a screen that registers its first control.
  auto it = mGuideList.find(0);
  if (it == mGuideList.end() || !it->second.t) {
    if (!mReportedNoTarget) {
      mReportedNoTarget = true;
      SdkManager::Bugly_Report("GuideManager", std::string("CheckGuide without a step 0 target in [") + ClassName() + "]");
    }
    return false;
  }
  // Has to be 2 before GoNext, which otherwise only registers the step and shows nothing.
  process = 2;
  WindowUI::ShowWindow(WindowID::WindowID_Guide);
  const GuideData first = it->second;
  GoNext(first);
  return true;
}

void GuideManager::GuideUIBase::GoNext(int32_t index, engine::RectTransform* rect) {
  GuideData data;
  data.index = index;
  data.t = rect;
  GoNext(data);
}

// Serves both to register a step and to show it. A stored control that still exists is kept, and
// one that is gone is replaced; the overlay points at the control passed in, not at the stored
// one.
void GuideManager::GuideUIBase::GoNext(const GuideData& data) {
  auto it = mGuideList.find(data.index);
  if (it == mGuideList.end()) {
    mGuideList.emplace(data.index, data);
  } else if (!it->second.t) {
    it->second = data;
  }
  if (process != 2) return;
  AnalyticsManager::LogTutorialStep(ClassName(), std::to_string(data.index));
  // Matches the exact text of ClassName, so changing that name would silently end this event.
  if (std::string(ClassName()) == "GuideManager+GuideEquip" && data.index == 2) {
    AnalyticsManager::LogConversionTutorialComplete();
  }
  show_guide(true);
  if (GuideOneCtrl* overlay = mGuideOneCtrl()) overlay->Init(data.t.get());
}

void GuideManager::GuideUIBase::CurrentOver(int32_t index) {
  // Steps count from 0: with a guidecount of 3, finishing index 2 ends the guide. Finishing an
  // earlier one only hides the overlay until the next GoNext.
  if (index + 1 == guidecount && process == 2) {
    show_guide(false);
    process = 3;
    OnGuideEnd();
    WindowUI::CloseWindow(WindowID::WindowID_Guide);
    return;
  }
  if (process == 1 || process == 2) show_guide(false);
}

void GuideManager::GuideUIBase::show_guide(bool on) {
  if (GuideOneCtrl* overlay = mGuideOneCtrl()) overlay->gameObject()->SetActive(on);
  // Dragging is off while the overlay shows, so the control it points at cannot be scrolled away.
  if (EventSystemCtrl::Instance != nullptr) EventSystemCtrl::Instance->SetDragEnable(!on);
}

void GuideManager::GuideUIBase::CheckBug() {
  if (guidecount != 0) return;
  SdkManager::Bugly_Report("GuideManager_Equip",
                           std::string("GuideUIBase.Init guidecount == 0 in [") + ClassName() + "]");
}

GuideOneCtrl* GuideManager::GuideUIBase::mGuideOneCtrl() {
  if (!_mGuideOneCtrl) _mGuideOneCtrl = GuideOneCtrl::Create(nullptr);
  return _mGuideOneCtrl.get();
}

// --- the four guides ---

void GuideManager::GuideCard::OnInit() {
  LocalSave* save = Save();
  ResetProcess(GuideSettings::Get().cardSteps, save != nullptr && !save->GetNoCard());
}

void GuideManager::GuideCard::CurrentOver(int32_t index) {
  // The base call hides the overlay and may end the guide, hence the test of process below. Step 1
  // follows at once only if its control is registered and active; otherwise it waits for a later
  // GoNext.
  GuideUIBase::CurrentOver(index);
  if (index != 0 || process != 2) return;
  auto next = mGuideList.find(1);
  if (next == mGuideList.end() || !next->second.t || !next->second.t->gameObject()->activeInHierarchy()) return;
  const GuideData step = next->second;
  GoNext(step);
}

bool GuideManager::GuideCard::GetCanStartGuide() {
  LocalSave* save = Save();
  return save != nullptr && save->GetNoCard();
}

void GuideManager::GuideEquip::OnInit() {
  LocalSave* save = Save();
  // Done is read from what the player owns: a second piece of equipment means this guide is over,
  // whether or not its steps were shown.
  ResetProcess(GuideSettings::Get().equipSteps, save != nullptr && OwnedEquipCount(*save) > 1);
}

void GuideManager::GuideHero::OnInit() {
  LocalSave* save = Save();
  ResetProcess(GuideSettings::Get().heroSteps, save != nullptr && save->GetUnlockedHeroCount() > 1);
}

bool GuideManager::GuideHero::GetCanStartGuide() { return EquipOver(); }

void GuideManager::GuideArtifact::OnInit() {
  LocalSave* save = Save();
  const LocalSave::GuideData* data = save != nullptr ? save->mGuideData() : nullptr;
  // Unlike the other guides this one has its own saved flag, which OnGuideEnd writes.
  ResetProcess(GuideSettings::Get().artifactSteps, data != nullptr && data->mArtifact == 1);
}

bool GuideManager::GuideArtifact::GetCanStartGuide() {
  LocalSave* save = Save();
  LocalSave::GuideData* data = save != nullptr ? save->mGuideData() : nullptr;
  return EquipOver() && data != nullptr && data->ArtifactGetCanHaveGuide();
}

void GuideManager::GuideArtifact::OnGuideEnd() {
  LocalSave* save = Save();
  LocalSave::GuideData* data = save != nullptr ? save->mGuideData() : nullptr;
  if (data == nullptr) return;
  data->mArtifact = 1;
  data->Refresh();
}

// --- GuideManager ---

GuideManager::GuideManager() { Wire(); }

GuideManager::GuideManager(const GuideManager& other) { *this = other; }

GuideManager& GuideManager::operator=(const GuideManager& other) {
  if (this == &other) return *this;
  bBattleNeedGuide = other.bBattleNeedGuide;
  guideStep = other.guideStep;
  currentobj = other.currentobj;
  mCard = other.mCard;
  mEquip = other.mEquip;
  mHero = other.mHero;
  mArtifact = other.mArtifact;
  mInited = other.mInited;
  // The copied hero and artifact guides still point at the other manager's equip guide; Wire turns
  // them to this one's.
  Wire();
  return *this;
}

void GuideManager::Wire() {
  mHero.mEquipGuide = &mEquip;
  mArtifact.mEquipGuide = &mEquip;
}

void GuideManager::Init() {
  LocalSave* save = Save();
  if (bBattleNeedGuide && save != nullptr) {
    // The guided battle is kept only for an untouched save: no card, at most one piece of
    // equipment, no more gold than the default and the finished flag unset. Any other save skips
    // it and stores 2, where finishing the signs stores 1.
    const bool fresh = save->GetNoCard() && OwnedEquipCount(*save) <= 1 && save->GetGold() <= GameConfig::GetDefaultCoin() &&
                       !LocalPrefsEncrypt::GetBool(GuideBattlePref, false);
    if (!fresh) {
      bBattleNeedGuide = false;
      save->SaveExtra()->SetGuideBattleProcess(2);
    }
  }
  mInited = true;
  for (int32_t i = 0; i < kGuideCount; ++i) Guides(i)->Init();
}

GuideManager::GuideUIBase* GuideManager::Guides(int32_t i) {
  switch (i) {
    case 0: return &mCard;
    case 1: return &mEquip;
    case 2: return &mHero;
    case 3: return &mArtifact;
    default: return nullptr;
  }
}

void GuideManager::GuideBattleNext() {
  if (!bBattleNeedGuide) return;
  RemoveLastGuide();
  const int32_t signs = GuideSettings::Get().signCount;
  // With a signCount of 3 and guideStep at 0, three calls put up signs 1, 2 and 3, and the third
  // also ends the guide. Later calls return at the top, so the last sign stays until DeInit.
  const int32_t before = guideStep++;
  if (before >= 0 && before < signs) {
    engine::GameObject* sign = GetGuideObj(guideStep);
    // Remembered before it is handed over, so RemoveLastGuide can destroy it on the next call.
    currentobj = sign;
    ReleaseManager* release = GameLogic::Release();
    RoomGenerateBase* generator = release != nullptr ? release->Mode()->RoomGenerate : nullptr;
    if (generator != nullptr) {
      generator->AddGuildToMap(sign);
    } else if (sign != nullptr) {
      SdkManager::Bugly_Report("GuideManager", "GuideBattleNext without a running room generator");
    }
  }
  if (guideStep == signs) {
    LocalPrefsEncrypt::SetBool(GuideBattlePref, true);
    bBattleNeedGuide = false;
    if (LocalSave* save = Save()) save->SaveExtra()->SetGuideBattleProcess(1);
  }
}

bool GuideManager::GetFlowerAttack() const {
  if (!bBattleNeedGuide) return true;
  ReleaseManager* release = GameLogic::Release();
  const int32_t room = release != nullptr ? release->Mode()->GetCurrentRoomID() : 0;
  // During the guide this turns true once the room number reaches signCount; without a running
  // battle the room counts as 0.
  return room >= GuideSettings::Get().signCount;
}

engine::GameObject* GuideManager::GetGuideObj(int32_t index) {
  const GuideSettings& s = GuideSettings::Get();
  // The same index picks the prefab and the text on it.
  const std::string path = Format(s.signTemplate, index);
  if (!engine::Resources::Exists(path)) {
    SdkManager::Bugly_Report("GuideManager", "GetGuideObj: " + path + " is missing");
    return nullptr;
  }
  engine::GameObject* sign = engine::Resources::Instantiate(path, nullptr);
  if (sign == nullptr) return nullptr;
  for (engine::MeshRenderer* r : sign->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    r->SetSortingLayerName(s.signSortingLayer);
  }
  if (engine::Transform* t = sign->transform()->Find("text_content")) {
    if (auto* text = t->gameObject()->GetComponent<engine::TextMesh>()) text->text = UiTexts::Get(Format(s.signText, index));
  }
  return sign;
}

void GuideManager::RemoveLastGuide() {
  if (engine::GameObject* o = currentobj.get()) engine::Object::Destroy(o);
  currentobj = nullptr;
}

void GuideManager::DeInit() {
  // Comes before the mInited test because a sign can exist without Init having run.
  RemoveLastGuide();
  if (!mInited) return;
  for (int32_t i = 0; i < kGuideCount; ++i) Guides(i)->DeInit();
}
