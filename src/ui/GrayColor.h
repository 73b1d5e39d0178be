// Greys a UI element out while enabled by swapping in a tint material whose colour follows the
// element's; disabling puts the element back on the default material. Placed in view templates.
#pragma once
#include "engine/ui/Graphic.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIMaterial.h"


namespace Qor::UI {

class GrayColor : public engine::Behaviour {
 public:
  engine::UIMaterialPtr hueMaterial;  // set in the template

  // hueMaterial by its path.
  static void ReadFields(GrayColor& g, const engine::FieldReader& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Graphic* graphic();
  engine::Ref<engine::Graphic> m_Graphic;
};

}  // namespace Qor::UI
