#include "platform/sound/CanberraPlayer.h"

#include <dlfcn.h>

#include "platform/kernel/LibraryCall.h"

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
  return FindLibraryCall(library, "ca_context_create", create_) &&
         FindLibraryCall(library, "ca_context_destroy", destroy_) &&
         FindLibraryCall(library, "ca_context_set_driver", setDriver_) &&
         FindLibraryCall(library, "ca_context_change_props", changeProps_) &&
         FindLibraryCall(library, "ca_context_play", play_) &&
         FindLibraryCall(library, "ca_context_open", open_);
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
