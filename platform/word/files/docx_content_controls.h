#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/word/document/document_model.h"

// The content controls of a document's stories as the layers above read them, told from the
// markup each keeps as read.
namespace word::docx {

struct ContentControl {
  const model::Story* story = nullptr;         // the story it stands in
  int object = 0;                              // the id of the object that keeps its start
  int start = 0;                               // the character of its start; its content follows
  int end = 0;                                 // the character of its end
  const model::KeptXml* properties = nullptr;  // its w:sdtPr, if it has one
};

// Each control of the main text, in the order their starts stand, nested ones after the one
// holding them.
std::vector<ContentControl> contentControls(const model::Document& doc);
// The same of any story of the document (a header, a note, a text box).
std::vector<ContentControl> contentControls(const model::Document& doc, const model::Story& story);
// The control of the main text whose start is kept by object `object`; nothing once it is gone.
std::optional<ContentControl> contentControl(const model::Document& doc, int object);

// What a control is and what it says of itself.
struct ControlDescription {
  int type = 0;  // wdContentControl*
  QString title;
  QString tag;
  // The text it shows while nothing is entered in it.
  QString placeholder;
  bool checked = false;  // a check box's state
};
ControlDescription describe(const model::Document& doc, const ContentControl& control);
// Whether a check box control with properties `props` (w:sdtPr) is ticked, as its w14:checked says.
bool isTicked(const model::KeptXml* props);

}  // namespace word::docx
