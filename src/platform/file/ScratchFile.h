#pragma once

#include <string>

// An empty file that exists for the lifetime of the object. It is created exclusively: when any
// file, folder or link of that name is already there, nothing is created and nothing is touched.
// Only the file that this object created is removed again, and only while that name still
// leads to it.
class ScratchFile {
 public:
  explicit ScratchFile(const char* name);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Whether this object created the file (and so will remove it).
  bool Created() const { return fd_ >= 0; }

 private:
  std::string name_;
  // Held open so that the file cannot vanish and its identity be given to another file.
  int fd_ = -1;
};
