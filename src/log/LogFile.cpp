#include "log/LogFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "log/DamagedLogs.h"
#include "log/FailedBackups.h"
#include "log/RunLog.h"
#include "log/TPerformanceRecord.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/RegularFile.h"
#include "platform/kernel/TimeApi.h"
#include "platform/kernel/WinConstants.h"

namespace {

constexpr std::int16_t Done = 1;
constexpr std::int16_t CannotOpen = -1;
constexpr std::int16_t CannotWrite = -2;
constexpr std::int16_t BadEntry = -3;
// A whole log read, with more text after its last counted entry: the result is 1, but the file
// counts as damaged.
constexpr std::int16_t TrailingText = 2;

// The latest failed write and its system error, so that the message about that file can say
// why; 0 when the file layer refused on its own.
struct WriteFailure {
  std::string path;
  int error = 0;
};

WriteFailure& LastWriteFailure() {
  static WriteFailure failure;
  return failure;
}

std::int16_t Written(const char* path, const WriteResult& result) {
  if (result) {
    if (LastWriteFailure().path == path) LastWriteFailure() = {};
    return Done;
  }
  LastWriteFailure() = {path, result.Error().Error};
  return CannotWrite;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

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

// Up to nine digits from the front of text; false when there are none or more. Text here ends
// in a NUL (a std::string's terminator), which stops the scan. A longer run of digits wraps the
// unsigned sum harmlessly before it is refused.
bool TakeShortDigits(const char*& next, std::int64_t& value) {
  const char* p = next;
  std::uint64_t v = 0;
  unsigned digit;
  while ((digit = static_cast<unsigned>(static_cast<unsigned char>(*p) - '0')) <= 9) {
    v = v * 10 + digit;
    ++p;
  }
  if (p == next || p - next > 9) return false;
  next = p;
  value = static_cast<std::int64_t>(v);
  return true;
}

// An entry as the program writes it: minutes, blanks, and a date word of three digit groups
// joined by single dots, ended by a blank or the end of the text. These are most entries of
// any log, and for them the general reader would find the same values the long way; anything
// else is left to it. The reader's text must end in a NUL.
bool ReadPlainEntry(Reader& reader, std::int64_t& minutes, LogDate& date) {
  const char* p = reader.next;
  while (IsBlank(*p)) ++p;
  std::int64_t day = 0, month = 0, year = 0;
  if (!TakeShortDigits(p, minutes) || !IsBlank(*p)) return false;
  while (IsBlank(*p)) ++p;
  if (!TakeShortDigits(p, day) || *p++ != '.') return false;
  if (!TakeShortDigits(p, month) || *p++ != '.') return false;
  if (!TakeShortDigits(p, year) || (p != reader.end && !IsBlank(*p))) return false;
  date.Day = static_cast<std::int8_t>(day);
  date.Month = static_cast<std::int8_t>(month);
  date.Year = static_cast<std::int16_t>(year);
  reader.next = p;
  return true;
}

// The longest text of one entry: minutes and year of up to eleven characters each (the running
// entry's year is an int), day and month of up to four, two dots and two line ends.
constexpr size_t MaxEntryText = 11 + 2 + 4 + 1 + 4 + 1 + 11 + 2;

// The decimal text of 0 to 999, with its length.
struct SmallNumber {
  char text[3];
  unsigned char size;
};

constexpr std::array<SmallNumber, 1000> MakeSmallNumbers() {
  std::array<SmallNumber, 1000> numbers{};
  for (int v = 0; v < 1000; ++v) {
    SmallNumber& n = numbers[static_cast<size_t>(v)];
    int digits[3] = {v / 100, v / 10 % 10, v % 10};
    int first = v >= 100 ? 0 : v >= 10 ? 1 : 2;
    for (int i = first; i < 3; ++i) n.text[n.size++] = static_cast<char>('0' + digits[i]);
  }
  return numbers;
}

constexpr std::array<SmallNumber, 1000> SmallNumbers = MakeSmallNumbers();

// Decimal digits at out; returns the end. Nearly every field of a log is below 1000 and comes
// from the table: all three characters are copied, and what lies beyond the number is
// overwritten next. The buffer ends at least 24 bytes after the room its text needs, so neither
// that copy nor the bound given to to_chars leaves it.
char* PutNumber(char* out, long long value) {
  if (value >= 0 && value < 1000) {
    const SmallNumber& n = SmallNumbers[static_cast<size_t>(value)];
    std::memcpy(out, n.text, sizeof n.text);
    return out + n.size;
  }
  return std::to_chars(out, out + 20, value).ptr;
}

// %02d: at least two characters, padded with a zero.
char* PutTwoDigits(char* out, int value) {
  if (value >= 0 && value < 10) *out++ = '0';
  return PutNumber(out, value);
}

char* PutEntry(char* out, int minutes, int day, int month, int year) {
  out = PutNumber(out, minutes);
  *out++ = '\r';
  *out++ = '\n';
  out = PutTwoDigits(out, day);
  *out++ = '.';
  out = PutTwoDigits(out, month);
  *out++ = '.';
  out = PutTwoDigits(out, year);
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

// The text of a log being written: room for the usual entries from the start, doubled whenever
// the next entry might not fit.
class LogText {
 public:
  explicit LogText(size_t entries)
      : size_(entries * UsualEntryText + MaxEntryText + 24),
        text_(std::make_unique_for_overwrite<char[]>(size_)) {}

  // Where the next entry goes, when written up to out: room for the longest entry beyond it
  // (and the 24 bytes that PutNumber may touch).
  char* Room(char* out) {
    const size_t used = static_cast<size_t>(out - text_.get());
    if (size_ - used >= MaxEntryText + 24) return out;
    size_ *= 2;
    auto larger = std::make_unique_for_overwrite<char[]>(size_);
    std::memcpy(larger.get(), text_.get(), used);
    text_ = std::move(larger);
    return text_.get() + used;
  }
  char* Room() { return text_.get(); }

  std::string_view Written(const char* out) const {
    return {text_.get(), static_cast<size_t>(out - text_.get())};
  }

 private:
  // An entry of three-digit minutes and year: "123\r\n01.02.126\r\n".
  static constexpr size_t UsualEntryText = 3 + 2 + 2 + 1 + 2 + 1 + 3 + 2;

  size_t size_;
  std::unique_ptr<char[]> text_;
};

// The text of log's entries. Every minute of a run rewrites the whole log, though only the
// running entry that follows these has changed: the text made for the log's version before is
// used again, not written out digit by digit.
std::string_view TextOfEntries(const TPerformanceArray& log) {
  static std::uint64_t version = 0;
  static std::string made;
  if (version != 0 && version == log.Version()) return made;
  const int count = log.GetItemsInContainer();
  LogText text(static_cast<size_t>(count));
  char* out = text.Room();
  for (int i = 0; i < count; ++i) {
    std::int16_t stored = 0;
    LogDate date;
    log.GetRecord(i, stored, date);
    out = PutEntry(text.Room(out), stored, date.Day, date.Month, date.Year);
  }
  made.assign(text.Written(out));
  version = log.Version();
  return made;
}

// Reads the entries of a log file's text into log. Text after the last counted entry is not
// read, and the load then counts as damaged as a bad entry does: a line added by hand without
// raising the count would otherwise vanish at the next rewrite.
std::int16_t ReadEntries(const std::string& text, TPerformanceArray& log) {
  Reader reader{text.data(), text.data() + text.size()};
  // A byte-order mark that an editor put at the start says nothing about the entries.
  if (std::string_view(text).starts_with(ByteOrderMark)) reader.next += ByteOrderMark.size();
  std::int64_t count = 0;
  if (!ReadNumber(reader, count)) return BadEntry;
  // The count is not limited to 16 bits, so that a log of any size reads back. A count larger
  // than the file could hold must not make the log reserve room for it.
  if (count > 0) {
    std::int64_t mostEntries = static_cast<std::int64_t>(text.size() / 4 + 1);
    std::int64_t room = std::min({count, mostEntries, std::int64_t{INT32_MAX}});
    log.Reserve(static_cast<int>(room));
  }
  for (std::int64_t k = 0; k < count; ++k) {
    std::int64_t minutes = 0;
    std::string_view word;
    LogDate date;
    if (ReadPlainEntry(reader, minutes, date)) {
      log.Add(new TPerformanceRecord(static_cast<std::int16_t>(minutes), date));
      continue;
    }
    if (!ReadNumber(reader, minutes) || !ReadWord(reader, word) || word.size() > MaxDateWord ||
        !ParseDate(word, date)) {
      return BadEntry;
    }
    log.Add(new TPerformanceRecord(static_cast<std::int16_t>(minutes), date));
  }
  reader.SkipBlanks();
  return reader.next == reader.end ? Done : TrailingText;
}

}  // namespace

std::string ReasonText(int error) {
  switch (error) {
    case 0:
      return {};
    case ENOSPC:
      return "Der Datenträger ist voll.";
    case EDQUOT:
      return "Der zugeteilte Speicherplatz ist erschöpft.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case EACCES:
    case EPERM:
      return "Der Zugriff wurde verweigert.";
    case EIO:
      return "Der Datenträger meldet einen Ein-/Ausgabefehler.";
    case ENOLCK:
    case EOPNOTSUPP:
      return "Das Dateisystem kennt keine Sperren.";
    default:
      return "Systemfehler " + std::to_string(error) + ".";
  }
}

std::int16_t LoadLogFile(const char* path) {
  return LoadLogFile(path, *RunLog);
}

std::int16_t LoadLogFile(const char* path, TPerformanceArray& log) {
  if (!path) return CannotOpen;
  std::string text;
  const FileRead read = ReadRegularFile(path, text);
  if (read == FileRead::CannotOpen) return CannotOpen;
  log.Flush();
  const std::int16_t result = read == FileRead::Read ? ReadEntries(text, log) : BadEntry;
  NoteLogLoad(path, result != Done);
  return result == TrailingText ? Done : result;
}

std::int16_t SaveLogFile(const char* path, std::int16_t minutes, const char* backup) {
  if (!path) return CannotWrite;
  const int count = RunLog->GetItemsInContainer();
  const std::string_view entries = TextOfEntries(*RunLog);
  // The count, the entries, and the running run's entry after them.
  char head[24 + 2];
  char* headEnd = PutNumber(head, minutes >= 0 ? static_cast<long long>(count) + 1 : count);
  *headEnd++ = '\r';
  *headEnd++ = '\n';
  char running[MaxEntryText + 24];
  char* runningEnd = running;
  if (minutes >= 0) {
    Clock::Date today = CurrentDate();
    runningEnd = PutEntry(running, minutes, today.Day, today.Month, today.Year - 1900);
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(headEnd - head) + entries.size() +
                static_cast<size_t>(runningEnd - running));
  bytes.append(head, headEnd).append(entries).append(running, runningEnd);
  const bool backupAllowed = backup && KeepDamagedLogAside(backup);
  // A damaged log is kept whole beside it: its backup is told of no more.
  const bool keptAside = IsDamagedLog(path);
  if (!KeepDamagedLogAside(path)) return CannotWrite;
  if (!backupAllowed) return Written(path, WriteFileAtomically(path, bytes));
  WriteResult backedUp = WriteResult::Done();
  const WriteResult written = WriteFileKeepingBackup(path, backup, bytes, &backedUp);
  if (written && !keptAside) NoteBackup(backup, backedUp);
  return Written(path, written);
}

void ShowFileError(HWND owner, const char* caption, const char* path) {
  std::string text = "Dateifehler!\nPrüfen Sie, ob der Datenträger voll oder er bzw. die Datei ";
  text += path ? path : "";
  text += " schreibgeschützt ist.";
  // After a failed write of this very file the system's reason follows.
  if (path && LastWriteFailure().path == path) {
    const std::string reason = ReasonText(LastWriteFailure().error);
    if (!reason.empty()) text += "\n\nGrund: " + reason;
  }
  MessageBox(owner, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}
