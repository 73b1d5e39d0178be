/*
 * Puts a special material on the object's graphic while the component is enabled and takes it off
 * when disabled.
 */
#include "src/ui/GrayColor.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Qor::UI {

engine::Graphic* GrayColor::graphic() {
  if (!m_Graphic) m_Graphic = gameObject()->GetComponent<engine::Graphic>();
  return m_Graphic.get();
}

void GrayColor::OnEnable() {
  engine::Graphic* g = graphic();
  if (g == nullptr) return;
  g->SetMaterial(hueMaterial);
  // The colour is copied only here, so a later change to the graphic's colour needs another
  // enable.
  if (hueMaterial) hueMaterial->SetColor(engine::UIMaterial::kColorProperty, g->color());
}

void GrayColor::OnDisable() {
  if (engine::Graphic* g = graphic()) g->SetMaterial(nullptr);
}

void GrayColor::ReadFields(GrayColor& g, const engine::FieldReader& f) {
  if (f.Has("hueMaterial")) g.hueMaterial = engine::UIMaterial::Load(f.String("hueMaterial"));
}

}  // namespace Qor::UI
