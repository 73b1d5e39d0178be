// The numbers and ids of the monster moves that designers tune: what the dashes and charges fire and
// show, how fast and how long they run, and the path moves' burst and trail. Read once from
// content/settings/moves.json; a missing key is reported and keeps the value below.
#pragma once
#include <cstdint>

struct AIMoveSettings {
  // The back-off-then-sprint charge and its spiral variants.
  struct Charge {
    float duration = 1.2f, backTime = 0.5f;  // s: the end of the move and of the back-off
    float runAniSpeed = 0.5f;     // added to "Run"'s speed factor when the sprint begins
    float backRun = 2.0f;         // speed factor while backing off (the stick's length)
    float backAniSpeed = -0.5f;   // "Run"'s speed factor change during the back-off
    float aimSpread = 2.0f;       // units the aim point is drawn off the target, each way
    float sprintRatio = 14.0f;    // the sprint's speed factor
  } charge;
  struct Spiral {
    float duration = 1.6f, backTime = 0.8f, runAniSpeed = 0.55f, sprintRatio = 24.0f;
    int32_t bullet = 5061;
    float interval1047 = 0.05f, step1047 = 22.0f;  // s, degrees
    float interval1057 = 0.2f, step1057 = 44.0f;
  } spiral;
  // The back-off and charge with hit colliders.
  struct Rush {
    float backTime = 1.0f, duration = 2.0f, backRatio = 0.3f, chargeRatio = 2.0f;
  } rush;
  // The timed dash and its variants.
  struct Dash {
    float ratio = 2.8f;  // speed factor
    float coast = 0.5f;  // s on the last velocity after the dash
    int32_t effect = 3100014, effect1032 = 3100015;
    int32_t bullet1036 = 5030;
    float period1036 = 0.3f, height1036 = 1.0f;
    int32_t bullet1056 = 1058;
    float turnMin1056 = 70.0f, turnMax1056 = 110.0f;  // degrees between shots
  } dash;
  // The straight run placed directly.
  struct Straight {
    float minDis = 5.0f, maxDis = 7.0f, shortest = 2.0f, castBack = 0.1f;
    int32_t retries = 5;
  } straight;
  // The rebounding charge.
  struct Rebound {
    float ratio = 3.0f, loss = 0.4f;  // speed factor and what each rebound takes off it
    int32_t rebounds = 3;
    float lastTime = 1.0f;  // s after the last rebound
  } rebound;
  // The straight run shedding bullets and the forward rush.
  struct Trail {
    int32_t bullet = 5046;
    float period = 0.3f, height = 2.0f;
    float rushRatio = 6.0f;
    int32_t rushSound = 5100001;
  } trail;
  // The path moves.
  struct Paths {
    int32_t burstSound = 5100001;
    float burstRatio = 5.0f;
    int32_t trailBullet = 5015;
    float trailHeight = 0.4f;
    float chaseReach = 0.2f, cellReach = 0.5f, nearReach = 0.5f;  // units: a waypoint counts as reached
    float searchMin = 0.5f, searchMax = 0.7f;  // s between the chases' searches
    float searchBeat = 0.4f;                   // s between the steered chase's searches
    float nearDelay = 0.2f;                    // s the accelerating chase stands before it ends
    float accel = 0.3f, accelMax = 2.0f;       // speed factor gained per second walked, and its cap
    float sprintRatio = 3.0f, sprintTime = 1.0f;  // the roam's sprint along a shared line
  } paths;
  // The steered walks.
  struct Walks {
    float followRatio = 1.5f;  // the follower's speed as a multiple of its parent's
    float followSlack = 2.0f;  // units past its distance a standing parent may be before it sets off
    float squareTimeOut = 2.0f;  // s from the action's creation
  } walks;

  static const AIMoveSettings& Get();
};
