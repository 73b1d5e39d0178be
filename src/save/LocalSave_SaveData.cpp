// The root records' special members, compiled once here rather than in every file that keeps a record.
#include "src/save/LocalSave_SaveData.h"

LocalSave::SaveData::SaveData() = default;
LocalSave::SaveData::~SaveData() = default;
LocalSave::SaveData::SaveData(const SaveData&) = default;
LocalSave::SaveData::SaveData(SaveData&&) = default;
LocalSave::SaveData& LocalSave::SaveData::operator=(const SaveData&) = default;
LocalSave::SaveData& LocalSave::SaveData::operator=(SaveData&&) = default;

LocalSave::LocalEventData::LocalEventData() = default;
LocalSave::LocalEventData::~LocalEventData() = default;
LocalSave::LocalEventData::LocalEventData(const LocalEventData&) = default;
LocalSave::LocalEventData::LocalEventData(LocalEventData&&) = default;
LocalSave::LocalEventData& LocalSave::LocalEventData::operator=(const LocalEventData&) = default;
LocalSave::LocalEventData& LocalSave::LocalEventData::operator=(LocalEventData&&) = default;
