/*
 * Registers the component types, then passes the windows registry to RegisterUiWindows.
 */
#include "src/ui/RegisterUi.h"

#include "src/core/Registries.h"
#include "src/ui/RegisterUiWidgets.h"
#include "src/ui/RegisterUiWindows.h"

void RegisterUi(Registries& registries) {
  RegisterUiWidgets();
  RegisterUiWindows(registries.windows);
}
