#include "log/TPerformanceRecord.h"

#include <new>

#include "platform/container/BlockPool.h"

namespace {

// Under AddressSanitizer every entry gets its own allocation, so that a use after deletion is
// still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsePool = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUsePool = false;
#else
constexpr bool kUsePool = true;
#endif
#else
constexpr bool kUsePool = true;
#endif

// Never deleted: entries may outlive every other static object (RunLog is one), and the pool
// must still take them back then. The program makes and deletes entries on its one thread.
BlockPool& Pool() {
  static BlockPool* pool = new BlockPool(sizeof(TPerformanceRecord));
  return *pool;
}

}  // namespace

TPerformanceRecord::TPerformanceRecord(std::int16_t minutes, LogDate date)
    : Minutes(minutes), Date(date) {}

void* TPerformanceRecord::operator new(std::size_t size) {
  if (!kUsePool || size != sizeof(TPerformanceRecord)) return ::operator new(size);
  return Pool().Take();
}

void TPerformanceRecord::operator delete(void* block, std::size_t size) {
  if (!kUsePool || size != sizeof(TPerformanceRecord)) {
    ::operator delete(block);
    return;
  }
  Pool().Give(block);
}
