/*
 * Stamps the clock at construction; IsEnd compares elapsed time against it.
 */
#include "src/core/ConditionBase.h"

#include "src/core/Updater.h"

ConditionBase::ConditionBase() : starttime(Updater::AliveTime()) {}

bool ConditionTime::IsEnd() { return time <= Updater::AliveTime() - starttime; }
