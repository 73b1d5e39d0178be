// Fills the battle run's drop links (the scatter of a dead monster's list and its end at a door or the
// battle's end) and the resume step's drop counters from the drops. Called once from the run's install.
#pragma once

class DeadGoodMgr;

void InstallDropRunLinks();
// The battle's scatterer.
DeadGoodMgr& BattleDeadGoods();
