#pragma once

#include <QString>

#include "platform/word/document/document_model.h"
#include "platform/word/text/kept_lists.h"

namespace word {

// Cites a new footnote of `text` (paragraphs parted by "\r") at `pos` of the main text, as a
// file read in gives one: a reference showing the next number, and the note's own story.
inline void citeFootnote(model::Document& doc, int pos, const QString& text) {
  model::Story& main = *doc.mainStory();
  auto note = doc.newStory();
  note->insert(0, text, note->formatIdAt(0));
  const QString id = QString::number(doc.footnotes.size() + 1);
  model::InlineObject reference;
  reference.type = model::kInlineKept;
  reference.kept = model::newKept(model::KeptKind::FootnoteReference);
  reference.kept->attributes.append({QString(), QStringLiteral("id"), id});
  reference.width = 5;
  reference.height = 10.5;
  reference.shown = id;
  doc.insertInlineObject(main, pos, reference, main.formatIdAt(pos));
  doc.footnotes[id] = note;
}

}  // namespace word
