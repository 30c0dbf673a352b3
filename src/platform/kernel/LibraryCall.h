#pragma once

#include <dlfcn.h>

// A call of a library opened with dlopen, by its name. A stand-in loaded ahead of it
// (LD_PRELOAD) comes first, as it would for a linked library. False when neither has it.
template <typename Function>
bool FindLibraryCall(void* library, const char* name, Function& function) {
  void* found = dlsym(RTLD_DEFAULT, name);
  if (!found) found = dlsym(library, name);
  function = reinterpret_cast<Function>(found);
  return function != nullptr;
}
