#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/word/document/document_model.h"
#include "platform/word/files/docx_content_controls.h"

// Content controls bound to a custom XML part (w:dataBinding): the part holds the value, the
// text in the control only caches it.
namespace word::docx {

// Where a binding points: an XPath into the part whose item id is `storeItem`, its prefixes
// declared as in `prefixes` ("xmlns:ns0='urn:school'").
struct DataBinding {
  QString xpath;
  QString prefixes;
  QString storeItem;
};

// The text of the element `binding` finds in `part` (a custom XML item); nothing when the path
// finds none or is beyond what this evaluator reads.
std::optional<QString> boundValue(const QByteArray& part, const DataBinding& binding);
// `part` with the text of the element `binding` finds replaced by `value`, everything else as it
// stood, byte for byte; nothing when the path finds none.
std::optional<QByteArray> withBoundValue(const QByteArray& part, const DataBinding& binding,
                                         const QString& value);

// Each control bound to a custom XML part, in any story of the document, shows what the part
// holds there as Word shows it on opening: a text control the value, a date control the date in
// its picture and language, a drop-down list or combo box the item whose value it is (a combo box
// the value itself when none is), a check box the symbol of the state it gives, a picture
// control the image it holds in its picture's box. One bound to a part or an element the
// document lacks, or to a value its kind cannot show, keeps the text (or picture) it cached.
void showBoundValues(model::Document& doc);
// What each bound control typed into holds now, written into the part it is bound to as Word
// writes it by the control's kind (a text or combo box control its text, a list the value of
// the item it shows, a date control its date, its w:fullDate with it); the part changes only
// where a control's text differs from what it showed of it. The other controls bound there then
// show it.
void writeBoundValues(model::Document& doc);

// Ticks the check box control `box` or clears it, as a click on it does: it shows the symbol of
// that state (its w14:checkedState or w14:uncheckedState; Word's ☒ and ☐ where it names none) and
// records the state (w14:checked), which saving writes to the element a bound one is bound to as
// "true" or "false". One edit, undone as one; refused (4605) where the paper locks the box, and
// (4198) for a control that is no check box.
void setCheckBox(model::Document& doc, const ContentControl& box, bool checked);

}  // namespace word::docx
