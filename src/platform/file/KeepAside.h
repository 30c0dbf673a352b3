#pragma once

#include <optional>
#include <string>

// Keeps the file at path aside, unchanged, under a new name beside it: the name, then
// "." + label + "-" and the date and time of the platform clock
// ("dischrge.txt.defekt-20261217-0930"), with "-2", "-3" … when that name is taken. An existing
// file is never overwritten. The file itself stays where it is (the kept one is a second link to
// it, or a copy where the file system has no links). Returns the path of the kept file, "" when
// there is no file at path, or nothing when it could not be kept.
std::optional<std::string> KeepFileAside(const std::string& path, const std::string& label);
