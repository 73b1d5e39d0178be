// The entity folder's component types for prefabs: the entity root and the parts its templates carry.
#pragma once

void RegisterEntityComponents();
