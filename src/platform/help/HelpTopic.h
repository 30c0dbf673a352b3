#pragma once

#include <string>
#include <vector>

// One topic of a help file: its id ("contents", a context number such as "131", or a name), its
// title, and its text as blocks of spans. Nothing in it is ever executed; it is only shown.
struct HelpTopic {
  struct Span {
    enum class Kind { Text, Emphasis, Link };
    Kind Type = Kind::Text;
    std::string Text;
    // Links only: the id of the topic the link leads to.
    std::string Target;
    bool operator==(const Span&) const = default;
  };

  struct Block {
    enum class Kind { Paragraph, ListItem, Heading };
    Kind Type = Kind::Paragraph;
    std::vector<Span> Spans;
  };

  std::string Id;
  std::string Title;
  std::vector<Block> Blocks;
};
