#include "src/battle/present/CameraControlM.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/present/CameraStartCtrl.h"
#include "src/battle/present/PresentSettings.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {

const PresentSettings& S() { return PresentSettings::Get(); }

constexpr const char* kCameraPath = "Child/Camera";

}  // namespace

// --- CameraStartCtrl ---

CameraStartCtrl::CameraStartCtrl(engine::Camera* camera_, float startsize_, float endsize_, float time_,
                                 std::function<void()> onEnd)
    : camera(camera_), startsize(startsize_), endsize(endsize_), time(time_), OnEnd(std::move(onEnd)) {}

CameraStartCtrl::~CameraStartCtrl() { DeInit(); }

void CameraStartCtrl::Begin() {
  if (bInit) return;
  bInit = true;
  starttime = Updater::AliveTime();
  Updater::AddUpdate("CameraStartCtrl", UpdateCallback::Of<&CameraStartCtrl::OnUpdate>(this), false);
}

void CameraStartCtrl::DeInit() {
  if (!bInit) return;
  bInit = false;
  Updater::RemoveUpdate("CameraStartCtrl", UpdateCallback::Of<&CameraStartCtrl::OnUpdate>(this));
}

void CameraStartCtrl::OnUpdate(float) {
  const float t = time > 0.0f ? (Updater::AliveTime() - starttime) / time : 1.0f;
  if (t < 1.0f) {
    if (camera) camera->SetOrthographicSize(startsize + t * (endsize - startsize));
    return;
  }
  if (camera) camera->SetOrthographicSize(endsize);
  DeInit();
  if (OnEnd) OnEnd();
}

// --- CameraControlM ---

CameraControlM::CameraControlM()
    : distanceDamp(S().distanceDamp), speed(S().cameraSpeed), dragSpeed(S().dragSpeed) {}

// A copy is a new rig component: same settings, its own zoom and instance registration.
CameraControlM::CameraControlM(const CameraControlM& other)
    : PauseObject(other),
      m_Camera(other.m_Camera),
      uiCamera(other.uiCamera),
      minx(other.minx),
      maxx(other.maxx),
      miny(other.miny),
      maxy(other.maxy),
      distanceDamp(other.distanceDamp),
      speed(other.speed),
      dragSpeed(other.dragSpeed),
      mode(other.mode) {}

CameraControlM::~CameraControlM() {
  if (sInstance == this) sInstance = nullptr;
}

float CameraControlM::AspectRatio() {
  if (GameLogic::Width <= 0 || GameLogic::Height <= 0) return 1.0f;
  const float design = static_cast<float>(GameLogic::DesignWidth) / static_cast<float>(GameLogic::DesignHeight);
  const float screen = static_cast<float>(GameLogic::Width) / static_cast<float>(GameLogic::Height);
  return design / screen;
}

void CameraControlM::Awake() {
  sInstance = this;
  if (engine::Transform* t = transform()->Find(kCameraPath)) m_Camera = t->GetComponent<engine::Camera>();
  if (!m_Camera) SdkManager::Bugly_Report("CameraControlM", std::string("the rig has no camera at ") + kCameraPath);
  mCameraStartSize = S().cameraStartSize * AspectRatio();
  if (m_Camera) m_Camera->SetOrthographicSize(mCameraStartSize);
  if (uiCamera) {
    engine::Transform* ui = uiCamera->transform();
    ui->SetLocalPosition(engine::Vector3(GameLogic::Width * 0.5f, GameLogic::Height * 0.5f, ui->localPosition().z * 0.5f));
  }
}

void CameraControlM::OnDestroy() {
  RemoveStartAnimate();
  if (sInstance == this) sInstance = nullptr;
}

engine::Camera* CameraControlM::M_Camera() const { return m_Camera.get(); }

void CameraControlM::ResetCameraSize() {
  // The screen may have been measured after the rig woke: the size follows the current metrics.
  mCameraStartSize = S().cameraStartSize * AspectRatio();
  if (m_Camera) m_Camera->SetOrthographicSize(mCameraStartSize);
}

