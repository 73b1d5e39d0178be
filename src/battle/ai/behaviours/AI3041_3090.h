// The second family's pieces that later kinds (the bosses among them) fire too: the warning-line cross
// that shows four lines for a second before a volley runs along them, and the beat of timed shots on a
// second queue of the behaviour, every shot re-arming the next.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/battle/ai/AIBase.h"
#include "src/core/ActionBasic.h"

class BulletRedLineCtrl;
class EntityBase;

namespace ai {

// The warning-line cross: on the first show, one line object of `path` per heading under the entity's
// bullet anchor; each show turns them to the headings and grows them to the walls (width wide), a hide
// takes them off. ClearLines destroys them; FireLines sends one bullet along each heading.
void ShowLines(EntityBase* e, std::vector<engine::Ref<BulletRedLineCtrl>>& lines, const std::vector<float>& headings, bool show,
               const std::string& path, float width);
void ClearLines(std::vector<engine::Ref<BulletRedLineCtrl>>& lines);
void FireLines(EntityBase* e, int32_t bullet, const std::vector<float>& headings);

}  // namespace ai

// Every few seconds four warning lines, either along the axes or along the record's diagonals, shown
// for a second before a volley of the kind's bullet leaves along them.
class AI3041 : public AIBase {
 public:
  std::vector<engine::Ref<BulletRedLineCtrl>> mLines;  // made on the first show, destroyed at release
  int32_t bulletid = 0;
  int32_t attack = 0;  // the Attack of the bullet's row, read at set-up
  float startangle = 0.0f;

  // Shows (turned to the volley's headings, grown to the walls) or hides the four lines.
  void showlines(bool show);
  void ClearLines();
  void CreateBullets();
  // The four headings of the next volley.
  std::vector<float> Headings() const;

 protected:
  void OnInit() override;
  void OnAIDeInit() override;
};

// A kind that fires a shot every beat of its own queue, beside its tree, its moves and its dizziness;
// the queue stands while the room does not run. Subclasses say what a shot is.
class AITimedShots : public AIBase {
 public:
  // Queues the next shot a beat from now.
  void AddAttack();
  // Fires the shot and arms the next.
  void Attack();
  using AIBase::Attack;

 protected:
  void OnInitOnce() override;
  void OnAIDeInit() override;
  virtual void Shot() = 0;
  virtual int32_t Beat() const = 0;  // ms

  ActionBasic action;
};
