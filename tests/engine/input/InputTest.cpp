/*
 * Feeds Input the events a platform layer would send, calls BeginFrame to turn them into one
 * frame's state, and reads that state through the getters. Each BeginFrame moves the state on:
 * down, up, text and scroll last a single frame, while held keys and buttons stay until released
 * or reset. Pointer 0 also acts as mouse button 0. Input is used through static calls, so its
 * state outlives a test and the fixture resets it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  // Resetting afterwards as well keeps a key or touch left held here from reaching tests outside
  // this fixture.
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, TapIsSeenDownThenUpOnSuccessiveFrames) {
  // One call supplies both the press and the release, yet they must show on separate frames, or
  // code that polls once a frame would miss the tap.
  Input::InjectTap(Vector2(100, 200));
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));

  Input::BeginFrame();
  // A lifted touch is still listed during the frame that reports its end and is gone one frame
  // later.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, DragMovesTheTouchAndAddsUpItsDelta) {
  Input::PointerDown(0, Vector2(10, 10));
  Input::BeginFrame();
  Input::PointerMove(0, Vector2(15, 10));
  Input::PointerMove(0, Vector2(20, 30));
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta runs from the last frame's position: (5, 0) plus (5, 20) gives (10, 20).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 20));
  EXPECT_EQ(Input::mousePosition(), Vector2(20, 30));
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
  Input::PointerCancel(0);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, SecondFingerIsATouchOnly) {
  Input::PointerDown(0, Vector2(1, 1));
  Input::PointerDown(3, Vector2(50, 60));
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 2);
  // The index is a place in the list, not the finger's id: finger 3 sits at index 1 here and moves
  // to index 0 once finger 0 is gone. Code that follows a finger must compare fingerId.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
  Input::PointerUp(0, Vector2(1, 1));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  // The finger that remains does not take over the mouse button.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, BackKeyPressIsOneDownAndOneUp) {
  Input::InjectKeyPress(KeyCode::Escape);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

  // Held keys repeat at the platform; the game sees one press.
  Input::KeyDown(KeyCode::A);
  Input::KeyDown(KeyCode::A);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  Input::KeyDown(KeyCode::A);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, MouseButtonsTextAndScroll) {
  Input::MouseMove(Vector2(7, 8));
  Input::MouseButtonDown(1, Vector2(9, 9));
  Input::TextInput("ab");
  Input::TextInput("ç");
  Input::Scroll(Vector2(0, 2));
  Input::Scroll(Vector2(0, 1));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::inputString(), "abç");
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  // An unknown button number reads as not pressed.
  EXPECT_FALSE(Input::GetMouseButton(7));
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_TRUE(Input::GetMouseButton(1));
  Input::Reset();
  EXPECT_FALSE(Input::GetMouseButton(1));
}

}  // namespace
