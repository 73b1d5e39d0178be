/*
 * Exercises the small helpers for placement, child search, shuffling, list reads, generated names,
 * logging, word filtering, web fetches and the safe area. Tests that need scene objects use the
 * HelpersTest fixture and step frames where destruction or a coroutine has to finish. The Debugger
 * switch and the web getter are static state, so the tests that change them put them back before
 * they end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/core/ArrayExtensions.h"
#include "src/core/BadWordExtension.h"
#include "src/core/Debugger.h"
#include "src/core/GameTools.h"
#include "src/core/NameGenerator.h"
#include "src/core/WuxMobileUtils.h"
#include "tests/core/CoreTestSupport.h"

namespace {

class HelpersTest : public CoreTest {};

TEST_F(HelpersTest, SetParentNormalResetsThePlacement) {
  engine::GameObject* parent = engine::GameObject::Create("Panel");
  // The parent stands away from the origin and the item gets a value for every part of its
  // placement, so the zeros and ones below can only come from the reset.
  parent->transform()->SetPosition({5, 6, 7});
  engine::GameObject* item = engine::GameObject::Create("Item");
  auto* rect = item->AddComponent<engine::RectTransform>();
  rect->SetLocalPosition({10, 20, 0});
  rect->SetLocalScale({2, 2, 2});
  rect->SetLocalEulerAngles({0, 0, 45});
  rect->SetAnchoredPosition({30, 40});
  GameTools::SetParentNormal(item, parent);
  EXPECT_EQ(rect->parent(), parent->transform());
  EXPECT_EQ(rect->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(rect->localScale(), engine::Vector3::one());
  EXPECT_EQ(rect->localEulerAngles(), engine::Vector3::zero());
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2::zero());
  GameTools::SetLeftTop(rect);
  // Anchors and pivots run from 0 to 1 with y upwards: (0, 1) is the left top corner and (0.5, 1)
  // the middle of the top edge.
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 1));
  EXPECT_EQ(rect->pivot(), engine::Vector2(0, 1));
  GameTools::SetTop(rect);
  EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 1));
}

TEST_F(HelpersTest, DestroyChildrenEmptiesAtOnce) {
  engine::Transform* parent = engine::GameObject::Create("List")->transform();
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("row", parent);
  GameTools::DestroyChildren(parent);
  // The rows are detached at once although they still exist, so a list refilled in the same frame
  // counts only its new rows.
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(CountByName("row"), 3);  // gone at the end of the frame
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(CountByName("row"), 0);
}

TEST_F(HelpersTest, DeepChildSearchAndLayers) {
  engine::Transform* root = engine::GameObject::Create("Root")->transform();
  engine::Transform* a = engine::GameObject::Create("A", root)->transform();
  engine::Transform* b = engine::GameObject::Create("B", root)->transform();
  // Two objects share the name X, one under A and one under B, so the searches below must choose
  // by order or by path.
  engine::Transform* xUnderA = engine::GameObject::Create("X", a)->transform();
  engine::GameObject::Create("X", b);
  EXPECT_EQ(GameUtility::FindDeepChild(root, "X"), xUnderA);  // the first found depth first
  EXPECT_EQ(GameUtility::FindDeepChild(root, "A/X"), xUnderA);
  EXPECT_EQ(GameUtility::FindDeepChild(root, "Y"), nullptr);
  GameUtility::ChangeChildLayer(root, 9);
  // X is a grandchild of the root: the layer change goes through the whole subtree, not just the
  // direct children.
  EXPECT_EQ(xUnderA->gameObject()->layer(), 9);
  // A, B and the two X make 4, so the root's own transform is not counted. GetAllChilds stops at
  // the direct children, A and B, and gives 2.
  EXPECT_EQ(GameTools::GetComponentsInChildrens<engine::Transform>(root).size(), 4u);
  EXPECT_EQ(Quib::Utils::QuibExtension::GetAllChilds(root->gameObject()).size(), 2u);
}

TEST(GameToolsRandomSort, SmallListsAndPermutations) {
  std::vector<int> one{7};
  GameTools::RandomSort(one);
  EXPECT_EQ(one, std::vector<int>{7});
  // Two items must come out swapped for each of the twenty seeds: with so short a list the random
  // draw leaves no choice.
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    std::vector<int> two{1, 2};
    GameTools::RandomSort(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));  // item 0 goes back to 0, then item 1 moves to 0
    std::vector<int> many{1, 2, 3, 4, 5, 6};
    GameTools::RandomSort(many);
    // Sorting again shows that no item was lost or doubled; it says nothing about how well the
    // list was mixed.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  }
  std::vector<int> shuffled{1, 2, 3, 4};
  WuxHelper::Shuffle(shuffled);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ArrayExtensions, SafeReadsAndChoices) {
  std::vector<int> values{4, 5};
  EXPECT_EQ(ArrayExtensions::GetSafe(values, 1), 5);
  // Index 2 is one past the end of two items. Bad indexes and a null list give the default value,
  // 0 for int, instead of raising.
  EXPECT_EQ(ArrayExtensions::GetSafe(values, 2), 0);
  EXPECT_EQ(ArrayExtensions::GetSafe(values, -1), 0);
  // The item type has to be named here because it cannot be deduced from nullptr.
  EXPECT_EQ(ArrayExtensions::GetSafe<int>(nullptr, 0), 0);
  engine::LogCapture log;
  std::vector<int> empty;
  EXPECT_EQ(ArrayExtensions::RandomChoice(&empty), 0);
  EXPECT_TRUE(log.Contains("List is null or empty"));
  int picked = ArrayExtensions::RandomChoice(&values);
  EXPECT_TRUE(picked == 4 || picked == 5);
}

TEST(NameGenerator, PrefixAndCounter) {
  NameGenerator generator(NameGeneratorManager::EquipKey);
  EXPECT_EQ(generator.Generate(), "Equipkey1");
  EXPECT_EQ(generator.Generate(), "Equipkey2");
  generator.Reset();
  // A reset generator continues with 0, whereas a new one starts with 1, so the two states are not
  // the same.
  EXPECT_EQ(generator.Generate(), "Equipkey0");
  generator.SetNext(40);
  EXPECT_EQ(generator.GetNext(), 40u);
  NameGeneratorManager& manager = NameGeneratorManager::Instance();
  // An unregistered key comes back as it is, without a number.
  EXPECT_EQ(manager.Generator("ring"), "ring");
  manager.RegisterNameGenerator("ring");
  std::vector<std::thread> threads;
  // Four threads draw 250 names each, 1000 in all. Counting from 1, the next number must be 1001;
  // an update lost between threads would leave it lower.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) manager.Generator("ring");
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(manager.GetNameGenerator("ring")->GetNext(), 1001u);
  manager.UnregisterNameGenerator("ring");
  EXPECT_EQ(manager.GetNameGenerator("ring"), nullptr);
}

TEST(Debugger, PrefixesAndTheSwitch) {
  engine::LogCapture log;
  Debugger::Log("abc");
  EXPECT_TRUE(log.Contains("Quarnel:abc"));
  // The switch silences the plain Log and LogFormat. The forms that take a tag, as text or as a
  // Tag value, still write while it is off.
  Debugger::enable = false;
  log.Clear();
  Debugger::Log("hidden");
  Debugger::LogFormat("{0}", 1);
  EXPECT_EQ(log.Text(), "");
  Debugger::Log("Net", "sent");
  Debugger::Log(Debugger::Tag::ePurchase, "bought");
  EXPECT_TRUE(log.Contains("Quarnel Net : sent"));
  EXPECT_TRUE(log.Contains("Quarnel:ePurchase : bought"));
  // The switch is static, so leaving it off would silence the plain log calls of later tests in
  // the same process.
  Debugger::enable = true;
  Debugger::LogFormat("x={0:D2}", 3);
  EXPECT_TRUE(log.Contains("Quarnel:x=03"));
}

TEST(BadWordExtension, MatchesThroughPunctuationIgnoringCase) {
  using Quib::Utils::BadWordExtension;
  // Has to come before Init, because the word list is static and stays set afterwards.
  EXPECT_EQ(BadWordExtension::FilterBadwords("dark zone"), "dark zone");  // not initialised
  BadWordExtension::Init({"dark"});
  EXPECT_TRUE(BadWordExtension::IsContainBadwords("so D.a-r_k here"));
  // The whole match is replaced by one marker, whatever its length, and the text around it is
  // kept.
  EXPECT_EQ(BadWordExtension::FilterBadwords("a Dark day"), "a *beep* day");
  EXPECT_FALSE(BadWordExtension::IsContainBadwords("a sunny day"));
  // Letters with Vietnamese marks, digits, spaces, underscore and tilde are accepted; the
  // exclamation mark below is enough to refuse a text.
  EXPECT_TRUE(BadWordExtension::IsMatchAcceptChars("Tiếng Việt 123_~"));
  EXPECT_FALSE(BadWordExtension::IsMatchAcceptChars("hi!"));
}

// An empty behaviour, needed only because coroutines run on a component.
class FetchHost : public engine::Behaviour {};

TEST_F(HelpersTest, UrlFetchFallsBackToTheDefaultText) {
  FetchHost* host = engine::GameObject::Create("host")->AddComponent<FetchHost>();
  // Keeps the request's completion callback, so the test decides when the answer arrives and
  // whether it succeeded.
  std::function<void(bool, std::string)> pending;
  WuxMobileUtils::SetWebGet([&](const std::string&, std::function<void(bool, std::string)> done) {
    pending = std::move(done);
  });
  std::string got = "unset";
  host->StartCoroutine(WuxMobileUtils::AsyncGetDataFromUrl("https://example.invalid/iap", std::string("packaged"),
                                                           [&](const std::string& text) { got = text; }));
  engine::FrameLoop::Step(0.1f);
  // A frame has passed without an answer: the coroutine must still be waiting and not have fallen
  // back to the default.
  EXPECT_EQ(got, "unset");
  pending(false, "Not Found");  // a 404
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(got, "packaged");
  host->StartCoroutine(WuxMobileUtils::AsyncGetDataFromUrl("u", std::nullopt, [&](const std::string& t) { got = t; }));
  // No frame was stepped since the start, so pending is the second request's callback only because
  // StartCoroutine runs the coroutine up to its first wait at once.
  pending(true, "{\"ok\":1}");
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(got, "{\"ok\":1}");
  host->StartCoroutine(WuxMobileUtils::AsyncGetDataFromUrl("", std::nullopt, [&](const std::string& t) { got = t; }));
  EXPECT_EQ(got, "");  // no URL, no default
  // The getter refers to pending, a local of this test, so it must be removed before the test
  // returns.
  WuxMobileUtils::SetWebGet(nullptr);
  EXPECT_FALSE(WuxMobileUtils::IsInternetAvailable());
}

TEST_F(HelpersTest, SafeAreaFitsToTheCanvasOnTheRoot) {
  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  root->AddComponent<engine::Canvas>();
  engine::GameObject* middle = engine::GameObject::Create("Middle", root->transform());
  auto* rect = engine::GameObject::Create("Panel", middle->transform())->AddComponent<engine::RectTransform>();
  KivUtils::ApplySafeArea(rect);
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
  // Anchors are fractions of the screen, so the expected area of 1080 by 1960 is divided by the
  // screen size; a screen 1080 wide gives exactly 1.
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 1080.0f / static_cast<float>(engine::Screen::width()));
  EXPECT_FLOAT_EQ(rect->anchorMax().y, 1960.0f / static_cast<float>(engine::Screen::height()));
  // A canvas part way up, with none on the root, does not count.
  engine::GameObject* inner = engine::GameObject::Create("Inner", engine::GameObject::Create("Bare")->transform());
  inner->AddComponent<engine::Canvas>();
  auto* other = engine::GameObject::Create("Other", inner->transform())->AddComponent<engine::RectTransform>();
  // Set to values the fit would not produce, so the checks below show that the rectangle was left
  // alone.
  other->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  KivUtils::ApplySafeArea(other);
  EXPECT_EQ(other->anchorMin(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(other->anchorMax(), engine::Vector2(0.5f, 0.5f));
  KivUtils::ApplySafeArea(nullptr);
}

}  // namespace
