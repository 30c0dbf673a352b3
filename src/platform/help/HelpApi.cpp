/*
 * Records every WinHelp request in the shared help window, whatever its command, then opens a
 * context topic or the contents, or closes the window.
 */
#include "platform/help/HelpApi.h"

#include "platform/help/HelpWindow.h"
#include "platform/kernel/ServiceSlot.h"

BOOL WinHelp(HWND owner, const char* file, UINT command, DWORD data) {
  HelpWindow& help = ServiceSlot<HelpWindow>::Get();
  // A null file is recorded as an empty name, and the request is kept even when the command is
  // then rejected.
  help.requests.push_back({owner, file ? file : "", command, data});
  switch (command) {
    case HELP_CONTEXT:
      if (!file) return FALSE;
      help.ShowContext(file, data);
      return TRUE;
    case HELP_CONTENTS:
      if (!file) return FALSE;
      help.ShowContents(file);
      return TRUE;
    case HELP_QUIT:
      help.Close();
      return TRUE;
    default:
      return FALSE;
  }
}
