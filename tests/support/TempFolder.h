#pragma once

#include <string>

// A fresh temporary folder that becomes the current folder and the configuration folder
// ($XDG_CONFIG_HOME) for the lifetime of the object; everything is restored and removed after.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Path of a file in the folder.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  std::string ConfigFile(const std::string& name) const { return path_ + "/config/" + name; }

  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Names of the files in the folder, sorted.
  std::string Listing() const;

 private:
  std::string path_;
  std::string oldFolder_;
  std::string oldConfig_;
  bool hadConfig_ = false;
};
