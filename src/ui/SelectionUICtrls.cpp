/*
 * Runs two choose-one windows and the icons that feed them. A tapped item-selection icon registers
 * a proxy holding its data and a callback, then opens the window, whose OnOpen copies those
 * arguments and lays out one slot per entry. The current slot decides what the grid offers, a
 * tapped cell writes its id into that slot, and confirming sends the ids back through the callback
 * to the icon's SelectCallBack. The reward window follows the same proxy route but carries a
 * reward text instead of ids. Slots and grid cells are reused, so handlers and contents are set
 * again as they are refilled.
 */
#include "src/ui/SelectionUICtrls.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/ui/Facade.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kQualityGold = 7;

std::string Frame(int32_t quality) { return "CharUI_Quality" + std::to_string(quality); }

// Makes the image square; a null image or one without a RectTransform is left alone.
void SetSize(engine::Image* image, float size) {
  if (image == nullptr) return;
  if (auto* rt = image->gameObject()->GetComponent<engine::RectTransform>()) rt->SetSizeDelta({size, size});
}

// Item index i of the strip of n cells of the width, centred.
float StripX(float width, float spacing, float strip, int32_t i) {
  // With width 100, spacing 20 and two cells the strip is 260 long: index 0 lands at 50 + 20 - 130
  // = -60 and index 1 at 60, symmetric about the centre.
  return width / 2.0f + spacing + (width + spacing) * static_cast<float>(i) - strip / 2.0f;
}
}  // namespace

// --- PropOneItemSelection ---

void PropOneItemSelection::OnAwake() {
  PropOneEquip::OnAwake();
  // Taken before any choice changes the sprite, so that SelectCallBack can put the template's icon
  // back when the choice is 0.
  if (Image_Icon) defaultIcon = Image_Icon->sprite();
}

void PropOneItemSelection::SizeIcon(float size) { SetSize(Image_Icon.get(), size); }

// The base class draws first and this then overrides parts of its result, so the order matters.
// Data of another type keeps the base drawing.
void PropOneItemSelection::OnInit() {
  if (ObjReselect) ObjReselect->SetActive(false);
  PropOneEquip::OnInit();
  if (!data || data->type != PropType::eItemSelection) return;
  // The type tag and the payload's class are checked separately; a mismatch, or a missing payload,
  // is reported and leaves selectionData unset by this call.
  auto* selection = dynamic_cast<const ItemSelectionData*>(data->data.get());
  if (selection == nullptr) {
    SdkManager::Bugly_Report("PropOneEquip", "OnInit data.data is not a ItemSelectionData.");
    return;
  }
  selectionData = *selection;
  if (Image_Type) Image_Type->gameObject()->SetActive(false);
  if (Image_QualityGold) Image_QualityGold->gameObject()->SetActive(false);
  if (Text_Value) Text_Value->SetText("x" + std::to_string(selection->count));
  // The name built is "CharUI_Quality0", the frame of an undecided icon; choosing a piece swaps in
  // the frame of its own quality.
  if (Image_BG) Image_BG->SetSprite(SpriteManager::GetCharUI(Frame(0)));
  if (Text_Content) Text_Content->SetText("");
  SizeIcon(kIconSmall);
  // Marks the choice as still open; SelectCallBack hides the dot's object once a piece is chosen.
  if (mRedNode) {
    mRedNode->SetType(RedNodeType::eWarning);
    mRedNode->SetValue(1);
  }
}

void PropOneItemSelection::OnClicked() {
  if (!OpenOnClick || !data || data->type != PropType::eItemSelection || !selectionData) return;
  ItemSelectionProxy::Transfer transfer;
  // A list of one entry, so the window shows a single slot and its answer holds a single id.
  transfer.Datas = {*selectionData};
  // The window answers later, when this icon may be gone, so the callback tests the Ref before
  // using it.
  engine::Ref<PropOneItemSelection> self(this);
  transfer.CallBack = [self](std::any obj) {
    if (self) self->SelectCallBack(std::move(obj));
  };
  // Must come before ShowWindow, because the window's OnOpen fetches its arguments from the Facade
  // by the proxy's name.
  Facade::Instance().RegisterProxy(std::make_shared<ItemSelectionProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_ItemSelection);
}

