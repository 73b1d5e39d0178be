// Registers the world's component classes with the prefab loader: the camera, the renderers
// (MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, LineRenderer, TrailRenderer, ParticleSystem,
// TextMesh) and the AudioSource. Start-up calls it once with the other folders' registrations.
#pragma once

namespace engine {
void RegisterWorldComponents();
}  // namespace engine
