// The holder of a notification badge on a screen element: hides its "child" for a value below 1 and
// makes the badge itself on first use under that child.
#pragma once
#include "src/ui/RedNodeOneCtrl.h"
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/ui/RedNodeType.h"



class RedNodeCtrl : public engine::Behaviour {
 public:
  static constexpr const char* kBadgePrefab = "UIPanel/ACommon/RedNodeOne";

  void SetValue(int32_t value);
  void SetType(RedNodeType type);
  void SetText(const std::string& text);
  void child_show(bool show);
  bool childActive() const;
  void DestroyChild();
  // The badge, made on first use; nullptr without a child.
  RedNodeOneCtrl* mRedCtrl();
  RedNodeOneCtrl* existingBadge() const { return _redctrl.get(); }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::GameObject> child;
  engine::Ref<RedNodeOneCtrl> _redctrl;
};
