// Decoration variants: a stone, grass, wood or fence object picks a random sprite of the chapter's map
// set and its element's shadow when it is created; spikes take their fixed sprite. Then the component
// removes itself.
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/room/MapCreator.h"
#include "src/ui/SpriteManager.h"

namespace {

// Shared base of the decoration components: it seals Awake so that subclasses do their work in
// OnAwake, and offers the sprite lookup they use.
class MapGoodBase : public engine::Behaviour {
 protected:
  virtual void OnAwake() {}
  void Awake() final { OnAwake(); }

  // Null when the path has no child as well as when the child has no SpriteRenderer, so callers
  // need a single check.
  static engine::SpriteRenderer* RendererAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t != nullptr ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
};

class MapGood1001 : public MapGoodBase {
 public:
  // The default makes a plain MapGood1001 element 1; the subclasses pass their own number and
  // inherit everything else.
  explicit MapGood1001(int32_t element = 1) : elementid(element) {}
  int32_t elementid = 1;

 protected:
  void OnAwake() override {
    DoGood();
    DoShadow();
    // Destroys this component and not gameObject(), so the decoration stays with the sprites just
    // set.
    engine::Object::Destroy(this);
  }
  void DoGood() {
    engine::SpriteRenderer* render = RendererAt(transform(), "child/good");
    MapCreator* creator = MapCreator::Current();
    if (render == nullptr || creator == nullptr) return;
    // With no sprite for the element, the renderer keeps the one from its template. DoShadow works
    // the same way and runs even if this method returned early.
    if (auto sprite = creator->GetRandomElement(elementid)) render->SetSprite(std::move(sprite));
  }
  void DoShadow() {
    engine::SpriteRenderer* render = RendererAt(transform(), "child/shadow");
    MapCreator* creator = MapCreator::Current();
    if (render == nullptr || creator == nullptr) return;
    if (auto sprite = creator->GetElementShadow(elementid)) render->SetSprite(std::move(sprite));
  }
};

class MapGood1007 : public MapGood1001 {
 public:
  MapGood1007() : MapGood1001(2) {}
};
// Element numbers do not follow the class numbers: 1007 uses 2, 1009 uses 3 and 1008 uses 4.
class MapGood1009 : public MapGood1001 {
 public:
  MapGood1009() : MapGood1001(3) {}
};
class MapGood1008 : public MapGood1001 {
 public:
  MapGood1008() : MapGood1001(4) {}
};

// Derives from MapGoodBase directly, since it needs neither the random pick nor a shadow, and so
// no MapCreator.
class MapGood1004 : public MapGoodBase {
 public:
  int32_t elementid = 1;

 protected:
  void OnAwake() override {
    if (engine::SpriteRenderer* render = RendererAt(transform(), "child/spike/spikes/sprite")) {
      if (auto sprite = SpriteManager::GetMap("element1201")) render->SetSprite(std::move(sprite));
    }
    engine::Object::Destroy(this);
  }
};

}  // namespace

void RegisterMapGood1001_1009() {
  RegisterGoodsKind<MapGood1001>("MapGood1001");
  RegisterGoodsKind<MapGood1004>("MapGood1004");
  RegisterGoodsKind<MapGood1007>("MapGood1007");
  RegisterGoodsKind<MapGood1008>("MapGood1008");
  RegisterGoodsKind<MapGood1009>("MapGood1009");
}
