#pragma once

#include <functional>

// Test switches of the file layer, set by the platform context's tests (and reset with it).

// Makes every hard link fail as on a file system without them (EPERM), so that the copies that
// stand in for links are taken.
void SetHardLinksRefused(bool refused);
// Whether hard links are refused; the file layer asks before each link.
bool HardLinksRefused();

// Calls hook before each step that changes a file or a folder of a replacement or a backup
// (create, write, sync, link, rename, remove), so that a test can stop the process between any
// two of them.
void SetFileStepHook(std::function<void()> hook);
// Tells the hook that such a step comes next.
void FileStep();
