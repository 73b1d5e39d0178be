// Shared by the physics tests: a clean scene whose layers all collide, and small builders of walls,
// stones, triggers and bodies on the ground plane.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace physicstest {

// The reset runs on both sides of a test. Tests that loop over cases also call SetUp themselves
// between cases, so it has to give an empty scene and a full layer matrix at any point, not just
// at the start.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FrameLoop::ResetForTest();
    engine::Physics::ResetLayerCollisions();
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  }
  void TearDown() override {
    // A test may load its own layer matrix or leave objects standing; resetting here keeps both
    // from reaching the next test.
    engine::FrameLoop::ResetForTest();
    engine::Physics::ResetLayerCollisions();
  }
  // One frame of one fixed step.
  static void Frame() { engine::FrameLoop::Step(engine::Time::fixedDeltaTime()); }
};

// Position and yaw are in world space even under a parent, since they are written after parenting
// through the world setters. The layer is set before the caller adds a collider.
inline engine::GameObject* Place(const std::string& name, engine::Vector3 position, float yaw = 0.0f, int32_t layer = 0,
                                 engine::Transform* parent = nullptr) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->SetLayer(layer);
  object->transform()->SetPosition(position);
  object->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
  return object;
}

// Size is the full edge length, not half: a box 1 deep at z = 5 has its near face at 4.5.
inline engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size, float yaw = 0.0f,
                                int32_t layer = 0) {
  auto* box = Place(name, position, yaw, layer)->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  return box;
}

// Without a parent this is a static collider. Under a parent it joins the nearest body above it,
// if there is one.
inline engine::SphereCollider* Circle(const std::string& name, engine::Vector3 position, float radius, int32_t layer = 0,
                                      bool trigger = false, engine::Transform* parent = nullptr) {
  auto* sphere = Place(name, position, 0.0f, layer, parent)->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(trigger);
  return sphere;
}

// A dynamic body with a circle collider on its own object.
inline engine::Rigidbody* Body(const std::string& name, engine::Vector3 position, float radius, int32_t layer = 0) {
  engine::GameObject* object = Place(name, position, 0.0f, layer);
  auto* body = object->AddComponent<engine::Rigidbody>();
  // Contacts then push the body along the ground without turning it.
  body->SetFreezeRotation(true);
  object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
  return body;
}

}  // namespace physicstest
