// The pieces RegisterShopScreens calls in turn, one file each: a single file registering every shop
// class compiled for most of a minute.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class WindowMediator;

// The chest cards of the shop page and the chest-opening controllers.
void RegisterShopChestScreens();
// The limited and reset offers, the idle reward windows and the chest choice and opening windows.
void RegisterShopOfferWindows(engine::ClassRegistry<WindowMediator>& windows);
// The gold cards and windows, the shop page's own window, the ad window, the daily shop and its item window.
void RegisterShopGoldAndDailyScreens(engine::ClassRegistry<WindowMediator>& windows);
// The funding windows and the personal offer windows, for RegisterOfferScreens.
void RegisterFundingAndPersonalOfferScreens(engine::ClassRegistry<WindowMediator>& windows);
