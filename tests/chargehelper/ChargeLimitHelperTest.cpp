/*
 * Tests ChargeLimitHelper, which sets a battery's charge start and end thresholds in a
 * power_supply folder built inside a temp folder. Run takes a battery name and two percentages and
 * checks the name, the numbers and the files. It writes the two attributes in an order that
 * depends on the values and returns a result code. It prints the values read back on Out and
 * German reasons on Err. The parameterised cases pass a writer that logs each write and plays a
 * driver, and the last two tests use the helper's own file writes.
 */
#include "chargehelper/ChargeLimitHelper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A power supply folder: BAT0 with both thresholds (40–80 %), BAT1 with an end alone, CMB0 a
// battery without thresholds, AC a mains supply, and a plain file that is no supply.
class SupplyFolder {
 public:
  SupplyFolder() : root_(folder_.File("power_supply")) {
    Supply("BAT0", "Battery",
           {{"charge_control_start_threshold", "40\n"}, {"charge_control_end_threshold", "80\n"}});
    Supply("BAT1", "Battery", {{"charge_control_end_threshold", "100\n"}});
    Supply("CMB0", "Battery", {});
    Supply("AC", "Mains", {{"charge_control_end_threshold", "100\n"}});
    // notbat says Battery but is a file, not a folder, so a type line alone does not make a
    // supply.
    std::ofstream(root_ + "/notbat") << "Battery\n";
  }
  const std::string& Root() const { return root_; }
  // getline drops the newline, so the seeded "40\n" and a written "50" compare alike.
  std::string Read(const std::string& supply, const std::string& name) const {
    std::ifstream in(root_ + "/" + supply + "/" + name);
    std::string line;
    std::getline(in, line);
    return line;
  }

 private:
  void Supply(const std::string& name, const std::string& type,
              const std::vector<std::pair<std::string, std::string>>& files) {
    fs::create_directories(root_ + "/" + name);
    std::ofstream(root_ + "/" + name + "/type") << type << "\n";
    for (const auto& [file, text] : files) std::ofstream(root_ + "/" + name + "/" + file) << text;
  }

  TempFolder folder_;
  std::string root_;
};

// The attribute behind a descriptor: "start" or "end".
std::string FileOf(int fd) {
  // The /proc/self/fd link names the file a descriptor was opened on; a path containing start is
  // the start threshold, anything else the end.
  const std::string target = fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).string();
  return target.find("start") != std::string::npos ? "start" : "end";
}

struct HelperCase {
  const char* name;
  std::vector<std::string> args;
  int code;
  std::vector<std::string> writes;  // "end=90" in the order made
  const char* startAfter;           // BAT0's files afterwards
  const char* endAfter;
  // Stays empty for refusals, which print nothing to Out.
  const char* out = "";  // the first line printed
};

// Lets a failure name its case instead of printing its fields.
void PrintTo(const HelperCase& c, std::ostream* out) {
  *out << c.name;
}

class ChargeLimitHelperTest : public ::testing::TestWithParam<HelperCase> {};

// The driver as the tests play it: it refuses 55 % and rounds 57 % to 55 %.
TEST_P(ChargeLimitHelperTest, ChecksEverythingBeforeItWritesInTheOrderTheDriverNeeds) {
  const HelperCase& c = GetParam();
  SupplyFolder folder;
  std::vector<std::string> writes;
  ChargeLimitHelper helper(folder.Root(), [&](int fd, const std::string& text) {
    writes.push_back(FileOf(fd) + "=" + text);
    // 55 is refused with EINVAL, which the helper reports as kDriverRefused, writing nothing
    // further.
    if (text == "55") return EINVAL;
    // An attribute takes the whole text, as a sysfs file does.
    const std::string kept = text == "57" ? "55" : text;
    // Truncating and then writing at offset 0 replaces the whole content, so a later read sees
    // only the new value.
    const bool wrote = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, kept.data(), kept.size(), 0) ==
                                                      static_cast<ssize_t>(kept.size());
    return wrote ? 0 : EIO;
  });
  // From BAT0's 40–80, raising to 50–90 writes end first and lowering to 20–30 writes start first,
  // because writing end=30 first would put it below the start of 40.
  EXPECT_EQ(helper.Run(c.args), c.code);
  EXPECT_EQ(writes, c.writes);
  EXPECT_EQ(folder.Read("BAT0", "charge_control_start_threshold"), c.startAfter);
  EXPECT_EQ(folder.Read("BAT0", "charge_control_end_threshold"), c.endAfter);
  // Out's first line holds the values read back after writing, so the asked 57 shows as 55.
  EXPECT_EQ(helper.Out().substr(0, helper.Out().find('\n')), c.out);
  // Every refusal says why, in German, and nothing else is printed.
  EXPECT_EQ(helper.Err().empty(), c.code == ChargeLimitHelper::kDone) << helper.Err();
}

using H = ChargeLimitHelper;
using V = std::vector<std::string>;

