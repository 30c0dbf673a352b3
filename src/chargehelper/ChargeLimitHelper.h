#pragma once

#include <functional>
#include <string>
#include <vector>

// The work of zellwart-charge-limit, apart from its main so that a test can run it on a folder
// of its own and stand in for the driver's writes. See README.md for what it accepts.
class ChargeLimitHelper {
 public:
  enum Exit : int {
    kDone = 0,
    kWrongCall = 1,
    kBatteryRefused = 2,
    kNumbersRefused = 3,
    kDriverRefused = 4,
    kFileError = 5,
  };

  // Writes the text to the open attribute file; 0 or the errno of the failure.
  using Write = std::function<int(int fd, const std::string& text)>;

  // folder: the power supply folder; write: the write of one attribute (the real one where
  // empty).
  explicit ChargeLimitHelper(std::string folder, Write write = {});

  // args: the battery's name, start and end, as given on the command line.
  int Run(const std::vector<std::string>& args);
  // What the run prints: the numbers read back and a sentence, or the reason of a refusal.
  const std::string& Out() const { return out_; }
  const std::string& Err() const { return err_; }

  // The checks of the input.
  static bool GoodBatteryName(const std::string& name);
  static bool GoodPercent(const std::string& text, int& value);

 private:
  int Refuse(int code, const std::string& text);

  std::string folder_;
  Write write_;
  std::string out_;
  std::string err_;
};
