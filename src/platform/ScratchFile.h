#pragma once

#include <cstdint>
#include <string>

// An empty file that exists for the lifetime of the object. It is created exclusively: when any
// file, folder or link of that name is already there, nothing is created and nothing is touched.
// Only a file that this object created is removed again, and only while it is still that file.
class ScratchFile {
 public:
  explicit ScratchFile(const char* name);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Whether this object created the file (and so will remove it).
  bool Created() const { return created_; }

 private:
  std::string name_;
  bool created_ = false;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
};
