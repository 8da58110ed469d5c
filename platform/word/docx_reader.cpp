/*
 * Builds a Document from the XML parts of a .docx package. readDocx finds the parts through their
 * relationships and reads the default character format, the settings and the lists first, because
 * the text refers to them. A StoryReader then turns the body, and afterwards each header, into a
 * flat StoryText of characters, format ids and paragraph formats, which fill puts into the
 * document's empty story. Element readers share one contract: whoever handles an element either
 * reads it through its end tag or leaves that to its caller, and never both. Faults in the XML
 * surface as PackageError, to which openDocx adds the file's path.
 */
#include "platform/word/docx_reader.h"

#include <QFileInfo>
#include <QXmlStreamReader>
#include <functional>
#include <set>

#include "platform/word/docx_formats.h"
#include "platform/word/docx_schema.h"

namespace word::docx {
namespace {

using ooxml::PackageError;

// List ids beyond this are no list of ours; refusing them keeps id
// arithmetic safe.
constexpr int kMaxListId = 1000000;

// Compares the namespace itself and not the prefix, so a file may bind any prefix to it.
bool isW(const QXmlStreamReader& xml, QStringView name) {
  return xml.namespaceUri() == kW && xml.name() == name;
}

[[noreturn]] void corrupt(const QString& why) {
  throw PackageError(PackageError::Kind::Corrupt, why);
}

// Runs `read` over the root element of XML part `name`; a part that is no
// well-formed XML raises PackageError with the place of the fault.
void readPart(const ooxml::Package& package, const QString& name,
              const std::function<void(QXmlStreamReader&)>& read) {
  const QByteArray* data = package.part(name);
  if (!data) corrupt(QStringLiteral("the part %1 is missing").arg(name));
  QXmlStreamReader xml(*data);
  if (xml.readNextStartElement()) read(xml);
  while (!xml.atEnd() && !xml.hasError()) xml.readNext();  // the rest must be well-formed too
  if (xml.hasError()) {
    corrupt(
        QStringLiteral("%1, line %2: %3").arg(name).arg(xml.lineNumber()).arg(xml.errorString()));
  }
}

// A character code from an attribute. Paragraph marks come only from
// paragraphs, so a line end given as a code becomes a blank.
char16_t characterCode(QStringView hex) {
  bool ok = false;
  const int v = hex.toInt(&ok, 16);
  // Text that is no hexadecimal number, or a value beyond 16 bits, becomes the replacement
  // character U+FFFD: "F0B7" is taken as it is, "1F600" is not.
  if (!ok || v < 0 || v > 0xFFFF) return 0xFFFD;
  return v == u'\r' || v == u'\n' ? u' ' : char16_t(v);
}

// The text of one story as read, before it goes into a Story: every
// character with its format, one paragraph format per paragraph mark, and
// the fields that show their code.
struct StoryText {
  // StoryReader adds to the text and to `formats` together, so formats[i] belongs to text[i]. The
  // entries of `codeFields` are positions in the text as well, those of the field begin
  // characters.
  QString text;
  std::vector<model::FormatId> formats;
  std::vector<model::ParagraphFormatId> paragraphs;
  std::vector<int> codeFields;
};

// Reads the paragraphs of a body or header. It walks the elements flat
// rather than recursing, so that deeply nested input cannot exhaust the
// stack; containers it does not know (tables, hyperlinks, content
// controls) pass their paragraphs and runs through.
class StoryReader {
 public:
  StoryReader(model::StoryContext& context, const model::CharFormat& base,
              const std::set<int>& listIds)
      : context_(context), base_(base), listIds_(listIds) {}

