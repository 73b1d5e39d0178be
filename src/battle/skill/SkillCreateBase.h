// A timed skill object: it runs for a time its member sets from its arguments and then calls its
// creator back (usually answered with Deinit, which returns it to the effect pool). Members: the thunder
// cloud 1003, the bullet anchor 1012 and the buff cloud 1022, registered with the prefab loader.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include "src/battle/entity/EntityBase.h"

class SkillCreateBase : public engine::Behaviour {
 public:
  void Init(EntityBase* entity, const std::vector<std::string>& args);
  void SetTimeCallback(std::function<void(SkillCreateBase*)> callback) { mCallback = std::move(callback); }
  void Deinit();
  float Time() const { return time; }
  EntityBase* Owner() const { return m_Entity.get(); }

 protected:
  void Awake() override { OnAwake(); }
  // Destroyed outright (not through Deinit): its timers stop with it.
  void OnDestroy() override;
  virtual void OnAwake() {}
  virtual void OnInit(const std::vector<std::string>& args) {}
  virtual void OnDeinit() {}
  // The member's own name for reports.
  virtual const char* ClassName() const { return "SkillCreateBase"; }
  // Argument i as a float (0 and a report when it does not parse).
  float Arg(const std::vector<std::string>& args, size_t index) const;

  engine::Ref<EntityBase> m_Entity;
  std::function<void(SkillCreateBase*)> mCallback;
  float time = 0;  // seconds
  engine::Sequence seq;
};
