// The equipment widgets on the shipped templates and tables: the cell of a piece and of an item, its
// badges, marker and arrow, the wear slots with their marker and take-off flight, and the attribute
// panel's rarity lines; a gallery of them drawn to EquipWidgets.png.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/EquipBGCtrl.h"
#include "src/screens/hero/EquipInfoNeedCtrl.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/screens/hero/ItemInfoAttributes.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/ui/RedNodeOneCtrl.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;

constexpr int32_t kBow4 = 1010104;     // weapon, quality 4, class 1
constexpr int32_t kBow1 = 1010101;     // weapon, quality 1, class 1
constexpr int32_t kHelmet4 = 1050104;  // helmet (position 5, slot 2), quality 4, every class
constexpr int32_t kVest3 = 1020103;    // armour, quality 3
constexpr int32_t kScroll = 30101;     // the upgrade scroll, a stack

// An image without a sprite and a null image both give "", so a test can expect "" for "no sprite"
// without guarding the pointer first.
std::string SpriteName(const engine::Image* image) {
  return image != nullptr && image->sprite() ? image->sprite()->name() : "";
}
// Reads the object's own switch, not its parents': a part under a hidden parent still counts as
// shown. Null counts as hidden, so an EXPECT_FALSE on this also passes for a part that was never
// bound.
bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
template <typename T>
bool Shown(const engine::Ref<T>& c) {
  return c && c->gameObject()->activeSelf();
}

// Gives each test the hero registrations, a centred 720 by 1280 canvas to hang widgets on, and the
// local save. Pieces go into the real bag through Add, and Cell and Slot then draw them, so a test
// can change the save and ask the widget to update.
class EquipWidgetsTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    Registries::Game().Fill({RegisterScreensHero});
    board = MakeRect("EquipBoard", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 1280});
    board->gameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(100);
    save = LocalSave::Instance();
  }

  // Stores a copy under a fresh id, then looks it up again, so the caller gets the bag's entry and
  // sees later changes to bNew or WearIndex. Tests keep these references while adding more pieces,
  // so they rely on entries staying in place. The lookup is dereferenced unchecked: an add that
  // fails crashes here.
  EquipOne& Add(int32_t equipId, int32_t level = 1, int32_t count = 1) {
    EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = equipId;
    one.Level = level;
    one.Count = count;
    save->mEquip()->AddEquipInternal(one);
    return *save->mEquip()->GetEquipByUniqueID(one.UniqueID);
  }
  EquipOneCtrl* Cell(EquipOne* one, engine::Vector2 at = {}) {
    auto* cell = UIResourceCreator::Instance().GetEquip(board);
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot be used
    // in a function that returns a pointer. The failure is recorded and the caller gets nullptr.
    EXPECT_NE(cell, nullptr);
    if (cell == nullptr) return nullptr;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(cell->transform())) rt->SetAnchoredPosition(at);
    cell->Init(one);
    return cell;
  }
  // The slot number is handed over only through the object's name: "slot2" is what makes index()
  // return 2. Renaming these objects would break the slots.
  EquipBGCtrl* Slot(int32_t slot, engine::Vector2 at = {}) {
    engine::RectTransform* rt = MakeRect("slot" + std::to_string(slot), board, {0.5f, 0.5f}, {0.5f, 0.5f}, {124, 124}, at);
    return rt->gameObject()->AddComponent<EquipBGCtrl>();
  }
  // Gives eInvalid when the cell has no badge holder, when the holder's child is switched off, or
  // when no badge was made yet. Checking the child first keeps a hidden badge from being reported
  // by the type it last had.
  static RedNodeType Badge(EquipOneCtrl* cell) {
    if (!cell->mRedCtrl || !cell->mRedCtrl->childActive()) return RedNodeType::eInvalid;
    RedNodeOneCtrl* badge = cell->mRedCtrl->existingBadge();
    return badge != nullptr ? badge->Type() : RedNodeType::eInvalid;
  }

  engine::RectTransform* board = nullptr;
  LocalSave* save = nullptr;
};

