#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/help/HelpTopic.h"

// A help file in the platform's own text format (UTF-8, LF or CR LF line ends):
//
//   ; a comment line
//   #title Zellwart-Hilfe                the title of the help window (optional, once)
//   #topic contents Inhalt               starts the contents topic
//   #topic 131 Die Liste der Entleerungen   starts the topic with context number 131
//   #topic akku Der Akku                 starts a topic that only links lead to
//
// Inside a topic, blank lines separate paragraphs and the lines of a paragraph are joined with
// a blank. A line "- text" starts a list item, a line "== text" a subheading. In running text,
// **text** is emphasised, [[131|die Liste]] links to topic 131 and [[akku]] links to topic
// "akku" under that topic's title. A backslash takes the next character literally. Text before
// the first topic is ignored. When two topics share an id, the first one counts.
class HelpFile {
 public:
  static HelpFile Parse(std::string_view text);
  // The file read and parsed; nothing when it cannot be opened.
  static std::optional<HelpFile> Load(const std::string& path);

  const std::string& Title() const { return title_; }
  const std::vector<HelpTopic>& Topics() const { return topics_; }
  const HelpTopic* Find(std::string_view id) const;
  // The topic with the id "contents", else the first topic; nothing for a file without topics.
  const HelpTopic* Contents() const;
  const HelpTopic* FindContext(std::uint32_t context) const;

 private:
  void ResolveLinkTexts();

  std::string title_;
  std::vector<HelpTopic> topics_;
};
