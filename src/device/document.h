#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/sheet.h"
#include "engine/ui/text.h"

namespace device {

// The words of a simple web page.
struct Document {
  struct Block {
    bool isHeading = false;
    std::string text;

    bool operator==(const Block&) const = default;
  };

  // Reads <h1>, <h2>, <p> and <li>. Of a page with one <article lang="..."> for each language it reads the
  // one asked for, or else the first.
  [[nodiscard]] static Document FromHtml(std::string_view html, std::string_view language);

  std::string title;
  std::vector<Block> blocks;
};

class DocumentView : public Sheet {
 public:
  static constexpr auto path = "Device/Document";

  engine::Handle<engine::Text> title;
  // Gets one child for each block, which a template gives a Text.
  engine::Handle<engine::Object> column;
  engine::Builder headingTemplate;
  engine::Builder paragraphTemplate;

  void Present(const Document& document);
};

}  // namespace device
