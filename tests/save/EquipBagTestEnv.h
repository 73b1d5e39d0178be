// The equipment bag tests' fixture and pieces, shared by EquipBagTest.cpp (the bag and a piece's rules)
// and EquipBagWithArtifactsTest.cpp (the server's list and the artifacts).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "src/core/Utils.h"
#include "tests/save/SaveRulesEnv.h"

namespace equip_bag_test {

using EquipOne = LocalSave::EquipOne;
using Triple = save_test::Triple;

constexpr int32_t kStartPiece = 1010101;
constexpr int32_t kBlade = 7010101;   // weapon, Attack + 100 (+10 a level), MaxLevel 3, qualities 5 to 7
constexpr int32_t kCrown = 7050101;   // helmet of quality 7: HPMax% + 5 (+1), Attack + 50 (+5)
constexpr int32_t kHawk = 7060101;    // pet: EquipBaby:Attack + 30 (+2), HPMax + 100 (+10)
constexpr int32_t kMail = 7020101;    // armour whose row asks no copies to fuse
constexpr int32_t kScroll = 30101;    // the upgrade item of every piece
constexpr int32_t kShard = 30301;     // the artifacts' fragment

inline size_t Count(const engine::LogCapture& log, const std::string& part) {
  const std::string text = log.Text();
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace equip_bag_test

class EquipBagTest : public save_test::SaveRulesEnv {
 protected:
  LocalSave::EquipData& Bag(LocalSave& save) { return *save.mEquip(); }
  // Adds one piece and returns the new entry.
  equip_bag_test::EquipOne& Add(LocalSave& save, int32_t equipId, int32_t level = 1) {
    equip_bag_test::EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = equipId;
    one.Level = level;
    one.Count = 1;
    Bag(save).AddEquipInternal(one);
    return *Bag(save).GetEquipByUniqueID(one.UniqueID);
  }
  static equip_bag_test::EquipOne Piece(int32_t equipId, int32_t level = 1) {
    equip_bag_test::EquipOne one;
    one.EquipID = equipId;
    one.Level = level;
    one.Count = 1;
    return one;
  }
};