TEST_F(EquipWidgetsTest, ACellDrawsAPieceOrAStackByItsKind) {
  // An empty string in a row means that the part must be hidden, so each text column drives two
  // checks: whether the part shows and, if it does, what it says.
  struct Case {
    const char* what;
    int32_t id, level, count;
    std::string level_text, count_text, frame, type;
    bool classBadge;
    float iconScale;
  };
  // Take the scrolls: the empty level text expects levelparent hidden, "x15" expects the count
  // shown and the second mode object active, and the empty type expects the type picture disabled,
  // with the icon at 0.8 of its size.
  const std::vector<Case> cases = {
      {"quality-4 bow of a class", kBow4, 7, 1, "Lv.7", "", "CharUI_Quality4", "equip_type_1", true, 1.0f},
      {"helmet for every class", kHelmet4, 2, 1, "Lv.2", "", "CharUI_Quality4", "equip_type_5", false, 1.0f},
      {"15 scrolls", kScroll, 1, 15, "", "x15", "CharUI_Quality1", "", false, 0.8f},
  };
  for (const Case& c : cases) {
    EquipOneCtrl* cell = Cell(&Add(c.id, c.level, c.count));
    ASSERT_NE(cell, nullptr) << c.what;
    EXPECT_EQ(Shown(cell->levelparent.get()), !c.level_text.empty()) << c.what;
    if (!c.level_text.empty()) { EXPECT_EQ(cell->Text_Level->text(), c.level_text) << c.what; }
    EXPECT_EQ(Shown(cell->Text_Count), !c.count_text.empty()) << c.what;
    if (!c.count_text.empty()) { EXPECT_EQ(cell->Text_Count->text(), c.count_text) << c.what; }
    EXPECT_EQ(SpriteName(cell->Image_BG.get()), c.frame) << c.what;
    // The type picture is switched by its component's enabled flag, while the level, count and
    // class parts are switched by their objects.
    EXPECT_EQ(cell->Image_Type->enabled(), !c.type.empty()) << c.what;
    if (!c.type.empty()) { EXPECT_EQ(SpriteName(cell->Image_Type.get()), c.type) << c.what; }
    EXPECT_EQ(Shown(cell->Image_Class), c.classBadge) << c.what;
    EXPECT_FLOAT_EQ(cell->Image_Icon->transform()->localScale().x, c.iconScale) << c.what;
    EXPECT_NE(SpriteName(cell->Image_Icon.get()), "") << c.what;
    // The first mode object is a piece's, the second an item's.
    EXPECT_EQ(Shown(cell->typeparent[0].get()), c.count_text.empty()) << c.what;
    EXPECT_EQ(Shown(cell->typeparent[1].get()), !c.count_text.empty()) << c.what;
  }
}

TEST_F(EquipWidgetsTest, ARedrawSetsTheFrameAndIconOnlyWhenTheyChange) {
  EquipOne& bow = Add(kBow4, 3);
  EquipOneCtrl* cell = Cell(&bow);
  ASSERT_NE(cell, nullptr);
  // Clearing the sprite by hand works as a probe: if the second Init set the frame again,
  // "CharUI_Quality4" would be back. The quality-3 vest afterwards shows that a changed quality
  // does set it.
  cell->Image_BG->SetSprite(nullptr);  // a change the cell does not make is kept while the quality stays
  cell->Init(&bow);
  EXPECT_EQ(SpriteName(cell->Image_BG.get()), "");
  cell->Init(&Add(kVest3));
  EXPECT_EQ(SpriteName(cell->Image_BG.get()), "CharUI_Quality3");
}

TEST_F(EquipWidgetsTest, ACellWithoutItsOptionalPartsStillDraws) {
  // A template that binds nothing: every part is skipped, nothing is made, nothing fails.
  auto* bare = MakeRect("Bare", board, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120})->gameObject()->AddComponent<EquipOneCtrl>();
  EquipOne& bow = Add(kBow4, 3);
  // The bow is worn and the bag holds plenty of scrolls so that the marker and the arrow are
  // really due. With an unworn bow both calls would only hide things, and the missing parents
  // would not be put to the test.
  save->EquipWear(bow, 0);
  Add(kScroll, 1, 200);
  bare->Init(&bow);
  bare->UpdateWear();
  bare->UpdateRedShow();
  bare->UpdateUpShow();
  bare->SetRedNodeType(240);
  bare->Init(nullptr);
  EXPECT_EQ(bare->equipdata(), nullptr);
  EXPECT_EQ(bare->transform()->childCount(), 0);
}

