// The tutorial: the first-battle guide (a short scripted run whose rooms each show a floor sign) and the
// four step guides that walk a new player through the home screen's controls with the guide overlay.
// One instance lives as long as the app, held by the service holder; all of it runs on the main thread.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "src/screens/main/GuideOneCtrl.h"

namespace engine {
class RectTransform;
}  // namespace engine

class GuideManager {
 public:
  // One registered step target: the step number from 0 and the control to highlight.
  struct GuideData {
    int32_t index = 0;
    engine::Ref<engine::RectTransform> t;
  };

  // A step guide. Its state is kept in memory only and derived again from the save at every Init:
  // 0 idle, 1 may start (the next only-Main moment starts it), 2 guiding (window 10 open), 3 over.
  class GuideUIBase {
   public:
    virtual ~GuideUIBase();

    int32_t process = 0;
    int32_t guidecount = 0;  // number of steps
    std::map<int32_t, GuideData> mGuideList;

    // The guide's name as analytics gives it: outer and nested class joined by "+".
    virtual const char* ClassName() const = 0;

    void Init();
    void DeInit();
    // Idle and its start condition holds: ready (1); the input mask is raised and lowered once, so that
    // a Main window left alone runs the only-Main check after that frame.
    void StartGuide();
    // Starts a ready guide: window 10 opens and the overlay points at step 0's registered control. False
    // while window 10 is open, when not ready, and when nothing registered step 0 (the guide stays ready).
    virtual bool CheckGuide();
    void GoNext(int32_t index, engine::RectTransform* rect);
    // Registers the target (a live earlier registration of the index is kept) and, while guiding, shows
    // the overlay on the control passed now.
    void GoNext(const GuideData& data);
    // The last step ends the guide (over, window 10 closed); any other step hides the overlay until the
    // next screen shows its step. Idle and over guides ignore it.
    virtual void CurrentOver(int32_t index);
    void show_guide(bool on);
    bool IsGuideOver() const { return process == 0 || process == 3; }
    bool IsGuiding() const { return process == 2; }
    void CheckBug();

    // The overlay of this guide, made under the Front3 layer on first access; none without its view.
    GuideOneCtrl* mGuideOneCtrl();
    // The overlay made so far, without making one.
    GuideOneCtrl* OverlayIfMade() const { return _mGuideOneCtrl.get(); }

   protected:
    virtual void OnInit() = 0;
    virtual bool GetCanStartGuide() = 0;
    virtual void OnGuideEnd() {}
    virtual void OnDeInit() {}
    // OnInit's common part: a guide that is not over falls back to idle, then to over when done holds.
    void ResetProcess(int32_t steps, bool done);
    // The hero and artifact guides start only after the equipment guide is over.
    bool EquipOver() const { return mEquipGuide != nullptr && mEquipGuide->process == 3; }

   private:
    friend class GuideManager;
    const GuideUIBase* mEquipGuide = nullptr;  // the owner's equipment guide (set by the owner)

    engine::Ref<GuideOneCtrl> _mGuideOneCtrl;
    bool mReportedNoTarget = false;
  };

  class GuideCard : public GuideUIBase {
   public:
    const char* ClassName() const override { return "GuideManager+GuideCard"; }
    // Tab 3 pressed (step 0) goes on to the card page's upgrade button (step 1) when the page registered
    // it before the guide began: a player already on the page opens no page with that press.
    void CurrentOver(int32_t index) override;

   protected:
    void OnInit() override;
    bool GetCanStartGuide() override;
  };

  class GuideEquip : public GuideUIBase {
   public:
    const char* ClassName() const override { return "GuideManager+GuideEquip"; }
    bool CheckGuide() override { return GuideUIBase::CheckGuide(); }

   protected:
    void OnInit() override;
    bool GetCanStartGuide() override { return true; }
  };

  class GuideHero : public GuideUIBase {
   public:
    const char* ClassName() const override { return "GuideManager+GuideHero"; }

   protected:
    void OnInit() override;
    bool GetCanStartGuide() override;
  };

  class GuideArtifact : public GuideUIBase {
   public:
    const char* ClassName() const override { return "GuideManager+GuideArtifact"; }

   protected:
    void OnInit() override;
    bool GetCanStartGuide() override;
    void OnGuideEnd() override;
  };

  GuideManager();
  // A copy points its own hero and artifact guides at its own equipment guide.
  GuideManager(const GuideManager& other);
  GuideManager& operator=(const GuideManager& other);

  // Once false it stays false for the life of the app.
  bool bBattleNeedGuide = true;
  int32_t guideStep = 0;  // guide signs placed so far
  engine::Ref<engine::GameObject> currentobj;

  // The step guides. They stay idle until the first Init derives their states from the save; the
  // save's triggers reach them only after that (HasGuides).
  GuideCard mCard;
  GuideEquip mEquip;
  GuideHero mHero;
  GuideArtifact mArtifact;
  bool HasGuides() const { return mInited; }

  // At launch after the save load and the resume test, and after a server log-in answer.
  void Init();
  // Each room set-up of a battle: the next floor sign while the first-battle guide runs; the fourth
  // completes it.
  void GuideBattleNext();
  bool GetNeedGuide() const { return bBattleNeedGuide; }
  // False in the guide run's rooms 0 to 3: the flower monsters hold their attacks there.
  bool GetFlowerAttack() const;
  // A new guide sign index (the view "Game/Map/Guide/Guide{index}" with its text); none when missing.
  static engine::GameObject* GetGuideObj(int32_t index);
  void RemoveLastGuide();
  void DeInit();
  void Card_DeInit() { mCard.DeInit(); }
  void Equip_DeInit() { mEquip.DeInit(); }
  void Hero_DeInit() { mHero.DeInit(); }
  void Artifact_DeInit() { mArtifact.DeInit(); }

  // Every guide in the order the only-Main check asks them.
  GuideUIBase* Guides(int32_t i);
  static constexpr int32_t kGuideCount = 4;

  // The enciphered preference that records the first-battle guide's completion.
  static constexpr const char* GuideBattlePref = "guide_battle";

 private:
  void Wire();
  bool mInited = false;
};
