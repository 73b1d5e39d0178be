// Registers the shared widgets with the prefab loader, under their class names, with the readers of
// the fields their view templates set. Start-up calls it once after the toolkit's own registration.
#pragma once

void RegisterUiWidgets();
