#pragma once

#include <string>
#include <string_view>

// Text from outside (a folder's name, the battery's strings) as HTML and SVG text or attribute
// value: the five markup characters as entities, and whatever no strict parser takes (bytes
// that are not UTF-8, control characters) as U+FFFD, so that no text can end an element, open
// one or make the file unreadable.
std::string EscapeHtml(std::string_view text);
