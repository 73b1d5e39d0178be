// Two named play-time counters kept in the enciphered preferences: "gametime" (whole seconds spent in
// battles) and "apptime". Values change in memory; only flush stores them. A plain singleton.
#pragma once
#include <cstdint>
#include <string>

class LocalPrefsMgr {
 public:
  class PrefDataBase {
   public:
    explicit PrefDataBase(const std::string& name) : name("LocalPrefsMgr_" + name) {}
    virtual ~PrefDataBase() = default;
    void flush() { OnFlush(); }

   protected:
    virtual void OnFlush() = 0;
    std::string name;  // the preference key
  };

  class PrefDataInt : public PrefDataBase {
   public:
    explicit PrefDataInt(const std::string& name);
    int32_t value = 0;

   protected:
    void OnFlush() override;
  };

  static LocalPrefsMgr& Instance();
  void Init() {}

  PrefDataInt gametime{"gametime"};
  PrefDataInt apptime{"apptime"};
};
