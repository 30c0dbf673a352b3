#pragma once

#include <string>
#include <vector>

#include "platform/help/HelpTopic.h"

// What the help window shows: a topic or a notice rendered as HTML, with every text of the help
// file escaped, and the targets of its links. A link's address is "link:N", N indexing Links.
class HelpPage {
 public:
  static HelpPage FromTopic(const HelpTopic& topic);
  // A notice of the help window itself (a missing file or topic), optionally with a link to
  // the contents topic.
  static HelpPage Notice(const std::string& title, const std::vector<std::string>& paragraphs,
                         const std::string& contentsTarget);

  static std::string Escape(const std::string& text);

  std::string Html;
  std::vector<std::string> Links;

 private:
  void AddSpans(const std::vector<HelpTopic::Span>& spans);
};
