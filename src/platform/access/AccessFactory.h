#pragma once

// Hands Qt's accessibility the platform's own interfaces for the windows it shows: frames and
// dialogs, the controls and child windows drawn on client views, scroll bars that set numbers,
// and message boxes as alerts. Installed once per process; later calls do nothing.
namespace AccessFactory {

void Install();

}  // namespace AccessFactory