void PropOneItemSelection::SelectCallBack(std::any obj) {
  int32_t choice = 0;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an unknown
  // payload falls through with choice 0. A list {205, 310} gives 205 and an empty list gives 0.
  if (const auto* list = std::any_cast<std::vector<int32_t>>(&obj)) {
    if (!list->empty()) choice = list->front();
  } else if (const auto* one = std::any_cast<int32_t>(&obj)) {
    choice = *one;
  }
  if (choice == 0) {
    // ID 0 stands for "nothing chosen" throughout: GetRewardString refuses it and the grid marks
    // no cell for it.
    ID = 0;
    if (Image_Icon) Image_Icon->SetSprite(defaultIcon);
    SizeIcon(kIconSmall);
    return;
  }
  ID = choice;
  // A temporary piece with only its id set, used to look up the table data, quality and position
  // of the choice; nothing is added to the save here.
  LocalSave::EquipOne one;
  one.EquipID = choice;
  // The null test comes first, so Overlying is asked only of a piece that has table data.
  const bool stacks = one.data() != nullptr && one.Overlying();
  if (Image_BG) Image_BG->SetSprite(SpriteManager::GetCharUI(Frame(one.Quality())));
  if (Image_Icon) {
    Image_Icon->gameObject()->SetActive(true);
    // Without table data the chosen id itself serves as the icon number.
    Image_Icon->SetSprite(SpriteManager::GetEquip(one.data() != nullptr ? one.data()->EquipIcon : choice));
    SizeIcon(kIconLarge);
  }
  if (Image_Type) {
    // Stacking items have no slot mark. For others a position of 2 asks for "CharUI_Type2", and
    // the image is hidden when no sprite comes back.
    engine::SpritePtr slot = stacks ? nullptr : SpriteManager::GetCharUI("CharUI_Type" + std::to_string(one.Position()));
    Image_Type->SetSprite(slot);
    Image_Type->gameObject()->SetActive(slot != nullptr);
  }
  if (Image_QualityGold) {
    Image_QualityGold->gameObject()->SetActive(one.data() != nullptr && !stacks && one.Quality() == kQualityGold);
  }
  if (mRedNode) mRedNode->gameObject()->SetActive(false);
}

// Builds the "type,id,count" text that reward parsing takes. Missing data, a payload of the wrong
// class or a type not handled here gives "0,0,0", while an item selection without a choice gives
// an empty text, so callers must expect both.
std::string PropOneItemSelection::GetRewardString() const {
  auto text = [](int32_t type, int64_t id, int64_t count) {
    return std::to_string(type) + "," + std::to_string(id) + "," + std::to_string(count);
  };
  if (!data) return text(0, 0, 0);
  const int32_t type = static_cast<int32_t>(data->type);
  switch (data->type) {
    case PropType::eCurrency:
      if (auto* c = dynamic_cast<const CurrencyData*>(data->data.get())) {
        return text(type, c->id, static_cast<int32_t>(c->count));
      }
      break;
    case PropType::eEquip:
    case PropType::eHero:
    case PropType::eRewardSelection:
      // These three types share the EquipData payload; only the leading type number tells them
      // apart in the text.
      if (auto* e = dynamic_cast<const EquipData*>(data->data.get())) return text(type, e->id, e->count);
      break;
    case PropType::eItemSelection:
      // The chosen piece as an equipment reward. Nothing chosen is no reward: "3,0,n" would grant
      // equipment 0.
      if (ID == 0) {
        SdkManager::Bugly_Report("PropOneItemSelection", "GetRewardString: no item chosen");
        return "";
      }
      // The type changes from item selection to equipment here: piece 205 with a count of 2
      // becomes "3,205,2".
      return text(static_cast<int32_t>(PropType::eEquip), ID, selectionData ? selectionData->count : 0);
    default: break;
  }
  return text(0, 0, 0);
}

// --- the item-selection window ---

void ItemSelectionUIPanel::OnInit() {
  // Closing this way never runs the callback, so the icon that opened the window keeps its earlier
  // choice.
  if (BtnClose) BtnClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_ItemSelection); };
  if (BtnConfirm) {
    BtnConfirm->onClick = [this] {
      // Copied out so that the function outlives its own call even if it leads to OnOpen, which
      // resets mTranfer.
      std::function<void(std::any)> callback = mTranfer ? mTranfer->CallBack : nullptr;
      std::vector<int32_t> ids;
      // Slots are kept between openings, so listRewards can be longer than listData: with three
      // slots left from before and one entry now, one id is sent. A slot that is missing or has no
      // choice sends 0, which keeps ids and entries aligned.
      for (size_t i = 0; i < listData.size() && i < listRewards.size(); ++i) {
        ids.push_back(listRewards[i] ? listRewards[i]->ID : 0);
      }
      if (callback) callback(ids);
      WindowUI::CloseWindow(WindowID::WindowID_ItemSelection);
    };
  }
  // Has to run before the first OnOpen, which needs the measured width and the template as slot 0.
  SetParentSize();
  if (listView) {
    engine::RecyclingGridView* grid = listView.get();
    listView->onItem = [this, grid](int32_t index, engine::GameObject* view) { OnGetItemByRowColumn(grid, index, view); };
    listView->SetItemCount(0);
  }
  OnLanguageChange();
}

