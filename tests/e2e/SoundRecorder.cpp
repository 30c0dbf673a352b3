// Stands in for libcanberra's play call when the end-to-end tests preload it into the program:
// each sound asked for is appended as one line, its event id, to the file that
// ZELLWART_SOUND_LOG names, and reported as played. The connection to the sound server is
// reported as made.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int ca_context_play(void*, std::uint32_t, ...);
extern "C" int ca_context_open(void*);

extern "C" int ca_context_open(void*) {
  return 0;
}

extern "C" int ca_context_play(void*, std::uint32_t id, ...) {
  va_list properties;
  va_start(properties, id);
  const char* event = "";
  // The properties come as name and value pairs, ended by a null name.
  for (const char* name = va_arg(properties, const char*); name;
       name = va_arg(properties, const char*)) {
    const char* value = va_arg(properties, const char*);
    if (std::strcmp(name, "event.id") == 0) event = value;
  }
  va_end(properties);
  if (const char* path = std::getenv("ZELLWART_SOUND_LOG")) {
    if (std::FILE* log = std::fopen(path, "a")) {
      std::fprintf(log, "%s\n", event);
      std::fclose(log);
    }
  }
  return 0;
}
