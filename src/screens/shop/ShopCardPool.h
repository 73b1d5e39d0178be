// The pooled card rows of the currency sections: the card template is instantiated once, hidden, as the
// template of a pool on the section; every initialisation takes all cards back and hands out the row
// again, each card named by its place so that its buttons have paths of their own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "src/core/LocalObjctPool.h"

namespace ShopCardPool {

// Nothing when the pool exists; without the template the pool stays empty (the asset store reports it).
template <class Card>
void Create(engine::Transform* section, engine::Transform* parent, const char* cardTemplate,
            engine::Ref<LocalObjctPool>& pool, engine::Ref<engine::GameObject>& templateCard) {
  if (pool) return;
  pool = LocalObjctPool::Create(section);
  engine::GameObject* card = engine::Resources::Instantiate(cardTemplate, parent);
  if (card == nullptr) return;
  templateCard = card;
  pool->template CreateCache<Card>(card);
  card->SetActive(false);
}

// Cards 0 to count - 1 under parent, card i at place(i) and initialised with i.
template <class Card, class Place>
void Fill(LocalObjctPool& pool, engine::Transform* parent, int32_t count, const std::string& name, Place place,
          std::vector<engine::Ref<Card>>& list) {
  pool.template Collect<Card>();
  list.clear();
  for (int32_t i = 0; i < count; ++i) {
    Card* card = pool.template DeQueueWithName<Card>(name + std::to_string(i));
    if (card == nullptr) break;
    card->transform()->SetParent(parent, false);
    if (auto* rt = card->gameObject()->template GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(place(i));
    card->Init(i);
    list.push_back(card);
  }
}

}  // namespace ShopCardPool
