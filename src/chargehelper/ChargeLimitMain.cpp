#include <cstdio>
#include <string>
#include <vector>

#include "chargehelper/ChargeLimitHelper.h"

// Runs as root through pkexec: the folder is fixed when the program is built, and nothing of
// the environment is read.
int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  ChargeLimitHelper helper(ZELLWART_POWER_SUPPLY_DIR);
  const int code = helper.Run(args);
  std::fputs(helper.Out().c_str(), stdout);
  std::fputs(helper.Err().c_str(), stderr);
  return code;
}
