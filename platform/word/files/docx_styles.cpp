/*
 * Turns the XML of a styles part into the model's style sheet, and gives back the bytes that
 * saving writes for it. Reading sends each child of the root to readDefaults or readStyle, which
 * pass the formats on to the shared property readers and count against one ReadBudget. The sheet
 * keeps the part's bytes beside the parsed styles, and its `saved` state decides whether
 * stylesPart returns those bytes, nothing, or a small part written afresh. Styles and bytes must
 * therefore change together, which is why addMarkStyle updates both.
 */
#include "platform/word/files/docx_styles.h"

#include <QXmlStreamWriter>
#include <algorithm>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_part_edit.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_table_props.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/files/docx_xml.h"

namespace word::docx {
namespace {

using model::StyleType;
using model::TableArea;

constexpr std::pair<QStringView, StyleType> kTypes[] = {{u"paragraph", StyleType::Paragraph},
                                                        {u"character", StyleType::Character},
                                                        {u"table", StyleType::Table},
                                                        {u"numbering", StyleType::Numbering}};

// An area whose type is not listed here is still read through, then dropped from the model.
constexpr std::pair<QStringView, TableArea> kAreas[] = {
    {u"wholeTable", TableArea::WholeTable},     {u"band1Vert", TableArea::Band1Vertical},
    {u"band2Vert", TableArea::Band2Vertical},   {u"band1Horz", TableArea::Band1Horizontal},
    {u"band2Horz", TableArea::Band2Horizontal}, {u"firstCol", TableArea::FirstColumn},
    {u"lastCol", TableArea::LastColumn},        {u"firstRow", TableArea::FirstRow},
    {u"lastRow", TableArea::LastRow},           {u"neCell", TableArea::TopRightCell},
    {u"nwCell", TableArea::TopLeftCell},        {u"seCell", TableArea::BottomRightCell},
    {u"swCell", TableArea::BottomLeftCell}};

// What a style or the defaults state of text and paragraphs, as the style sheet gives it to them:
// what it states without the word processor understanding it stays in the styles part, which is
// written back as read, and is not the text's own to state again.
model::RunProperties styleRun(QXmlStreamReader& xml, const ThemeFonts& themes, ReadBudget& budget) {
  model::RunProperties props = readRunProperties(xml, themes, &budget);
  // `stated` is indexed by the property's enum value. Only this one bit is cleared, so the other
  // properties read stay stated.
  props.stated.reset(size_t(model::RunProperty::Kept));
  return props;
}
model::ParagraphProperties styleParagraph(QXmlStreamReader& xml, const ThemeFonts& themes,
                                          ReadBudget& budget) {
  model::ParagraphProperties props =
      readParagraphProperties(xml, nullptr, themes, nullptr, &budget);
  props.stated.reset(size_t(model::ParagraphProperty::Kept));
  return props;
}

// The text formats and cell properties of a table style's area (w:tblStylePr) or of the style
// itself; what else they hold (row properties) only the kept part carries.
void readAreaChild(QXmlStreamReader& xml, const ThemeFonts& themes, ReadBudget& budget,
                   model::TableAreaFormat& area) {
  // Each branch has to consume its element to the end, because the caller's loop goes on from
  // there to the next sibling. A second child of the same kind replaces the first.
  if (isW(xml, u"pPr")) {
    area.paragraph = styleParagraph(xml, themes, budget);
  } else if (isW(xml, u"rPr")) {
    area.run = styleRun(xml, themes, budget);
  } else if (isW(xml, u"tcPr")) {
    area.cell = docx::readKept(xml, budget);
  } else {
    xml.skipCurrentElement();
  }
}

void readStyle(QXmlStreamReader& xml, const ThemeFonts& themes, ReadBudget& budget,
               model::StyleSheet& sheet) {
  // Counted before anything is read, so styles dropped at the end, for want of an id or as
  // duplicates, use up the budget too.
  budget.addStyle();
  // Kept in a variable because `type` and `isDefault` below are views into its strings.
  const QXmlStreamAttributes a = xml.attributes();
  const QString id = a.value(kW, QStringLiteral("styleId")).toString();
  model::Style style;
  const QStringView type = a.value(kW, QStringLiteral("type"));
  for (const auto& [name, value] : kTypes) {
    if (name == type) style.type = value;
  }
  const QStringView isDefault = a.value(kW, QStringLiteral("default"));
  // A missing attribute or any other value, such as "0", means the style is not the default of its
  // type.
  style.isDefault = isDefault == u"1" || isDefault == u"true" || isDefault == u"on";
  // The style's own cell properties wait here until all children are read. Put into the map at
  // once, they would be lost when a wholeTable area came later, since storing an area replaces the
  // entire entry.
  model::TableAreaFormat whole;
  while (xml.readNextStartElement()) {
    if (isW(xml, u"basedOn") || isW(xml, u"name") || isW(xml, u"next")) {
      QString& field = isW(xml, u"basedOn") ? style.basedOn
                       : isW(xml, u"name")  ? style.name
                                            : style.next;
      field = xml.attributes().value(kW, QStringLiteral("val")).toString();
      xml.skipCurrentElement();
    } else if (isW(xml, u"pPr")) {
      style.paragraph = styleParagraph(xml, themes, budget);
    } else if (isW(xml, u"rPr")) {
      style.run = styleRun(xml, themes, budget);
    } else if (isW(xml, u"tblPr")) {
      style.table = docx::readKept(xml, budget);
    } else if (isW(xml, u"tcPr")) {
      whole.cell = docx::readKept(xml, budget);
    } else if (isW(xml, u"tblStylePr")) {
      // A string of its own and not a view: the attributes are a temporary, and the reader passes
      // through the area's children before the name is compared.
      const QString areaType = xml.attributes().value(kW, QStringLiteral("type")).toString();
      model::TableAreaFormat area;
      while (xml.readNextStartElement()) readAreaChild(xml, themes, budget, area);
      for (const auto& [name, value] : kAreas) {
        // The names in the table are distinct, so the area is moved from at most once. A repeated
        // area type replaces the earlier one.
        if (name == areaType) style.areas[value] = std::move(area);
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  if (whole.cell) {
    // The style's own cell properties come first; a whole-table area of its own adds to them.
    model::TableAreaFormat& area = style.areas[TableArea::WholeTable];
    if (!area.cell) area.cell = std::move(whole.cell);
  }
  // Called only now, when the table properties and all the areas of the style have been gathered.
  readTableStyleProperties(style);
  // A tracked change of the style's own definition stays in the styles part as read; the text of
  // the style shows no change of its own for it.
  style.run.stated.reset(size_t(model::RunProperty::Change));
  style.paragraph.stated.reset(size_t(model::ParagraphProperty::Change));
  // The first style of an id wins: of two with styleId "Normal", the second is read and discarded.
  // A style without an id cannot be named by text and is left out as well.
  if (!id.isEmpty() && !sheet.styles.contains(id)) sheet.styles.emplace(id, std::move(style));
}

void readDefaults(QXmlStreamReader& xml, const ThemeFonts& themes, ReadBudget& budget,
                  model::StyleSheet& sheet) {
  // Each default sits in a wrapper of its own, and a w:rPr counts only inside w:rPrDefault, a
  // w:pPr only inside w:pPrDefault. Where one is missing, the sheet keeps the value it had.
  while (xml.readNextStartElement()) {
    const bool run = isW(xml, u"rPrDefault");
    const bool paragraph = isW(xml, u"pPrDefault");
    if (!run && !paragraph) {
      xml.skipCurrentElement();
      continue;
    }
    while (xml.readNextStartElement()) {
      if (run && isW(xml, u"rPr")) {
        sheet.defaultRun = styleRun(xml, themes, budget);
      } else if (paragraph && isW(xml, u"pPr")) {
        sheet.defaultParagraph = styleParagraph(xml, themes, budget);
      } else {
        xml.skipCurrentElement();
      }
    }
  }
}

// The character styles Word gives the marks it makes itself, as Word defines them when it first
// needs one: a paper may name one its styles part lacks.
struct MarkStyle {
  QStringView id;
  QStringView name;
  QStringView size;      // half-points; empty: the text's own
  QStringView vertical;  // w:vertAlign; empty: on the line
};
// The ids are matched exactly, including case. A size of 16 half-points is 8 points.
constexpr MarkStyle kMarkStyles[] = {
    {u"CommentReference", u"annotation reference", u"16", {}},
    {u"FootnoteReference", u"footnote reference", {}, u"superscript"},
    {u"EndnoteReference", u"endnote reference", {}, u"superscript"},
};

// Writes only the style element and declares no namespace itself, so it must be called inside an
// open w:styles root.
void writeMarkStyle(QXmlStreamWriter& xml, const MarkStyle& style) {
  xml.writeStartElement(kW, QStringLiteral("style"));
  xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("character"));
  xml.writeAttribute(kW, QStringLiteral("styleId"), style.id.toString());
  // The children from here to w:rPr follow the sequence the WordprocessingML schema sets for a
  // style.
  writeVal(xml, QStringLiteral("name"), style.name.toString());
  writeVal(xml, QStringLiteral("basedOn"), QStringLiteral("DefaultParagraphFont"));
  writeVal(xml, QStringLiteral("uiPriority"), QStringLiteral("99"));
  xml.writeEmptyElement(kW, QStringLiteral("semiHidden"));
  xml.writeEmptyElement(kW, QStringLiteral("unhideWhenUsed"));
  xml.writeStartElement(kW, QStringLiteral("rPr"));
  if (!style.vertical.isEmpty())
    writeVal(xml, QStringLiteral("vertAlign"), style.vertical.toString());
  // Without a size nothing is written, and the mark takes the size of the text around it. w:szCs
  // repeats the size for complex scripts, which w:sz does not cover.
  if (!style.size.isEmpty()) {
    writeVal(xml, QStringLiteral("sz"), style.size.toString());
    writeVal(xml, QStringLiteral("szCs"), style.size.toString());
  }
  xml.writeEndElement();  // rPr
  xml.writeEndElement();  // style
}

}  // namespace

void addMarkStyle(model::StyleSheet& sheet, const QString& id) {
  // A style already in the sheet is never replaced, so calling this again for the same id changes
  // nothing.
  if (id.isEmpty() || sheet.styles.contains(id)) return;
  const auto style = std::ranges::find(kMarkStyles, id, &MarkStyle::id);
  if (style == std::end(kMarkStyles)) return;
  QByteArray alone;
  QXmlStreamWriter out(&alone);
  startPart(out, QStringLiteral("styles"));
  writeMarkStyle(out, *style);
  // Closes the root that startPart left open; the bytes must be complete before they are read back
  // below.
  out.writeEndDocument();
  // The style goes into the sheet as the part will state it.
  QXmlStreamReader xml(alone);
  // A fresh budget, so this style does not count against the document's. Empty theme fonts are
  // enough, as the style names no font.
  ReadBudget budget;
  // The first step enters the w:styles root, the second reaches the w:style that readStyle expects
  // to stand on.
  if (xml.readNextStartElement() && xml.readNextStartElement())
    readStyle(xml, ThemeFonts(), budget, sheet);
  // Bytes read from a file are edited, not written anew, so that what the model does not hold of
  // them is kept.
  if (sheet.saved == model::StyleSheet::Saved::AsRead) {
    PartEdit edit;
    edit.end = [&](QXmlStreamWriter& part) { writeMarkStyle(part, *style); };
    sheet.part = editPart(sheet.part, edit);
  } else {
    sheet.part = alone;
    sheet.saved = model::StyleSheet::Saved::AsRead;
  }
}

void readStyles(const ooxml::Package& package, const QString& name, const ThemeFonts& themes,
                model::StyleSheet& sheet, ReadBudget& budget) {
  readPart(package, name, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      if (isW(xml, u"docDefaults")) {
        readDefaults(xml, themes, budget, sheet);
      } else if (isW(xml, u"style")) {
        readStyle(xml, themes, budget, sheet);
      } else {
        xml.skipCurrentElement();
      }
    }
  });
  // Has to wait until all styles are in, since a default style may stand anywhere in the part.
  sheet.findDefaults();
  sheet.saved = model::StyleSheet::Saved::AsRead;
  // The package must have a part of this name, as the pointer is followed unchecked.
  sheet.part = *package.part(name);
}

QByteArray stylesPart(const model::StyleSheet& sheet) {
  // In this state a change made only to sheet.styles does not reach the file; the bytes in `part`
  // must be changed too.
  if (sheet.saved == model::StyleSheet::Saved::AsRead) return sheet.part;
  if (sheet.saved == model::StyleSheet::Saved::None) return {};
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("styles"));
  xml.writeStartElement(kW, QStringLiteral("docDefaults"));
  xml.writeStartElement(kW, QStringLiteral("rPrDefault"));
  model::RunProperties defaults;
  // States the fonts of all four script slots and the size with the values of a default
  // CharFormat. Otherwise another program would fill them in with its own defaults.
  for (const auto p :
       {model::RunProperty::Ascii, model::RunProperty::Other, model::RunProperty::FarEast,
        model::RunProperty::Bi, model::RunProperty::Size}) {
    defaults.set(p, model::CharFormat());
  }
  writeRunProperties(xml, defaults);
  xml.writeEndElement();  // rPrDefault
  xml.writeEndElement();  // docDefaults
  xml.writeStartElement(kW, QStringLiteral("style"));
  xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("paragraph"));
  // Marks Normal as the style of paragraphs that name none. It states no format of its own, so
  // such text shows the defaults written above.
  xml.writeAttribute(kW, QStringLiteral("default"), QStringLiteral("1"));
  xml.writeAttribute(kW, QStringLiteral("styleId"), QStringLiteral("Normal"));
  writeVal(xml, QStringLiteral("name"), QStringLiteral("Normal"));
  xml.writeEndElement();
  // Also closes the w:styles root, which is still open here.
  xml.writeEndDocument();
  return data;
}

}  // namespace word::docx
