#pragma once

#include <cstddef>
#include <string>

// Reading a file that may be anything: only a regular file is read, opened without waiting (a
// FIFO or a device put in its place neither blocks nor streams without end) and checked on the
// open descriptor, and no more than a bound that lies far above any file the program writes.
enum class FileRead {
  Read,        // bytes holds the whole file
  CannotOpen,  // missing, not permitted, or not a regular file
  TooLarge,    // a regular file larger than the bound; bytes is empty
};

// The bound of ReadRegularFile unless told otherwise: 64 MiB, some forty times a log of
// 100,000 entries.
constexpr size_t kMostFileBytes = size_t{64} << 20;

// With permissions, also gives the file's permission bits.
FileRead ReadRegularFile(const std::string& path, std::string& bytes, size_t most = kMostFileBytes,
                         int* permissions = nullptr);
