// A prefab field that names a sprite of an atlas: {"atlas": "uicommon", "sprite": "icon_gold"}, the
// atlas "uicommon" when it names none. Shared by the widgets whose templates set their sprites.
#pragma once
#include "engine/sprite/Sprite.h"

namespace engine {
class FieldReader;
}

// The sprite the field names; nullptr when the key is missing.
engine::SpritePtr ReadSpriteField(const engine::FieldReader& f, const char* key);
