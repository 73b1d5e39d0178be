// The purchase result window (59): a product id and its receipt text, cut into rows of 1000 characters
// in a scrolling list. Nothing in the game opens it; a caller registers "PurChaseOKProxy" and opens 59.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Proxy.h"

class PurChaseOKProxy : public Proxy {
 public:
  struct Transfer {
    int32_t purchase_state = 0;  // not read
    std::string id;
    std::string receipt;
  };
  static constexpr const char* NAME = "PurChaseOKProxy";
  explicit PurChaseOKProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

#define PurChaseOKUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_ID) \
  F(engine::Ref<engine::Text>, Text_Receipt) \
  F(engine::Ref<engine::ScrollRect>, mScrollRect) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow)

class PurChaseOKUICtrl : public MediatorCtrlBase {
 public:
  static constexpr size_t PieceLength = 1000;
  // The receipt's rows: pieces of PieceLength characters while the piece index is at most
  // length / PieceLength; a piece starting at the end reads "empty" and is the last.
  static std::vector<std::string> Pieces(const std::string& receipt);

  void OnInit() override;
  void OnOpen() override;

  PREFAB_FIELDS(PurChaseOKUICtrl, PurChaseOKUICtrl_FIELDS)
  engine::Ref<LocalObjctPool> mPool;
  PurChaseOKProxy::Transfer mTransfer;
  std::vector<engine::Ref<engine::Text>> mRows;
};