  // Reads the children of the element the reader stands on, through its
  // end; `section` receives a w:sectPr that is a direct child.
  StoryText read(QXmlStreamReader& xml, const std::function<void(QXmlStreamReader&)>& section) {
    // Counts the open elements below the one being read. In a body, a paragraph starts at depth 0
    // and its run at 1; the run's end tag brings the count back to 1 and the paragraph's to 0. The
    // end tag of the body itself makes it negative, which ends the loop.
    int depth = 0;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isEndElement()) {
        if (--depth < 0) break;
        // The depth tells the paragraph's own end tag from that of a paragraph nested inside it. A
        // nested one does not end anything; its runs join the outer paragraph.
        if (inParagraph_ && depth == paragraphDepth_ && isW(xml, u"p")) endParagraph();
        if (isW(xml, u"r")) inRun_ = false;
        // Closes the field that startElement opened. Outside a paragraph startElement adds no
        // begin character, so no end may be added here either.
        if (isW(xml, u"fldSimple") && inParagraph_) append(model::kFieldEnd, baseId());
        continue;
      }
      if (!xml.isStartElement()) continue;
      // An element consumed whole has had its end tag read already, so it must not raise the
      // depth.
      if (!startElement(xml, depth, section)) ++depth;
    }
    // Even an empty story has one paragraph, and fill relies on it: it reads the last character's
    // format and the first paragraph format.
    if (out_.text.isEmpty()) {
      append(model::kParagraphMark, baseId());
      out_.paragraphs.push_back(0);
    }
    return std::move(out_);
  }

 private:
  // Handles one start element; true when it consumed the element whole.
  bool startElement(QXmlStreamReader& xml, int depth,
                    const std::function<void(QXmlStreamReader&)>& section) {
    if (xml.namespaceUri() == kCv && xml.name() == u"ch") {
      // The attribute holds the character's code in hexadecimal. Outside a run there is no format
      // to give it, and it is dropped.
      if (inRun_) append(characterCode(xml.attributes().value(kCv, QStringLiteral("val"))), run_);
      xml.skipCurrentElement();
      return true;
    }
    if (xml.namespaceUri() == kMc) {  // alternative content: drawings we do not read yet
      xml.skipCurrentElement();
      return true;
    }
    // Elements of other namespaces are passed through, so paragraphs and runs inside them are
    // still found.
    if (xml.namespaceUri() != kW) return false;
    const QStringView name = xml.name();
    if (name == u"p") {
      if (!inParagraph_) {
        inParagraph_ = true;
        paragraphDepth_ = depth;
        paragraph_ = model::ParagraphFormat();
        // The paragraph mark has a format of its own, which starts from the document's default and
        // which the paragraph's properties may then change.
        mark_ = base_;
      }
      return false;
    }
    // Only section properties directly below the element being read count; those in a paragraph's
    // properties go to readParagraphFormat with the rest. The callback has to read the element
    // through its end, since true is returned for it.
    if (name == u"sectPr" && depth == 0 && !inParagraph_) {
      section(xml);
      return true;
    }
    // Between paragraphs everything is descended into, which is how the paragraphs in table cells
    // are reached.
    if (!inParagraph_) return false;
    if (name == u"pPr") {
      readParagraphFormat(xml, paragraph_, mark_);
      return true;
    }
    if (name == u"r") {
      inRun_ = true;
      // Until its properties are read, a run has the default format; nothing carries over from the
      // run before it.
      run_ = baseId();
      return false;
    }
    if (name == u"fldSimple") {
      // A simple field becomes the same characters as one built from fldChar elements. With the
      // instruction PAGE and a run holding 3, the text is begin, PAGE, separator, 3, and the end
      // character that read adds at the closing tag.
      append(model::kFieldBegin, baseId());
      appendText(xml.attributes().value(kW, QStringLiteral("instr")).toString(), baseId());
      append(model::kFieldSeparator, baseId());
      return false;
    }
    if (name == u"rPr" && inRun_) {
      // Starts from the default again, so whatever the properties do not name keeps its default
      // value.
      model::CharFormat f = base_;
      readCharFormat(xml, f);
      run_ = context_.chars.intern(f);
      return true;
    }
    if (isContainer(name)) return false;
    // What is neither a container nor known run content is skipped with everything in it. Text
    // marked as deleted goes this way, because w:del is not among the containers.
    if (!(inRun_ && readRunContent(xml, name))) xml.skipCurrentElement();
    return true;
  }

  // Elements that hold runs or paragraphs of the story.
  static bool isContainer(QStringView name) {
    return name == u"hyperlink" || name == u"sdt" || name == u"sdtContent" || name == u"ins" ||
           name == u"smartTag" || name == u"customXml" || name == u"tbl" || name == u"tr" ||
           name == u"tc" || name == u"moveTo" || name == u"dir" || name == u"bdo";
  }

