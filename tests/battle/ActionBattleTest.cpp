// What the kit's action queues reach through its links: the window system's mask, an entity's clock.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/run/RegisterRun.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/CoreLinks.h"
#include "src/core/Registries.h"
#include "src/ui/RegisterUi.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/HubTestSupport.h"

namespace {

class ActionQueueTest : public HubTest {};

// The kit's mask actions reach the window system's counted mask: open at the first show, closed when
// every show has its hide.
TEST_F(ActionQueueTest, MaskActionsCountTheWindowMask) {
  Registries::Game().Fill({RegisterUi});
  InstallUiLinks();
  CoreLinks::Get().ShowMask(true);
  CoreLinks::Get().ShowMask(true);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  CoreLinks::Get().ShowMask(false);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  CoreLinks::Get().ShowMask(false);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  EXPECT_EQ(WindowUI::MaskCount(), 0);
}

// An entity's wait actions run on its own clock: the battle hands it to the kit.
TEST_F(ActionQueueTest, BattleWaitsReadTheEntitysOwnClock) {
  Registries::Game().Fill({RegisterRun, RegisterDrop});
  InstallBattleLinks();
  EntityBase* entity = engine::GameObject::Create("monster")->AddComponent<EntityBase>();
  entity->AliveTime = 3.5f;
  EXPECT_EQ(CoreLinks::Get().Entity_AliveTime(entity), 3.5f);
}

}  // namespace
