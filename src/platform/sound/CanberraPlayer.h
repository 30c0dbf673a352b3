#pragma once

#include <string>

#include <canberra.h>

// libcanberra's context, loaded, made, used and destroyed on the sound worker's thread only.
// The library is opened at the first play rather than linked, so that a start that plays no
// sound does not load it and its codecs; where it cannot be opened, Play says no and the bell
// stands in.
class CanberraPlayer {
 public:
  explicit CanberraPlayer(std::string library) : library_(std::move(library)) {}
  ~CanberraPlayer();
  CanberraPlayer(const CanberraPlayer&) = delete;
  CanberraPlayer& operator=(const CanberraPlayer&) = delete;

  // Whether the sound was played; the first call opens the library and the sound server.
  bool Play(const std::string& eventId);
  // Drops the connection to the sound server and opens a new one; whether the server answered.
  // After a play that hung: a request sent to a server that still hangs would be played
  // whenever it comes back, while a connection's greeting plays nothing.
  bool Reconnect();

 private:
  bool Load();
  void Make();

  std::string library_;
  bool made_ = false;
  ca_context* context_ = nullptr;
  decltype(&ca_context_create) create_ = nullptr;
  decltype(&ca_context_destroy) destroy_ = nullptr;
  decltype(&ca_context_set_driver) setDriver_ = nullptr;
  decltype(&ca_context_change_props) changeProps_ = nullptr;
  decltype(&ca_context_play) play_ = nullptr;
  decltype(&ca_context_open) open_ = nullptr;
};
