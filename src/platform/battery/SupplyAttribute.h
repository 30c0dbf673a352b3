#pragma once

#include <filesystem>
#include <optional>
#include <string>

// One attribute file of a power supply's folder: its first line without the line end, read
// without waiting for a writer and within a small size bound, so that an odd file (a pipe, a
// huge file) costs neither time nor memory. Empty when there is no such file or it cannot be
// read.
std::optional<std::string> SupplyAttribute(const std::filesystem::path& supply, const char* name);
// A whole-number attribute; missing, unreadable or not a whole number stays empty.
std::optional<long long> SupplyNumber(const std::filesystem::path& supply, const char* name);
