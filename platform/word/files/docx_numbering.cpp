/*
 * Writes a document's lists as the package's numbering part and relates it from the main part.
 * Each list becomes two elements: a definition with nine levels, and a numbered entry that points
 * to it by id. A document read without a numbering part gets a new one built from its lists. One
 * read with a part keeps those bytes, and just the lists made since are slipped in through a part
 * edit. Either way the definitions stand before the entries, because the format's schema fixes
 * that order.
 */
#include "platform/word/files/docx_numbering.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <utility>

#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_part_edit.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/files/docx_xml.h"
#include "platform/word/text/number_formats.h"

namespace word::docx {
namespace {

// Values the file format can't express go in an extra attribute of our own namespace beside the
// nearest standard value. Such an attribute lands on the element writeVal has just written, so it
// has to be written before anything else is.
void writeLevel(QXmlStreamWriter& xml, int index, const model::ListLevel& l) {
  xml.writeStartElement(kW, QStringLiteral("lvl"));
  xml.writeAttribute(kW, QStringLiteral("ilvl"), QString::number(index));
  writeVal(xml, QStringLiteral("start"), QString::number(l.startAt));
  const QString format = model::numberFormatOfStyle(l.numberStyle);
  writeVal(xml, QStringLiteral("numFmt"), format);
  // A style no format stands for alone (a picture bullet's) comes back as it was.
  if (model::numberStyleOfFormat(format) != l.numberStyle)
    xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(l.numberStyle));
  writeVal(xml, QStringLiteral("lvlRestart"), QString::number(l.resetOnHigher));
  if (!l.linkedStyle.isEmpty()) writeVal(xml, QStringLiteral("pStyle"), l.linkedStyle);
  if (l.legal) xml.writeEmptyElement(kW, QStringLiteral("isLgl"));
  static const QString kSuffixes[] = {QStringLiteral("tab"), QStringLiteral("space"),
                                      QStringLiteral("nothing")};
  // The clamp keeps the index inside the table. A trailing character of 5 is written as "nothing"
  // and one of -1 as "tab", each with the true number beside it.
  writeVal(xml, QStringLiteral("suff"), kSuffixes[std::clamp(l.trailingCharacter, 0, 2)]);
  if (l.trailingCharacter < 0 || l.trailingCharacter > 2)
    xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(l.trailingCharacter));
  writeVal(xml, QStringLiteral("lvlText"), l.numberFormat);
  static const QString kJustify[] = {QStringLiteral("left"), QStringLiteral("center"),
                                     QStringLiteral("right")};
  // The same scheme as the suffix: an alignment of 4 reads "right" to other programs, with 4 kept
  // in our own attribute.
  writeVal(xml, QStringLiteral("lvlJc"), kJustify[std::clamp(l.alignment, 0, 2)]);
  if (l.alignment < 0 || l.alignment > 2)
    xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(l.alignment));
  xml.writeStartElement(kW, QStringLiteral("pPr"));
  xml.writeStartElement(kW, QStringLiteral("tabs"));
  xml.writeEmptyElement(kW, QStringLiteral("tab"));
  xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("num"));
  writeMeasure(xml, QStringLiteral("pos"), l.tabPosition, 20);
  xml.writeEndElement();  // tabs
  xml.writeEmptyElement(kW, QStringLiteral("ind"));
  writeMeasure(xml, QStringLiteral("left"), l.textPosition, 20);
  // The format has no negative hanging indent, so the sign picks the attribute. With text at 36
  // and the number at 18, hanging is 18; with text at 0 and the number at 21, the difference is
  // -21 and firstLine gets 21.
  const double hanging = l.textPosition - l.numberPosition;
  if (hanging >= 0) {
    writeMeasure(xml, QStringLiteral("hanging"), hanging, 20);
  } else {
    writeMeasure(xml, QStringLiteral("firstLine"), -hanging, 20);
  }
  xml.writeEndElement();  // pPr
  if (!l.font.empty()) writeFontSpec(xml, l.font);
  xml.writeEndElement();  // lvl
}

// Where a list's template sits in the application's galleries (1-based
// gallery and index), or {0, 0} when it comes from none of them.
std::pair<int, int> galleryPlace(const model::ListGalleries& galleries,
                                 const std::shared_ptr<const model::ListTemplate>& source) {
  // Templates are matched by pointer, not by content, so a list made from an equal copy of a
  // gallery template counts as coming from none. The first match wins.
  for (int g = 0; g < 3; ++g) {
    const auto& templates = galleries.galleries[g];
    for (int t = 0; t < int(templates.size()); ++t) {
      if (templates[t] == source) return {g + 1, t + 1};
    }
  }
  return {0, 0};
}

// A list's definition (w:abstractNum) under id `abstractId`.
void writeAbstract(QXmlStreamWriter& xml, int abstractId, const model::DocumentList& list,
                   const model::ListGalleries& galleries) {
  xml.writeStartElement(kW, QStringLiteral("abstractNum"));
  xml.writeAttribute(kW, QStringLiteral("abstractNumId"), QString::number(abstractId));
  // Places are 1-based, so a gallery of 0 can only mean no match, and then neither attribute is
  // written.
  if (const auto [g, t] = galleryPlace(galleries, list.source); g != 0) {
    xml.writeAttribute(kCv, QStringLiteral("gallery"), QString::number(g));
    xml.writeAttribute(kCv, QStringLiteral("template"), QString::number(t));
  }
  writeVal(xml, QStringLiteral("multiLevelType"),
           list.levels.outline ? QStringLiteral("multilevel") : QStringLiteral("hybridMultilevel"));
  for (int i = 0; i < 9; ++i) writeLevel(xml, i, list.levels.levels[i]);
  xml.writeEndElement();
}

