/*
 * Makes the main window with the application's name as its title.
 */
#include "app/TMainApp.h"

#include "app/TMainWindow.h"

void TMainApp::InitMainWindow() {
  MainWindow = new TMainWindow(nullptr, Name.c_str());
}
