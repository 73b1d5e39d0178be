// Hands the battle's answers to the links of the libraries below it (the kit's room state). Called once
// at start-up by InstallGameLinks.
#pragma once

void InstallBattleLinks();
