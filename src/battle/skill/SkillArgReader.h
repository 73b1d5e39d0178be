// Typed reads of an effect's argument texts (its own SkillAlone Args or the installing SkillBattle Args):
// each failed read is reported once, tagged with the class name, and answers a neutral value, so a class
// with broken arguments stays installed without the behaviour that needed them. Ok() tells whether
// everything read so far parsed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SkillArgReader {
 public:
  SkillArgReader(const std::vector<std::string>* args, int32_t skillId, std::string tag);

  size_t Size() const { return mArgs != nullptr ? mArgs->size() : 0; }
  // "SkillID:{0} args.length:{1} != {2}" when the count differs.
  bool Count(size_t expected);
  // The same message with " < " when fewer are given.
  bool AtLeast(size_t expected);
  // "SkillID:{0} args[i] is not a float type." (also for a missing index); 0 then.
  float Float(size_t index);
  // "SkillID:{0} args[i] is invalid." for anything but a whole number; 0 then.
  int32_t Int(size_t index);
  int64_t Long(size_t index);
  // The text itself; "" and "args[i] is invalid." when missing.
  std::string Text(size_t index);

  // True while every read so far succeeded.
  bool Ok() const { return mOk; }

 private:
  void Fail(const std::string& message);
  const std::vector<std::string>* mArgs;
  int32_t mSkillId;
  std::string mTag;
  bool mOk = true;
};
