// The running battle's room builder as the run reaches it: every room a generator builds goes to the
// per-battle registry's MapCreatorCtrl, with the run data's map context. Called by InstallBattleLinks.
#pragma once

void InstallRoomBuilderRunLinks();