  // Appends what a run's child holds; true when that read the element
  // through its end.
  bool readRunContent(QXmlStreamReader& xml, QStringView name) {
    const QXmlStreamAttributes attrs = xml.attributes();
    if (name == u"t" || name == u"instrText") {
      // Child elements are skipped, as readElementText would otherwise raise an error on them. A
      // field's code takes this path too and ends up between the begin and separator characters.
      appendText(xml.readElementText(QXmlStreamReader::SkipChildElements), run_);
      return true;
    }
    if (name == u"tab") {
      append(u'\t', run_);
    } else if (name == u"br") {
      const QStringView type = attrs.value(kW, QStringLiteral("type"));
      // A break without a type, or with an unknown one, counts as a line break, 0x0B.
      append(type == u"page" ? model::kPageBreak : type == u"column" ? 0x0E : 0x0B, run_);
    } else if (name == u"cr") {
      append(0x0B, run_);
    } else if (name == u"noBreakHyphen") {
      append(0x1E, run_);
    } else if (name == u"softHyphen") {
      append(0x1F, run_);
    } else if (name == u"sym") {
      // The symbol's font goes into a copy of the run's format; run_ itself stays unchanged, so
      // the text after the symbol keeps the run's font.
      model::CharFormat f = context_.chars.at(run_);
      f.name = attrs.value(kW, QStringLiteral("font")).toString();
      append(characterCode(attrs.value(kW, QStringLiteral("char"))), context_.chars.intern(f));
    } else if (name == u"fldChar") {
      const QStringView type = attrs.value(kW, QStringLiteral("fldCharType"));
      if (type == u"begin") {
        // Noted before the append, while the text's size is still the position the begin character
        // is about to take.
        if (attrs.value(kCv, QStringLiteral("showCode")) == u"1")
          out_.codeFields.push_back(int(out_.text.size()));
        append(model::kFieldBegin, run_);
      } else if (type == u"separate") {
        append(model::kFieldSeparator, run_);
      } else if (type == u"end") {
        append(model::kFieldEnd, run_);
      }
    }
    // The elements handled above were read by their attributes only, so the caller still has to
    // skip to their end tags.
    return false;
  }

  model::FormatId baseId() { return context_.chars.intern(base_); }

  void append(char16_t ch, model::FormatId format) {
    out_.text.append(QChar(ch));
    out_.formats.push_back(format);
  }

  // Text from XML: line ends inside it are no paragraph marks.
  void appendText(const QString& text, model::FormatId format) {
    for (const QChar c : text) {
      append(c == u'\r' || c == u'\n' ? u' ' : c.unicode(), format);
    }
  }

  void endParagraph() {
    inParagraph_ = false;
    inRun_ = false;
    // A paragraph that names a list not read from the numbering part becomes a paragraph without a
    // list, so no list id in the text lacks its list.
    if (!listIds_.contains(paragraph_.listId)) paragraph_.listId = 0;
    append(model::kParagraphMark, context_.chars.intern(mark_));
    out_.paragraphs.push_back(context_.paragraphs.intern(paragraph_));
  }

  model::StoryContext& context_;
  const model::CharFormat base_;
  // Held by reference: the set must outlive the reader.
  const std::set<int>& listIds_;
  StoryText out_;
  bool inParagraph_ = false;
  int paragraphDepth_ = 0;
  model::ParagraphFormat paragraph_;
  model::CharFormat mark_;
  bool inRun_ = false;
  model::FormatId run_ = 0;
};

// Puts what was read into an empty story, whose own final paragraph mark
// becomes the last one read.
void fill(model::Story& story, const StoryText& t) {
  // The index of the closing paragraph mark, which is not inserted because the story has its own.
  const int last = int(t.text.size()) - 1;
  for (int i = 0; i < last;) {
    // Characters of equal format go in together: with the formats 1, 1, 2, 2 before the mark there
    // are two insertions, at i = 0 and i = 2. Each goes in front of the story's final mark and so
    // after the one before.
    int j = i;
    while (j < last && t.formats[j] == t.formats[i]) ++j;
    story.insert(story.length() - 1, QStringView(t.text).mid(i, j - i), t.formats[i]);
    i = j;
  }
  const model::CharFormat& markFormat = story.formats().at(t.formats[last]);
  story.editFormat(last, last + 1, [&](model::CharFormat& f) { f = markFormat; });
  // Paragraph formats can only be set once all the marks are in place; they are matched by order,
  // the p-th format to the p-th mark.
  for (int p = 0; p < story.paragraphCount(); ++p) {
    const model::ParagraphFormat& format = story.paragraphFormats().at(t.paragraphs[p]);
    const int mark = story.markPosition(p);
    story.editParagraphs(mark, mark + 1, [&](model::ParagraphFormat& f) { f = format; });
  }
  // Done after the insertions, because the positions refer to field begin characters that must
  // already be in the story.
  for (const int begin : t.codeFields) story.setFieldShowsCode(begin, true);
}

