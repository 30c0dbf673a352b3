/*
 * Adds the report command once, to the first pull-down whose first item is CM_LIST. GetMenuState
 * returns 0xFFFFFFFF for a command not yet in the menu, so an item already there stops it early.
 */
#include "report/ReportMenuItem.h"

#include "commands/CommandIds.h"
#include "platform/menu/MenuApi.h"

void AddReportItem(HMENU menuBar) {
  if (GetMenuState(menuBar, CM_REPORT, MF_BYCOMMAND) != 0xFFFFFFFF) return;
  for (int i = 0; i < GetMenuItemCount(menuBar); ++i) {
    HMENU popup = GetSubMenu(menuBar, i);
    if (popup && GetMenuItemID(popup, 0) == CM_LIST) {
      AppendMenu(popup, MF_STRING, CM_REPORT, "&Bericht...");
      return;
    }
  }
}
