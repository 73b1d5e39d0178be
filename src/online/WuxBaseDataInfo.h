// The integration toolkit's holder of one JSON-backed data record: its data, made default on first
// read, set from a JSON text (an empty text gives a default record, never none), and a name that is the
// data's text form when none was given. A derived holder says how its T reads from JSON and how it reads
// as text, so this header needs no JSON library.
#pragma once
#include <memory>
#include <string>

class IBaseDataInfo {
 public:
  virtual ~IBaseDataInfo() = default;
  virtual std::string GetDataText() = 0;
  virtual void SetData(const std::string& contentData) = 0;
  virtual void RegisterSaveData() = 0;
};

template <typename T>
class WuxBaseDataInfo : public IBaseDataInfo {
 public:
  T& DataInfo() {
    if (!data_) data_ = std::make_unique<T>();
    return *data_;
  }
  void SetDataInfo(T value) { data_ = std::make_unique<T>(std::move(value)); }
  const std::string& NameData() {
    if (name_.empty()) name_ = TextOf(DataInfo());
    return name_;
  }
  void SetNameData(std::string name) { name_ = std::move(name); }

  T& GetData() { return DataInfo(); }
  std::string GetDataText() override { return TextOf(DataInfo()); }
  // A text that does not read as a T leaves a default record.
  void SetData(const std::string& contentData) override {
    auto fresh = std::make_unique<T>();
    if (!contentData.empty() && !ReadJson(contentData, *fresh)) fresh = std::make_unique<T>();
    data_ = std::move(fresh);
  }
  void RegisterSaveData() override {}

 protected:
  // False when the text is not a T.
  virtual bool ReadJson(const std::string& text, T& out) = 0;
  virtual std::string TextOf(const T& data) = 0;

 private:
  std::unique_ptr<T> data_;
  std::string name_;
};
