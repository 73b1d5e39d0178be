/*
 * Registers GoodsColliderBase itself, then lets each family's function add its own component types
 * by name.
 */
#include "src/battle/goods/GoodsRegistration.h"

#include "src/battle/goods/GoodsBase.h"

void RegisterGoods(Registries&) {
  RegisterGoodsKind<GoodsColliderBase>("GoodsColliderBase");
  RegisterGoods1002_1151();
  RegisterGoods1101_2001();
  RegisterMapGood1001_1009();
  RegisterGoodsCreate1102();
  RegisterGoodsEventEmojiCtrl();
}
