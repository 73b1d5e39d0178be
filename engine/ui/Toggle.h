// An on/off control: a click flips it (within a group, one toggle is on at a time), its check graphic
// shows while it is on, and onValueChanged tells the new value.
#pragma once
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiComponents.h"

namespace engine {

class FieldReader;

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(ToggleGroup& g, const FieldReader& f);
  // Whether every toggle may be off (a click on the one that is on turns it off).
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns the other toggles off because this one came on.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  void EnsureValidState();

 private:
  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Toggle& t, const FieldReader& f);
  Toggle() = default;
  // A copy starts without the original's listeners.
  Toggle(const Toggle& other)
      : Selectable(other), isOn_(other.isOn_), graphic_(other.graphic_), group_(other.group_) {}

  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Changes the value and tells onValueChanged (and the group) when it changed.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  // The check mark shown while on.
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* graphic);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  ~Toggle() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();

  bool isOn_ = true;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};



}  // namespace engine
