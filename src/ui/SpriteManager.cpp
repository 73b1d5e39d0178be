/*
 * Finds a sprite by one of three routes: a name goes to its atlas unchanged, an id becomes a name
 * by a fixed rule, or an id picks a table row that holds the name. Every route ends in the
 * one-line helper that asks the resource manager, so the getters differ just in atlas and naming.
 * The two currency maps are built on first use and then only read. The name builders are kept
 * apart from the getters, so a name can be had without fetching a sprite.
 */
#include "src/ui/SpriteManager.h"

#include <map>

#include "src/core/CompositeFormat.h"
#include "src/core/ResourceManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/UiLinks.h"

namespace {

using SpritePtr = SpriteManager::SpritePtr;

// The single way out to the resource manager; a change here reaches each getter.
SpritePtr Get(const std::string& atlas, const std::string& name) { return ResourceManager::GetSprite(atlas, name); }

// The currency ids whose sprite is not named after their member.
const std::map<int32_t, std::string>& CurrencySprites() {
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // the returned reference stays valid.
  static const std::map<int32_t, std::string> sprites = [] {
    std::map<int32_t, std::string> m = {
        {1, "Currency_Gold"},
        {2, "Currency_Diamond"},
        {3, "Currency_Key"},
        {5, "icon_ticket_tournament"},
        {7, "Currency_GoldPerHour"},
        {8, "Currency_LuckyWheelTicket"},
        {9, "Currency_RecurringPoint"},
        {21, "Currency_DiamondBoxNormal"},
        {22, "Currency_DiamondBoxLarge"},
        {201, "Currency_EquipExp_Random"},
        {202, "Currency_Soul"},
        {203, "Currency_Fragment_Random"},
        {204, "Currency_Artifact_Fragment_Random"},
        {301, "Currency_AdRemove"},
        {1001, "Currency_Exp"},
    };
    // Adds ids 101 to 107: q = 3 gives 103 -> "Currency_Equip_Random_Quality_3". Id 108 is not
    // here and takes its name from the member map instead.
    for (int32_t q = 1; q <= 7; ++q) m[100 + q] = "Currency_Equip_Random_Quality_" + std::to_string(q);
    return m;
  }();
  return sprites;
}

// Fallback names, read when the sprite map has no entry for an id. An id in both maps, such as 5,
// never gets this name: it resolves to "icon_ticket_tournament", not "TowerTicket".
const std::map<int32_t, std::string>& CurrencyMembers() {
  static const std::map<int32_t, std::string> names = [] {
    std::map<int32_t, std::string> m = {
        {1, "Gold"}, {2, "Diamond"}, {3, "Key"}, {4, "Reborn"}, {5, "TowerTicket"}, {6, "QuestPoint"},
        {7, "GoldPerHour"}, {8, "LuckyWheelTicket"}, {9, "RecurringPoint"}, {21, "DiamondBoxNormal"},
        {22, "DiamondBoxLarge"}, {201, "EquipScroll_Random"}, {202, "SoulStone"}, {203, "Fragment_Random"},
        {204, "ArtifactFragment_Random"}, {301, "Free_Ad"}, {601, "Normal_Pass_Chest"}, {602, "Rare_Pass_Chest"},
        {603, "Epic_Pass_Chest"}, {604, "Legend_Pass_Chest"}, {1001, "LevelExp"}, {1002, "BattleGold"},
        {1003, "BattleDiamond"}, {2000, "CustomParticle"},
    };
    // One step further than the sprite map's loop, so 108 resolves to "Equip_Random_Quality_8".
    for (int32_t q = 1; q <= 8; ++q) m[100 + q] = "Equip_Random_Quality_" + std::to_string(q);
    const char* kinds[] = {"Weapon", "Armor", nullptr, "Boost", "Helmet", "Pet"};
    const char* rarities[] = {"Common", "Rare", "Epic", "Legendary"};
    // Each kind owns a block of ten ids, of which the first four are used: k = 0, r = 0 gives 111
    // "WeaponRandomCommon", and k = 5, r = 3 gives 164 "PetRandomLegendary".
    for (int32_t k = 0; k < 6; ++k) {
      // The null entry holds the place of block 131 to 134, so the later kinds keep their ids:
      // "Boost" starts at 141. Removing it would shift them down by ten.
      if (kinds[k] == nullptr) continue;
      for (int32_t r = 0; r < 4; ++r) m[110 + 10 * k + r + 1] = std::string(kinds[k]) + "Random" + rarities[r];
    }
    return m;
  }();
  return names;
}

// Passes exactly one argument, so the format may refer to {0} alone.
std::string Padded(const char* format, int32_t value) {
  const FormatArg arg(value);
  std::string out;
  CompositeFormat::Append(out, format, &arg, 1);
  return out;
}

// Pads to at least two digits without cutting longer numbers: 7 -> "07", 12 -> "12", 123 -> "123".
std::string TwoDigits(int32_t stage) { return Padded("{0:D2}", stage); }

}  // namespace

// Tries the sprite map, then the member map, then the number itself: 2 -> "Currency_Diamond", 4 ->
// "Reborn", 131 -> "131". It therefore never returns an empty name, and an unknown id shows up as
// its number in the sprite request.
std::string SpriteManager::CurrencySpriteName(int32_t type) {
  auto it = CurrencySprites().find(type);
  if (it != CurrencySprites().end()) return it->second;
  auto member = CurrencyMembers().find(type);
  return member != CurrencyMembers().end() ? member->second : std::to_string(type);
}

