/*
 * Fills doc.comments in three passes. readComments first reads each comment's attributes and its
 * text as a story; lastParagraphIds then scans the same part again for the id of each comment's
 * last paragraph; last, the extended part's entries are matched to comments by that paragraph id.
 * The order matters, because the extended part knows comments only by paragraph id, not by their
 * own id. Without a comments part nothing is added, and without an extended one the comments keep
 * no parent and no done state from it.
 */
#include "platform/word/files/docx_comments.h"

#include <QXmlStreamReader>

#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_story_reader.h"
#include "platform/word/files/docx_xml.h"

namespace word::docx {
namespace {

// Relationship types: the parts are found through these, not by their file names.
const QString kRelComments =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments");
const QString kRelCommentsExtended =
    QStringLiteral("http://schemas.microsoft.com/office/2011/relationships/commentsExtended");
// The first namespace holds the paraId of a paragraph, the second the commentEx entries and their
// attributes.
const QString kW14 = QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordml");
const QString kW15 = QStringLiteral("http://schemas.microsoft.com/office/word/2012/wordml");

// The id of each comment's last paragraph, by the comment's id.
std::map<QString, QString> lastParagraphIds(const QByteArray& part) {
  std::map<QString, QString> ids;
  QXmlStreamReader xml(part);
  QString comment;
  // Malformed XML ends the loop too, and the ids found until then are returned.
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (isW(xml, u"comment")) comment = xml.attributes().value(kW, QStringLiteral("id")).toString();
    if (isW(xml, u"p") && !comment.isEmpty()) {
      const QStringView id = xml.attributes().value(kW14, QStringLiteral("paraId"));
      // Each later paragraph overwrites the one before, so a comment with paragraphs A and B, both
      // with ids, ends with B's.
      if (!id.isEmpty()) ids[comment] = id.toString();
    }
  }
  return ids;
}

// Where a comment's text begins: past the mark that repeats its reference.
int textStart(const model::Document& doc, const model::Story& story) {
  int at = 0;
  // Stops at the first character that is not such a mark: a story opening with one mark gives 1,
  // one without a mark gives 0, and one of nothing but marks gives its length.
  while (at < story.length() && story.charAt(at) == model::kInlineObject) {
    const auto o = doc.inlineObjects.find(int(story.auxAt(at)));
    if (o == doc.inlineObjects.end() || !o->second.kept || o->second.kept->name != u"annotationRef")
      break;
    ++at;
  }
  return at;
}

}  // namespace

void readComments(const ooxml::Package& package, const std::map<QString, ooxml::Relationship>& rels,
                  model::Document& doc, const std::set<int>& listIds, const ThemeFonts& themes,
                  ReadBudget& budget) {
  const QString part = relatedPart(rels, kRelComments);
  // The part is dereferenced again for the second pass, so its absence has to end the work here.
  if (!package.part(part)) return;
  BodyReader reader(doc, package, part, listIds, budget, themes);
  readPart(package, part, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      if (!isW(xml, u"comment")) {
        // Skipping the whole element keeps the loop on the level of the comments, so nothing
        // nested is taken for one.
        xml.skipCurrentElement();
        continue;
      }
      // Taken before the text is read, since reading moves xml on to other elements.
      const QXmlStreamAttributes a = xml.attributes();
      model::Document::Comment c;
      c.id = a.value(kW, QStringLiteral("id")).toString();
      c.author = a.value(kW, QStringLiteral("author")).toString();
      c.initials = a.value(kW, QStringLiteral("initials")).toString();
      c.date = a.value(kW, QStringLiteral("date")).toString();
      c.text = doc.newStory();
      reader.read(xml, *c.text, [](QXmlStreamReader& x) { x.skipCurrentElement(); });
      // Its part is written back as read.
      c.text->keepAsRead();
      // Needs the story filled and its inline objects in doc, so it comes after reader.read.
      c.textStart = textStart(doc, *c.text);
      doc.comments.push_back(std::move(c));
    }
  });
  const std::map<QString, QString> paragraphs = lastParagraphIds(*package.part(part));
  for (model::Document::Comment& c : doc.comments) {
    if (const auto p = paragraphs.find(c.id); p != paragraphs.end()) c.paraId = p->second;
  }
  const QByteArray* extended = package.part(relatedPart(rels, kRelCommentsExtended));
  if (!extended) return;
  QXmlStreamReader xml(*extended);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.namespaceUri() != kW15 || xml.name() != u"commentEx") continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView paraId = a.value(kW15, QStringLiteral("paraId"));
    for (model::Document::Comment& c : doc.comments) {
      // Without the empty check, a comment that has no paragraph id would match an entry that has
      // none either.
      if (c.paraId.isEmpty() || c.paraId != paraId) continue;
      // An entry without paraIdParent leaves this empty, as for a comment that answers no other.
      c.parentParaId = a.value(kW15, QStringLiteral("paraIdParent")).toString();
      const QStringView done = a.value(kW15, QStringLiteral("done"));
      c.done = done == u"1" || done == u"true";
    }
  }
}

}  // namespace word::docx
