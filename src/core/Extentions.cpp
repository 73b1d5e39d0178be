/*
 * Tests whether a layer mask contains a game object's layer.
 */
#include "src/core/Extentions.h"

#include "engine/scene/GameObject.h"

// A null object is in no mask.
bool ExtensionMethods::Contains(int32_t mask, const engine::GameObject* gameobject) {
  return gameobject != nullptr && Contains(mask, gameobject->layer());
}
