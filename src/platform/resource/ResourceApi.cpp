/*
 * Copies strings from the program's resource script into a caller's buffer, trimming them to fit.
 */
#include "platform/resource/ResourceApi.h"

#include <cstring>
#include <string>

#include "platform/resource/ResourceScript.h"

int LoadString(HINSTANCE, UINT id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  const std::string* text = ResourceScript::Program().FindString(id);
  if (!text) return 0;
  // One byte is kept for the terminator. Example: "é" (0xC3 0xA9) with size 2 gives length 1, a
  // continuation byte, so it backs off to 0.
  size_t length = std::min(text->size(), static_cast<size_t>(size - 1));
  // Never end on half of a multi-byte character.
  while (length > 0 && length < text->size() &&
         (static_cast<unsigned char>((*text)[length]) & 0xC0) == 0x80) {
    --length;
  }
  std::memcpy(buffer, text->data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
