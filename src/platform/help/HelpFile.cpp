/*
 * Parses the help text format into topics made of blocks of spans. Parse splits the text into
 * lines, handles comment and directive lines itself and hands the rest to a TopicBuilder, which
 * gathers them into paragraph, list item and heading blocks; each finished block's raw text goes
 * through ParseSpans, which splits out plain, emphasised and link runs. Once every topic exists,
 * ResolveLinkTexts gives links without a label their target's title, so it has to run last.
 */
#include "platform/help/HelpFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Span = HelpTopic::Span;
using Block = HelpTopic::Block;

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // A string of only blanks and tabs yields an empty view.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Whether the line is the directive, followed by a blank or the end of the line.
bool IsDirective(std::string_view line, std::string_view directive) {
  if (!line.starts_with(directive)) return false;
  // This keeps a line such as "#titles" from being taken for "#title".
  return line.size() == directive.size() || line[directive.size()] == ' ' ||
         line[directive.size()] == '\t';
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // The backslash is dropped and the next character kept, so a\*b becomes a*b; a backslash at
    // the very end stays as itself.
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

// Where the closing marker starts, skipping characters taken literally; npos when missing.
size_t FindClosing(std::string_view text, size_t from, std::string_view marker) {
  for (size_t i = from; i < text.size(); ++i) {
    // The character after a backslash is skipped, so an escaped marker inside the run does not
    // close it.
    if (text[i] == '\\') {
      ++i;
    } else if (text.substr(i, marker.size()) == marker) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::vector<Span> ParseSpans(std::string_view text) {
  std::vector<Span> spans;
  std::string plain;
  auto flush = [&] {
    if (!plain.empty()) spans.push_back({Span::Kind::Text, std::move(plain), {}});
    plain.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      plain += text[i + 1];
      i += 2;
      continue;
    }
    if (text.substr(i, 2) == "**") {
      const size_t end = FindClosing(text, i + 2, "**");
      // end > i + 2 rejects an empty run, so "****" stays as four literal stars.
      if (end != std::string_view::npos && end > i + 2) {
        flush();
        spans.push_back({Span::Kind::Emphasis, Unescape(text.substr(i + 2, end - i - 2)), {}});
        i = end + 2;
        continue;
      }
    }
    if (text.substr(i, 2) == "[[") {
      const size_t end = FindClosing(text, i + 2, "]]");
      if (end != std::string_view::npos) {
        const std::string_view inner = text.substr(i + 2, end - i - 2);
        const size_t bar = inner.find('|');
        const std::string_view target = Trim(inner.substr(0, bar));
        // A target that is empty or holds a blank leaves the brackets as plain text; [[131|die
        // Liste]] gives target 131 and label "die Liste", and [[akku]] an empty label filled in
        // later.
        if (!target.empty() && target.find_first_of(" \t") == std::string_view::npos) {
          flush();
          std::string label =
              bar == std::string_view::npos ? std::string() : Unescape(Trim(inner.substr(bar + 1)));
          spans.push_back({Span::Kind::Link, std::move(label), std::string(target)});
          i = end + 2;
          continue;
        }
      }
    }
    plain += text[i];
    ++i;
  }
  flush();
  return spans;
}

// Collects the lines of one topic into blocks.
class TopicBuilder {
 public:
  explicit TopicBuilder(HelpTopic& topic) : topic_(topic) {}

  void AddLine(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    // A blank line only ends the open block, so several blank lines in a row add nothing.
    if (trimmed.empty()) {
      EndBlock();
    } else if (line.starts_with("- ")) {
      EndBlock();
      Begin(Block::Kind::ListItem, Trim(line.substr(2)));
    } else if (line.starts_with("== ")) {
      EndBlock();
      Begin(Block::Kind::Heading, Trim(line.substr(3)));
      // A heading is closed at once, so the line after it always starts a new block.
      EndBlock();
    } else if (open_) {
      // Continuation lines join with one blank; a list item can continue over lines too.
      raw_ += ' ';
      raw_ += trimmed;
    } else {
      Begin(Block::Kind::Paragraph, trimmed);
    }
  }

  void EndBlock() {
    if (!open_) return;
    open_ = false;
    // Spans are parsed only once the whole block is gathered, so emphasis and links may run across
    // line breaks.
    topic_.Blocks.push_back({kind_, ParseSpans(raw_)});
  }

 private:
  void Begin(Block::Kind kind, std::string_view text) {
    open_ = true;
    kind_ = kind;
    raw_ = text;
  }

  HelpTopic& topic_;
  bool open_ = false;
  Block::Kind kind_ = Block::Kind::Paragraph;
  std::string raw_;
};

}  // namespace

HelpFile HelpFile::Parse(std::string_view text) {
  // A UTF-8 byte order mark is dropped so that a directive on the first line still matches.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  HelpFile file;
  std::optional<TopicBuilder> builder;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    // Comment lines are skipped anywhere without ending the open block.
    if (line.starts_with(';')) continue;
    if (IsDirective(line, "#title")) {
      // Only the first #title counts, wherever it stands in the file.
      if (file.title_.empty()) file.title_ = Trim(line.substr(6));
      continue;
    }
    if (IsDirective(line, "#topic")) {
      if (builder) builder->EndBlock();
      // The builder is reset before the new topic is appended, because appending may move the
      // vector's elements and the builder holds a reference into it.
      builder.reset();
      const std::string_view rest = Trim(line.substr(6));
      const size_t blank = rest.find_first_of(" \t");
      const std::string_view id = rest.substr(0, blank);
      // A topic without an id could never be shown; its text is dropped.
      if (id.empty()) continue;
      const std::string_view title =
          blank == std::string_view::npos ? id : Trim(rest.substr(blank));
      file.topics_.push_back({std::string(id), std::string(title), {}});
      builder.emplace(file.topics_.back());
      continue;
    }
    if (builder) builder->AddLine(line);
  }
  if (builder) builder->EndBlock();
  file.ResolveLinkTexts();
  return file;
}

std::optional<HelpFile> HelpFile::Load(const std::string& path) {
  std::error_code error;
  // A missing path or a folder gives nothing rather than an empty file.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Parse(bytes.str());
}

const HelpTopic* HelpFile::Find(std::string_view id) const {
  for (const HelpTopic& topic : topics_) {
    // The first match wins, so of two topics with one id the earlier is found.
    if (topic.Id == id) return &topic;
  }
  return nullptr;
}

const HelpTopic* HelpFile::Contents() const {
  if (const HelpTopic* contents = Find("contents")) return contents;
  return topics_.empty() ? nullptr : &topics_.front();
}

const HelpTopic* HelpFile::FindContext(std::uint32_t context) const {
  // Context number 131 looks up the topic with the id "131".
  return Find(std::to_string(context));
}

void HelpFile::ResolveLinkTexts() {
  for (HelpTopic& topic : topics_) {
    for (Block& block : topic.Blocks) {
      for (Span& span : block.Spans) {
        if (span.Type != Span::Kind::Link || !span.Text.empty()) continue;
        const HelpTopic* target = Find(span.Target);
        // A link to an unknown topic shows its target id as its text.
        span.Text = target ? target->Title : span.Target;
      }
    }
  }
}
