#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

// The one instance of a subsystem's state, as the platform context hands it down: the context
// installs a provider while it lives, and the subsystem's free functions (SetTimer, GetDC,
// MessageBox …) reach their state here, so no folder has to look up to the context.
template <typename T>
class ServiceSlot {
 public:
  using Provider = std::function<T&()>;

  static void Install(Provider provider) { provider_ = std::move(provider); }
  static void Remove() { provider_ = nullptr; }
  static bool Installed() { return static_cast<bool>(provider_); }
  // The instance; a call without a context is a programming error.
  static T& Get() {
    if (!provider_) {
      std::fprintf(stderr, "a platform function was called without a platform context\n");
      std::abort();
    }
    return provider_();
  }
  // The instance, or null once the context is gone.
  static T* Find() { return provider_ ? &provider_() : nullptr; }

 private:
  inline static Provider provider_;
};