TEST_F(EquipWidgetsTest, TheBadgeOffersAFreeSlotElseShowsANewPieceOnce) {
  // Slot 0 holds a bow; the helmet's slot is free.
  EquipOne& worn = Add(kBow1);
  // With slot 0 taken, the second bow has no free slot to be offered and falls back to the new
  // badge, while the helmet's slot 2 is still free and gives the wear badge.
  save->EquipWear(worn, 0);
  EquipOne& helmet = Add(kHelmet4);
  EquipOne& second = Add(kBow4);
  // Both pieces must start as new; otherwise the later checks that bNew was cleared would pass
  // without the badge having done anything.
  ASSERT_TRUE(helmet.bNew);
  ASSERT_TRUE(second.bNew);

  EquipOneCtrl* helmetCell = Cell(&helmet);
  helmetCell->UpdateRedShow();
  EXPECT_EQ(Badge(helmetCell), RedNodeType::eRedWear);
  EXPECT_FALSE(helmet.bNew) << "the wear badge is the new piece's first sight";

  EquipOneCtrl* bowCell = Cell(&second);
  bowCell->UpdateRedShow();
  EXPECT_EQ(Badge(bowCell), RedNodeType::eRedNew);
  EXPECT_FALSE(second.bNew);
  bowCell->Init(&second);
  bowCell->UpdateRedShow();
  EXPECT_EQ(Badge(bowCell), RedNodeType::eInvalid) << "the new badge shows once";

  // A worn piece already seen asks for nothing.
  worn.bNew = false;
  // This piece had its bNew cleared by hand just above, so neither reason for a badge is left: it
  // is not new, and it already sits in its slot.
  EquipOneCtrl* wornCell = Cell(&worn);
  wornCell->UpdateRedShow();
  EXPECT_EQ(Badge(wornCell), RedNodeType::eInvalid);
}

TEST_F(EquipWidgetsTest, AWornPieceShowsTheMarkerAndTheArrowWhileItCanLevelUp) {
  EquipOne& bow = Add(kBow4);
  // The scrolls are there from the start, so wearing the bow is the only thing that changes
  // between the hidden and the shown arrow.
  Add(kScroll, 1, 200);
  EquipOneCtrl* cell = Cell(&bow);
  cell->UpdateWear();
  cell->UpdateUpShow();
  EXPECT_FALSE(Shown(cell->wearparent.get()));
  EXPECT_FALSE(Shown(cell->upparent.get()));

  save->EquipWear(bow, 0);
  ASSERT_TRUE(bow.CanLevelUp());
  cell->UpdateWear();
  cell->UpdateUpShow();
  // The repeated call is deliberate: the child count below must still be 1, which fails if each
  // update makes another arrow.
  cell->UpdateUpShow();
  EXPECT_TRUE(Shown(cell->wearparent.get()));
  EXPECT_EQ(cell->wearparent->transform()->childCount(), 1);
  EXPECT_TRUE(Shown(cell->upparent.get()));
  EXPECT_EQ(cell->upparent->transform()->childCount(), 1) << "one arrow, made once";
  engine::UiTestDriver::Frames(1);
  const engine::GameObject* wear = cell->wearparent->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(engine::UiTestDriver::ReadText(PathOf(wear) + "/mark/Text_Wear"), UiTexts::Get("EquipUI_Equiped"));

  save->mEquip()->EquipUnwear(bow.UniqueID);
  cell->UpdateWear();
  cell->UpdateUpShow();
  EXPECT_FALSE(Shown(cell->wearparent.get()));
  EXPECT_FALSE(Shown(cell->upparent.get()));
  EXPECT_EQ(cell->upparent->transform()->childCount(), 0) << "the arrow is destroyed when hidden";
}

