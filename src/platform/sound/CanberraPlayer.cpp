#include "platform/sound/CanberraPlayer.h"

#include <dlfcn.h>

namespace {

// A call of the library by its name. A stand-in loaded ahead of it (LD_PRELOAD) comes first, as
// it would for a linked library.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  void* found = dlsym(RTLD_DEFAULT, name);
  if (!found) found = dlsym(library, name);
  function = reinterpret_cast<Function>(found);
  return function != nullptr;
}

}  // namespace

CanberraPlayer::~CanberraPlayer() {
  if (context_) destroy_(context_);
  // The library stays loaded: its sound server connection may leave threads of its own behind.
}

bool CanberraPlayer::Play(const std::string& eventId) {
  if (!made_) Make();
  // libcanberra opens its sound server on the first play; where there is none, or the theme
  // lacks the sound, the bell stands in.
  return context_ && play_(context_, 0, CA_PROP_EVENT_ID, eventId.c_str(),
                           CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr) == CA_SUCCESS;
}

bool CanberraPlayer::Reconnect() {
  if (context_) destroy_(context_);
  context_ = nullptr;
  made_ = false;
  Make();
  return context_ && open_(context_) == CA_SUCCESS;
}

bool CanberraPlayer::Load() {
  void* library = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return false;
  return Find(library, "ca_context_create", create_) &&
         Find(library, "ca_context_destroy", destroy_) &&
         Find(library, "ca_context_set_driver", setDriver_) &&
         Find(library, "ca_context_change_props", changeProps_) &&
         Find(library, "ca_context_play", play_) && Find(library, "ca_context_open", open_);
}

void CanberraPlayer::Make() {
  made_ = true;
  if (!Load() || create_(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return;
  }
  // The sound server of today's desktops (PulseAudio, or PipeWire in its stead). Straight to
  // the sound card, libcanberra would have ALSA fill the terminal with complaints wherever
  // there is no card; there the bell stands in.
  setDriver_(context_, "pulse");
  changeProps_(context_, CA_PROP_APPLICATION_NAME, "Zellwart", CA_PROP_APPLICATION_ID, "zellwart",
               CA_PROP_APPLICATION_ICON_NAME, "zellwart", nullptr);
}
