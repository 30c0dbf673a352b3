/*
 * Checks that ReadMachineName builds vendor and model from a folder laid out as the kernel's
 * firmware id files. Values are trimmed of spaces and newlines, and placeholder texts become
 * empty. When product_name is a placeholder, product_version is used as the model. When every
 * field is a placeholder or no file exists, both vendor and model are empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/machine/MachineName.h"

namespace {

// The firmware's fields as the kernel shows them, one case per machine.
TEST(MachineNameTest, TheFirmwaresMakerAndModelWithoutPlaceholders) {
  const std::string folder = testing::TempDir() + "dmi-id";
  const struct {
    const char* vendor;
    const char* product;
    const char* version;
    const char* expectedVendor;
    const char* expectedModel;
  } cases[] = {
      {"LENOVO\n", "20XW0055GE\n", "ThinkPad X1 Carbon Gen 9\n", "LENOVO", "20XW0055GE"},
      {"  Dell Inc. \n", "Latitude 7420\n", "\n", "Dell Inc.", "Latitude 7420"},
      {"System manufacturer\n", "System Product Name\n", "Default string\n", "", ""},
      {"ACME\n", "To be filled by O.E.M.\n", "Book 14\n", "ACME", "Book 14"},
      {nullptr, nullptr, nullptr, "", ""},
  };
  // Each case starts from an empty folder, so no file from an earlier case leaks in. A null field
  // leaves its file unwritten.
  for (const auto& c : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const char* text) {
      if (text) std::ofstream(folder + "/" + name) << text;
    };
    write("sys_vendor", c.vendor);
    write("product_name", c.product);
    write("product_version", c.version);
    const MachineName name = ReadMachineName(folder);
    EXPECT_EQ(name.Vendor, c.expectedVendor) << c.expectedVendor;
    EXPECT_EQ(name.Model, c.expectedModel) << c.expectedModel;
  }
  std::filesystem::remove_all(folder);
  // With the folder itself gone, reading yields an empty vendor rather than failing.
  EXPECT_EQ(ReadMachineName(folder).Vendor, "");
}

}  // namespace
