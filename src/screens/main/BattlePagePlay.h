// The play button of both battle pages. The checks run in a fixed order: offline, the offline-play
// allowance is spent first (too small: tip, nothing spent); then too few keys opens the key window (an
// allowance spent stays spent); else "UseCurrencyKey" is sent and, 0.4 s later under the input mask,
// the start runs. The button spends no key: the start does.
#pragma once
#include <functional>
#include <string>

namespace BattlePagePlay {
constexpr float kStartDelay = 0.4f;  // seconds between the press and the start
// `page` names the page in the debug line; `start` runs after the delay with the mask lowered.
void Click(const std::string& page, std::function<void()> start);
}  // namespace BattlePagePlay