// The list paragraphs name (w:num), by its definition's id.
void writeNum(QXmlStreamWriter& xml, int id, int abstractId) {
  xml.writeStartElement(kW, QStringLiteral("num"));
  xml.writeAttribute(kW, QStringLiteral("numId"), QString::number(id));
  writeVal(xml, QStringLiteral("abstractNumId"), QString::number(abstractId));
  xml.writeEndElement();
}

using Lists = std::vector<std::pair<int, const model::DocumentList*>>;

// Builds a whole part when none was read. No other definitions exist to clash with, so each list's
// own id also serves as its definition's id. Two passes keep all definitions ahead of the first
// entry.
QByteArray newNumbering(const Lists& lists, const model::ListGalleries& galleries) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("numbering"));
  for (const auto& [id, list] : lists) writeAbstract(xml, id, *list, galleries);
  for (const auto& [id, list] : lists) writeNum(xml, id, id);
  xml.writeEndDocument();
  return data;
}

// The highest definition id of a numbering part; -1 for none.
int lastAbstractId(const QByteArray& numbering) {
  // Starting at -1 makes the caller's next id 0 when the part holds no definitions. With ids 0, 4
  // and 2 the result is 4, whatever their order.
  int last = -1;
  QXmlStreamReader xml(numbering);
  if (!xml.readNextStartElement()) return last;
  while (xml.readNextStartElement()) {
    if (isW(xml, u"abstractNum"))
      last = std::max(last, xml.attributes().value(kW, QStringLiteral("abstractNumId")).toInt());
    // Skips to the child's end, so that the loop sees just the root's direct children and never
    // descends into levels.
    xml.skipCurrentElement();
  }
  return last;
}

// The numbering part as read, `read`, with `added` after its own definitions and lists: the
// definitions before its first list (w:num), the lists after its last.
QByteArray addedNumbering(const QByteArray& read, const Lists& added,
                          const model::ListGalleries& galleries) {
  if (added.empty()) return read;
  // New definitions are numbered from here, while the lists keep their own ids, as paragraphs name
  // those. If the highest definition read is 4, added lists 7 and 9 get definitions 5 and 6, and
  // their entries pair 7 with 5 and 9 with 6.
  const int first = lastAbstractId(read) + 1;
  bool definitions = false;
  bool nums = false;
  const auto addDefinitions = [&](QXmlStreamWriter& out) {
    // The exchange returns the old flag and sets it, so the definitions are written on the first
    // call and later calls do nothing. The edit calls this from several places and relies on that.
    if (std::exchange(definitions, true)) return;
    for (std::size_t i = 0; i < added.size(); ++i)
      writeAbstract(out, first + int(i), *added[i].second, galleries);
  };
  const auto addNums = [&](QXmlStreamWriter& out) {
    if (std::exchange(nums, true)) return;
    for (std::size_t i = 0; i < added.size(); ++i) writeNum(out, added[i].first, first + int(i));
  };
  PartEdit edit;
  // Definitions may carry gallery and value attributes in our own namespace, so the root has to
  // declare it.
  edit.ours = true;
  edit.child = [&](QXmlStreamReader& xml, QXmlStreamWriter& out) {
    if (isW(xml, u"num")) addDefinitions(out);
    // This element comes last in the schema's order, so both definitions and entries must go
    // before it. Definitions are asked for again in case the part had no entry to trigger them.
    if (isW(xml, u"numIdMacAtCleanup")) {
      addDefinitions(out);
      addNums(out);
    }
    // False has each child that was read copied unchanged; this edit just inserts around them.
    return false;
  };
  // Catches what no child triggered: a part without entries gets its definitions here, and one
  // without the closing cleanup element gets its entries here.
  edit.end = [&](QXmlStreamWriter& out) {
    addDefinitions(out);
    addNums(out);
  };
  return editPart(read, edit);
}

}  // namespace

void addNumberingPart(ooxml::PackageBuilder& package, const model::Document& doc,
                      const model::ListGalleries& galleries, const QString& main) {
  const std::optional<model::KeptPart>& kept = doc.kept.numberingPart;
  Lists made;  // by the word processor, not read
  for (const auto& [id, list] : doc.lists.all()) {
    // With a part read, a list whose id is among those it defined is already in its bytes, and
    // writing it again would define it twice. Without one, every list counts as made here.
    if (!kept || !doc.kept.numberingLists.contains(id)) made.emplace_back(id, &list);
  }
  if (!kept && made.empty()) return;
  const QString name = kept ? kept->name : QStringLiteral("word/numbering.xml");
  if (kept) {
    // The relationships keep their ids, since the part's bytes, written back as read, refer to
    // their targets by those ids.
    for (const model::KeptRelation& r : kept->relations)
      package.relateAs(name, {r.id, r.type, r.target, r.external});
  }
  package.add(name, kTypeNumbering,
              kept ? addedNumbering(kept->data, made, galleries) : newNumbering(made, galleries));
  package.relate(main, kRelNumbering, name);
}

}  // namespace word::docx
