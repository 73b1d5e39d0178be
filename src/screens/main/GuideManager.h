// The tutorial, in the thin form the holder needs until the main menu and tutorial are built.
#pragma once

class GuideManager {
 public:
  void Init() {}
  bool bBattleNeedGuide = false;
};
