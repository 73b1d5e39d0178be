// A behaviour tree written back as the behaviour tables write it ("[if] " marks a start guard), and the
// leaf a running tree is at, for the AI tests that compare trees and traces with their kind's row.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/moves/AIMoveBaby.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"

namespace ai_test {

std::string Describe(const AIBase::Node& n);

std::string DescribeList(const AIBase* ai);

// The leaf node a running tree is at: down through the current child of each sequence and choice. The
// node is shared, so that one kept by a caller is never confused with a later node made at its address.
std::shared_ptr<ActionBasic::ActionBase> ActiveLeafNode(const AIBase* ai);
inline ActionBasic::ActionBase* ActiveLeaf(const AIBase* ai) { return ActiveLeafNode(ai).get(); }

}  // namespace ai_test