TEST_F(EquipWidgetsTest, ASlotKnowsItsNumberPictureAndWhatItsMarkerInvites) {
  EXPECT_EQ(EquipBGCtrl::SlotPicture(0), "img_weapon_slot");
  EXPECT_EQ(EquipBGCtrl::SlotPicture(3), "img_boots_slot");
  EXPECT_EQ(EquipBGCtrl::SlotPicture(5), "img_artifact_slot");
  // Slots run from 0 to 5, so 6 is the first number past the end and gets an empty name.
  EXPECT_EQ(EquipBGCtrl::SlotPicture(6), "");

  EquipBGCtrl* slot = Slot(2);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->index(), 2);
  EXPECT_FALSE(slot->GetIsWear());
  EXPECT_FALSE(slot->AddShown());
  // -1 is no slot number, so a tapped value of 2 can only have come from the click callback.
  int32_t tapped = -1;
  slot->SetClick([&](int32_t index) { tapped = index; });
  engine::UiTestDriver::Frames(1);
  const std::string path = PathOf(slot->gameObject()) + "/EquipBG";
  EXPECT_EQ(SpriteName(engine::UiTestDriver::Find(path + "/fg/Image_BG")->GetComponent<engine::Image>()),
            "img_helmet_slot");
  const std::string marker = path + "/fg/Image_Add/addparent/Image_Shadow/Text_Add";

  // The marker's words depend on what the slot holds: here it is empty and invites to wear, and
  // once the helmet is in, the same label invites to change.
  slot->DoWear();
  EXPECT_EQ(engine::UiTestDriver::ReadText(marker), UiTexts::Get("EquipUI_ClickWear"));
  slot->MissAdd();
  EXPECT_FALSE(slot->AddShown());

  EquipOne& helmet = Add(kHelmet4, 5);
  save->EquipWear(helmet, 2);
  slot->Init(&helmet);
  ASSERT_NE(slot->ctrl(), nullptr);
  EXPECT_EQ(slot->ctrl()->Text_Level->text(), "Lv.5");
  EXPECT_FALSE(slot->ctrl()->mButton->enabled()) << "the slot takes the taps, not its cell";
  slot->ShowAdd(true);
  EXPECT_EQ(engine::UiTestDriver::ReadText(marker), UiTexts::Get("EquipUI_ClickChange"));
  slot->MissAdd();
  engine::UiTestDriver::Frames(1);
  EXPECT_TRUE(engine::UiTestDriver::Click(path));
  EXPECT_EQ(tapped, 2);

  slot->Init(nullptr);
  // Emptying a slot hides its cell but keeps it, so ctrl() stays usable after Init(nullptr).
  EXPECT_FALSE(Shown(slot->ctrl()->gameObject()));
  // Reset because the earlier tap left 2 here, which would hide whether the click on the empty
  // slot was passed on.
  tapped = -1;
  engine::UiTestDriver::Click(path);
  EXPECT_EQ(tapped, -1) << "an empty slot's button is off";
}

TEST_F(EquipWidgetsTest, TakingOffFliesTheCellThenEmptiesTheSlot) {
  EquipOne& vest = Add(kVest3, 2);
  save->EquipWear(vest, 1);
  EquipBGCtrl* slot = Slot(1);
  slot->Init(&vest);
  engine::UiTestDriver::Frames(1);
  EquipOne* finished = nullptr;
  int32_t calls = 0;
  // The flight's target is a world position, so it is built from the slot's position() and not
  // from its place on the board.
  const engine::Vector3 target = slot->transform()->position() + engine::Vector3(200.0f, -300.0f, 0.0f);
  slot->Unwear(target.x, target.y, target.z, [&](EquipOne* one) {
    finished = one;
    ++calls;
  });
  engine::UiTestDriver::Frames(6);  // 0.1 s in: still flying, still worn
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(slot->GetIsWear());
  // At the rate of 6 frames to 0.1 s, this brings the total to 36 frames or 0.6 s, by which time
  // the flight must have ended and called back exactly once.
  engine::UiTestDriver::Frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(finished, &vest);
  EXPECT_FALSE(slot->GetIsWear());
  EquipOneCtrl* cell = slot->ctrl();
  EXPECT_FALSE(Shown(cell->gameObject()));
  // The cell is kept for the next piece, so its offset and its alpha must be back at their resting
  // values, or that piece would be drawn out of place or faded.
  EXPECT_FLOAT_EQ(cell->transform()->localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(cell->GetCanvasGroup()->alpha(), 1.0f);
  // Only the slot's view is emptied. Taking the piece off in the save is left to the caller, who
  // gets the piece in the callback.
  EXPECT_EQ(vest.WearIndex, 1) << "the slot never changes the bag";

  // No flight starts and the callback is not called either, so a caller must not wait for it when
  // the slot is empty.
  slot->Unwear(0, 0, 0, [&](EquipOne*) { ++calls; });
  engine::UiTestDriver::Frames(30);
  EXPECT_EQ(calls, 1) << "an empty slot has nothing to take off";
}

TEST_F(EquipWidgetsTest, TheMaterialLineCountsTheUpgradeItemAgainstTheNeed) {
  engine::RectTransform* root = MakeRect("Need", board, {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 120});
  auto* need = root->gameObject()->AddComponent<EquipInfoNeedCtrl>();
  need->itemparent = MakeRect("itemparent", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120})->gameObject();
  need->Text_Info = MakeRect("Text_Info", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 40})->gameObject()->AddComponent<engine::Text>();
  EquipOne& bow = Add(kBow4, 3);
  const int32_t cost = bow.NeedMatCount();
  // A need of 0 would make the "not enough" and the "enough" case the same, so the test stops here
  // if the table gives none.
  ASSERT_GT(cost, 0);
  // A loose entry that never enters the bag, used only to look up the material's name.
  EquipOne scroll;
  scroll.EquipID = bow.NeedMatID();
  const std::string name = scroll.NameString();

  // Never had: the item at count 0, in red.
  need->Init(bow);
  EXPECT_EQ(need->Text_Info->text(), Utils::FormatString("{0}: <color=#ff0000ff>0/{1}</color>", name, cost));
  ASSERT_NE(need->mMaterial(), nullptr);
  EXPECT_FALSE(Shown(need->mMaterial()->Text_Count));
  EXPECT_EQ(save->mEquip()->GetPropByID(bow.NeedMatID()), nullptr) << "the display entry stays out of the bag";

  // Adds exactly the needed count, the edge of the rule: having just enough already drops the red
  // colour.
  Add(kScroll, 1, cost);
  // Remembered before the second Init so that the comparison below can tell a reused cell from a
  // new one.
  EquipOneCtrl* cell = need->mMaterial();
  need->Init(bow);
  EXPECT_EQ(need->Text_Info->text(), Utils::FormatString("{0}: {1}/{1}", name, cost));
  EXPECT_EQ(need->mMaterial(), cell) << "one cell, made once";
}

