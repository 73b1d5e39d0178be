// The registry of the design tables: one loaded table object per table file (96 files through 81 table
// classes; ConfigChapter serves the sixteen chapter files). LocalModelManager.Init has it load every
// table once at launch; from then on the table models read the records through its members.
#pragma once
#include <memory>
#include <string>

#include "src/tables/ConfigTables.h"

#define DORVELIN_DECLARE_TABLE(unit, Table, member, file) class Table;
DORVELIN_CONFIG_TABLES(DORVELIN_DECLARE_TABLE)
#undef DORVELIN_DECLARE_TABLE

// The registry's hold on a table: its destruction is compiled with the table's loader, so that this
// header and ConfigManager.cpp need no table class.
template <typename TTable>
struct TableDelete {
  void operator()(TTable* table) const;
};
template <typename TTable>
using TablePtr = std::unique_ptr<TTable, TableDelete<TTable>>;

// Creates the table object, stores it, then loads its file (a loose file in the data folder first).
// Compiled once per table class, in ConfigManager_<unit>.cpp.
template <typename TTable>
void LoadConfigTable(TablePtr<TTable>& member, const char* fileName);

class ConfigManager {
 public:
  // Resource paths of the tables are this prefix followed by the file name.
  static inline const std::string CONFIG_PATH = "Configs/";

  // The app's one registry. A local stand-in for the scene-component singleton the app core provides.
  static ConfigManager& Instance();

  ConfigManager();
  ~ConfigManager();
  ConfigManager(const ConfigManager&) = delete;
  ConfigManager& operator=(const ConfigManager&) = delete;

  // Loads every table, in the order of DORVELIN_CONFIG_TABLES, once: a later call returns at once.
  // When a background load is under way, waits for it instead.
  void LoadAllConfigLocal();
  // Starts that load on a thread of its own, so that the start builds its scene meanwhile. Nothing
  // reads a table before LoadAllConfigLocal has returned; a load that cannot start a thread is left
  // to LoadAllConfigLocal. Does nothing when the tables are loaded or being loaded. textsOnThread, when
  // given, is work that reads only the text table (taken over after the wait): the text table then
  // loads on a second thread beside the others' and that work runs there after it, so that neither
  // thread waits for the other. tablesOnThread, when given, runs on the other tables' thread once they
  // are loaded (the text table may still be loading then), with the same rule: it reads only those tables.
  void LoadAllConfigLocalInBackground(void (*textsOnThread)() = nullptr, void (*tablesOnThread)() = nullptr);

  static bool IsLoadedConfigLocal() { return isLoadedConfigLocal; }
  static void SetIsLoadedConfigLocal(bool loaded) { isLoadedConfigLocal = loaded; }

  // One member per table file, in load order; empty until LoadAllConfigLocal has created it.
#define DORVELIN_TABLE_MEMBER(unit, Table, member, file) TablePtr<Table> member;
  DORVELIN_CONFIG_TABLES(DORVELIN_TABLE_MEMBER)
#undef DORVELIN_TABLE_MEMBER

 private:
  void LoadTables();
  // Read and written on the main thread only.
  static inline bool isLoadedConfigLocal = false;
};
