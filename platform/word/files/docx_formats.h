#pragma once

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>
#include <span>
#include <vector>

#include "platform/word/base/value_limits.h"
#include "platform/word/files/read_budget.h"
#include "platform/word/text/font_spec.h"
#include "platform/word/text/format_properties.h"
#include "platform/word/text/table_model.h"

// Character and paragraph properties as WordprocessingML states them (w:rPr,
// w:pPr), both ways, so that writer and reader share one mapping.
namespace word::docx {

// A length written as a whole number of the element's unit (`perPoint`
// units to the point: 20 for twips, 2 for half points); when that number
// loses part of the value, the exact points follow in our namespace.
void writeMeasure(QXmlStreamWriter& xml, const QString& name, double points, double perPoint);
// The attributes writeMeasure writes, for an element kept as markup.
QList<model::KeptXml::Attribute> measureAttributes(const QString& name, double points,
                                                   double perPoint);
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

// The fonts a document's theme gives, by the names w:rFonts uses for them
// (minorHAnsi, majorEastAsia...).
using ThemeFonts = QHash<QString, QString>;

// Reads the w:rPr the reader stands on, through its end: the properties it
// states, its character style among them, those it has no field for kept as read. A font slot that
// names a theme font takes that font's name from `themes`; one whose theme `themes` does not know
// and that names no font itself is left unstated. Font names are cut to the length Word keeps;
// given a `budget`, their faces count against it, and one past its faces is left unstated.
// A paragraph mark's w:rPr may record the mark's revisions (w:ins, w:del...): they go to
// `markRevisions` where given.
model::RunProperties readRunProperties(QXmlStreamReader& xml, const ThemeFonts& themes = {},
                                       ReadBudget* budget = nullptr,
                                       std::vector<model::KeptXml>* markRevisions = nullptr);
// A w:rPr stating `props`: a paragraph mark's revisions first, then its character style
// (RunProperty::Style), then the others in schema order.
void writeRunProperties(QXmlStreamWriter& xml, const model::RunProperties& props,
                        std::span<const model::KeptXml> markRevisions = {});
// A w:rPr holding the properties a list level's number sets.
void writeFontSpec(QXmlStreamWriter& xml, const model::FontSpec& spec);
// Reads the w:rPr the reader stands on, through its end, as a list level's
// number font: the properties it sets, a font by its first slot, its face
// counted against `budget`.
model::FontSpec readFontSpec(QXmlStreamReader& xml, ReadBudget& budget);

// Reads the w:pPr the reader stands on, through its end: the properties it
// states for the paragraph, its style among them, those it has no field for kept as read, into
// `mark` (when given) those of its mark's w:rPr, and into `section` (when given with the `budget`
// its elements count against) the properties of the section the paragraph ends (w:sectPr). The
// mark's faces count against `budget` too, and its revisions go to `markRevisions`.
model::ParagraphProperties readParagraphProperties(
    QXmlStreamReader& xml, model::RunProperties* mark = nullptr, const ThemeFonts& themes = {},
    std::optional<model::KeptXml>* section = nullptr, ReadBudget* budget = nullptr,
    std::vector<model::KeptXml>* markRevisions = nullptr);
// The w:pPr children stating `props`, those the format keeps as read among them, in schema
// order up to w:rPr (the mark's w:rPr and w:sectPr may follow, then writeParagraphChanges's).
// `lineHeight`, when above 0 and the paragraph states no line spacing of its own, is written as
// the exact height of the paragraph's lines, for readers that lay them out otherwise, marked in
// our namespace so that reading the file back leaves it out.
void writeParagraphProperties(QXmlStreamWriter& xml, const model::ParagraphProperties& props,
                              double lineHeight = 0);
// The w:pPr children `props` keeps that follow the mark's w:rPr and w:sectPr (the record of a
// change to the paragraph's properties).
void writeParagraphChanges(QXmlStreamWriter& xml, const model::ParagraphProperties& props);

}  // namespace word::docx
