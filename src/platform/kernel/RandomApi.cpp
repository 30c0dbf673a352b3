/*
 * Both calls reach the current kernel's generator, aborting without a kernel.
 */
#include "platform/kernel/RandomApi.h"

#include "platform/kernel/Kernel.h"

void Randomize(std::uint32_t value) {
  Kernel::Current().Random().Start(value);
}

int Random() {
  return Kernel::Current().Random().Next();
}
