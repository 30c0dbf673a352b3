/*
 * Seeds and draws from the current platform context's random generator.
 */
#include "platform/core/RandomApi.h"

#include "platform/core/PlatformCore.h"

void Randomize(std::uint32_t value) {
  Platform::Current().Core().Random().Start(value);
}

int Random() {
  return Platform::Current().Core().Random().Next();
}
