/*
 * Sets a battery's charge start and end thresholds through its attribute files under the
 * power-supply folder. Run checks the three arguments, opens the folder and then the battery's
 * directory relative to it, and requires its type attribute to read "Battery". It then opens the
 * threshold files, orders the writes and sends each one through the write function. Finally it
 * reads both values back into the output text. Any refusal ends the run early: Refuse leaves the
 * reason in the error text and returns the exit code, while each Fd closes its descriptor as the
 * scope ends.
 */
#include "chargehelper/ChargeLimitHelper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

namespace {

constexpr const char* kStartFile = "charge_control_start_threshold";
constexpr const char* kEndFile = "charge_control_end_threshold";
constexpr size_t kMostNameChars = 32;

// Closes a descriptor when it goes.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  // The moved-from Fd is left holding -1, so only one owner closes the descriptor.
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

// An attribute file of the battery, never through a link, and only a plain file.
Fd OpenAttribute(int battery, const char* name, int mode) {
  // O_NOFOLLOW refuses a link as the final name and O_NONBLOCK keeps the open from waiting. When
  // the open fails or the result is not a regular file, the returned empty Fd stands for failure,
  // and the opened descriptor is closed as fd goes.
  Fd fd(::openat(battery, name, mode | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat info {};
  if (!fd.ok() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return Fd();
  return fd;
}

// The first line of an open attribute, at most a few bytes.
std::optional<std::string> ReadLine(int fd) {
  char text[32];
  // Reads at most 31 bytes from offset 0; the string below is built with the count that was read.
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got < 0) return std::nullopt;
  std::string line(text, static_cast<size_t>(got));
  // When there is no newline, find gives npos and the min keeps the whole text; "80\n" becomes
  // "80".
  line.resize(std::min(line.size(), line.find('\n')));
  return line;
}

std::optional<int> ReadPercent(int battery, const char* name) {
  Fd fd = OpenAttribute(battery, name, O_RDONLY);
  if (!fd.ok()) return std::nullopt;
  std::optional<std::string> line = ReadLine(fd.get());
  int value = 0;
  // An unreadable file, or text that is not a whole number from 0 to 100, reads as no value.
  if (!line || !ChargeLimitHelper::GoodPercent(*line, value)) return std::nullopt;
  return value;
}

int WriteAttribute(int fd, const std::string& text) {
  const ssize_t wrote = ::pwrite(fd, text.data(), text.size(), 0);
  if (wrote == static_cast<ssize_t>(text.size())) return 0;
  // A short write counts as EIO, and a failed write as its own errno.
  return wrote < 0 ? errno : EIO;
}

std::string PercentText(const std::optional<int>& value) {
  // "-" marks a value that could not be read back.
  return value ? std::to_string(*value) : "-";
}

}  // namespace

ChargeLimitHelper::ChargeLimitHelper(std::string folder, Write write)
    : folder_(std::move(folder)), write_(write ? std::move(write) : Write(WriteAttribute)) {}

bool ChargeLimitHelper::GoodBatteryName(const std::string& name) {
  // Refuses an empty name, one over 32 characters or one starting with a dot. Refuses ".."
  // anywhere and every character but letters, digits, '_', '-' and '.', so a name cannot reach
  // outside the folder.
  if (name.empty() || name.size() > kMostNameChars || name.front() == '.') return false;
  if (name.find("..") != std::string::npos) return false;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

bool ChargeLimitHelper::GoodPercent(const std::string& text, int& value) {
  // Accepts only one to three plain digits, with no sign or spaces; "007" reads as 7, and "101"
  // passes the digit check but is refused below.
  if (text.empty() || text.size() > 3) return false;
  int number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  if (number > 100) return false;
  value = number;
  return true;
}

int ChargeLimitHelper::Refuse(int code, const std::string& text) {
  // The error text gets a newline; the output text stays empty because Run cleared it.
  err_ = text + "\n";
  return code;
}

int ChargeLimitHelper::Run(const std::vector<std::string>& args) {
  out_.clear();
  err_.clear();
  if (args.size() != 3) {
    return Refuse(kWrongCall, "Aufruf: zellwart-charge-limit AKKU BEGINN ENDE");
  }
  const std::string& name = args[0];
  if (!GoodBatteryName(name)) return Refuse(kBatteryRefused, "Kein gültiger Akkuname.");
  int start = 0;
  int end = 0;
  if (!GoodPercent(args[1], start) || !GoodPercent(args[2], end)) {
    return Refuse(kNumbersRefused,
                  "Die Ladegrenze muss aus ganzen Zahlen von 0 bis 100 % bestehen.");
  }
  // The start must lie strictly below the end, so "50 50" is refused.
  if (start >= end) {
    return Refuse(kNumbersRefused, "Der Beginn des Ladens muss unter seinem Ende liegen.");
  }

  Fd folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.ok()) return Refuse(kFileError, "Der Ordner der Stromversorgung fehlt.");
  Fd battery(::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!battery.ok()) return Refuse(kBatteryRefused, "Es gibt keinen Akku " + name + ".");
  {
    Fd type = OpenAttribute(battery.get(), "type", O_RDONLY);
    std::optional<std::string> kind = type.ok() ? ReadLine(type.get()) : std::nullopt;
    // A missing or unreadable type file gives no value, which differs from "Battery" and is
    // refused like any other kind.
    if (kind != "Battery") return Refuse(kBatteryRefused, name + " ist kein Akku.");
  }

  Fd endFile = OpenAttribute(battery.get(), kEndFile, O_WRONLY);
  if (!endFile.ok()) {
    return Refuse(kFileError, "Der Akku " + name + " lässt keine Ladegrenze einstellen.");
  }
  Fd startFile = OpenAttribute(battery.get(), kStartFile, O_WRONLY);
  // Without a start file only a start of 0 is accepted, because then only the end can be set.
  if (!startFile.ok() && start != 0) {
    return Refuse(
        kNumbersRefused,
        "Der Akku " + name + " kennt nur das Ende des Ladens; sein Beginn muss 0 % sein.");
  }

  // The driver takes no start at or above its end: the end goes first when it lies above the
  // start in force, else the start.
  const int startNow = startFile.ok() ? ReadPercent(battery.get(), kStartFile).value_or(0) : 0;
  // Example: with the start in force at 60, the request 20..50 writes start 20 first, then end 50.
  // With the start at 20, the request 70..90 writes end 90 first, then start 70.
  std::vector<std::pair<int, int>> writes;  // descriptor, percent
  if (end > startNow || !startFile.ok()) {
    writes.push_back({endFile.get(), end});
    if (startFile.ok()) writes.push_back({startFile.get(), start});
  } else {
    writes.push_back({startFile.get(), start});
    writes.push_back({endFile.get(), end});
  }
  for (const auto& [fd, percent] : writes) {
    // The first failing write ends the run; writes made before it are not undone.
    const int error = write_(fd, std::to_string(percent));
    if (error == 0) continue;
    const std::string what = fd == endFile.get() ? "Ende" : "Beginn";
    // EINVAL is taken as the driver refusing the value; any other error counts as a file error.
    if (error == EINVAL) {
      return Refuse(kDriverRefused, "Der Treiber nimmt " + std::to_string(percent) + " % als " +
                                        what + " des Ladens nicht an.");
    }
    return Refuse(kFileError, "Das " + what + " des Ladens ließ sich nicht schreiben.");
  }

  // Both values are read back after the writes. Without a start file the start is shown as 0.
  const std::optional<int> startRead =
      startFile.ok() ? ReadPercent(battery.get(), kStartFile) : std::optional<int>(0);
  const std::optional<int> endRead = ReadPercent(battery.get(), kEndFile);
  out_ = PercentText(startRead) + " " + PercentText(endRead) + "\n";
  // A read-back that differs from the request is reported with the values the battery now holds,
  // and the run still ends with kDone.
  if (startRead == start && endRead == end) {
    out_ += "Ladegrenze gesetzt.\n";
  } else {
    out_ +=
        "Der Akku hält jetzt " + PercentText(startRead) + " bis " + PercentText(endRead) + " %.\n";
  }
  return kDone;
}
