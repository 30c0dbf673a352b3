#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/battery/BatteryApi.h"

// Keeps the charge limit the user chose: sets it when asked, lifts it for one full charge
// ("einmal voll laden") and puts it back once the battery is full or the mains is unplugged,
// and, only where the user asked for it, sets it again after the program's start and after a
// wake, for firmware that forgets it. The main window hands it every reading.
class ChargeLimitKeeper {
 public:
  // Tells the outcome of a setting the user asked for (the dialog shows it).
  using Told = std::function<void(const ChargeLimitOutcome&)>;

  ChargeLimitKeeper();
  ~ChargeLimitKeeper();
  ChargeLimitKeeper(const ChargeLimitKeeper&) = delete;
  ChargeLimitKeeper& operator=(const ChargeLimitKeeper&) = delete;

  // Sets the user's choice (BatteryOptions) on the battery of the reading.
  void Apply(const BatteryState& state, Told told);
  // Lifts the limit until the battery is full or the mains goes.
  void ChargeFullOnce(const BatteryState& state, Told told);
  // A reading of the battery.
  void BatteryRead(const BatteryState& state);
  // The machine woke: the next reading sets the choice again where the user asked for that.
  void Woke() { reapplyDue_ = true; }
  bool ChargingFullOnce() const { return fullOnce_; }

 private:
  void Request(const BatteryState& state, bool on, int start, int end, Told told);
  // Whether the battery holds the user's choice already.
  static bool Holds(const ChargeLimit& limit);

  bool reapplyDue_ = true;  // at the start
  bool fullOnce_ = false;
  bool fullOnceSet_ = false;  // the limit was lifted
  ChargeLimit restore_;       // the limit before the one full charge
  bool busy_ = false;
  // Outcomes that come after the keeper has gone are dropped.
  std::shared_ptr<ChargeLimitKeeper*> self_;
};