// The attribute panel as the information windows hold it: four rarity lines with outlines and locks.
class ItemInfoAttributesTest : public EquipWidgetsTest {
 protected:
  void SetUp() override {
    EquipWidgetsTest::SetUp();
    engine::RectTransform* root = MakeRect("Attributes", board, {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 300});
    panel = root->gameObject()->AddComponent<ItemInfoAttributes>();
    // Each text gets an outline too, because the panel switches the outline of a rarity line on
    // and off and the test reads that component without a null check.
    auto text = [&](const char* name) {
      engine::GameObject* o = MakeRect(name, root, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 30})->gameObject();
      engine::Ref<engine::Text> t(o->AddComponent<engine::Text>());
      o->AddComponent<engine::Outline>();
      return t;
    };
    auto image = [&](const char* name) {
      return engine::Ref<engine::Image>(
          MakeRect(name, root, {0.5f, 0.5f}, {0.5f, 0.5f}, {28, 32})->gameObject()->AddComponent<engine::Image>());
    };
    panel->RareAttribute = text("Rare");
    panel->EpicAtrribute = text("Epic");
    panel->LegendAttribute = text("Legend");
    panel->UltimateAtrribute = text("Ultimate");
    panel->LockEpic = text("LockEpic");
    panel->LockLegend = image("LockLegend");
    panel->TextLLegend = text("TextLLegend");
    panel->LockUltimate = image("LockUltimate");
    panel->TextLUltimate = text("TextLUltimate");
    // Half grey makes a locked line easy to tell from an open one: the test compares only the red
    // channel, 0.5 against 1.0.
    panel->LockTextColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
  }
  ItemInfoAttributes* panel = nullptr;
};

