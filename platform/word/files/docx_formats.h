#pragma once

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>

#include "platform/word/base/value_limits.h"
#include "platform/word/files/read_budget.h"
#include "platform/word/text/char_format.h"
#include "platform/word/text/font_spec.h"
#include "platform/word/text/paragraph_format.h"
#include "platform/word/text/table_model.h"

// Character and paragraph formats as WordprocessingML properties (w:rPr,
// w:pPr), both ways, so that writer and reader share one mapping.
namespace word::docx {

// A length written as a whole number of the element's unit (`perPoint`
// units to the point: 20 for twips, 2 for half points); when that number
// loses part of the value, the exact points follow in our namespace.
void writeMeasure(QXmlStreamWriter& xml, const QString& name, double points, double perPoint);
// The length of attribute `name` in points; `fallback` when it is absent or
// no number.
double readMeasure(const QXmlStreamAttributes& attrs, const QString& name, double perPoint,
                   double fallback);
// The same, brought within `range` (one of base/value_limits.h: what a page can hold).
double pageLength(const QXmlStreamAttributes& attrs, const QString& name, double perPoint,
                  ValueRange range, double fallback = 0);

// Text as hex UTF-16 code units, and back (nullopt when it is no such text).
QString toHex(const QString& text);
std::optional<QString> fromHex(QStringView hex);

// Text as attribute `name` of namespace `ns` ("" for none). XML cannot
// carry control characters or lone surrogates: when `text` holds any, the
// attribute gets it with those replaced, and the exact text follows in our
// namespace as hex UTF-16 code units.
void writeExactText(QXmlStreamWriter& xml, const QString& ns, const QString& name,
                    const QString& text);
QString readExactText(const QXmlStreamAttributes& attrs, const QString& ns, const QString& name);

// A toggle property (w:b, w:vanish, w:linkStyles): on unless w:val says 0,
// false or off.
bool readOnOff(const QXmlStreamAttributes& attrs);

// A w:rPr holding the properties of `f` that differ from the default format.
void writeCharFormat(QXmlStreamWriter& xml, const model::CharFormat& f);
// A w:rPr holding the properties a list level's number sets.
void writeFontSpec(QXmlStreamWriter& xml, const model::FontSpec& spec);
// Reads the w:rPr the reader stands on, through its end, into `f`; `spec`,
// when given, receives the properties the element sets.
void readCharFormat(QXmlStreamReader& xml, model::CharFormat& f, model::FontSpec* spec = nullptr);

// Whether writeParagraphFormat writes anything for `f`.
bool hasParagraphProperties(const model::ParagraphFormat& f);
// The w:pPr children for what differs from the default paragraph format,
// in schema order up to w:textAlignment (w:rPr and w:sectPr may follow).
// `lineHeight`, when above 0, is written as the exact height of the
// paragraph's lines, for readers that lay them out otherwise; reading a
// file back leaves it out.
void writeParagraphFormat(QXmlStreamWriter& xml, const model::ParagraphFormat& f,
                          double lineHeight = 0);
// Reads the w:pPr the reader stands on, through its end: the paragraph's
// format and the character format of its mark (w:rPr); `section`, when
// given with the `budget` its elements count against, receives the
// properties of the section the paragraph ends (w:sectPr).
void readParagraphFormat(QXmlStreamReader& xml, model::ParagraphFormat& f, model::CharFormat& mark,
                         std::optional<model::KeptXml>* section = nullptr,
                         ReadBudget* budget = nullptr);

}  // namespace word::docx
