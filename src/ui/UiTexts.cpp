#include "src/ui/UiTexts.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "src/ui/UiLinks.h"

std::string UiTexts::Get(const std::string& tid, const std::vector<FormatArg>& args) {
  return UiLinks::Get().GetLanguageByTIDArgs(tid, args.data(), args.size());
}

engine::GameObject* UiTexts::EffectGet(const std::string& key) {
  if (engine::GameObject* o = UiLinks::Get().EffectGet(key)) return o;
  return engine::Resources::Instantiate(key);
}

void UiTexts::EffectCache(engine::GameObject* o) { UiLinks::Get().EffectCache(o); }
