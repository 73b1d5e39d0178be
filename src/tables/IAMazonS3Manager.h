// Keeps the download tags of downloaded data files (a plain preference per file, named after the file's
// path followed by "1"). Nothing here fetches files; the settings reader only clears the tag of a
// settings document that could not be read, so that it counts as not downloaded.
#pragma once
#include <string>

class IAMazonS3Manager {
 public:
  static inline const std::string Folder_Excel = "data/excel";
  static inline const std::string Folder_TiledMap = "data/tiledmap";
  static inline const std::string Folder_Config = "data/config";
  static inline const std::string Config_Game = "game_config.json";

  static std::string GetTagName(const std::string& filename) { return filename + "1"; }
  static std::string GetLocalTag(const std::string& filename);
  static void SetLocalTag(const std::string& filename, const std::string& tag);
  static void ClearFileName(const std::string& filename);
  // Compares the stored tag with tag and does nothing else.
  static void DownloadObject(const std::string& bucketname, const std::string& filename, const std::string& tag);
  static void Init() {}
};
