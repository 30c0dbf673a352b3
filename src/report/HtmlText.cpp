#include "report/HtmlText.h"

#include <cstdint>

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at text[i] and its code point; length 0 where
// there is none.
size_t SequenceLength(std::string_view text, size_t i, std::uint32_t& code) {
  const auto byte = [&](size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  size_t length;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i + k) & 0x3Fu);
  }
  // Overlong forms, surrogates and code points past Unicode's end are no text.
  const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

// Characters a strict parser refuses: C1 controls and the noncharacters.
bool Refused(std::uint32_t code) {
  return code <= 0x9F || (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string html;
  html.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      switch (c) {
        case '&':
          html += "&amp;";
          break;
        case '<':
          html += "&lt;";
          break;
        case '>':
          html += "&gt;";
          break;
        case '"':
          html += "&quot;";
          break;
        case '\'':
          html += "&#39;";
          break;
        default:
          // Tab and line feed are text; every other control character is not.
          if ((byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F) {
            html += kReplacement;
          } else {
            html += c;
          }
      }
      ++i;
      continue;
    }
    std::uint32_t code = 0;
    const size_t length = SequenceLength(text, i, code);
    if (length == 0) {
      html += kReplacement;
      ++i;
    } else if (Refused(code)) {
      html += kReplacement;
      i += length;
    } else {
      html.append(text.substr(i, length));
      i += length;
    }
  }
  return html;
}