TEST_F(ItemInfoAttributesTest, EachRarityLineOpensAtItsQuality) {
  const std::string epic = UiTexts::Get("equip_quality_3");
  const std::string legend = UiTexts::Get("equip_quality_4");
  const std::string ultimate = UiTexts::Get("equip_quality_6");
  struct Case {
    int32_t index, rarity;
    bool open;
    std::string lockText;  // the lock's text of a locked line
  };
  // Each line is tried one quality below its threshold and then at it: epic opens at 3, legendary
  // at 4, ultimate at 6, so 5 is still locked. As the panel is shared, the second row of each pair
  // also shows that opening clears the lock left by the first.
  const std::vector<Case> cases = {
      {1, 2, false, "<color=#f09eff>" + epic + "(" + UiTexts::Get("EquipUI_Unlocked") + ")</color>"},
      {1, 3, true, ""},
      {2, 3, false, "<color=#ffbb6a>" + legend + "</color>"},
      {2, 4, true, ""},
      {3, 5, false, "<color=#ffe970>" + ultimate + "</color>"},
      {3, 6, true, ""},
  };
  for (const Case& c : cases) {
    const std::string what = "line " + std::to_string(c.index) + " quality " + std::to_string(c.rarity);
    panel->SetText("skill text", c.index, c.rarity);
    engine::Text* line = c.index == 1 ? panel->EpicAtrribute.get()
                         : c.index == 2 ? panel->LegendAttribute.get()
                                        : panel->UltimateAtrribute.get();
    EXPECT_EQ(line->text(), "skill text") << what;
    const engine::Color color = line->color();
    EXPECT_FLOAT_EQ(color.r, c.open ? 1.0f : 0.5f) << what;
    EXPECT_EQ(line->gameObject()->GetComponent<engine::Outline>()->enabled(), c.open) << what;
    // The epic line has a single lock text that is blanked when open. The other two have a lock
    // image that is hidden, so their lock text is compared only while locked.
    if (c.index == 1) {
      EXPECT_EQ(panel->LockEpic->text(), c.lockText) << what;
    } else {
      const auto& lock = c.index == 2 ? panel->LockLegend : panel->LockUltimate;
      const auto& lockText = c.index == 2 ? panel->TextLLegend : panel->TextLUltimate;
      EXPECT_EQ(Shown(lock), !c.open) << what;
      if (!c.open) { EXPECT_EQ(lockText->text(), c.lockText) << what; }
    }
  }
}

TEST_F(ItemInfoAttributesTest, TheRareLineHidesForAnEmptySkill) {
  panel->SetText("+5% crit", 0, 1);
  EXPECT_TRUE(Shown(panel->RareAttribute));
  EXPECT_EQ(panel->RareAttribute->text(), "+5% crit");
  // The text passed is the literal word "empty", not an empty string.
  panel->SetText("empty", 0, 7);
  EXPECT_FALSE(Shown(panel->RareAttribute));
  panel->SetText("anything", 4, 7);  // no such line: only a debug note
  // Lines are numbered 0 to 3, so index 4 must leave the last line's text as it was.
  EXPECT_EQ(panel->UltimateAtrribute->text(), "");
}

// Every quality's frame, a stack, a worn piece with its marker, arrow and badges, and the slots.
TEST_F(EquipWidgetsTest, GalleryOfTheEquipmentWidgets) {
  EquipOne& worn = Add(1010107, 12);
  save->EquipWear(worn, 0);
  Add(kScroll, 1, 200);
  // The last digit of the ids runs from 1 to 7, which gives one piece of each quality.
  const int32_t families[] = {1010101, 1020102, 1050103, 1040104, 1060105, 1010206, 1020107};
  for (int32_t i = 0; i < 7; ++i) {
    // Five cells to a row, 135 apart, with rows 150 apart: i = 6 lands at x -135, y 330. The
    // second row thus ends there, leaving room for the stack at 135 and the worn piece at 270.
    EquipOneCtrl* cell = Cell(&Add(families[i], i + 1), {-270.0f + 135.0f * (i % 5), 480.0f - 150.0f * (i / 5)});
    cell->UpdateRedShow();
  }
  Cell(save->mEquip()->GetPropByID(kScroll), {135.0f, 330.0f});
  EquipOneCtrl* wornCell = Cell(&worn, {270.0f, 330.0f});
  wornCell->UpdateWear();
  wornCell->UpdateUpShow();
  for (int32_t s = 0; s < 6; ++s) {
    // Three slots to a row: s = 4 lands at x 0, y -110.
    EquipBGCtrl* slot = Slot(s, {-200.0f + 200.0f * (s % 3), 80.0f - 190.0f * (s / 3)});
    if (s == 0) slot->Init(&worn);
    // The marker is drawn once over a filled slot and once over an empty one.
    if (s == 2 || s == 0) slot->DoWear();
  }
  engine::UiTestDriver::Frames(2);
  // Comparing with an empty list instead of testing for emptiness makes a failure print which
  // texts do not fit.
  EXPECT_EQ(engine::UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{});
  Shot("EquipWidgets");
}

}  // namespace
