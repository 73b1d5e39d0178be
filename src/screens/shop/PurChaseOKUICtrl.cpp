/*
 * Fills the purchase result window from the proxy registered as PurChaseOKProxy. OnInit has to run
 * before the first OnOpen, because it creates the row pool from the receipt text template and
 * hides that template. Each OnOpen returns the earlier rows to the pool, cuts the receipt with
 * Pieces and stacks one pooled row per piece.
 */
#include "src/screens/shop/PurChaseOKUICtrl.h"

#include <any>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"

namespace {
void CloseSelf() { WindowUI::CloseWindow(WindowID::WindowID_PurchaseOK); }
}  // namespace

std::vector<std::string> PurChaseOKUICtrl::Pieces(const std::string& receipt) {
  std::vector<std::string> pieces;
  // A receipt of 2500 characters gives pieces of 1000, 1000 and 500. One of 2000 gives two full
  // pieces and then "empty", because index 2 starts exactly at the end.
  for (size_t i = 0; i <= receipt.size() / PieceLength; ++i) {
    const size_t from = i * PieceLength;
    if (from >= receipt.size()) {
      pieces.push_back("empty");
      break;
    }
    pieces.push_back(receipt.substr(from, PieceLength));
  }
  return pieces;
}

void PurChaseOKUICtrl::OnInit() {
  mPool = LocalObjctPool::Create(transform());
  if (Text_Receipt) {
    mPool->CreateCache<engine::Text>(Text_Receipt->gameObject());
    Text_Receipt->gameObject()->SetActive(false);
  }
  if (Button_Close) Button_Close->onClick = [] { CloseSelf(); };
  if (Button_Shadow) Button_Shadow->onClick = [] { CloseSelf(); };
}

void PurChaseOKUICtrl::OnOpen() {
  if (mPool) mPool->Collect<engine::Text>();
  mRows.clear();
  // Cleared first, so that without a matching proxy the window shows a blank id instead of the
  // previous purchase.
  mTransfer = {};
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(PurChaseOKProxy::NAME);
  if (proxy) {
    if (const auto* t = std::any_cast<PurChaseOKProxy::Transfer>(&proxy->Data)) mTransfer = *t;
  }
  if (Text_ID) Text_ID->SetText(mTransfer.id);
  engine::RectTransform* content = mScrollRect ? mScrollRect->content() : nullptr;
  float height = 0;
  for (const std::string& piece : Pieces(mTransfer.receipt)) {
    engine::Text* row = mPool ? mPool->DeQueue<engine::Text>() : nullptr;
    if (row == nullptr) break;
    if (content != nullptr) row->transform()->SetParent(content, false);
    row->SetText(piece);
    const float rowHeight = row->preferredHeight();
    if (auto* rt = row->gameObject()->GetComponent<engine::RectTransform>()) {
      // Rows hang downwards from the top: with heights 40 and 60 they sit at 0 and -40, and the
      // content becomes 100 high.
      rt->SetAnchoredPosition({0.0f, -height});
      rt->SetSizeDelta({rt->sizeDelta().x, rowHeight});  // the whole piece shows, wrapped
    }
    height += rowHeight;
    mRows.push_back(row);
  }
  if (content != nullptr) content->SetSizeDelta({content->sizeDelta().x, height});
  if (Text_Title) Text_Title->SetText("读取消息流失败");
}
