// The text effects' copies and colours, the gray tint's material, and the sprite names the icon
// lookups ask for (currencies, islands); the battle's map style is in tests/hub/ui/MapStyleTest.cpp.
#include "UiWidgetTestEnv.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/tables/GameEnums.h"
#include "src/ui/GrayColor.h"
#include "src/ui/OutLineQor.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TextColorCtrl.h"
#include "src/ui/TextColorQor.h"

namespace {

// Each shadow position yields four copies shifted by plus or minus effectDistance, and a position
// other than (0, 0) also yields itself: 4 + 5 = 9. At font size 50 the drop is 0.12 x 50 = 6, so
// copy 4 is (0, -6) and copy 5 adds (1, -1) to give (1, -7).
TEST_F(UiWidgetTest, OutlineMakesFourCopiesPerOffsetAndTheDropCopyItself) {
  Qor::UI::OutLineQor outline;
  outline.effectDistance = {1.0f, -1.0f};
  const std::vector<engine::Vector2> copies = outline.CopyOffsets(50);
  ASSERT_EQ(copies.size(), 9u);  // (0, 0) gives only its outline; the drop gives itself and four
  EXPECT_EQ(copies[0], engine::Vector2(1, -1));
  EXPECT_EQ(copies[3], engine::Vector2(-1, 1));
  EXPECT_EQ(copies[4], engine::Vector2(0, -6));  // 0.12 x fontSize lower
  EXPECT_EQ(copies[5], engine::Vector2(1, -7));
  // The list drives everything: without positions there are no copies, not even the outline.
  outline.shadowPosList.clear();
  EXPECT_TRUE(outline.CopyOffsets(50).empty());
}

// The height within the span sets the mix per channel: halfway, red is 55 + 200 x 0.5 = 155. When
// bottom and top coincide there is no span to divide by, so the top colour is returned.
TEST_F(UiWidgetTest, GradientRunsFromBottomToTopAndAZeroSpanIsTheTopColour) {
  const engine::Color32 top{255, 200, 0, 255}, bottom{55, 0, 100, 255};
  EXPECT_EQ(Qor::UI::TextColorQor::ColorAt(top, bottom, 0.0f, 0.0f, 10.0f), bottom);
  EXPECT_EQ(Qor::UI::TextColorQor::ColorAt(top, bottom, 10.0f, 0.0f, 10.0f), top);
  EXPECT_EQ(Qor::UI::TextColorQor::ColorAt(top, bottom, 5.0f, 0.0f, 10.0f), (engine::Color32{155, 100, 50, 255}));
  EXPECT_EQ(Qor::UI::TextColorQor::ColorAt(top, bottom, 3.0f, 3.0f, 3.0f), top);
  // A title's default gradient, rounded half to even.
  EXPECT_EQ(TextColorCtrl::ToColor32(engine::Color(0.5f, 1.5f, -1.0f, 1.0f)), (engine::Color32{128, 255, 0, 255}));
}

TEST_F(UiWidgetTest, GrayTintLeavesTheDefaultMaterialWhenDisabled) {
  auto* image = MakeRect("Icon", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50})->gameObject()->AddComponent<engine::Image>();
  image->SetMaterial(engine::UIMaterial::Gray());
  image->SetColor(engine::Color(1, 0, 0, 1));
  // The object is inactive while GrayColor is added, so hueMaterial can be assigned before the
  // component is enabled and puts it on the image.
  image->gameObject()->SetActive(false);
  auto* gray = image->gameObject()->AddComponent<Qor::UI::GrayColor>();
  gray->hueMaterial = engine::UIMaterial::Load("UIMaterial/HueMaterial");
  ASSERT_TRUE(gray->hueMaterial);
  image->gameObject()->SetActive(true);
  EXPECT_EQ(image->material(), gray->hueMaterial);
  // The tint carries the image's own colour into the material.
  EXPECT_EQ(gray->hueMaterial->color, engine::Color(1, 0, 0, 1));
  gray->SetEnabled(false);
  // Disabling does not bring back the Gray material set earlier; null stands for the default one.
  EXPECT_EQ(image->material(), nullptr);
}

// Names are looked up per id rather than built by a formula: 107 has the "Currency_" prefix and
// 108 has not. An id without an entry, such as 0 or 9999, comes back as its own number in text.
TEST_F(UiWidgetTest, SpriteNamesOfCurrenciesIslandsAndClasses) {
  struct Case {
    int32_t currency;
    const char* name;
  };
  for (const Case& c : {Case{1, "Currency_Gold"}, Case{4, "Reborn"}, Case{5, "icon_ticket_tournament"}, Case{8, "Currency_LuckyWheelTicket"}, Case{9, "Currency_RecurringPoint"},
                        Case{107, "Currency_Equip_Random_Quality_7"}, Case{108, "Equip_Random_Quality_8"},
                        Case{114, "WeaponRandomLegendary"}, Case{163, "PetRandomEpic"}, Case{601, "Normal_Pass_Chest"},
                        Case{0, "0"}, Case{9999, "9999"}}) {
    EXPECT_EQ(SpriteManager::CurrencySpriteName(c.currency), c.name);
  }
  // Map numbers are padded to two digits, so 3 becomes "03" while 12 stays as it is.
  EXPECT_EQ(SpriteManager::MapIslandName(3), "Island_03");
  EXPECT_EQ(SpriteManager::MapIslandName(12), "Island_12");
  EXPECT_EQ(SpriteManager::MapIconName(7), "IC_map07");
  EXPECT_EQ(SpriteManager::ClassIconName(2), "img_high_ranger");
  // A class without an icon gives an empty name, and the sprite lookup then returns null, which
  // callers have to expect.
  EXPECT_EQ(SpriteManager::ClassIconName(4), "");
  EXPECT_EQ(SpriteManager::GetClassIcon(4), nullptr);
  EXPECT_NE(SpriteManager::GetUICommonCurrency(CurrencyType::Gold), nullptr);
}

}  // namespace
