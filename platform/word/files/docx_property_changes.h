#pragma once

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <span>
#include <vector>

#include "platform/word/files/docx_formats.h"
#include "platform/word/files/read_budget.h"
#include "platform/word/text/revision_marks.h"

// The records of tracked changes that stand in a run's or a paragraph's properties: a change of
// the properties themselves (w:rPrChange, w:pPrChange), a paragraph's numbering inserted (w:ins
// in its w:numPr), and a paragraph mark inserted, deleted or moved (w:ins, w:del, w:moveFrom,
// w:moveTo in its w:rPr). Each is kept as read and written back so.
namespace word::docx {

// Reads the w:rPrChange or w:pPrChange the reader stands on, through its end: kept as read,
// with the properties before as the word processor understands them.
model::ChangeId readPropertyChange(QXmlStreamReader& xml, ReadBudget& budget,
                                   const ThemeFonts& themes);
// Reads the record of a change the reader stands on that holds no properties (a numbering's
// w:ins), through its end.
model::ChangeId readChangeRecord(QXmlStreamReader& xml, ReadBudget& budget);
// Whether the element the reader stands on records the revision of a paragraph mark.
bool isMarkRevision(const QXmlStreamReader& xml);

// Writes the change of `id`: as read, else its record holding the properties before.
void writePropertyChange(QXmlStreamWriter& xml, model::ChangeId id);
// The revisions of a paragraph mark, as its w:rPr begins with them.
void writeMarkRevisions(QXmlStreamWriter& xml, std::span<const model::KeptXml> revisions);

}  // namespace word::docx
