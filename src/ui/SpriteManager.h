// Icon lookup by kind and id for every screen and widget: each call names one atlas and the rule that
// turns its argument into a sprite name, and fetches the sprite through the resource manager (none,
// after a report there, when the atlas or sprite is missing). Static.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}
enum class CurrencyType : int32_t;

class SpriteManager {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  static constexpr const char* ATLAS_UICOMMON = "uicommon";
  static constexpr const char* ATLAS_MAIN = "mainui";
  static constexpr const char* ATLAS_SHOPICON = "shopicon";
  static constexpr const char* ATLAS_QUESTICON = "questicon";
  static constexpr const char* ATLAS_REWARDSELECTIONICON = "rewardselectionicon";
  static constexpr const char* ATLAS_BATTLEUIS = "battleuis";
  static constexpr const char* ATLAS_SKILLICON = "skillicon";
  static constexpr const char* ATLAS_CARD = "cardui";
  static constexpr const char* ATLAS_CHARUI = "charui";
  static constexpr const char* ATLAS_EQUIPS = "equips";
  static constexpr const char* ATLAS_HEROAVATAR = "heros";
  static constexpr const char* ATLAS_ARTIFACT = "artifact";
  static constexpr const char* ATLAS_SUPERICON = "supericon";
  static constexpr const char* ATLAS_MAP = "map";
  static constexpr const char* ATLAS_BATTLE = "battle";  // the battle's entities, bullets and drops
  static constexpr const char* ATLAS_BATTLEPASS = "battlepass";
  static constexpr const char* ATLAS_MAPUI = "mapui";
  static constexpr const char* ATLAS_CLASS = "icon_class_race";

  static SpritePtr GetUICommon(const std::string& name);
  static SpritePtr GetUICommonCurrency(CurrencyType type);
  static SpritePtr GetUICommonCurrency(int32_t type);
  static SpritePtr GetMain(const std::string& name);
  static SpritePtr GetRewardSelectionIcon(const std::string& name);
  static SpritePtr GetShopIcon(const std::string& name);
  static SpritePtr GetQuestIcon(const std::string& name);
  static SpritePtr GetBattle(const std::string& name);
  static SpritePtr GetSkillIcon(int32_t id);
  static SpritePtr GetSkillIcon(const std::string& name);
  static SpritePtr GetSkillIconByID(int32_t skillId);
  static SpritePtr GetCard(int32_t id);
  static SpritePtr GetCard(const std::string& name);
  static SpritePtr GetCharUI(const std::string& name);
  static SpritePtr GetEquip(int32_t equipId);
  static SpritePtr GetEquip(const std::string& name);
  static SpritePtr GetHeroIcon(int32_t heroId);
  static SpritePtr GetHeroIcon(const std::string& name);
  static SpritePtr GetArtifactIcon(int32_t artifactId);
  static SpritePtr GetArtifactIcon(const std::string& name);
  static SpritePtr GetBattlePassReward(const std::string& name);
  static SpritePtr GetClassIcon(int32_t heroClass);
  static SpritePtr GetClassIcon(const std::string& name);
  static SpritePtr GetSuperIcon(int32_t id);
  static SpritePtr GetMapIcon(int32_t stage);
  static SpritePtr GetMapIsland(int32_t stage);
  static SpritePtr GetMap(const std::string& spriteName);
  static std::string GetStylePrefix();

  // The sprite names the lookups above ask for.
  static std::string CurrencySpriteName(int32_t type);
  static std::string MapIconName(int32_t stage);
  static std::string MapIslandName(int32_t stage);
  // "" for a class without an icon.
  static std::string ClassIconName(int32_t heroClass);
  static std::string MapAtlasName() { return std::string(ATLAS_MAP) + GetStylePrefix(); }
};