// BAT1 has no start file, so only a start of 0 is accepted and only the end is written. Names with
// paths, dots, a leading dot, an empty name, a mains type, a plain file or a missing folder are
// refused. Numbers must lie between 0 and 100, with no sign, spaces or leading zeros, and start
// below end. There must be exactly three arguments. None of these refusals writes anything.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChargeLimitHelperTest,
    ::testing::Values(
        HelperCase{"UpwardsEndFirst",
                   {"BAT0", "50", "90"},
                   H::kDone,
                   {"end=90", "start=50"},
                   "50",
                   "90",
                   "50 90"},
        HelperCase{"DownwardsStartFirst",
                   {"BAT0", "20", "30"},
                   H::kDone,
                   {"start=20", "end=30"},
                   "20",
                   "30",
                   "20 30"},
        HelperCase{"ReadBackDiffers",
                   {"BAT0", "40", "57"},
                   H::kDone,
                   {"end=57", "start=40"},
                   "40",
                   "55",
                   "40 55"},
        HelperCase{
            "DriverRefuses", {"BAT0", "40", "55"}, H::kDriverRefused, {"end=55"}, "40", "80"},
        HelperCase{"EndOnlyBattery", {"BAT1", "0", "80"}, H::kDone, {"end=80"}, "40", "80", "0 80"},
        HelperCase{
            "EndOnlyBatteryNoStart", {"BAT1", "20", "80"}, H::kNumbersRefused, {}, "40", "80"},
        HelperCase{"BatteryWithoutThresholds", {"CMB0", "40", "80"}, H::kFileError, {}, "40", "80"},
        HelperCase{"UpwardPath", {"../x", "40", "80"}, H::kBatteryRefused, {}, "40", "80"},
        HelperCase{"NameWithPath", {"BAT0/..", "40", "80"}, H::kBatteryRefused, {}, "40", "80"},
        HelperCase{"Dots", {"..", "40", "80"}, H::kBatteryRefused, {}, "40", "80"},
        HelperCase{"Hidden", {".BAT0", "40", "80"}, H::kBatteryRefused, {}, "40", "80"},
        HelperCase{"Empty", {"", "40", "80"}, H::kBatteryRefused, {}, "40", "80"},
        HelperCase{"Mains", {"AC", "40", "80"}, H::kBatteryRefused, {}, "40", "80"},
        HelperCase{"PlainFile", {"notbat", "40", "80"}, H::kBatteryRefused, {}, "40", "80"},
        HelperCase{"Missing", {"BAT9", "40", "80"}, H::kBatteryRefused, {}, "40", "80"},
        HelperCase{"Above100", {"BAT0", "40", "101"}, H::kNumbersRefused, {}, "40", "80"},
        HelperCase{"Negative", {"BAT0", "-1", "80"}, H::kNumbersRefused, {}, "40", "80"},
        HelperCase{"NotANumber", {"BAT0", "4a", "80"}, H::kNumbersRefused, {}, "40", "80"},
        HelperCase{"Spaces", {"BAT0", "40", "80 "}, H::kNumbersRefused, {}, "40", "80"},
        HelperCase{"LongZeros", {"BAT0", "0040", "80"}, H::kNumbersRefused, {}, "40", "80"},
        HelperCase{"StartAtEnd", {"BAT0", "80", "80"}, H::kNumbersRefused, {}, "40", "80"},
        HelperCase{"StartAboveEnd", {"BAT0", "90", "80"}, H::kNumbersRefused, {}, "40", "80"},
        HelperCase{"TooFew", {"BAT0", "80"}, H::kWrongCall, {}, "40", "80"},
        HelperCase{"TooMany", {"BAT0", "40", "80", "x"}, H::kWrongCall, {}, "40", "80"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a writer, the helper writes the files itself; Out has the read-back values followed by a
// confirmation line.
TEST(ChargeLimitHelperFolderTest, WritesTheFilesThemselves) {
  SupplyFolder folder;
  ChargeLimitHelper helper(folder.Root());
  EXPECT_EQ(helper.Run({"BAT0", "50", "90"}), ChargeLimitHelper::kDone);
  EXPECT_EQ(helper.Out(), "50 90\nLadegrenze gesetzt.\n");
  EXPECT_EQ(folder.Read("BAT0", "charge_control_start_threshold"), "50");
  EXPECT_EQ(folder.Read("BAT0", "charge_control_end_threshold"), "90");
}

// A missing power_supply folder is a file error, unlike a missing battery, which is refused by
// name. With BAT0's end file gone nothing is written, so the start keeps 40.
TEST(ChargeLimitHelperFolderTest, AMissingFolderOrEndFileIsAFileError) {
  SupplyFolder folder;
  EXPECT_EQ(ChargeLimitHelper(folder.Root() + "/nothing").Run({"BAT0", "40", "80"}),
            ChargeLimitHelper::kFileError);
  fs::remove(folder.Root() + "/BAT0/charge_control_end_threshold");
  ChargeLimitHelper helper(folder.Root());
  EXPECT_EQ(helper.Run({"BAT0", "40", "80"}), ChargeLimitHelper::kFileError);
  EXPECT_EQ(folder.Read("BAT0", "charge_control_start_threshold"), "40");
}

}  // namespace