// Measures the template and makes it the first slot, so copies are needed only from the second
// entry on. It stays hidden until there is an entry to show.
void ItemSelectionUIPanel::SetParentSize() {
  if (!BaseReward) return;
  if (auto* rt = BaseReward->gameObject()->GetComponent<engine::RectTransform>()) width = rt->rect().width;
  listRewards.clear();
  listRewards.emplace_back(BaseReward.get());
  BaseReward->gameObject()->SetActive(false);
}

void ItemSelectionUIPanel::OnLanguageChange() {
  if (LabelConfirm) LabelConfirm->SetText(UiTexts::Get("恢复战斗确定"));
  if (LabelNext) LabelNext->SetText(UiTexts::Get("UI_NEXT"));
  if (TxtTittle) TxtTittle->SetText(UiTexts::Get("UI_SELECT_DESIRED_ITEM"));
  if (LabelAvailableEquip) LabelAvailableEquip->SetText(UiTexts::Get("UI_AVAILABLE_ITEM"));
}

void ItemSelectionUIPanel::OnOpen() {
  // Cleared first, so that a failed lookup below leaves an empty window rather than the previous
  // opening's entries. Each failure is logged and still goes on to SetBaseRewardData.
  mTranfer.reset();
  listData.clear();
  auto proxy = Facade::Instance().RetrieveProxy(ItemSelectionProxy::NAME);
  if (!proxy) {
    engine::Log::Error("ItemSelection proxy null");
  } else if (!proxy->Data.has_value()) {
    engine::Log::Error("ItemSelection proxy.Data null");
  } else if (const auto* record = std::any_cast<ItemSelectionProxy::Transfer>(&proxy->Data)) {
    mTranfer = *record;
    listData = mTranfer->Datas;
  } else {
    engine::Log::Error("ItemSelection tranfer data null");
  }
  SetBaseRewardData();
  if (ObjStick) ObjStick->SetActive(false);
}

void ItemSelectionUIPanel::SetBaseRewardData() {
  // Hides every slot first, because an earlier, longer list may have left more of them visible
  // than are needed now.
  for (auto& slot : listRewards) {
    if (slot) slot->gameObject()->SetActive(false);
  }
  followTarget = nullptr;
  currentReward = nullptr;
  if (!PanelRewards || !BaseReward) return;
  const float spacing = defaultSpacing;
  // Leaves one gap before each cell and one after the last: width 100, spacing 20 and three
  // entries give 20 + 120 * 3 = 380.
  const float strip = spacing + (spacing + width) * static_cast<float>(listData.size());
  PanelRewards->SetSizeDelta({strip, PanelRewards->sizeDelta().y});
  for (size_t i = 0; i < listData.size(); ++i) {
    if (i >= listRewards.size()) {
      engine::GameObject* copy = engine::Object::Instantiate(BaseReward->gameObject(), PanelRewards.get());
      // A copy without the component is stored as null rather than skipped, so index i means the
      // same entry in listRewards and listData.
      listRewards.emplace_back(copy != nullptr ? copy->GetComponent<PropOneItemSelection>() : nullptr);
    }
    PropOneItemSelection* slot = listRewards[i].get();
    if (slot == nullptr) continue;
    slot->gameObject()->SetActive(true);
    slot->OpenOnClick = false;
    slot->InitItemSelection(listData[i].id, listData[i].count);
    // Only x is computed; y and z stay as the template has them.
    const engine::Vector3 p = slot->transform()->localPosition();
    slot->transform()->SetLocalPosition({StripX(width, spacing, strip, static_cast<int32_t>(i)), p.y, p.z});
    engine::Ref<PropOneItemSelection> ref(slot);
    // The tap makes the slot current; the icon's own opening of this window is not wanted here.
    slot->OnClickEvent = [this, ref](PropOneBase*, const PropOneBase::Transfer*) {
      if (ref) MakeCurrent(ref.get());
    };
  }
  // No slot, no choices: the grid stays empty.
  if (listData.empty() || !listRewards[0]) {
    listDropDataToChose.clear();
    RefreshListView();
    return;
  }
  PropOneItemSelection* first = listRewards[0].get();
  currentReward = first;
  if (ObjRewardHighLight) ObjRewardHighLight->transform()->SetPosition(first->transform()->position());
  // Clears a pick left from an earlier opening. It must precede the refill, since
  // OnGetItemByRowColumn marks the cell whose id equals the current slot's ID.
  first->SelectCallBack(0);
  ChangeListSelectItem(listData[0]);
}

