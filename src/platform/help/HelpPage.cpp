/*
 * Turns a help topic or a notice into HTML text plus an ordered list of link targets. FromTopic
 * writes the title and each block, and AddSpans appends each span's escaped text and numbers links
 * by their position in Links. The browser later maps a clicked "link:N" back to Links[N].
 */
#include "platform/help/HelpPage.h"

#include "platform/translate/TranslateApi.h"

// Replaces the four characters that could start markup or end an attribute value, so "a<b & c"
// becomes "a&lt;b &amp; c". Every other byte, including UTF-8, passes through unchanged.
std::string HelpPage::Escape(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

void HelpPage::AddSpans(const std::vector<HelpTopic::Span>& spans) {
  for (const HelpTopic::Span& span : spans) {
    switch (span.Type) {
      case HelpTopic::Span::Kind::Text:
        Html += Escape(span.Text);
        break;
      case HelpTopic::Span::Kind::Emphasis:
        Html += "<b>" + Escape(span.Text) + "</b>";
        break;
      case HelpTopic::Span::Kind::Link:
        // The index is taken before the push, so the first link on a page is "link:0" and the
        // second is "link:1".
        Html +=
            "<a href=\"link:" + std::to_string(Links.size()) + "\">" + Escape(span.Text) + "</a>";
        Links.push_back(span.Target);
        break;
    }
  }
}

HelpPage HelpPage::FromTopic(const HelpTopic& topic) {
  using Kind = HelpTopic::Block::Kind;
  HelpPage page;
  page.Html = "<h2>" + Escape(topic.Title) + "</h2>\n";
  bool inList = false;
  for (const HelpTopic::Block& block : topic.Blocks) {
    // A run of list items shares one <ul>. Any other block closes it first, and the check after
    // the loop closes one still open at the end.
    if (inList && block.Type != Kind::ListItem) {
      page.Html += "</ul>\n";
      inList = false;
    }
    switch (block.Type) {
      case Kind::Paragraph:
        page.Html += "<p>";
        page.AddSpans(block.Spans);
        page.Html += "</p>\n";
        break;
      case Kind::Heading:
        page.Html += "<h3>";
        page.AddSpans(block.Spans);
        page.Html += "</h3>\n";
        break;
      case Kind::ListItem:
        if (!inList) page.Html += "<ul>\n";
        inList = true;
        page.Html += "<li>";
        page.AddSpans(block.Spans);
        page.Html += "</li>\n";
        break;
    }
  }
  if (inList) page.Html += "</ul>\n";
  return page;
}

HelpPage HelpPage::Notice(const std::string& title, const std::vector<std::string>& paragraphs,
                          const std::string& contentsTarget) {
  HelpPage page;
  page.Html = "<h2>" + Escape(title) + "</h2>\n";
  for (const std::string& paragraph : paragraphs) page.Html += "<p>" + Escape(paragraph) + "</p>\n";
  if (!contentsTarget.empty()) {
    // Links is still empty here, so this link is always index 0.
    page.Html += "<p><a href=\"link:0\">" + Escape(Translate("Zum Inhalt")) + "</a></p>\n";
    page.Links.push_back(contentsTarget);
  }
  return page;
}
