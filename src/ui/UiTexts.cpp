#include "src/ui/UiTexts.h"

#include "engine/assets/Resources.h"
#include "src/core/GameLogic.h"
#include "src/core/HoldManager.h"
#include "src/core/LanguageManager.h"

std::string UiTexts::Get(const std::string& tid, const std::vector<FormatArg>& args) {
  HoldManager* hold = GameLogic::Hold();
  if (hold == nullptr || hold->Language() == nullptr) return tid;
  return hold->Language()->GetLanguageByTIDArgs(tid, args.data(), args.size());
}

engine::GameObject* UiTexts::EffectGet(const std::string& key) {
  if (GameLogic::Release() != nullptr) {
    if (engine::GameObject* o = GameLogic::EffectGet(key)) return o;
  }
  return engine::Resources::Instantiate(key);
}

void UiTexts::EffectCache(engine::GameObject* o) { GameLogic::EffectCache(o); }