void ItemSelectionUIPanel::MakeCurrent(PropOneItemSelection* slot) {
  // Must be empty before the refill, because OnGetItemByRowColumn marks the slot's earlier pick
  // only while no cell is being followed.
  followTarget = nullptr;
  if (ObjStick) ObjStick->SetActive(false);
  currentReward = slot;
  if (ObjRewardHighLight) ObjRewardHighLight->transform()->SetPosition(slot->transform()->position());
  if (slot->selectionData) ChangeListSelectItem(*slot->selectionData);
}

// Turns the reward texts of this selection into drop data. The position in listDropDataToChose is
// also the grid index, so the two must change together.
void ItemSelectionUIPanel::ChangeListSelectItem(const PropOneBase::ItemSelectionData& data) {
  listDropDataToChose.clear();
  for (const std::string& text :
       LocalModelManager::Instance().RewardSelectionModel().GetListReward(data.id, data.count)) {
    listDropDataToChose.push_back(DropModel::GetDropData(text));
  }
  RefreshListView();
}

void ItemSelectionUIPanel::RefreshListView() {
  if (!listView) return;
  listView->SetItemCount(static_cast<int32_t>(listDropDataToChose.size()));
  listView->ScrollTo(0);
  // Two slots can offer equally many but different pieces, so the count alone would not tell the
  // grid that its cells are out of date.
  listView->Refresh();
}

void ItemSelectionUIPanel::OnGetItemByRowColumn(engine::RecyclingGridView*, int32_t index, engine::GameObject* view) {
  if (view == nullptr || index < 0 || index >= static_cast<int32_t>(listDropDataToChose.size())) return;
  auto* icon = view->GetComponent<PropOneEquip>();
  if (icon == nullptr) return;
  icon->InitProp(listDropDataToChose[index]);
  engine::Ref<engine::Transform> cell(view->transform());
  // Replaced on every fill, since a recycled view may now stand for another index.
  icon->OnClickEvent = [this, index, cell](PropOneBase*, const PropOneBase::Transfer*) { ChooseItem(index, cell.get()); };
  // Brings the marker back when the player returns to a slot that already has a choice: with ID
  // 205, the cell of piece 205 gets it.
  if (!followTarget && currentReward && currentReward->ID != 0 && icon->GetEquipID() == currentReward->ID) {
    if (ObjStick) ObjStick->SetActive(true);
    followTarget = view->transform();
  }
}

void ItemSelectionUIPanel::ChooseItem(int32_t index, engine::Transform* cell) {
  // Checked again at the tap, as the list may have changed since the cell was filled.
  if (index < 0 || index >= static_cast<int32_t>(listDropDataToChose.size()) || !currentReward) return;
  if (ObjStick) ObjStick->SetActive(true);
  followTarget = cell;
  const DropModel::DropData& choice = listDropDataToChose[index];
  // Only equipment can be chosen; any other type passes 0, which clears the slot's choice.
  currentReward->SelectCallBack(choice.type == PropType::eEquip ? choice.id : 0);
  // Comes after SelectCallBack, which sets a sprite of its own; the slot ends up showing the same
  // picture as the tapped cell.
  if (cell != nullptr && currentReward->Image_Icon) {
    if (auto* icon = cell->gameObject()->GetComponent<PropOneEquip>(); icon != nullptr && icon->Image_Icon) {
      currentReward->Image_Icon->SetSprite(icon->Image_Icon->sprite());
    }
  }
}

// Cells move when the grid scrolls, so the marker is placed on the followed cell anew each frame,
// after the regular updates.
void ItemSelectionUIPanel::LateUpdate() {
  if (followTarget && ObjStick) ObjStick->transform()->SetPosition(followTarget->position());
}

// --- the reward-selection window ---

void RewardSelectionItemVO::Init() {
  bInit = true;
  if (ObjSelect) ObjSelect->SetActive(false);
  if (Item && Item->mButton) {
    // Reads callBack at the time of the tap, so SetData can replace it for a reused view without
    // binding the click again.
    Item->OnClickEvent = [this](PropOneBase*, const PropOneBase::Transfer*) {
      if (ObjSelect) ObjSelect->SetActive(true);
      if (callBack) callBack(this);
    };
  }
}

void RewardSelectionItemVO::SetData(const std::string& data, std::function<void(RewardSelectionItemVO*)> callback) {
  rewardString = data;
  callBack = std::move(callback);
  if (Item) Item->InitProp(DropModel::GetDropData(data));
}

void RewardSelectionUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_RewardSelection); };
  if (BtnBG) BtnBG->onClick = close;
  if (BtnClose) BtnClose->onClick = close;
  if (BtnClaim) {
    BtnClaim->onClick = [this] {
      // Claiming does nothing, and the window stays open, until a reward has been selected.
      if (rewardString.empty()) return;
      std::function<void(const std::string&)> callback = tranfer ? tranfer->CallBack : nullptr;
      // The callback gets a local copy, so it may change this window's members without altering
      // the text it is reading.
      const std::string chosen = rewardString;
      if (callback) callback(chosen);
      WindowUI::CloseWindow(WindowID::WindowID_RewardSelection);
    };
  }
  OnLanguageChange();
}

void RewardSelectionUICtrl::OnLanguageChange() {
  if (LabelTitle) LabelTitle->SetText(UiTexts::Get("UI_SELECT_DESIRED_ITEM"));
  if (LabelClaim) LabelClaim->SetText(UiTexts::Get("LayerBox_Get"));
  if (LabelCover) LabelCover->SetText(UiTexts::Get("LayerBox_Get"));
}

void RewardSelectionUICtrl::OnOpen() {
  auto proxy = Facade::Instance().RetrieveProxy(RewardSelectionProxy::NAME);
  // Null for a missing proxy and for one holding another type, so the single test below covers
  // both.
  const auto* record = proxy ? std::any_cast<RewardSelectionProxy::Transfer>(&proxy->Data) : nullptr;
  if (record == nullptr) {
    engine::Log::Error("RewardSelectionProxy :: NULL");
    return;
  }
  tranfer = *record;
  if (BtnBG) BtnBG->gameObject()->SetActive(tranfer->CanClose);
  if (BtnClose) BtnClose->gameObject()->SetActive(tranfer->CanClose);
  ListReward = tranfer->ListSelection;
  if (!listView) return;
  // The cell handler is bound on the first opening only. Later ones return to the top, redraw the
  // cells even if the count is unchanged, and raise the cover until a reward is selected.
  if (!initListView) {
    initListView = true;
    engine::RecyclingGridView* grid = listView.get();
    listView->onItem = [this, grid](int32_t index, engine::GameObject* view) { OnGetItemByRowColumn(grid, index, view); };
    listView->SetItemCount(static_cast<int32_t>(ListReward.size()));
  } else {
    listView->SetItemCount(static_cast<int32_t>(ListReward.size()));
    listView->ScrollTo(0);
    listView->Refresh();
    if (ObjCover) ObjCover->SetActive(true);
  }
}

void RewardSelectionUICtrl::OnGetItemByRowColumn(engine::RecyclingGridView*, int32_t index, engine::GameObject* view) {
  if (view == nullptr || index < 0 || index >= static_cast<int32_t>(ListReward.size())) return;
  auto* vo = view->GetComponent<RewardSelectionItemVO>();
  if (vo == nullptr) return;
  // The click is bound once per view, while the data and callback are renewed on each fill.
  if (!vo->initialised()) vo->Init();
  vo->SetData(ListReward[index], [this](RewardSelectionItemVO* chosen) { SelectionCallBack(chosen); });
}

void RewardSelectionUICtrl::SelectionCallBack(RewardSelectionItemVO* vo) {
  // The tapped item has already lit its own highlight, so only a different earlier selection is
  // switched off; tapping the same item twice keeps it lit.
  if (currentSelection && currentSelection.get() != vo && currentSelection->ObjSelect) {
    currentSelection->ObjSelect->SetActive(false);
  }
  currentSelection = vo;
  rewardString = vo->RewardsString();
  if (ObjCover) ObjCover->SetActive(false);
}

// --- ItemOneShowInfo ---

void ItemOneShowInfo::Init(int32_t rewardId, int32_t count, PropType propType) {
  id = rewardId;
  if (txtCount) txtCount->SetText("x" + std::to_string(count));
  if (!imgIcon) return;
  imgIcon->SetSprite(RewardIconOf(propType, rewardId));
  // Both ends are included. Ids in this range are drawn at full scale, all others at
  // smallIconSize, which is 0.8 in x and y unless the template sets it.
  const bool randomEquip = rewardId >= static_cast<int32_t>(CurrencyType::Equip_Random_Quality_1) &&
                           rewardId <= static_cast<int32_t>(CurrencyType::Equip_Random_Quality_7);
  imgIcon->transform()->SetLocalScale(randomEquip ? engine::Vector3{1.0f, 1.0f, 1.0f} : smallIconSize);
}
