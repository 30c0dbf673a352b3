#pragma once

#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <map>

#include "platform/battery/BatteryState.h"

// One reading from what UPower told: the daemon's properties (OnBattery), those of its display
// device (the machine's batteries as one) and those of each battery device by object path.
// `now` is the calendar second stamped on the reading. The identity and the charge limit are the
// first battery's; where UPower offers no limit, the limit names the battery's kernel folder
// (its NativePath) with no control, for the caller to read the kernel's files.
BatteryState UPowerState(const QVariantMap& daemon, const QVariantMap& display,
                         const std::map<QString, QVariantMap>& batteries, std::int64_t now);
