// Shared by the scene tests: a clean scene and clocks for each test, and a behaviour that writes
// every call it gets into one journal, so a test reads the order of calls across objects.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace scenetest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FrameLoop::ResetForTest();
    Journal().clear();
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  }
  void TearDown() override { engine::FrameLoop::ResetForTest(); }
};

inline std::string& NextLabel() {
  static std::string label;
  return label;
}

// Writes "<label>.<Callback>" for every lifecycle call.
class Recorder : public engine::Behaviour {
 public:
  Recorder() : label(NextLabel()) {}
  std::string label;
  bool throwInUpdate = false;
  bool noteFixed = false;  // most tests read the per-frame order only

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override {
    if (noteFixed) Note("FixedUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* callback) { Journal().push_back(label + "." + callback); }
};

// The label is handed over through NextLabel so that Awake, which runs inside AddComponent, has it.
inline Recorder* AddRecorder(engine::GameObject* object, std::string label) {
  NextLabel() = std::move(label);
  return object->AddComponent<Recorder>();
}

inline std::vector<std::string> TakeJournal() {
  std::vector<std::string> out;
  out.swap(Journal());
  return out;
}

}  // namespace scenetest
