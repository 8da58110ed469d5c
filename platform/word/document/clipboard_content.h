#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "platform/word/text/section_setup.h"
#include "platform/word/text/shape_model.h"

namespace word::model {

// What Cut, Copy and CopyAsPicture leave for Paste: formatted text (with
// its fields and inline objects), floating shapes, a picture, and the plain
// text that other programs see. What another program put on the system
// clipboard comes as plain text and a picture alone.
struct ClipboardContent {
  struct Char {
    char16_t ch;
    CharFormat format;
    ParagraphFormat paragraph;  // on paragraph marks
    std::uint32_t aux;          // field view flags, inline object ids
  };
  std::vector<Char> text;
  WrapperTable wrappers;  // the markup round runs the formats of `text` name
  std::map<int, InlineObject> objects;
  std::vector<std::shared_ptr<Shape>> shapes;
  std::optional<Picture> picture;
  // For a picture of one whole page: a page that shows the picture as that page showed what it
  // holds (the page's size, with margins that put the picture where that stood).
  std::optional<SectionSetup> page;
  QString plainText;

  bool empty() const { return text.empty() && shapes.empty() && !picture && plainText.isEmpty(); }
};

}  // namespace word::model
