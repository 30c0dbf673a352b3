#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

// The one instance of a subsystem's state, as the platform context hands it down: the context
// installs a provider while it lives, and the subsystem's free functions (SetTimer, GetDC,
// MessageBox …) reach their state here, so no folder has to look up to the context. Each slot
// is keyed on the subsystem's own type, never on a general one that another could share.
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

  // Installs one instance for as long as the scope lives and then puts back what was there: a
  // test of one subsystem needs no whole context.
  class Scope {
   public:
    explicit Scope(T& instance) : previous_(std::move(provider_)) {
      provider_ = [&instance]() -> T& { return instance; };
    }
    ~Scope() { provider_ = std::move(previous_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Provider previous_;
  };

 private:
  inline static Provider provider_;
};