model::CharFormat readBaseFormat(const ooxml::Package& package, const QString& name) {
  model::CharFormat base;
  readPart(package, name, [&](QXmlStreamReader& xml) {
    bool inDefault = false;
    while (!xml.atEnd()) {
      xml.readNext();
      // Styles have character properties of their own, which must not be taken for the defaults.
      // After the skip the reader stands on an end tag, so the start element tests below do not
      // match.
      if (xml.isStartElement() && isW(xml, u"style")) xml.skipCurrentElement();
      if (xml.isStartElement() && isW(xml, u"rPrDefault")) inDefault = true;
      if (xml.isEndElement() && isW(xml, u"rPrDefault")) inDefault = false;
      if (xml.isStartElement() && inDefault && isW(xml, u"rPr")) readCharFormat(xml, base);
    }
  });
  return base;
}

void readSettings(const ooxml::Package& package, const QString& name, model::Document& doc) {
  static const std::pair<QStringView, int> kViews[] = {
      {u"normal", 1}, {u"outline", 2}, {u"print", 3}, {u"masterPages", 5}, {u"web", 6}};
  readPart(package, name, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      const QXmlStreamAttributes a = xml.attributes();
      if (isW(xml, u"defaultTabStop")) {
        const double stop = readMeasure(a, QStringLiteral("val"), 20, 0);
        // A value that is not positive leaves the document's own tab stop in place.
        if (stop > 0) doc.defaultTabStop = stop;
      } else if (isW(xml, u"zoom")) {
        bool ok = false;
        const int percent = a.value(kW, QStringLiteral("percent")).toInt(&ok);
        // A zoom out of range is ignored, not clamped: 600 leaves the view as it was.
        if (ok && percent >= 10 && percent <= 500) doc.view().zoom = percent;
      } else if (isW(xml, u"view")) {
        for (const auto& [text, type] : kViews) {
          if (a.value(kW, QStringLiteral("val")) == text) doc.view().type = type;
        }
      }
      xml.skipCurrentElement();
    }
  });
}

int numberStyle(QStringView format, const QXmlStreamAttributes& a) {
  bool ok = false;
  // An exact number in the kCv attribute wins over the format's name. Without it, "lowerRoman"
  // gives 2, and a name missing from the table gives 0, the same as "decimal".
  if (const int exact = a.value(kCv, QStringLiteral("val")).toInt(&ok); ok) return exact;
  static const std::pair<QStringView, int> kStyles[] = {
      {u"decimal", 0},     {u"upperRoman", 1},  {u"lowerRoman", 2},
      {u"upperLetter", 3}, {u"lowerLetter", 4}, {u"bullet", model::kListNumberStyleBullet}};
  for (const auto& [name, style] : kStyles) {
    if (name == format) return style;
  }
  return 0;
}

void readLevel(QXmlStreamReader& xml, model::ListLevel& l) {
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView val = a.value(kW, QStringLiteral("val"));
    bool ok = false;
    const int exact = a.value(kCv, QStringLiteral("val")).toInt(&ok);
    if (isW(xml, u"start")) {
      l.startAt = val.toInt();
    } else if (isW(xml, u"numFmt")) {
      l.numberStyle = numberStyle(val, a);
    } else if (isW(xml, u"lvlRestart")) {
      l.resetOnHigher = val.toInt();
    } else if (isW(xml, u"pStyle")) {
      l.linkedStyle = val.toString();
    } else if (isW(xml, u"suff")) {
      // As with the alignment below, the exact number comes first and the standard's word second;
      // anything but "space" and "nothing" gives 0.
      l.trailingCharacter = ok ? exact : val == u"space" ? 1 : val == u"nothing" ? 2 : 0;
    } else if (isW(xml, u"lvlText")) {
      l.numberFormat = val.toString();
    } else if (isW(xml, u"lvlJc")) {
      l.alignment = ok ? exact : val == u"center" ? 1 : (val == u"right" || val == u"end") ? 2 : 0;
    } else if (isW(xml, u"pPr")) {
      model::ParagraphFormat f;
      model::CharFormat unused;
      readParagraphFormat(xml, f, unused);
      l.textPosition = f.leftIndent;
      // The first line indent is relative to the left indent: with a left indent of 36 and a first
      // line indent of -18, the number stands at 18 and the text at 36.
      l.numberPosition = f.leftIndent + f.firstLineIndent;
      for (const model::TabStop& t : f.tabStops) {
        if (t.alignment == 6) l.tabPosition = t.position;
      }
      // readParagraphFormat has already read the element's end tag. Skipping once more would run
      // to the end of the whole level and lose the properties that follow; the same holds for the
      // character properties below.
      continue;
    } else if (isW(xml, u"rPr")) {
      model::CharFormat f;
      // Only what the level itself sets is wanted, collected through the last argument; the
      // complete format `f` is thrown away.
      l.font = {};
      readCharFormat(xml, f, &l.font);
      continue;
    }
    xml.skipCurrentElement();
  }
}

