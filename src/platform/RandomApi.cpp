/*
 * Routes seeding and drawing of numbers to the random generator shared by the current platform
 * context.
 */
#include "platform/RandomApi.h"

#include "platform/PlatformCore.h"

void Randomize(std::uint32_t value) {
  Platform::Current().Core().Random().Start(value);
}

int Random() {
  return Platform::Current().Core().Random().Next();
}
