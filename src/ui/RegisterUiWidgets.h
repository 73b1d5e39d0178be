// Registers the shared widgets with the prefab loader, under their class names, with the readers of
// the fields their view templates set. Called by RegisterUi.
#pragma once

void RegisterUiWidgets();
