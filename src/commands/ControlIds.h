#pragma once

// The identifiers of the dialogs' controls and the names of their templates in the resource
// script. The dialogs and the tests name them from here; the build's check
// (scripts/check-control-ids.py) holds the resource script to them.

namespace ListDialogControls {
inline constexpr const char* kTemplate = "LISTDIALOG";
inline constexpr int kListBox = 1101;
inline constexpr int kAverageText = 1102;
inline constexpr int kDeleteButton = 1103;
}  // namespace ListDialogControls

namespace SettingsDialogControls {
inline constexpr const char* kTemplate = "SETTINGSDIALOG";
inline constexpr int kColor = 1201;
inline constexpr int kGrey = 1202;
inline constexpr int kCountdown = 1203;
inline constexpr int kDischarge = 1204;
inline constexpr int kRound = 1205;
inline constexpr int kOnTop = 1206;
inline constexpr int kManualTime = 1207;
inline constexpr int kAutomaticTime = 1208;
inline constexpr int kDowntimeBar = 1209;
inline constexpr int kDowntimeText = 1210;
}  // namespace SettingsDialogControls

namespace AboutDialogControls {
inline constexpr const char* kTemplate = "ABOUTDIALOG";
inline constexpr int kNameText = 1301;
inline constexpr int kPurposeText = 1302;
inline constexpr int kVersionText = 1303;
}  // namespace AboutDialogControls

namespace StatisticsDialogControls {
inline constexpr const char* kTemplate = "STATISTICSDIALOG";
// The value texts, one under the other: the runs, the average and so on down to the longest
// run (kFirstValue + 6) and the battery's figures, then the full charge and the estimate's
// error.
inline constexpr int kFirstValue = 1401;
inline constexpr int kValueCount = 11;
inline constexpr int kFullChargeValue = 1412;
inline constexpr int kEstimateErrorValue = 1413;
// The runtimes at a load: their two values, and the label that names the target.
inline constexpr int kFirstRuntimeValue = 1414;
inline constexpr int kRuntimeLabel = 1416;
// The capacity measured and what the battery reported then.
inline constexpr int kMeasuredValue = 1417;
inline constexpr int kReportedValue = 1418;
}  // namespace StatisticsDialogControls
