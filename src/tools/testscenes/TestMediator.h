// The empty test window (window 76) that developers open in their test scenes: its mediator and its
// view controller, which only passes every hook on to the base.
#pragma once
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

class TestMediator : public MediatorBase {
 public:
  static constexpr const char* NAME = "TestMediator";
  TestMediator() : MediatorBase(NAME, "TestUIPanel") {}
};

class TestUIPanelCtrl : public MediatorCtrlBase {};

// Does nothing: a placeholder developers put on a text of a test scene.
class Test_TextCtrl : public engine::Behaviour {};
