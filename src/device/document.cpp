/*
 * Reads headings, paragraphs and list items out of a simple HTML page by cutting the text at
 * marks, without building a tree, and fills a view with them. FromHtml narrows the page to one
 * article and then walks it tag by tag. The cuts only move a view over the source, so its
 * characters must stay alive until FromHtml returns.
 */
#include "device/document.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/web/url.h"

namespace device {

using namespace engine;

namespace {

// Cuts the text after the first `mark` and returns what came before it; all of the text if there is none.
std::string_view TakeUpTo(std::string_view& text, std::string_view mark) {
  const std::string_view before = text.substr(0, text.find(mark));
  // Without a mark `before` is the whole text, and the minimum keeps the cut from running past the
  // end.
  text.remove_prefix(std::min(before.size() + mark.size(), text.size()));
  return before;
}

std::string_view Article(std::string_view html, std::string_view language) {
  std::size_t start = html.find(fmt::format("<article lang=\"{}\"", language));
  if (start == html.npos) start = html.find("<article");
  if (start != html.npos) html.remove_prefix(start);
  return TakeUpTo(html, "</article>");
}

// Without tags, and with single spaces between the words.
std::string PlainText(std::string_view html) {
  std::stringstream words;
  for (; !html.empty(); TakeUpTo(html, ">")) words << TakeUpTo(html, "<");
  std::string text;
  for (std::string word; words >> word;) text += (text.empty() ? "" : " ") + word;
  // Decoded last, so that "&lt;" becomes a character of the text and is not taken for the start of
  // a tag.
  return HtmlDecode(text);
}

}  // namespace

Document Document::FromHtml(std::string_view html, std::string_view language) {
  Document document;
  for (html = Article(html, language); !html.empty();) {
    TakeUpTo(html, "<");
    const std::string_view tag = TakeUpTo(html, ">");
    // Calling this moves `html` past the closing tag, so it is called only for tags that are kept.
    // The walk steps into the others, which is how the items inside a list are found.
    const auto content = [&] { return PlainText(TakeUpTo(html, fmt::format("</{}>", tag))); };
    if (tag == "h1") document.title = content();
    if (tag == "h2" || tag == "p") document.blocks.push_back({tag == "h2", content()});
    if (tag == "li") document.blocks.push_back({false, "• " + content()});
  }
  return document;
}

void DocumentView::Present(const Document& document) {
  title->text = document.title;
  for (const auto& [isHeading, text] : document.blocks) {
    Object& block = isHeading ? column->Instantiate("heading", headingTemplate)
                              : column->Instantiate("paragraph", paragraphTemplate);
    block.Require<Text>().text = text;
  }
}

}  // namespace device
