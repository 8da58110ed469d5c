#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "platform/word/shape_model.h"

namespace word::model {

class Document;

// What Cut, Copy and CopyAsPicture leave for Paste: formatted text (with
// its fields and inline objects), floating shapes, a picture, and the plain
// text that other programs would see.
struct ClipboardContent {
  struct Char {
    char16_t ch;
    CharFormat format;
    ParagraphFormat paragraph;  // on paragraph marks
    std::uint32_t aux;          // field view flags, inline object ids
  };
  std::vector<Char> text;
  std::map<int, InlineObject> objects;
  std::vector<std::shared_ptr<Shape>> shapes;
  std::optional<Picture> picture;
  QString plainText;

  bool empty() const { return text.empty() && shapes.empty() && !picture; }
};

// Copies the selection: its shapes when shapes are selected (with a
// picture of them), else its text. Raises 4605 when nothing is selected.
ClipboardContent copySelection(Document& doc);
// Copies, then deletes what was copied.
ClipboardContent cutSelection(Document& doc);
// A picture of the selection: its shapes, or its text with the floating
// shapes anchored in it.
ClipboardContent copySelectionAsPicture(Document& doc);

// Pastes at the selection. Floating shapes come back floating at the same
// place and selected; shapes that were set inline come back as one inline
// drawing; a picture alone becomes one inline picture; text is inserted
// with its formats.
void paste(Document& doc, const ClipboardContent& content);
// Pastes as one inline picture (or a floating picture shape).
void pastePicture(Document& doc, const ClipboardContent& content, bool floating);
void pastePlainText(Document& doc, const ClipboardContent& content);

}  // namespace word::model
