/*
 * Puts a chapter's picture, found by a path made from its id, under a parent transform. Init
 * stores the id, looks up the chapter's table row and calls InitStage, which replaces the old
 * picture. CreateStage needs no item, so other code can make a picture and name itself in the
 * error reports.
 */
#include "src/screens/main/MainUILevelItem.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/ButtonCtrl.h"

std::string MainUILevelItem::StagePath(int32_t stageId) {
  return Utils::FormatString("UIPanel/MainUI/Stage/Stage{0:D2}", stageId);
}

engine::GameObject* MainUILevelItem::CreateStage(int32_t stageId, engine::Transform* parent, const char* tag) {
  const std::string path = StagePath(stageId);
  // Tested before instantiating, so that a missing template (error1) and a failed creation
  // (error2) are reported apart.
  if (!engine::Resources::Exists(path)) {
    SdkManager::Bugly_Report(tag, "error1", Utils::FormatString("path:[{0}] ResourceManager.Load is null", path));
    return nullptr;
  }
  engine::GameObject* o = engine::Resources::Instantiate(path, parent);
  if (o == nullptr) {
    SdkManager::Bugly_Report(tag, "error2", Utils::FormatString("Create StageItem erro stageId : {0}", stageId));
    return nullptr;
  }
  o->transform()->SetLocalPosition(engine::Vector3::zero());
  o->transform()->SetLocalScale(engine::Vector3::one());
  return o;
}

void MainUILevelItem::Awake() {
  if (Button_Click) {
    Button_Click->onClick = [this] {
      if (OnButtonClick) OnButtonClick();
    };
  }
}

void MainUILevelItem::Init(int32_t id) {
  stageId = id;
  // Points into the table model's data and owns nothing.
  beanData = &LocalModelManager::Instance().ChapterStatModel().GetBeanByChapter(id);
  InitStage();
}

void MainUILevelItem::InitStage() {
  if (stageparent) {
    for (engine::Transform* child : stageparent->children()) engine::Object::Destroy(child->gameObject());
  }
  if (stageitem) engine::Object::Destroy(stageitem.get());
  // Stays empty when creation fails; the old picture is gone by then.
  stageitem = CreateStage(stageId, stageparent.get(), "MainUILevelitem");
}
