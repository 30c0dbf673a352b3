/*
 * Builds this copy's figures with the build's version, or a fallback word when none is defined,
 * and writes them as OpenMetrics text.
 */
#include "metrics/MetricsExport.h"

#include "metrics/CollectFleetFigures.h"
#include "metrics/OpenMetricsText.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/ProfileApi.h"

#ifndef ZELLWART_VERSION
#define ZELLWART_VERSION "unbekannt"
#endif

bool ExportMetrics(const std::string& path, HistoryStore* store, const BatteryState& battery) {
  const FleetFigures figures = CollectFleetFigures(store, battery, ZELLWART_VERSION);
  return WriteFileAtomically(path, OpenMetricsText(figures)).Ok();
}

std::string MetricsFileSetting() {
  // The empty default means no metrics file.
  return GetPrivateProfileString("Export", "MetricsFile", "", "zellwart.ini");
}
