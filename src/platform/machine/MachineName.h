#pragma once

#include <string>

// The machine's maker and model as its firmware tells them ("LENOVO", "20XW0055GE"); empty where
// it tells nothing.
struct MachineName {
  std::string Vendor;
  std::string Model;
};

// Reads them from the kernel's DMI folder (normally /sys/class/dmi/id): sys_vendor, and
// product_name or where that is a placeholder product_version.
MachineName ReadMachineName(const std::string& folder = "/sys/class/dmi/id");
