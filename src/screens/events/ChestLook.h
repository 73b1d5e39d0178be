// The look of a point chest along a progress bar: closed until its threshold, shaking while it can open,
// open once opened. The event deals and the daily quests share it.
#pragma once
#include "engine/anim/Animation.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "src/ui/SpriteManager.h"

struct ChestLook {
  static constexpr const char* spriteClose = "sp_chest_gold";
  static constexpr const char* spriteCanOpen = "sp_chest_gold_Fx";
  static constexpr const char* spriteOpen = "sp_chest_gold_open";
  static constexpr const char* SHAKE = "ChestIcon_Shake";
  static constexpr const char* IDLE = "ChestIcon_Idle";

  static const char* SpriteFor(bool canOpen, bool opened) {
    if (!canOpen) return spriteClose;
    return opened ? spriteOpen : spriteCanOpen;
  }

  // A chest at rest is put back straight, as the shake may have left it mid-swing.
  static void Show(engine::Image* chestSprite, engine::Animation* shakeAnim, bool canOpen, bool opened) {
    if (chestSprite != nullptr) chestSprite->SetSprite(SpriteManager::GetUICommon(SpriteFor(canOpen, opened)));
    if (canOpen && !opened) {
      if (shakeAnim != nullptr) shakeAnim->Play(SHAKE);
      return;
    }
    if (chestSprite != nullptr) {
      engine::Transform* t = chestSprite->transform();
      t->SetLocalPosition({0.0f, 0.0f, 0.0f});
      t->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
      t->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (shakeAnim != nullptr) shakeAnim->Play(IDLE);
  }
};
