// The component types of the map goods, registered by name for the goods templates: one function for the
// folder, which calls the family files' functions.
#pragma once
#include <string>

#include "engine/assets/ComponentTypes.h"

struct Registries;

void RegisterGoods(Registries& registries);

template <typename T>
void RegisterGoodsKind(const std::string& name) {
  engine::ComponentTypes::Register<T>(name);
}

void RegisterGoods1002_1151();
void RegisterGoods1101_2001();
void RegisterMapGood1001_1009();
void RegisterGoodsCreate1102();
void RegisterGoodsEventEmojiCtrl();
