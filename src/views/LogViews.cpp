/*
 * Sends WM_RUNSCHANGED to the chart and statistics windows whose handles still name live windows.
 */
#include "views/LogViews.h"

#include "platform/window/WindowApi.h"
#include "state/ProgramState.h"

void TellLogViews() {
  for (HWND view : {ChartWindowHandle, StatisticsDialogHandle}) {
    if (view && IsWindow(view)) SendMessage(view, WM_RUNSCHANGED, 0, 0);
  }
}
