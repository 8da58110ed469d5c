#pragma once

#include "platform/word/document/clipboard_content.h"

namespace word::model {

class Document;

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
// with its formats, plain text alone (another program's) in the selection's.
void paste(Document& doc, const ClipboardContent& content);
// Pastes as one inline picture (or a floating picture shape).
void pastePicture(Document& doc, const ClipboardContent& content, bool floating);
void pastePlainText(Document& doc, const ClipboardContent& content);

}  // namespace word::model
