// The defence room's build phase as the room builder keeps it: one editable tile view on every cell,
// painted stone tiles and water in the cell grid, and the grids rebuilt when the fight starts.
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/room/FindPath.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/TileVO.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/ui/SpriteManager.h"

namespace {
// Tile views sit in one row-by-row table, and edits flow from a view into the cell grid, never
// back. Painting a tile writes its value and the goods id derived from it, then refreshes the
// water sprites nearby. CreateTileViews has to run after the room's grid is filled, since each
// view starts from its cell's value. When the fight starts, the grid is flattened and the derived
// grids are rebuilt from it.
constexpr const char* kTileTemplate = "Game/Goods/Empty";
}  // namespace

void MapCreator::CreateTileViews() {
  // The table gets its full size with empty refs first, so an early return below leaves cells for
  // which GetTileVO gives null.
  tileVOs.assign(static_cast<size_t>(width) * height, engine::Ref<TileVO>());
  engine::Transform* parent = mTransfer.TileEditorParent;
  if (parent == nullptr) {
    SdkManager::Bugly_Report("MapCreator_Defence", "room " + MapID + " has no tile-view parent");
    return;
  }
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      engine::GameObject* o = engine::Resources::Instantiate(kTileTemplate, parent);
      if (o == nullptr) {
        SdkManager::Bugly_Report("MapCreator_Defence", std::string("tile template [") + kTileTemplate + "] is missing");
        return;
      }
      o->SetName(std::to_string(x) + "," + std::to_string(y));
      o->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
      o->transform()->SetLocalRotation(engine::Quaternion::identity());
      // Rows grow toward negative z: with CombineOffset (-5, 8), cell (2, 3) lands at local (-3,
      // 0, 5).
      o->transform()->SetLocalPosition(engine::Vector3(CombineOffset.x + static_cast<float>(x), 0.0f, CombineOffset.y - static_cast<float>(y)));
      TileVO* tile = o->GetComponent<TileVO>();
      if (tile == nullptr) tile = o->AddComponent<TileVO>();
      tile->Init(x, y, mGrids.tiledata.at(x, y));
      tileVOs[static_cast<size_t>(y) * width + x] = tile;
    }
  }
}

TileVO* MapCreator::GetTileVO(int32_t x, int32_t y) const {
  // Checking x on its own matters: with width 11, x = 11 in row 0 would otherwise index the first
  // cell of row 1.
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  const size_t i = static_cast<size_t>(y) * width + x;
  return i < tileVOs.size() ? tileVOs[i].get() : nullptr;
}

// Writes both grids together so they stay in step; a value of zero or less clears the goods id. No
// sprite is redrawn here.
void MapCreator::SetTileData(int32_t x, int32_t y, int32_t value) {
  if (!mGrids.tiledata.Inside(x, y)) return;
  mGrids.tiledata.at(x, y) = value;
  mGrids.goods.at(x, y) = value > 0 ? mFormat.GoodsOfValue(value) : 0;
}

void MapCreator::SetTileData(TileVO* tile) {
  if (tile == nullptr || !mGrids.tiledata.Inside(tile->X, tile->Y)) return;
  // Read before the write below replaces the old value, otherwise erased water would go unnoticed.
  // Only the last four digits count: 21007 % 10000 is 1007.
  const bool wasWater = mGrids.tiledata.at(tile->X, tile->Y) % 10000 == 1007;
  SetTileData(tile->X, tile->Y, tile->Value);
  if (!wasWater && !tile->IsWater()) return;
  // The 3 by 3 block includes the tile itself and its diagonals.
  for (int32_t dx = -1; dx <= 1; ++dx) {
    for (int32_t dy = -1; dy <= 1; ++dy) {
      const int32_t x = tile->X + dx, y = tile->Y + dy;
      if (mGrids.tiledata.Inside(x, y) && mGrids.tiledata.at(x, y) % 10000 == 1007) RedrawWaterAt(x, y);
    }
  }
}

void MapCreator::RedrawWaterAt(int32_t x, int32_t y) {
  TileVO* tile = GetTileVO(x, y);
  if (tile == nullptr || !tile->good) return;
  auto* render = tile->good->GetComponent<engine::SpriteRenderer>();
  if (render == nullptr) return;
  const int32_t id = Water().water_checkround(mQueries, x, y);
  // When no sprite is found, the previous one stays.
  if (auto sprite = SpriteManager::GetMap(WaterAutoTiling::SpriteName(id))) render->SetSprite(std::move(sprite));
}

void MapCreator::ReDrawWater() {
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      if (TileVO* tile = GetTileVO(x, y); tile != nullptr && tile->IsWater()) RedrawWaterAt(x, y);
    }
  }
}

void MapCreator::UpdateStartGameWithDefenceMode() {
  ReDrawWater();
  std::vector<int32_t> cells(static_cast<size_t>(width) * height, 0);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) cells[static_cast<size_t>(y) * width + x] = mGrids.tiledata.at(x, y);
  }
  initRoomRealRectGoods(cells);
  // Comes after the rebuild, so the path finder starts from the new findpathRect.
  if (ReleaseManager* release = GameLogic::Release()) release->Path()->Init(mGrids.findpathRect, &mGrids.coordinates);
  for (const engine::Ref<engine::SpriteRenderer>& render : mGoodsRenderList) {
    if (render) render->SetColor(engine::Color(1, 1, 1, 1));
  }
}

void MapCreator::HideTerrain() {
  for (const engine::Ref<TileVO>& tile : tileVOs) {
    if (tile) tile->HideTerrain();
  }
}
