// A scripted drop sequence's step, shared by the chapter, equipment-chest and talent draw records: a
// DropFake row serves RandNum draws, then its JumpDrop row takes over. Used inside src/save only.
#pragma once
#include <cstdint>

#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DropGoldModel.h"

// Counts one draw on the row and moves along; the row's DropID, or nothing (reported) for a row the
// table lacks.
inline const DropFake* StepDropFake(int32_t& rowId, int32_t& count, const char* who) {
  const DropFake* row = LocalModelManager::Instance().DropFakeModel().GetBeanById(rowId);
  if (!row) {
    SdkManager::Bugly_Report(who, "DropFake row " + std::to_string(rowId) + " is missing");
    return nullptr;
  }
  if (++count >= row->RandNum) {
    count = 0;
    rowId = row->JumpDrop;
  }
  return row;
}
