// The workshop's view components and the mediators of the craft (31), fuse result (38) and quick fuse
// (114) windows; called by the folder's registration.
#pragma once

struct Registries;

void RegisterWorkshop(Registries& registries);
