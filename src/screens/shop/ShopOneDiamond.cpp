/*
 * Fills the gem section with pack cards and starts their purchases. OnAwake builds the card pool
 * once, and OnInit lays the cards out from it each time the section shows. A card joins two
 * sources by its index: the Shop table for title and amount, the PurchaseManager for price and
 * product. When a purchase is answered, the card only plays the flying gems.
 */
#include "src/screens/shop/ShopOneDiamond.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/Utils.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/screens/shop/ShopCardPool.h"
#include "src/save/ProtocolMessages.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"

void ShopItemDiamond::Init(int32_t index) {
  mIndex = index;
  // Index 0 is row 201 with icon "ic_gem_1", and index 5 is row 206 with "ic_gem_6".
  shopdata = LocalModelManager::Instance().ShopModel().GetBeanById(201 + index);
  if (Image_Icon) Image_Icon->SetSprite(SpriteManager::GetMain("ic_gem_" + std::to_string(index + 1)));
  if (shopdata != nullptr) {
    if (Text_Title) Text_Title->SetText(UiTexts::Get("商店_钻石" + std::to_string(shopdata->ID)));
    if (Text_Count) Text_Count->SetText(std::to_string(shopdata->ProductNum));
  }
  if (Text_Money) {
    PurchaseManager* coordinator = PurchaseManager::Instance();
    Text_Money->SetText(coordinator != nullptr ? coordinator->GetProduct_localpricestring(index) : std::string("0.01$"));
  }
  // Init runs again on every show and language change, but the button is bound just once.
  if (Button_Get && !mBound) {
    mBound = true;
    Button_Get->SetDepondNet(true);
    Button_Get->onClick = [this] { OnClick(); };
  }
}

void ShopItemDiamond::OnClick() {
  PurchaseManager* coordinator = PurchaseManager::Instance();
  if (coordinator == nullptr) return;
  // The answer may come after the card is gone; PurchaseFly then gets a null transform and does
  // nothing.
  const engine::Ref<ShopItemDiamond> self(this);
  coordinator->OnPurchaseClicked(coordinator->GetProductID(mIndex), [self](bool, const CRespInAppPurchase& reply) {
    PurchaseFly(reply.product_id, self ? self->transform() : nullptr);
  });
}

void ShopItemDiamond::PurchaseFly(const std::string& id, engine::Transform* transform) {
  const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanByProductId(id);
  if (row == nullptr || row->ProductNum < 1 || !PurchaseManager::is_only_one_currency(id) || transform == nullptr) return;
  CurrencyFlyCtrl::PlayGet(CurrencyType::Diamond, row->ProductNum, transform->position(), nullptr, nullptr, false);
}

void ShopOneDiamond::OnAwake() {
  ShopCardPool::Create<ShopItemDiamond>(transform(), diamondparent ? diamondparent.get() : transform(), CardTemplate, mPool,
                                        _itemgdiamond);
}

void ShopOneDiamond::OnInit() {
  if (Text_NotReady) Text_NotReady->gameObject()->SetActive(false);
  if (mPool) {
    // Two rows of three.
    ShopCardPool::Fill(*mPool, diamondparent ? diamondparent.get() : transform(), CardCount, "ShopItemDiamond",
                       [](int32_t i) {
                         // Card 4 is the middle of the second row: x = 1 * 235 - 235 = 0, y = 1 *
                         // -360 = -360.
                         return engine::Vector2{static_cast<float>((i % 3) * 235 - 235), static_cast<float>((i / 3) * -360)};
                       },
                       mList);
  }
  OnLanguageChange();
}

void ShopOneDiamond::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("商店_钻石标题"));
  if (Text_NotReady) Text_NotReady->SetText(UiTexts::Get("商店_正在准备商品"));
  // Running Init again with the card's own index renews its title in the new language.
  for (const auto& card : mList)
    if (card) card->Init(card->mIndex);
}
