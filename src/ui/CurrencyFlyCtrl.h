// Currency icons flying to the currency bar. The static fly throws up to 20 icons from a point to the
// bar's icon of the type (or the top-right corner) on unscaled time, and each landing releases its
// share of the shown amount. The bar-driven fly (an instance's queue, scaled time) moves up to 10 icons
// along a design curve, one request at a time.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/core/ActionBasic.h"
#include "src/tables/models/DropModel.h"

#include "engine/ui/Image.h"

namespace engine {
class AnimationCurve;
class Transform;
}  // namespace engine

class CurrencyFlyCtrl {
 public:
  struct CurrencyFlyData {
    std::string path;  // template name under "UIPanel/CurrencyUI/"
    float range = 0.0f;  // spread radius of the first hop
  };
  struct CurrencyUseStruct {
    CurrencyType type = CurrencyType::Gold;
    int64_t count = 0;
    engine::Vector3 endpos;
    std::function<void()> callback;
  };
  struct CurrencyGetStruct {
    CurrencyType type = CurrencyType::Gold;
    int64_t count = 0;
    engine::Vector3 startpos;
  };
  // One icon of the bar-driven fly: fades in, hops to a random offset, then flies to the end.
  class CurrencyUseAction : public ActionBasic::ActionUIBase {
   public:
    engine::Ref<engine::GameObject> gameobject;
    engine::Vector3 endpos;
    engine::Ref<engine::Image> image;
    engine::Vector3 startpos;
    engine::Vector3 startoffsetpos;
    float offsets = 70.0f;
    float offsettime = 0.0f;
    float flytime = 0.0f;
    float alphastarttime = 0.0f;
    float starttime = 0.0f;
    const engine::AnimationCurve* curve = nullptr;
    bool bMoveOffset = true;

   protected:
    void OnInit() override;
    void OnUpdate() override;
  };
  using OverOne = std::function<void(int64_t delta)>;
  using Finish = std::function<void()>;

  static constexpr int32_t MaxStaticIcons = 20;
  static constexpr int32_t MaxQueueIcons = 10;
  static constexpr const char* TemplateRoot = "UIPanel/CurrencyUI/";

  CurrencyFlyCtrl() = default;

  static const std::map<CurrencyType, CurrencyFlyData>& mList();

  static void PlayGet(CurrencyType type, int64_t allcount, OverOne OnOverOne, Finish onFinish, bool mask);
  static void PlayGet(CurrencyType type, int64_t allcount, engine::Vector3 startpos, OverOne OnOverOne,
                      Finish onFinish, bool mask);
  static void PlayGet(CurrencyType type, int64_t allcount, engine::Vector3 startpos, engine::Vector3 endpos,
                      OverOne OnOverOne, Finish onFinish, bool mask);
  static void SendCurrencyFromTo(CurrencyType type, int64_t allcount, engine::Vector3 startpos,
                                 engine::Vector3 endpos, OverOne OnOverOne, Finish onFinish, bool mask);
  static void PlayFlyAnimation(CurrencyType type, int64_t allcount, engine::Vector3 startpos, engine::Vector3 endpos,
                               OverOne OnOverOne, Finish onFinish, bool mask);
  static void PlayKeyUse(int64_t count, engine::Vector3 startpos, engine::Vector3 endpos, Finish onFinish);
  static void UseCurrency(CurrencyType type, int64_t count, engine::Vector3 endpos, std::function<void()> callback);
  static void GetCurrency(CurrencyType type, int32_t count, engine::Vector3 startpos);
  // The share of the shown amount the (index+1)-th of count icons releases in all.
  static int64_t Cumulative(int64_t allcount, int32_t count, int32_t index);

  void UseAction(const std::string& name, engine::Transform* parent, engine::Vector3 startpos, engine::Vector3 endpos,
                 int64_t count, std::function<void()> callback);
  void DeInit() { action.DeInit(); }
  bool Running() const { return action.GetActionCount() > 0; }

  static engine::Transform* GetObject(const std::string& name, engine::Vector3 startpos, engine::Transform* parent);
  static engine::GameObject* GetGameobject(const std::string& name, engine::Transform* parent, engine::Vector3 startpos);

  ActionBasic action;
};