// Reads the lists into `doc`; returns the ids of the lists read.
std::set<int> readNumbering(const ooxml::Package& package, const QString& name,
                            model::Document& doc, const model::ListGalleries& galleries) {
  // Lists and their definitions are collected separately and joined once the part is read, so
  // their order in the file does not matter.
  std::map<int, model::DocumentList> abstracts;
  std::map<int, int> nums;  // list id -> abstract id
  readPart(package, name, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      const QXmlStreamAttributes a = xml.attributes();
      if (isW(xml, u"abstractNum")) {
        model::DocumentList& list = abstracts[a.value(kW, QStringLiteral("abstractNumId")).toInt()];
        const int g = a.value(kCv, QStringLiteral("gallery")).toInt();
        const int t = a.value(kCv, QStringLiteral("template")).toInt();
        // Gallery and template count from 1: gallery 2 with template 3 is galleries[1][2]. A
        // missing attribute reads as 0, fails the test and leaves the source unset.
        if (g >= 1 && g <= 3 && t >= 1 && t <= int(galleries.galleries[g - 1].size()))
          list.source = galleries.galleries[g - 1][t - 1];
        while (xml.readNextStartElement()) {
          const int level = xml.attributes().value(kW, QStringLiteral("ilvl")).toInt();
          if (isW(xml, u"multiLevelType")) {
            list.levels.outline =
                xml.attributes().value(kW, QStringLiteral("val")) == u"multilevel";
          } else if (isW(xml, u"lvl") && level >= 0 && level < 9) {
            readLevel(xml, list.levels.levels[level]);
            continue;
          }
          xml.skipCurrentElement();
        }
        continue;
      }
      if (isW(xml, u"num")) {
        const int id = a.value(kW, QStringLiteral("numId")).toInt();
        while (xml.readNextStartElement()) {
          // Id 0 is left out because it marks a paragraph without a list.
          if (isW(xml, u"abstractNumId") && id >= 1 && id <= kMaxListId)
            nums[id] = xml.attributes().value(kW, QStringLiteral("val")).toInt();
          xml.skipCurrentElement();
        }
        continue;
      }
      xml.skipCurrentElement();
    }
  });
  std::set<int> ids;
  for (const auto& [id, abstractId] : nums) {
    const auto it = abstracts.find(abstractId);
    // A list whose definition is missing is dropped and its id not returned, so endParagraph takes
    // its paragraphs out of the list.
    if (it == abstracts.end()) continue;
    // The list keeps the id it has in the file, because the paragraphs refer to it by that id. Two
    // ids with the same definition are restored as two lists.
    doc.lists.restore(id, it->second);
    ids.insert(id);
  }
  return ids;
}

