// The proxy registry of one key of the window system: window arguments by proxy name. Lives for the
// process; a proxy stays until another of the same name replaces it.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

class Proxy;

class Model {
 public:
  static Model& GetInstance(const std::string& key);

  // Replaces a proxy of the same name (the replaced one gets no OnRemove), then the new one's OnRegister.
  void RegisterProxy(std::shared_ptr<Proxy> proxy);
  std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
  std::shared_ptr<Proxy> RemoveProxy(const std::string& name);
  bool HasProxy(const std::string& name) const { return m_proxyMap.count(name) > 0; }

 private:
  explicit Model(std::string key) : m_multitonKey(std::move(key)) {}
  std::string m_multitonKey;
  std::unordered_map<std::string, std::shared_ptr<Proxy>> m_proxyMap;
};
