// The game's own start-up, attached to the app host: what must exist before the first frame. The full
// launch sequence (account, save, first window) grows here as its subsystems arrive.
#pragma once

void AttachGameStart();