// The section's page set-up; header references by kind (1 primary, 2 first
// page, 3 even pages) to relationship ids.
std::map<int, QString> readSection(QXmlStreamReader& xml, model::PageSetup& page) {
  std::map<int, QString> headers;
  const auto length = [](const QXmlStreamAttributes& a, const QString& name, double& field) {
    const double v = readMeasure(a, name, 20, -1);
    if (v > 0) field = v;
  };
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes a = xml.attributes();
    if (isW(xml, u"headerReference")) {
      const QStringView type = a.value(kW, QStringLiteral("type"));
      // A missing or unknown type counts as the primary header. If a kind occurs twice, the later
      // reference wins.
      const int kind = type == u"first" ? 2 : type == u"even" ? 3 : 1;
      headers[kind] = a.value(kR, QStringLiteral("id")).toString();
    } else if (isW(xml, u"pgSz")) {
      length(a, QStringLiteral("w"), page.pageWidth);
      length(a, QStringLiteral("h"), page.pageHeight);
    } else if (isW(xml, u"pgMar")) {
      length(a, QStringLiteral("top"), page.topMargin);
      length(a, QStringLiteral("bottom"), page.bottomMargin);
      length(a, QStringLiteral("left"), page.leftMargin);
      length(a, QStringLiteral("right"), page.rightMargin);
    } else if (isW(xml, u"titlePg")) {
      const QStringView v = a.value(kW, QStringLiteral("val"));
      // An on/off element is on by its mere presence: an empty w:titlePg sets the flag, and only
      // the values 0, false and off clear it.
      page.differentFirstPageHeaderFooter = !(v == u"0" || v == u"false" || v == u"off");
    }
    xml.skipCurrentElement();
  }
  return headers;
}

QString relatedPart(const std::map<QString, ooxml::Relationship>& rels, const QString& type) {
  // The map is ordered by id, so of several relationships with this type the one with the lowest
  // id in string order is taken.
  for (const auto& [id, rel] : rels) {
    if (rel.type == type) return rel.target;
  }
  return {};
}

}  // namespace

std::shared_ptr<model::Document> readDocx(const ooxml::Package& package, const QString& name,
                                          const model::ListGalleries& galleries) {
  QString main = relatedPart(ooxml::readRelationships(package, QString()), kRelOfficeDocument);
  if (main.isEmpty()) main = QStringLiteral("word/document.xml");
  if (!package.part(main)) corrupt(QStringLiteral("it holds no document text (%1)").arg(main));
  const auto rels = ooxml::readRelationships(package, main);

  auto doc = std::make_shared<model::Document>(name);
  model::CharFormat base;
  // Styles, settings and numbering are optional: without them the model's own defaults stay and no
  // list ids are known.
  if (const QString styles = relatedPart(rels, kRelStyles); package.part(styles))
    base = readBaseFormat(package, styles);
  if (const QString settings = relatedPart(rels, kRelSettings); package.part(settings))
    readSettings(package, settings, *doc);
  std::set<int> listIds;
  if (const QString numbering = relatedPart(rels, kRelNumbering); package.part(numbering))
    listIds = readNumbering(package, numbering, *doc, galleries);

  // Created only now, since it copies the default format and checks paragraphs against the list
  // ids read above.
  StoryReader reader(doc->context(), base, listIds);
  std::map<int, QString> headers;
  readPart(package, main, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      if (!isW(xml, u"body")) {
        xml.skipCurrentElement();
        continue;
      }
      fill(*doc->mainStory(), reader.read(xml, [&](QXmlStreamReader& section) {
        headers = readSection(section, doc->pageSetup);
      }));
    }
  });
  // Headers have to wait for the body, whose section properties name them. A reference that leads
  // to no relationship, or to one of another type, is passed over.
  for (const auto& [kind, id] : headers) {
    const auto rel = rels.find(id);
    if (rel == rels.end() || rel->second.type != kRelHeader) continue;
    // Each header gets a fresh reader, because read hands over its collected text and keeps state
    // while it runs.
    StoryReader headerReader(doc->context(), base, listIds);
    readPart(package, rel->second.target, [&](QXmlStreamReader& xml) {
      fill(*doc->header(kind),
           headerReader.read(xml, [](QXmlStreamReader& x) { x.skipCurrentElement(); }));
    });
  }
  // Puts the caret at the start and takes the pending format from the text now there; the one set
  // at construction came from the empty story.
  doc->selection().setRange(0, 0);
  // Must come after the filling, since each insertion reports an edit that clears the flag.
  doc->setSaved(true);
  return doc;
}

std::shared_ptr<model::Document> openDocx(const QString& path,
                                          const model::ListGalleries& galleries) {
  // Stands outside the try block, so errors from opening the package reach the caller unchanged;
  // only those from reading its contents get the path put in front.
  const ooxml::Package package = ooxml::Package::read(path);
  try {
    return readDocx(package, QFileInfo(path).fileName(), galleries);
  } catch (const PackageError& e) {
    corrupt(QStringLiteral("%1 is not a readable document: %2").arg(path, e.message()));
  }
}

}  // namespace word::docx
