// The first family's kinds whose trees later kinds take over whole: the slime (AI3001, AI3018), the bat
// (AI3002, AI3019), the wandering gunners (AI3006 on AI3007), the stroll shooter (AI3005), the leapers
// (AI3013, AI3022) and the walking gunner (AI3032). A kind that takes one over reads the record of the
// kind it copies (treeOf), so that its tree is that kind's to the number.
#pragma once
#include <cstdint>
#include <string>

#include "src/battle/ai/AIBase.h"

class AIFirstFamily : public AIBase {
 public:
  // The family record this behaviour reads: the kind it took over, else the name it was registered under.
  std::string RecordName() const { return treeOf.empty() ? ClassName() : treeOf; }

 protected:
  std::string treeOf;
};

// A slime: charges a target that is farther than it can touch, else waits and wanders.
class AISlime : public AIFirstFamily {
 public:
  // Whether the hatred target stands farther than the record's reach.
  bool GetCanMoveToHatred() const;

 protected:
  void OnAIDeInit() override {}
  void OnInit() override;
};

// A bat: waits, then darts a straight run in a random heading; some split into bats.
class AIBat : public AIFirstFamily {
 protected:
  void OnInit() override;
  void OnDeadBefore() override;
};

// Wanders (the elite dashes) or shoots at a target, twice as often.
class AI3007 : public AIFirstFamily {
 protected:
  void OnInit() override;
  // targetGuard: the shot waits for a hatred target.
  void Build(bool targetGuard);
};

// As AI3007, with its shot waiting for a target; in the trial-hero mode it only takes the trial skill
// and stands (a reading of the mode at build, kept for its life).
class AI3006 : public AI3007 {
 protected:
  void OnInit() override;
};

// Shoots and strolls by turns; the elite shoots and vanishes to reappear elsewhere.
class AI3005 : public AIFirstFamily {
 protected:
  void OnInit() override;
};

// Leaps about after a wait; the elite also shoots its own volley between leaps.
class AILeaper : public AIFirstFamily {
 protected:
  void OnInit() override;
};

// Walks and shoots its bullet (another one for the elite, chosen at set-up).
class AI3032 : public AIFirstFamily {
 public:
  int32_t bulletid = 0;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
};

// A kind that takes over a first-family kind's tree whole, its record too.
template <typename Base>
class AITreeOf : public Base {
 public:
  explicit AITreeOf(const char* kind) { this->treeOf = kind; }
};
