/*
 * Forwards text and effect requests to UiLinks, and lets KeptText decide by key, language stamp
 * and displayed words whether a text must be made again.
 */
#include "src/ui/UiTexts.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "src/ui/UiLinks.h"

std::string UiTexts::Get(const std::string& tid, const std::vector<FormatArg>& args) {
  return UiLinks::Get().GetLanguageByTIDArgs(tid, args.data(), args.size());
}

uint64_t UiTexts::Stamp() { return UiLinks::Get().TextsStamp(); }

bool KeptText::Shows(const engine::Text* text, int64_t key) const {
  // Comparing the displayed words last catches a text overwritten by other code.
  return mKept && text != nullptr && mKey == key && mStamp == UiTexts::Stamp() && text->text() == mShown;
}

void KeptText::Show(engine::Text* text, int64_t key, std::string shown) {
  mShown = std::move(shown);
  mKey = key;
  mStamp = UiTexts::Stamp();
  // A null text leaves nothing kept, so the next Shows answers false.
  mKept = text != nullptr;
  if (text != nullptr) text->SetText(mShown);
}

engine::GameObject* UiTexts::EffectGet(const std::string& key) {
  if (engine::GameObject* o = UiLinks::Get().EffectGet(key)) return o;
  return engine::Resources::Instantiate(key);
}

void UiTexts::EffectCache(engine::GameObject* o) { UiLinks::Get().EffectCache(o); }
