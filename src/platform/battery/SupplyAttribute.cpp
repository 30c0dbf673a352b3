/*
 * Reads one attribute file of a supply folder with a single raw read, and returns it as a trimmed
 * first line or as a whole number.
 */
#include "platform/battery/SupplyAttribute.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace {

// The most of an attribute that is read: every value the program uses is a short line.
constexpr size_t kMostAttributeBytes = 4096;

}  // namespace

std::optional<std::string> SupplyAttribute(const std::filesystem::path& supply, const char* name) {
  // O_NONBLOCK keeps open and read from waiting on a file with no writer, and O_CLOEXEC keeps the
  // descriptor out of child processes.
  const int fd = ::open((supply / name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::string line(kMostAttributeBytes, '\0');
  const ssize_t got = ::read(fd, line.data(), line.size());
  ::close(fd);
  if (got < 0) return std::nullopt;
  line.resize(static_cast<size_t>(got));
  // find gives npos when there is no newline, so min then keeps the whole text.
  line.resize(std::min(line.size(), line.find('\n')));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

std::optional<long long> SupplyNumber(const std::filesystem::path& supply, const char* name) {
  std::optional<std::string> text = SupplyAttribute(supply, name);
  if (!text) return std::nullopt;
  long long value = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // A leading plus or space, trailing text such as "12 mAh", or a value beyond long long all leave
  // the number empty.
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}
