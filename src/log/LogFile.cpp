#include "log/LogFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "log/RunLog.h"
#include "log/TPerformanceRecord.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBoxApi.h"
#include "platform/TimeApi.h"
#include "platform/WinConstants.h"

namespace {

constexpr std::int16_t Done = 1;
constexpr std::int16_t CannotOpen = -1;
constexpr std::int16_t CannotWrite = -2;
constexpr std::int16_t BadEntry = -3;

// The longest date word the loader accepts.
constexpr size_t MaxDateWord = 255;

// Character classes by table: the loader looks at every byte of a file, often twice.
enum : unsigned char { BlankClass = 1, DigitClass = 2 };

constexpr std::array<unsigned char, 256> MakeClasses() {
  std::array<unsigned char, 256> classes{};
  for (unsigned char c : {' ', '\t', '\n', '\r', '\v', '\f'}) classes[c] = BlankClass;
  for (unsigned char c = '0'; c <= '9'; ++c) classes[c] = DigitClass;
  return classes;
}

constexpr std::array<unsigned char, 256> Classes = MakeClasses();

bool IsBlank(char c) {
  return Classes[static_cast<unsigned char>(c)] & BlankClass;
}

bool IsDigit(char c) {
  return Classes[static_cast<unsigned char>(c)] & DigitClass;
}

// The text of a file with a read position; fields are taken from the front.
struct Reader {
  const char* next;
  const char* end;

  void SkipBlanks() {
    while (next != end && IsBlank(*next)) ++next;
  }
};

// Reads an optional sign and decimal digits from the front of text, the way atol and "%d" do,
// but saturating instead of overflowing. Returns false when no digit follows the sign.
bool TakeDecimal(const char*& next, const char* end, std::int64_t& value) {
  const char* p = next;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  if (p == end || !IsDigit(*p)) return false;
  constexpr std::uint64_t limit = std::uint64_t{1} << 63;
  const char* digits = p;
  while (p != end && IsDigit(*p)) ++p;
  next = p;
  std::uint64_t magnitude = 0;
  if (p - digits <= 18) {  // cannot reach the limit
    for (; digits != p; ++digits) magnitude = magnitude * 10 + static_cast<unsigned>(*digits - '0');
  } else {
    for (; digits != p; ++digits) {
      auto digit = static_cast<unsigned>(*digits - '0');
      magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
  }
  if (negative) {
    value = magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                               : -static_cast<std::int64_t>(magnitude);
  } else {
    value = magnitude == limit ? std::numeric_limits<std::int64_t>::max()
                               : static_cast<std::int64_t>(magnitude);
  }
  return true;
}

// A number field: blanks, then a decimal number; false when there is none.
bool ReadNumber(Reader& reader, std::int64_t& value) {
  reader.SkipBlanks();
  return TakeDecimal(reader.next, reader.end, value);
}

// A word: blanks, then everything up to the next blank.
bool ReadWord(Reader& reader, std::string_view& word) {
  reader.SkipBlanks();
  const char* start = reader.next;
  while (reader.next != reader.end && !IsBlank(*reader.next)) ++reader.next;
  word = std::string_view(start, static_cast<size_t>(reader.next - start));
  return !word.empty();
}

// atol on a part of a date word: leading digits, no digits giving 0.
std::int64_t PartValue(std::string_view part) {
  const char* next = part.data();
  std::int64_t value = 0;
  if (!TakeDecimal(next, part.data() + part.size(), value)) return 0;
  return value;
}

// Splits a date word at its dots into day, month and year. Runs of dots count as one
// separator, a leading or trailing dot is ignored, parts after the third are ignored.
bool ParseDate(std::string_view word, LogDate& date) {
  std::string_view parts[3];
  int found = 0;
  const char* next = word.data();
  const char* end = next + word.size();
  while (found < 3) {
    while (next != end && *next == '.') ++next;
    if (next == end) break;
    const char* start = next;
    while (next != end && *next != '.') ++next;
    parts[found++] = std::string_view(start, static_cast<size_t>(next - start));
  }
  if (found < 3) return false;
  // Day and month are 8 bits wide and the year 16 bits, so each keeps its low bits.
  date.Day = static_cast<std::int8_t>(PartValue(parts[0]));
  date.Month = static_cast<std::int8_t>(PartValue(parts[1]));
  date.Year = static_cast<std::int16_t>(PartValue(parts[2]));
  return true;
}

// %02d: at least two characters, padded with a zero.
void AppendTwoDigits(std::string& out, int value) {
  if (value >= 0 && value < 10) out += '0';
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void AppendNumber(std::string& out, long long value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void AppendEntry(std::string& out, int minutes, int day, int month, int year) {
  AppendNumber(out, minutes);
  out += "\r\n";
  AppendTwoDigits(out, day);
  out += '.';
  AppendTwoDigits(out, month);
  out += '.';
  AppendTwoDigits(out, year);
  out += "\r\n";
}

}  // namespace

std::int16_t LoadLogFile(const char* path) {
  std::string text;
  if (!path || !ReadWholeFile(path, text)) return CannotOpen;
  RunLog->Flush();

  Reader reader{text.data(), text.data() + text.size()};
  std::int64_t count = 0;
  if (!ReadNumber(reader, count)) return BadEntry;
  // The count is not limited to 16 bits, so that a log of any size reads back. A count larger
  // than the file could hold must not make the log reserve room for it.
  if (count > 0) {
    std::int64_t mostEntries = static_cast<std::int64_t>(text.size() / 4 + 1);
    std::int64_t room = std::min({count, mostEntries, std::int64_t{INT32_MAX}});
    RunLog->Reserve(static_cast<int>(room));
  }
  for (std::int64_t k = 0; k < count; ++k) {
    std::int64_t minutes = 0;
    std::string_view word;
    LogDate date;
    if (!ReadNumber(reader, minutes) || !ReadWord(reader, word) || word.size() > MaxDateWord ||
        !ParseDate(word, date)) {
      return BadEntry;
    }
    RunLog->Add(new TPerformanceRecord(static_cast<std::int16_t>(minutes), date));
  }
  return Done;
}

std::int16_t SaveLogFile(const char* path, std::int16_t minutes) {
  if (!path) return CannotWrite;
  int count = RunLog->GetItemsInContainer();
  std::string text;
  text.reserve(static_cast<size_t>(count + 2) * 18);
  AppendNumber(text, minutes >= 0 ? static_cast<long long>(count) + 1 : count);
  text += "\r\n";
  for (int i = 0; i < count; ++i) {
    std::int16_t stored = 0;
    LogDate date;
    RunLog->GetRecord(i, stored, date);
    AppendEntry(text, stored, date.Day, date.Month, date.Year);
  }
  if (minutes >= 0) {
    Clock::Date today = CurrentDate();
    AppendEntry(text, minutes, today.Day, today.Month, today.Year - 1900);
  }
  return WriteFileAtomically(path, text) ? Done : CannotWrite;
}

std::int16_t CopyLogFile(const char* source, const char* destination) {
  std::string bytes;
  if (!source || !ReadWholeFile(source, bytes)) return CannotOpen;
  if (!destination || !WriteFileAtomically(destination, bytes)) return CannotWrite;
  return Done;
}

void ShowFileError(HWND owner, const char* caption, const char* path) {
  std::string text = "Dateifehler!\nPrüfen Sie, ob der Datenträger voll oder er bzw. die Datei ";
  text += path ? path : "";
  text += " schreibgeschützt ist.";
  MessageBox(owner, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}