void CameraControlM::PlayStartAnimate(std::function<void()> callback) {
  ResetCameraSize();
  RemoveStartAnimate();
  const float r = AspectRatio();
  mStartCtrl = std::make_unique<CameraStartCtrl>(m_Camera.get(), S().cameraStartSize * r, PlaySize(),
                                                 S().startZoomTime, std::move(callback));
  mStartCtrl->Begin();
}

void CameraControlM::RemoveStartAnimate() {
  if (mStartCtrl) mStartCtrl->DeInit();
  mStartCtrl.reset();
}

bool CameraControlM::StartAnimating() const { return mStartCtrl && mStartCtrl->bInit; }

void CameraControlM::ResetCameraPosition() {
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr) {
    CameraPositionZero();
    return;
  }
  // A new room may need the view widened for its rows (once the opening zoom has played).
  if (m_Camera && !StartAnimating() && m_Camera->orthographicSize() != mCameraStartSize)
    m_Camera->SetOrthographicSize(PlaySize());
  transform()->SetPosition(engine::Vector3(0.0f, 0.0f, hero->position().z));
  Bounds();
}

void CameraControlM::CameraPositionZero() { transform()->SetPosition(engine::Vector3()); }

void CameraControlM::SetCameraPosition(float x, float y, float z) { transform()->SetPosition(engine::Vector3(x, y, z)); }

engine::Vector3 CameraControlM::GetCameraPosition() const { return transform()->position(); }

void CameraControlM::ResetCameraSpeed() { speed = S().cameraSpeed; }

void CameraControlM::FollowDefault() {
  ResetCameraSpeed();
  SetCameraMode(CameraMode::Follow_Verticle);
}

void CameraControlM::SetCurrentRoom(int32_t roomId) {
  const Room* row = LocalModelManager::Instance().RoomModel().GetBeanById(roomId);
  if (row == nullptr || row->CameraRound.size() < 4) {
    SdkManager::Bugly_Report("CameraControlM", "Room " + std::to_string(roomId) + " has no CameraRound of four numbers");
    return;
  }
  minx = row->CameraRound[0];
  maxx = row->CameraRound[1];
  miny = row->CameraRound[2];
  maxy = row->CameraRound[3];
}

engine::Vector3 CameraControlM::GetCameraEndPosition() const {
  const engine::Vector3 p = GetCameraPosition();
  return engine::Vector3(p.x == minx ? maxx : minx, p.y, 0.0f);
}

bool CameraControlM::FramedDepth(float& low, float& high) const {
  MapCreator* map = MapCreator::Current();
  if (!m_Camera || map == nullptr || !map->HasGrid() || m_Camera->pixelsPerUnit() <= 0.0f) return false;
  const int32_t rows = map->GetGrids().height();
  const float top = map->GetWorldPosition(0, 0).z;
  const float bottom = map->GetWorldPosition(0, rows - 1).z;
  const float cell = rows > 1 ? std::abs(top - bottom) / static_cast<float>(rows - 1) : 1.0f;
  const float wall = cell * (0.5f + S().wallRows);
  const float half = m_Camera->orthographicSize();
  const float insetTop = S().hudTop / m_Camera->pixelsPerUnit();
  const float insetBottom = S().hudBottom / m_Camera->pixelsPerUnit();
  // Rows that fit between the bar and the band with less than their walls stand still in its middle
  // (the walls' inner parts showing): no row under the bar, wherever the hero goes.
  const float band = 2.0f * half - insetTop - insetBottom;
  const float rowsHigh = std::abs(top - bottom) + cell;
  // (A view sized to hold the rows exactly may miss them by a rounding error.)
  const float shown = rowsHigh <= band + 1e-3f ? std::min(wall - cell * 0.5f, (band - rowsHigh) * 0.5f) + cell * 0.5f : wall;
  const float roomHigh = std::max(top, bottom) + shown;
  const float roomLow = std::min(top, bottom) - shown;
  // The view's top is at the rig's depth + half, its bottom at the depth - half.
  high = roomHigh - half + insetTop;
  low = roomLow + half - insetBottom;
  if (low > high) low = high = (roomHigh + roomLow + insetTop - insetBottom) * 0.5f;
  return true;
}

