/*
 * Sets the charge limit through SetChargeLimit, from the user's choice in BatteryOptions and from
 * the readings the main window passes on. Apply and ChargeFullOnce send a request at once;
 * BatteryRead later puts back the old limit after a full charge and sets the choice again, once,
 * after start or a wake. busy_ covers a request until its outcome, and callbacks reach the keeper
 * only through a weak copy of self_.
 */
#include "power/ChargeLimitKeeper.h"

#include <utility>

#include "power/BatteryOptions.h"

// self_ dies with the keeper, so a callback's lock then fails and its outcome touches nothing.
ChargeLimitKeeper::ChargeLimitKeeper() : self_(std::make_shared<ChargeLimitKeeper*>(this)) {}

ChargeLimitKeeper::~ChargeLimitKeeper() = default;

bool ChargeLimitKeeper::Holds(const ChargeLimit& limit) {
  // The on or off state must match the choice first; an off choice then needs no numbers.
  if (limit.Enabled != (ChargeLimitOn != 0)) return false;
  // UPower's numbers are its own; the kernel's must be the chosen ones.
  if (!ChargeLimitOn || limit.Control == ChargeLimitControl::UPower) return true;
  return limit.EndPercent == ChargeEnd &&
         (!limit.StartPercent || limit.StartPercent == ChargeStart);
}

void ChargeLimitKeeper::Request(const BatteryState& state, bool on, int start, int end, Told told) {
  ChargeLimitRequest request;
  request.Battery = state.Limit;
  request.On = on;
  request.StartPercent = start;
  request.EndPercent = end;
  busy_ = true;
  SetChargeLimit(request, [self = std::weak_ptr<ChargeLimitKeeper*>(self_),
                           told = std::move(told)](const ChargeLimitOutcome& outcome) {
    // busy_ clears on every outcome, failed ones too, so readings are handled again.
    if (auto keeper = self.lock()) (*keeper)->busy_ = false;
    if (told) told(outcome);
  });
}

void ChargeLimitKeeper::Apply(const BatteryState& state, Told told) {
  // Applying a choice ends any one full charge, so BatteryRead will not later put the old limit
  // back over it.
  fullOnce_ = false;
  fullOnceSet_ = false;
  Request(state, ChargeLimitOn != 0, ChargeStart, ChargeEnd, std::move(told));
}

void ChargeLimitKeeper::ChargeFullOnce(const BatteryState& state, Told told) {
  fullOnce_ = true;
  fullOnceSet_ = false;
  restore_ = state.Limit;
  // A failed lift sets fullOnce_ back to false, ending the full charge at once.
  Request(state, false, 0, 100,
          [self = std::weak_ptr<ChargeLimitKeeper*>(self_),
           told = std::move(told)](const ChargeLimitOutcome& outcome) {
            if (auto keeper = self.lock()) {
              (*keeper)->fullOnce_ = outcome.Done;
              (*keeper)->fullOnceSet_ = outcome.Done;
            }
            if (told) told(outcome);
          });
}

void ChargeLimitKeeper::BatteryRead(const BatteryState& state) {
  if (!state.Present || state.Limit.Control == ChargeLimitControl::None || busy_) return;
  if (fullOnce_) {
    // Until the lift is confirmed, no reading may end the full charge.
    if (!fullOnceSet_) return;
    const bool full =
        state.Status == BatteryStatus::Full || (state.Percent && *state.Percent >= 100);
    // Unplugging ends the full charge as well as reaching full; on mains below full it keeps
    // waiting.
    if (!full && state.OnMains) return;
    // The one full charge is over: the limit comes back.
    fullOnce_ = false;
    fullOnceSet_ = false;
    // An unknown end falls back to the chosen ChargeEnd, an unknown start to 0.
    Request(state, restore_.Enabled, restore_.StartPercent.value_or(0),
            restore_.EndPercent.value_or(ChargeEnd), {});
    return;
  }
  if (!reapplyDue_) return;
  // The due reapply is spent on the first reading that gets this far, even when nothing needs
  // setting.
  reapplyDue_ = false;
  if (ChargeLimitChosen && ReapplyChargeLimit && !Holds(state.Limit)) {
    Request(state, ChargeLimitOn != 0, ChargeStart, ChargeEnd, {});
  }
}
