// The banded boxes answer a query as the plain walk of the list sorted along x does: the same boxes in
// the same order, for crowds, tall walls, far strays and boxes standing on band edges.
#include "engine/physics/internal/BoxBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct Box {
  float lowerX, lowerY, upperX, upperY;
};

// What the list sorted along x answers without bands: every box that meets, in the list's order.
std::vector<uint32_t> Plain(const std::vector<Box>& boxes, const Box& q) {
  std::vector<uint32_t> out;
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    if (b.lowerX <= q.upperX && b.upperX >= q.lowerX && b.lowerY <= q.upperY && b.upperY >= q.lowerY) out.push_back(i);
  }
  return out;
}

struct Scene {
  std::string name;
  int32_t crowd;       // small boxes strewn over the room
  float roomSize;      // the room's side, in world units
  bool tallWalls;      // boxes taller than a band
  bool strays;         // a few boxes far outside the room
  bool onBandEdges;    // boxes and queries on multiples of the band height, many sharing a lower x
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

class BoxBandsTest : public ::testing::TestWithParam<Scene> {};

TEST_P(BoxBandsTest, AnswersAsThePlainWalkDoes) {
  const Scene& scene = GetParam();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(0.0f, scene.roomSize);
  std::uniform_real_distribution<float> size(0.05f, 1.6f);
  std::vector<Box> boxes;
  auto add = [&](float x, float y, float w, float h) { boxes.push_back({x, y, x + w, y + h}); };
  for (int32_t i = 0; i < scene.crowd; ++i) {
    if (scene.onBandEdges) {
      const float x = static_cast<float>(static_cast<int32_t>(at(random)) / 2 * 2);
      const float y = engine::detail::BoxBands::kBand * static_cast<float>(static_cast<int32_t>(at(random) / 2.0f));
      add(x, y, 1.0f, i % 3 == 0 ? engine::detail::BoxBands::kBand : 0.5f);
    } else {
      add(at(random), at(random), size(random), size(random));
    }
  }
  if (scene.tallWalls) {
    for (int32_t i = 0; i < 6; ++i) add(at(random), at(random) * 0.5f, 0.4f, scene.roomSize * 0.5f);
    add(at(random), scene.roomSize - 1.0f, 0.5f, 2.0f - scene.roomSize);  // upside down, over several bands
  }
  if (scene.strays) {
    add(at(random), 1.0e6f, 0.5f, 0.5f);
    add(at(random), -3.0e5f, 0.5f, 0.5f);
    add(-2.0e5f, at(random), 0.5f, 0.5f);
  }
  std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.lowerX < b.lowerX; });
  float width = 0.0f;
  for (const Box& b : boxes) width = std::max(width, b.upperX - b.lowerX);
  engine::detail::BoxBands bands;
  bands.Build(boxes, width);

  // Short rays' boxes, points, whole-room boxes, boxes beyond the room and boxes upside down.
  std::vector<Box> queries;
  std::uniform_real_distribution<float> reach(0.0f, 2.0f);
  for (int32_t i = 0; i < 300; ++i) {
    const float x = at(random), y = at(random);
    queries.push_back({x, y, x + reach(random), y + reach(random)});
  }
  for (float edge = 0.0f; edge <= scene.roomSize; edge += engine::detail::BoxBands::kBand)
    queries.push_back({edge, edge, edge + 0.5f, edge});
  queries.push_back({-1.0f, -1.0f, scene.roomSize + 1.0f, scene.roomSize + 1.0f});
  queries.push_back({-1.0e7f, -1.0e7f, 1.0e7f, 1.0e7f});
  queries.push_back({0.0f, 1.0e6f - 1.0f, scene.roomSize, 1.0e6f + 0.1f});
  queries.push_back({0.0f, -5.0e6f, scene.roomSize, -4.0e6f});
  queries.push_back({2.0f, scene.roomSize * 0.6f, 5.0f, scene.roomSize * 0.4f});  // upside down
  queries.push_back({scene.roomSize * 0.6f, 1.0f, scene.roomSize * 0.4f, 9.0f});

  for (const Box& q : queries) {
    std::vector<uint32_t> banded;
    bands.Meeting(q.lowerX, q.lowerY, q.upperX, q.upperY, [&](uint32_t i) { banded.push_back(i); });
    ASSERT_EQ(banded, Plain(boxes, q)) << scene.name << ": query " << q.lowerX << "," << q.lowerY << " - " << q.upperX
                                       << "," << q.upperY;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BoxBandsTest,
                         ::testing::Values(Scene{"crowd", 400, 30.0f, false, false, false},
                                           Scene{"crowd and tall walls", 400, 30.0f, true, false, false},
                                           Scene{"crowd and far strays", 400, 30.0f, false, true, false},
                                           Scene{"on band edges", 300, 20.0f, true, false, true},
                                           Scene{"one box", 1, 10.0f, false, false, false},
                                           Scene{"tall walls only", 0, 10.0f, true, false, false},
                                           Scene{"empty", 0, 10.0f, false, false, false}),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
