// A model's slot in LocalModelManager, for the LocalModelManager_<group>.cpp files only: each includes
// its models' headers, then compiles their deletion and their accessors.
#pragma once
#include <memory>

#include "src/tables/LocalModelManager.h"

template <typename TModel>
void ModelDelete<TModel>::operator()(TModel* model) const {
  delete model;
}

namespace {

// The model, created empty at its first read.
template <typename TModel>
TModel& Get(ModelPtr<TModel>& slot) {
  if (!slot) slot.reset(new TModel());
  return *slot;
}

}  // namespace
