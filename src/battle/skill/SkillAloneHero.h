// The hero's active skill: fired by a double tap on the joystick when the hero's energy is full, which
// empties it. The frame wires the trigger, the payment, the cast sound and the forced cancel; the class
// runs its timeline in OnUsingSkill. Every temporary change of one use goes through the use ledger
// (Use()), which EndUse takes back exactly: at the class's own end, at a forced cancel and at an
// uninstall during a use.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "src/battle/skill/SkillAloneBase.h"

class BodyMask;

class SkillAloneHero : public SkillAloneBase {
 public:
  // The changes of one use, undone newest first.
  class UseLedger {
   public:
    explicit UseLedger(SkillAloneHero& skill) : mSkill(skill) {}
    // An attribute string applied now and taken back at the end.
    void Attribute(const std::string& text);
    void UnDead(bool value);
    void MpChargeable(bool value);
    void Attackable(bool value);
    // The entity shown or hidden (a show counter: one request now, its pair at the end).
    void Visible(bool show);
    void TimeScale(float scale);
    // A body swapped in; the body of the install comes back at the end.
    void Body(BodyMask* body);
    // Anything else: its undo.
    void Record(std::function<void()> undo);
    void Undo();
    size_t Count() const { return mUndo.size(); }

   private:
    SkillAloneHero& mSkill;
    std::vector<std::function<void()>> mUndo;
  };

  // A skill freed without its uninstall (its owner destroyed outright) leaves no timeline behind.
  ~SkillAloneHero() override;

  // The double-tap handler; public so that other parts can fire the skill the same way.
  void UsingSkill();
  bool IsUsingSkill() const { return isUsingSkill; }
  // Every installed active skill answers every double tap (the joystick raises it).
  static engine::Event<>& OnDoubleClick();

 protected:
  void OnInstall() override;
  void OnUninstall() override;
  // The run; the base raises the owner's OnUsingHeroSkill and plays the hero's cast sound. Classes call it
  // first, then BeginUse.
  virtual void OnUsingSkill();
  // Stop the run at once; the base ends the use.
  virtual void OnForceCancelSkill() { EndUse(); }

  void BeginUse() { isUsingSkill = true; }
  // Undoes the use's changes, kills seq and clears isUsingSkill; nothing when no use runs.
  void EndUse();
  UseLedger& Use() { return mUse; }

  engine::Sequence seq;
  bool isUsingSkill = false;
  BodyMask* mBaseBody = nullptr;

 private:
  UseLedger mUse{*this};
};
