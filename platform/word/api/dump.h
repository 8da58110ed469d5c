#pragma once

#include <QString>

#include "platform/word/api/application.h"
#include "platform/word/document/document_model.h"

namespace word {

// A document as compact, readable markup for table-driven tests: one line
// per paragraph, each run as its text in quotes, preceded by the format
// attributes that differ from the default in braces, e.g.
//   "H" {sub}"2" "O"
// Attributes: font=NAME other=NAME fe=NAME bi=NAME themes=A/O/FE/BI hint=H
// size=N b i u[=N] color=N hidden sub sup spacing=N pos=N twolines=N
// lang=L/FE/BI style=ID; the other fonts show only where they are not what
// setting Font.Name gives.
// In the text, \ " and control characters are escaped (\t, \x{13}), and
// private-use characters (symbol-font glyphs) show as \u{F02D}. A paragraph
// with a format of its own starts with ¶{attributes}, a listed one shows its
// number there too (list="1."). A field shows as
// ⟨code runs⟩ when it shows its result, ⟨code: code runs⟩ when it shows its
// code; an AUTONUM field adds its number: ⟨"AUTONUM"⟩=2. An inline object
// shows as ⟪picture WxH⟫ or ⟪drawing WxH [shape]...⟫. A document's floating
// shapes follow the text, one per line (the objects in their text boxes
// shown as in the main text):
//   ◇ textbox "kt001" LEFT,TOP WxH [hidden] [rot=N] {text} [members]...
QString dump(const model::Story& story, const model::DocumentLists* lists = nullptr);
QString dump(const model::Document& doc);
// An in-process document's dump.
QString dump(const Document& doc);

// One format's attribute list, as the dump writes it ("" for the default).
QString dumpFormat(const model::CharFormat& format);
// A paragraph format's attributes: style=ID align=N left=N (or cuLeft=N)
// right=N first=N (or cuFirst=N) before=N after=N line=RULE/N nogrid base=N
// tabs=POS[/ALIGN/LEADER],...
QString dumpParagraphFormat(const model::ParagraphFormat& format);

}  // namespace word