float CameraControlM::PlaySize() const {
  const float base = S().cameraEndSize * AspectRatio();
  MapCreator* map = MapCreator::Current();
  if (!m_Camera || map == nullptr || !map->HasGrid() || m_Camera->pixelsPerUnit() <= 0.0f) return base;
  const int32_t rows = map->GetGrids().height(), cols = map->GetGrids().width();
  const float rowSpan = std::abs(map->GetWorldPosition(0, 0).z - map->GetWorldPosition(0, rows - 1).z);
  const float colSpan = std::abs(map->GetWorldPosition(cols - 1, 0).x - map->GetWorldPosition(0, 0).x);
  const float cellZ = rows > 1 ? rowSpan / static_cast<float>(rows - 1) : 1.0f;
  const float cellX = cols > 1 ? colSpan / static_cast<float>(cols - 1) : 1.0f;
  // The share of the screen's height left between the top bar and the joystick's band.
  const float screen = m_Camera->pixelsPerUnit() * 2.0f * m_Camera->orthographicSize();
  const float band = 1.0f - (S().hudTop + S().hudBottom) / screen;
  if (band <= 0.0f) return base;
  const float need = (rowSpan + cellZ) / (2.0f * band);
  // A phone (9:16 or taller) keeps the room's visible width: a room too tall for it is followed.
  if (need <= base || GameLogic::Width <= GameLogic::DesignWidth) return base;
  const float aspect = m_Camera->aspect();
  if (aspect <= 0.0f) return base;
  // Framed whole when the view that holds every row shows nothing past the deep side walls the room
  // templates draw: the room then stands still with no row under the bar.
  const float drawn = colSpan + cellX * (1.0f + 2.0f * S().sideWallCells);
  if (2.0f * need * aspect <= drawn) return need;
  // Too tall for that: followed, with the view widened at most to the room and its walls' faces, so the
  // cells stay large.
  const float wide = colSpan + cellX * (1.0f + 2.0f * S().wallRows);
  return std::max(base, std::min(need, wide / (2.0f * aspect)));
}

void CameraControlM::Bounds() {
  engine::Vector3 p = transform()->position();
  const engine::Vector3 before = p;
  p.x = std::clamp(p.x, minx, maxx);
  float low = 0.0f, high = 0.0f;
  if (FramedDepth(low, high)) p.z = std::clamp(p.z, low, high);
  if (p.x != before.x || p.z != before.z) transform()->SetPosition(p);
}

void CameraControlM::FixedUpdate() { FollowStep(engine::Time::fixedDeltaTime()); }

void CameraControlM::FollowStep(float dt) {
  if (mode == CameraMode::MapEdit || GameLogic::Paused() || !GameLogic::InGame()) return;
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return;
  const ::RoomState state = release->Game()->RoomState();
  if (state != ::RoomState::Runing && state != ::RoomState::Throughing) return;
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr || hero->GetIsDead()) return;
  const engine::Vector3 target = hero->position();
  if (CameraFollow) {
    transform()->SetPosition(target);
    return;
  }
  transform()->SetPosition(engine::Vector3::SmoothDamp(transform()->position(), target, velocity, distanceDamp, dt));
  Bounds();
}

void CameraControlM::DragCamera() {
  if (mode != CameraMode::MapEdit || !GameLogic::InGame() || !m_Camera) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const engine::Vector3 now(pointer.x, pointer.y, 0.0f);
  if (engine::Input::GetMouseButtonDown(0)) {
    dragOrigin = now;
    return;
  }
  if (!engine::Input::GetMouseButton(0)) return;
  const engine::Vector3 moved =
      m_Camera->ScreenToViewportPoint(now) - m_Camera->ScreenToViewportPoint(dragOrigin);
  transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, 0.0f, -(moved.y * dragSpeed)));
  dragOrigin = now;
}
