// Talent cards and the talent draw sequences, in "localsave.txt": every card with its level, the
// scripted draw row, and the draw cost row. The card rules here are the thin forms the save's own rules
// need (create, set, level up, draw); the talent screens bring the rest.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"
#include "src/tables/models/DropModel.h"

struct TalentStat;
struct TalentUpgrade;

class LocalSave::CardOne {
 public:
  int32_t CardID = 0;     // talent group id
  int32_t level = 0;      // 0 = not owned
  int32_t HaveCount = 0;  // the count given when a draw created the card

  bool Unlock() const { return level > 0; }
  // At the talent row's level limit; true for a card the talent table does not know.
  bool IsMaxLevel() const;
  // The talent row of the card (cached); nullptr when the table lacks it.
  const TalentStat* data() const;
  // Attribute index as shown at level addlevel: the base value plus addlevel - 1 steps ("8%", "12");
  // levels 0 and 1 both show the base. Empty outside the row's attributes.
  std::string GetAttribute(int32_t index, int32_t addlevel) const;
  std::string GetCurrentAttribute(int32_t index) const { return GetAttribute(index, level - 1); }
  std::string GetNextAttribute(int32_t index) const { return GetAttribute(index, level); }
  // The text of "Up_" and the attribute's name.
  std::string GetTypeName(int32_t index) const;
  std::string ToString() const { return "ID:" + std::to_string(CardID); }

  template <class V>
  void Fields(V& v) {
    v("CardID", CardID);
    v("level", level);
    v("HaveCount", HaveCount);
  }

 private:
  mutable const TalentStat* _data = nullptr;
};

class LocalSave::CardData : public MainFileRecord {
 public:
  std::map<int32_t, CardOne> mList;  // card id -> card

  // Start step: an empty record gets every talent above group 100 at level 0; saved.
  void Init();
  // Every talent above group 100 back at level 0; saved.
  void Clear();
  // Sets the level of an owned card; saved. An unknown card changes nothing.
  void SetOne(int32_t cardId, int32_t level);
  // An owned card gains a level; a new card starts at level 1 with the count. Saved; CardUpdateEvent.
  CardOne* AddOne(int32_t cardId, int32_t count);
  CardOne* GetCardByID(int32_t cardId);
  bool HaveCard(int32_t cardId) const;
  bool GetAllMax() const;

  template <class V>
  void Fields(V& v) {
    v("mList", mList);
    LocalSaveBase::Fields(v);
  }
};

// The scripted talent draws: DropFake rows from 1001, each serving RandNum draws before JumpDrop.
class LocalSave::DropCard : public MainFileRecord {
 public:
  int32_t count = 0;      // draws made on the current drop-fake row
  int32_t dropid = 1001;  // current drop-fake row

  // Walks the rows from 1001 through that many draws; saved.
  void InitCount(int32_t draws);
  // The next draw: the first reward of the current row's drop, drawn again while that card is at its
  // maximum level (64 rolls at most). Nothing is granted or counted. An empty roll, a card the talent
  // table lacks or a row of maxed cards gives nothing (id 0), reported.
  DropModel::DropData GetRandom();
  // The draw was shown and accepted: count + 1, moving to JumpDrop at RandNum; saved.
  void GetSucceed();

  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("dropid", dropid);
    LocalSaveBase::Fields(v);
  }
};

// The talent draw cost ladder: TalentUpgrade row fakerid prices the next draw.
class LocalSave::FakeCardCost : public MainFileRecord {
 public:
  int32_t count = 0;    // talent draws made in all
  int32_t fakerid = 1;  // TalentUpgrade row that prices the next draw

  // From the server's draw count: count = n, fakerid = n + 1; saved; "MainUI_CardRedCountUpdate".
  void InitCount(int32_t draws);
  // count + 1, moving to the next row when count reaches the row's LowerLimit; saved.
  void AddCount();
  // CoinCost and NeedLevel of row fakerid; past the ladder's last row that row's price and level hold
  // (0 for an empty ladder).
  int32_t GetCost() const;
  int32_t GetNeedLevel() const;

  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("fakerid", fakerid);
    LocalSaveBase::Fields(v);
  }

 private:
  const TalentUpgrade* Step() const;
};
