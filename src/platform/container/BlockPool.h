#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Hands out memory blocks of one size from large chunks and takes them back onto a free list,
// for classes of which a program makes and deletes many small objects at once (a log of a
// hundred thousand entries loads in one go). Taking and giving back cost a few instructions
// instead of a trip through the general allocator, and the blocks of one load lie side by side.
// Chunks are kept for reuse until the pool is deleted. Not for use from several threads.
class BlockPool {
 public:
  explicit BlockPool(std::size_t blockSize);
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool();

  void* Take();
  void Give(void* block);

 private:
  struct FreeBlock {
    FreeBlock* next;
  };

  void AddChunk();

  std::size_t blockSize_;
  std::size_t blocksPerChunk_;
  FreeBlock* free_ = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
};
