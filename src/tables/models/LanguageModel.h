// Every visible text of the game in its thirteen languages, one row per text id. The localization
// service keeps the model's map of texts (GetBeanDic) from its own creation on, so the map is filled in
// place and never replaced.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "src/tables/ConfigDataTable.h"
#include "src/tables/models/BeanList.h"

class ConfigLanguage;

// One text in every language. CN_s and CN_t are as written in the table; the other languages have
// their surrounding double quotes removed.
struct Language {
  std::string TID;
  std::string CN_s;
  std::string CN_t;
  std::string EN;
  std::string FR;
  std::string DE;
  std::string ID;
  std::string JP;
  std::string KR;
  std::string PT_BR;
  std::string RU;
  std::string ES_ES;
  std::string VN;
  std::string TH;
};

class LanguageModel {
 public:
  using BeanDic = std::unordered_map<std::string, const Language*, TableTextHash, std::equal_to<>>;

  // Fills the beans, the id list and the map from the Language table, in file order. A later row with
  // the same text id replaces the earlier one in the map; the list keeps both.
  void Init();
  void Init(const ConfigLanguage& table);
  // Takes over the rows of a model built by Init elsewhere (on the tables' thread), when this one holds
  // none yet: the map stays the same object, so that those who keep it see the rows. false when this
  // model already has rows (built is then left as it was).
  bool TakeOver(LanguageModel& built);

  // The map itself, shared: text id to its row.
  const BeanDic& GetBeanDic() const { return mDict; }
  const BeanList<Language>& GetAllBeans() const { return mList; }

 private:
  BeanList<Language> mList;
  std::vector<std::string> mKey;
  BeanDic mDict;
};
