// This installation's identity, made at the first start and kept in the data folder ("install.json",
// readable by its owner only): a random install id, which also stands for the device wherever the game
// asks for a unique identifier, and a random install secret that only the backend log-in sends (the
// backend keeps its hash, so the id alone opens no account). A new data folder is a new installation.
#pragma once
#include <string>

namespace engine {

class InstallIdentity {
 public:
  static constexpr const char* kFile = "install.json";

  // The identity of the data folder: read at the first call, made and written when there is none. A file
  // that does not read is kept aside as "install.json.broken" (it may be the key to an account) and a
  // new identity is made; both are reported.
  static const InstallIdentity& Get();
  // Tests: forget the identity read, so that the next Get reads the data folder again.
  static void ResetForTest();

  const std::string& installId() const { return installId_; }
  const std::string& installSecret() const { return installSecret_; }
  // false when the identity could not be written: it serves this run only.
  bool persisted() const { return persisted_; }

 private:
  std::string installId_;      // a UUID text, lower case
  std::string installSecret_;  // 64 hex digits
  bool persisted_ = false;
};

}  // namespace engine