// Stage 3 gives "IC_map03" here and "Island_03" below; both are looked up in the same atlas.
std::string SpriteManager::MapIconName(int32_t stage) { return "IC_map" + TwoDigits(stage); }
std::string SpriteManager::MapIslandName(int32_t stage) { return "Island_" + TwoDigits(stage); }

std::string SpriteManager::ClassIconName(int32_t heroClass) {
  switch (heroClass) {
    case 1: return "img_high_warrior";
    case 2: return "img_high_ranger";
    case 3: return "img_high_assassin";
    default: return {};
  }
}

SpritePtr SpriteManager::GetUICommon(const std::string& name) { return Get(ATLAS_UICOMMON, name); }
// The cast picks the int32_t overload; without it this function would call itself without end.
SpritePtr SpriteManager::GetUICommonCurrency(CurrencyType type) { return GetUICommonCurrency(static_cast<int32_t>(type)); }
SpritePtr SpriteManager::GetUICommonCurrency(int32_t type) { return Get(ATLAS_UICOMMON, CurrencySpriteName(type)); }
SpritePtr SpriteManager::GetMain(const std::string& name) { return Get(ATLAS_MAIN, name); }
SpritePtr SpriteManager::GetRewardSelectionIcon(const std::string& name) { return Get(ATLAS_REWARDSELECTIONICON, name); }
SpritePtr SpriteManager::GetShopIcon(const std::string& name) { return Get(ATLAS_SHOPICON, name); }
SpritePtr SpriteManager::GetQuestIcon(const std::string& name) { return Get(ATLAS_QUESTICON, name); }
SpritePtr SpriteManager::GetBattle(const std::string& name) { return Get(ATLAS_BATTLEUIS, name); }
// Uses the id itself as the sprite name, 12 -> "12", with no table involved. For a skill whose
// icon is set in the skill table, GetSkillIconByID is the one to call.
SpritePtr SpriteManager::GetSkillIcon(int32_t id) { return Get(ATLAS_SKILLICON, std::to_string(id)); }
SpritePtr SpriteManager::GetSkillIcon(const std::string& name) { return Get(ATLAS_SKILLICON, name); }
// Goes through the skill table, since the icon's name is a column of the row. An unknown skill
// gives nullptr before the resource manager is asked.
SpritePtr SpriteManager::GetSkillIconByID(int32_t skillId) {
  const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(skillId);
  return row != nullptr ? GetSkillIcon(row->SkillIcon) : nullptr;
}
SpritePtr SpriteManager::GetCard(int32_t id) { return Get(ATLAS_CARD, std::to_string(id)); }
SpritePtr SpriteManager::GetCard(const std::string& name) { return Get(ATLAS_CARD, name); }
SpritePtr SpriteManager::GetCharUI(const std::string& name) { return Get(ATLAS_CHARUI, name); }
SpritePtr SpriteManager::GetEquip(int32_t equipId) { return Get(ATLAS_EQUIPS, std::to_string(equipId)); }
SpritePtr SpriteManager::GetEquip(const std::string& name) { return Get(ATLAS_EQUIPS, name); }
// Unlike the id overloads for cards and equipment, which write the id as the name, this one reads
// the name from the hero's row; an unknown hero gives nullptr.
SpritePtr SpriteManager::GetHeroIcon(int32_t heroId) {
  const HeroStat* row = LocalModelManager::Instance().HeroStatModel().GetBeanById(heroId);
  return row != nullptr ? GetHeroIcon(row->HeroIcon) : nullptr;
}
SpritePtr SpriteManager::GetHeroIcon(const std::string& name) { return Get(ATLAS_HEROAVATAR, name); }
// Same route as the hero icon, by way of the artifact table.
SpritePtr SpriteManager::GetArtifactIcon(int32_t artifactId) {
  const Artifact* row = LocalModelManager::Instance().ArtifactModel().GetBeanByID(artifactId);
  return row != nullptr ? GetArtifactIcon(row->Icon) : nullptr;
}
SpritePtr SpriteManager::GetArtifactIcon(const std::string& name) { return Get(ATLAS_ARTIFACT, name); }
SpritePtr SpriteManager::GetBattlePassReward(const std::string& name) { return Get(ATLAS_BATTLEPASS, name); }
// Classes other than 1 to 3 have no icon name and end here with nullptr, so no request with an
// empty name is made.
SpritePtr SpriteManager::GetClassIcon(int32_t heroClass) {
  const std::string name = ClassIconName(heroClass);
  return name.empty() ? nullptr : GetClassIcon(name);
}
SpritePtr SpriteManager::GetClassIcon(const std::string& name) { return Get(ATLAS_CLASS, name); }
SpritePtr SpriteManager::GetSuperIcon(int32_t id) { return Get(ATLAS_SUPERICON, std::to_string(id)); }
SpritePtr SpriteManager::GetMapIcon(int32_t stage) { return Get(ATLAS_MAPUI, MapIconName(stage)); }
SpritePtr SpriteManager::GetMapIsland(int32_t stage) { return Get(ATLAS_MAPUI, MapIslandName(stage)); }
// The atlas name is put together on each call, so a change of battle style takes effect at the
// next lookup. Sprites fetched earlier are not replaced.
SpritePtr SpriteManager::GetMap(const std::string& spriteName) { return Get(MapAtlasName(), spriteName); }

// MapAtlasName appends this value after "map", so it ends the atlas name.
std::string SpriteManager::GetStylePrefix() { return UiLinks::Get().BattleStylePrefix(); }
