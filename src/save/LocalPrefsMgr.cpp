/*
 * Reads each counter from the enciphered preferences when the singleton is first used, and writes
 * it back on flush.
 */
#include "src/save/LocalPrefsMgr.h"

#include "src/save/LocalPrefsEncrypt.h"

LocalPrefsMgr::PrefDataInt::PrefDataInt(const std::string& n) : PrefDataBase(n) {
  value = LocalPrefsEncrypt::GetInt(name, 0);
}

void LocalPrefsMgr::PrefDataInt::OnFlush() { LocalPrefsEncrypt::SetInt(name, value); }

LocalPrefsMgr& LocalPrefsMgr::Instance() {
  static LocalPrefsMgr instance;
  return instance;
}
