#pragma once

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/word/files/read_budget.h"
#include "platform/word/text/table_model.h"

// Markup round what a file holds (custom XML and content controls round runs, paragraphs, rows
// or cells; hyperlinks, revisions and smart tags round runs) is read and written by one pair of
// functions wherever it stands: the element's start, its properties (w:customXmlPr, w:sdtPr,
// w:sdtEndPr, w:smartTagPr) kept as its children, and for a content control the w:sdtContent
// its content stands in.
namespace word::docx {

class KeptWriter;

// The start of such an element, where the reader stands on one, counted against `budget`.
model::KeptXml readRoundStart(const QXmlStreamReader& xml, ReadBudget& budget);
// Where the reader stands on a property of such an element: reads it into `round`'s children
// (those past as many as a kept element keeps are left out) and returns true.
bool readRoundProperty(QXmlStreamReader& xml, model::KeptXml& round, ReadBudget& budget);
// Whether the reader stands on a content control's content, which passes what it holds through.
bool isRoundContent(const QXmlStreamReader& xml);

// Opens `round` with its properties, into its content; `kept`, in the main part, names the
// relationships its markup names again.
void openRound(QXmlStreamWriter& xml, const model::KeptXml& round, KeptWriter* kept);
// Ends what openRound opened for `round`.
void closeRound(QXmlStreamWriter& xml, const model::KeptXml& round);

}  // namespace word::docx
