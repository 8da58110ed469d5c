/*
 * Turns a document model into the XML parts of a .docx package, held in memory until the last step
 * writes them out. documentPackage drives the work: it adds styles, settings, numbering and
 * headers, then the main part last, because that one must name the relationship ids the headers
 * were given. Main text and headers both go through StoryWriter, which walks a story character by
 * character and keeps the open run, the pending text and the open fields as its state. Several
 * values that the standard vocabulary has no word for are kept in attributes or elements of the cv
 * namespace.
 */
#include "platform/word/docx_writer.h"

#include <QXmlStreamWriter>

#include "platform/word/docx_formats.h"
#include "platform/word/docx_schema.h"

namespace word::docx {
namespace {

using model::Story;

// Starts an XML part whose root element declares our namespaces.
void startPart(QXmlStreamWriter& xml, const QString& root) {
  xml.writeStartDocument(QStringLiteral("1.0"), true);
  // Declared before the root is opened, so that the writer puts the declarations on the root
  // element and uses these prefixes throughout the part.
  xml.writeNamespace(kW, QStringLiteral("w"));
  xml.writeNamespace(kR, QStringLiteral("r"));
  xml.writeNamespace(kMc, QStringLiteral("mc"));
  xml.writeNamespace(kCv, QStringLiteral("cv"));
  xml.writeStartElement(kW, root);
  // Ignorable lists prefixes, not namespace addresses, so its value must stay the same as the
  // prefix declared for kCv above. Without it a strict reader may refuse the part over our
  // elements.
  xml.writeAttribute(kMc, QStringLiteral("Ignorable"), QStringLiteral("cv"));
}

// A character beyond U+FFFF is stored as two UTF-16 units, high then low: U+1F600 is D83D DE00.
// XML can only carry the pair together.
bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Which field characters form whole fields (begin, at most one separator,
// end, properly nested). Only those become w:fldChar; a stray one, which
// typing can produce, is kept as a plain character.
std::vector<bool> fieldStructure(const Story& story) {
  // Indexed by story position. For begin, x, separator, y, end the entries 0, 2 and 4 become true.
  // For begin, x, begin, y, end the end closes the inner field, so 2 and 4 become true and the
  // outer begin at 0 stays false.
  std::vector<bool> whole(story.length(), false);
  struct Open {
    int begin;
    int separator;
  };
  std::vector<Open> open;
  for (int i = 0; i < story.length(); ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == model::kFieldBegin) {
      // A separator of -1 means none has been seen yet; a second separator in the same field fails
      // that test and stays a plain character.
      open.push_back({i, -1});
    } else if (ch == model::kFieldSeparator && !open.empty() && open.back().separator < 0) {
      open.back().separator = i;
    } else if (ch == model::kFieldEnd && !open.empty()) {
      // Marks are set only when the end arrives, so a begin still open at the end of the story,
      // and its separator, stay false.
      whole[open.back().begin] = whole[i] = true;
      if (open.back().separator >= 0) whole[open.back().separator] = true;
      open.pop_back();
    }
  }
  return whole;
}

// Writes the paragraphs of one story. Each character keeps its place: runs
// split where the format changes, field characters become w:fldChar, and
// characters XML cannot hold go into our namespace.
class StoryWriter {
 public:
  // Holds references only, so the XML writer and the story must outlive it. The field structure is
  // worked out once here, so the story must not change before write() is done.
  StoryWriter(QXmlStreamWriter& xml, const Story& story)
      : xml_(xml), story_(story), whole_(fieldStructure(story)) {}

  void write() {
    for (int p = 0; p < story_.paragraphCount(); ++p) {
      writeParagraph(story_.paragraphStartByIndex(p), story_.markPosition(p));
    }
  }

 private:
  void writeParagraph(int start, int mark) {
    xml_.writeStartElement(kW, QStringLiteral("p"));
    // The paragraph's format and the mark's own character format are both read at the mark. The
    // latter goes inside pPr, where it applies to the mark and not to the text.
    const model::ParagraphFormat& pf = story_.paragraphFormatAt(mark);
    const bool markFormatted = story_.formatIdAt(mark) != model::FormatTable::kDefault;
    if (hasParagraphProperties(pf) || markFormatted) {
      xml_.writeStartElement(kW, QStringLiteral("pPr"));
      writeParagraphFormat(xml_, pf);
      if (markFormatted) writeCharFormat(xml_, story_.formatAt(mark));
      xml_.writeEndElement();
    }
    for (int i = start; i < mark; ++i) writeCharacter(i);
    // The last run must end before its paragraph does, and closing it also writes the text still
    // pending. codeStack_ is not reset here, so a field may run on over several paragraphs.
    closeRun();
    xml_.writeEndElement();
  }

  void writeCharacter(int i) {
    const char16_t ch = story_.charAt(i);
    if (whole_[i]) {
      writeFieldChar(i, ch);
      return;
    }
    // After a field character no run is open, so the text that follows starts a new one even when
    // its format is the same.
    if (!runOpen_ || story_.formatIdAt(i) != runFormat_) {
      closeRun();
      openRun(story_.formatIdAt(i));
    }
    // These cases must come before the xmlSafe test, which refuses everything below 0x20 and would
    // otherwise turn a tab into one of our own elements.
    switch (ch) {
      case u'\t':
        writeEmpty(QStringLiteral("tab"));
        return;
      case 0x0B:  // manual line break
        writeEmpty(QStringLiteral("br"));
        return;
      case model::kPageBreak:
        writeEmpty(QStringLiteral("br"));
        // An empty element takes attributes until the next thing is written, so the type has to
        // follow writeEmpty at once.
        xml_.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("page"));
        return;
      case 0x0E:
        writeEmpty(QStringLiteral("br"));
        xml_.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("column"));
        return;
      case 0x1E:
        writeEmpty(QStringLiteral("noBreakHyphen"));
        return;
      case 0x1F:
        writeEmpty(QStringLiteral("softHyphen"));
        return;
    }
    if (!xmlSafe(i)) {
      // Text collected so far goes out first, or this character would move ahead of it. The value
      // is upper-case hexadecimal: 0x01 gives "1", 0xFFFE gives "FFFE".
      flushText();
      xml_.writeEmptyElement(kCv, QStringLiteral("ch"));
      xml_.writeAttribute(kCv, QStringLiteral("val"), QString::number(int(ch), 16).toUpper());
      return;
    }
    // The innermost open field decides: text in its code is written as instrText, text in its
    // result or outside fields as t.
    const bool code = !codeStack_.empty() && codeStack_.back();
    if (!text_.isEmpty() && code != textIsCode_) flushText();
    textIsCode_ = code;
    text_.append(QChar(ch));
  }

  // A character XML 1.0 can carry as text (a surrogate only in a pair that
  // stays within one run).
  bool xmlSafe(int i) const {
    const char16_t ch = story_.charAt(i);
    if (ch < 0x20 || ch == 0xFFFE || ch == 0xFFFF) return false;
    // The range check comes first, so half a pair at either edge of the story counts as unsafe.
    // With D83D DE00 in one format both halves pass and are written together; if their formats
    // differ both fail, and each is kept as a cv:ch in its own run.
    const auto sameRun = [&](int j) {
      return j >= 0 && j < story_.length() && story_.formatIdAt(j) == story_.formatIdAt(i) &&
             !whole_[j];
    };
    if (isHigh(ch)) return sameRun(i + 1) && isLow(story_.charAt(i + 1));
    if (isLow(ch)) return sameRun(i - 1) && isHigh(story_.charAt(i - 1));
    return true;
  }

  // A field character gets a run of its own, as other programs expect.
  void writeFieldChar(int i, char16_t ch) {
    closeRun();
    openRun(story_.formatIdAt(i));
    xml_.writeEmptyElement(kW, QStringLiteral("fldChar"));
    const QString type = ch == model::kFieldBegin       ? QStringLiteral("begin")
                         : ch == model::kFieldSeparator ? QStringLiteral("separate")
                                                        : QStringLiteral("end");
    xml_.writeAttribute(kW, QStringLiteral("fldCharType"), type);
    if (ch == model::kFieldBegin) {
      // Whether the field shows its code is the user's view of that one
      // field; the standard vocabulary has no word for it (w:fldLock and
      // w:dirty mean other things), so it goes into our namespace, which
      // other programs ignore.
      if (story_.fieldShowsCode(i)) xml_.writeAttribute(kCv, QStringLiteral("showCode"), "1");
      // A field starts in its code, and the separator moves it to its result. Only characters that
      // fieldStructure matched come here, so a separator or end finds its begin on the stack and
      // back() and pop_back() need no test for empty.
      codeStack_.push_back(true);
    } else if (ch == model::kFieldSeparator) {
      codeStack_.back() = false;
    } else {
      codeStack_.pop_back();
    }
    closeRun();
  }

  void openRun(model::FormatId format) {
    xml_.writeStartElement(kW, QStringLiteral("r"));
    // The default format writes no properties: such a run takes its look from the document
    // defaults that stylesPart writes.
    if (format != model::FormatTable::kDefault) writeCharFormat(xml_, story_.formats().at(format));
    runOpen_ = true;
    runFormat_ = format;
  }

  // Does nothing when no run is open, so callers need not ask first. runFormat_ keeps its old
  // value, which is not read until openRun has set it again.
  void closeRun() {
    if (!runOpen_) return;
    flushText();
    xml_.writeEndElement();
    runOpen_ = false;
  }

  void writeEmpty(const QString& name) {
    // Keeps the order of the story, since text is only collected until something else has to be
    // written: "a", tab, "b" becomes a text element, a tab and another text element.
    flushText();
    xml_.writeEmptyElement(kW, name);
  }

  void flushText() {
    if (text_.isEmpty()) return;
    xml_.writeStartElement(kW, textIsCode_ ? QStringLiteral("instrText") : QStringLiteral("t"));
    // Readers may drop spaces at the ends of a text element unless it says to preserve them, so "a
    // " before a bold word would lose its gap.
    if (text_.front().isSpace() || text_.back().isSpace())
      xml_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml_.writeCharacters(text_);
    xml_.writeEndElement();
    text_.clear();
  }

  QXmlStreamWriter& xml_;
  const Story& story_;
  // Built from the constructor's argument and indexed by story position, like charAt.
  const std::vector<bool> whole_;
  std::vector<bool> codeStack_;  // per open field: still in its code
  bool runOpen_ = false;
  model::FormatId runFormat_ = 0;
  // Characters of the open run not yet written. textIsCode_ tells which element they belong in, so
  // a later change of codeStack_ does not affect them.
  QString text_;
  bool textIsCode_ = false;
};

// Expects at least one character, the final paragraph mark. An empty story has length 1, but a
// formatted mark or paragraph still counts as content, so that its format survives a save.
bool hasContent(const Story& story) {
  return story.length() > 1 || story.formatIdAt(0) != model::FormatTable::kDefault ||
         story.paragraphFormatIdAt(0) != 0;
}

QByteArray headerPart(const Story& story) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("hdr"));
  StoryWriter(xml, story).write();
  // Closes the elements still open, here the root that startPart began.
  xml.writeEndDocument();
  return data;
}

// Each entry of `headers` pairs a header kind with the id of its relationship from the main part.
QByteArray documentPart(const model::Document& doc,
                        const std::vector<std::pair<int, QString>>& headers) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("document"));
  xml.writeStartElement(kW, QStringLiteral("body"));
  StoryWriter(xml, *doc.mainStory()).write();

  // As the last child of the body, this holds the page set-up of the document's final section. The
  // main text must therefore be written first.
  xml.writeStartElement(kW, QStringLiteral("sectPr"));
  static const QString kHeaderTypes[] = {QStringLiteral("default"), QStringLiteral("first"),
                                         QStringLiteral("even")};
  for (const auto& [kind, id] : headers) {
    xml.writeEmptyElement(kW, QStringLiteral("headerReference"));
    // Kinds count from 1: 1 is the default header, 2 the first page's, 3 that of even pages. Any
    // other kind would read outside the array.
    xml.writeAttribute(kW, QStringLiteral("type"), kHeaderTypes[kind - 1]);
    xml.writeAttribute(kR, QStringLiteral("id"), id);
  }
  const model::PageSetup& page = doc.pageSetup;
  xml.writeEmptyElement(kW, QStringLiteral("pgSz"));
  // These attributes are in twips, 20 to a point, so a width of 612 points stands for 12240.
  writeMeasure(xml, QStringLiteral("w"), page.pageWidth, 20);
  writeMeasure(xml, QStringLiteral("h"), page.pageHeight, 20);
  xml.writeEmptyElement(kW, QStringLiteral("pgMar"));
  writeMeasure(xml, QStringLiteral("top"), page.topMargin, 20);
  writeMeasure(xml, QStringLiteral("right"), page.rightMargin, 20);
  writeMeasure(xml, QStringLiteral("bottom"), page.bottomMargin, 20);
  writeMeasure(xml, QStringLiteral("left"), page.leftMargin, 20);
  // The model has no header and footer distances: the usual ones.
  xml.writeAttribute(kW, QStringLiteral("header"), QStringLiteral("851"));
  xml.writeAttribute(kW, QStringLiteral("footer"), QStringLiteral("992"));
  xml.writeAttribute(kW, QStringLiteral("gutter"), QStringLiteral("0"));
  // Without this element other programs do not use the first-page header, even when one is
  // referenced above.
  if (page.differentFirstPageHeaderFooter) xml.writeEmptyElement(kW, QStringLiteral("titlePg"));
  xml.writeEndElement();  // sectPr

  xml.writeEndElement();  // body
  xml.writeEndDocument();
  return data;
}

// The element can still take attributes until the next write. writeLevel relies on this when it
// adds a cv:val to the element just written, so nothing may come between the two.
void writeVal(QXmlStreamWriter& xml, const QString& element, const QString& value) {
  xml.writeEmptyElement(kW, element);
  xml.writeAttribute(kW, QStringLiteral("val"), value);
}

QString numberFormatName(int style) {
  switch (style) {
    case 0:
      return QStringLiteral("decimal");
    case 1:
      return QStringLiteral("upperRoman");
    case 2:
      return QStringLiteral("lowerRoman");
    case 3:
      return QStringLiteral("upperLetter");
    case 4:
      return QStringLiteral("lowerLetter");
    case model::kListNumberStyleBullet:
      return QStringLiteral("bullet");
    default:
      // An empty name tells writeLevel that the style has no word here; it then writes decimal and
      // keeps the number itself in cv:val.
      return {};
  }
}

void writeLevel(QXmlStreamWriter& xml, int index, const model::ListLevel& l) {
  xml.writeStartElement(kW, QStringLiteral("lvl"));
  xml.writeAttribute(kW, QStringLiteral("ilvl"), QString::number(index));
  writeVal(xml, QStringLiteral("start"), QString::number(l.startAt));
  const QString format = numberFormatName(l.numberStyle);
  writeVal(xml, QStringLiteral("numFmt"), format.isEmpty() ? QStringLiteral("decimal") : format);
  if (format.isEmpty())
    xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(l.numberStyle));
  // Written even when it is 0, because 0 means that the level does not restart, while a missing
  // element means that it does.
  writeVal(xml, QStringLiteral("lvlRestart"), QString::number(l.resetOnHigher));
  if (!l.linkedStyle.isEmpty()) writeVal(xml, QStringLiteral("pStyle"), l.linkedStyle);
  static const QString kSuffixes[] = {QStringLiteral("tab"), QStringLiteral("space"),
                                      QStringLiteral("nothing")};
  // Clamping picks a legal word for other programs, and the exact number follows in cv:val when it
  // was out of range: 5 gives "nothing" with 5 beside it, -1 gives "tab" with -1. The alignment
  // below works the same way.
  writeVal(xml, QStringLiteral("suff"), kSuffixes[std::clamp(l.trailingCharacter, 0, 2)]);
  if (l.trailingCharacter < 0 || l.trailingCharacter > 2)
    xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(l.trailingCharacter));
  writeVal(xml, QStringLiteral("lvlText"), l.numberFormat);
  static const QString kJustify[] = {QStringLiteral("left"), QStringLiteral("center"),
                                     QStringLiteral("right")};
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
  // The indent is stated as a positive amount either way. Text at 36 and number at 18 give hanging
  // 18; text at 0 and number at 18 give -18, written as firstLine 18.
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
  for (int g = 0; g < 3; ++g) {
    const auto& templates = galleries.galleries[g];
    for (int t = 0; t < int(templates.size()); ++t) {
      // Compares pointers, not contents: a template that merely looks the same is not a match.
      // Counting from 1 leaves gallery 0 free to mean none.
      if (templates[t] == source) return {g + 1, t + 1};
    }
  }
  return {0, 0};
}

QByteArray numberingPart(const model::DocumentLists& lists, const model::ListGalleries& galleries) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("numbering"));
  // Each list gets a definition of its own, with the list's id for both elements: list 7 becomes
  // abstractNum 7 and num 7. Two passes are needed because the schema wants the abstractNum
  // elements ahead of the num elements.
  for (const auto& [id, list] : lists.all()) {
    xml.writeStartElement(kW, QStringLiteral("abstractNum"));
    xml.writeAttribute(kW, QStringLiteral("abstractNumId"), QString::number(id));
    if (const auto [g, t] = galleryPlace(galleries, list.source); g != 0) {
      xml.writeAttribute(kCv, QStringLiteral("gallery"), QString::number(g));
      xml.writeAttribute(kCv, QStringLiteral("template"), QString::number(t));
    }
    writeVal(
        xml, QStringLiteral("multiLevelType"),
        list.levels.outline ? QStringLiteral("multilevel") : QStringLiteral("hybridMultilevel"));
    // Nine is the number of levels a WordprocessingML list can define.
    for (int i = 0; i < 9; ++i) writeLevel(xml, i, list.levels.levels[i]);
    xml.writeEndElement();
  }
  for (const auto& entry : lists.all()) {
    xml.writeStartElement(kW, QStringLiteral("num"));
    xml.writeAttribute(kW, QStringLiteral("numId"), QString::number(entry.first));
    writeVal(xml, QStringLiteral("abstractNumId"), QString::number(entry.first));
    xml.writeEndElement();
  }
  xml.writeEndDocument();
  return data;
}

// The default character format, so that other programs show unformatted
// text as we do.
QByteArray stylesPart() {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("styles"));
  xml.writeStartElement(kW, QStringLiteral("docDefaults"));
  xml.writeStartElement(kW, QStringLiteral("rPrDefault"));
  xml.writeStartElement(kW, QStringLiteral("rPr"));
  // Must be the same default that openRun leaves unstated, or unformatted text would change its
  // look in other programs.
  const model::CharFormat plain;
  xml.writeEmptyElement(kW, QStringLiteral("rFonts"));
  for (const auto* script : {u"ascii", u"hAnsi", u"eastAsia", u"cs"})
    xml.writeAttribute(kW, QString::fromUtf16(script), plain.name);
  xml.writeEmptyElement(kW, QStringLiteral("sz"));
  // Sizes are in half-points, hence the factor 2: 10.5 points stands for 21.
  writeMeasure(xml, QStringLiteral("val"), plain.size, 2);
  xml.writeEndElement();  // rPr
  xml.writeEndElement();  // rPrDefault
  xml.writeEndElement();  // docDefaults
  // Normal states no properties of its own, so the defaults above show through.
  xml.writeStartElement(kW, QStringLiteral("style"));
  xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("paragraph"));
  xml.writeAttribute(kW, QStringLiteral("default"), QStringLiteral("1"));
  xml.writeAttribute(kW, QStringLiteral("styleId"), QStringLiteral("Normal"));
  writeVal(xml, QStringLiteral("name"), QStringLiteral("Normal"));
  xml.writeEndElement();
  xml.writeEndDocument();
  return data;
}

QString viewName(int type) {
  switch (type) {
    case 1:
      return QStringLiteral("normal");
    case 2:
      return QStringLiteral("outline");
    case 3:
      return QStringLiteral("print");
    case 5:
      return QStringLiteral("masterPages");
    case 6:
      return QStringLiteral("web");
    default:
      // Type 4 and unknown types have no name here, and settingsPart then leaves the view element
      // out.
      return {};
  }
}

QByteArray settingsPart(const model::Document& doc) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, QStringLiteral("settings"));
  if (const QString view = viewName(doc.view().type); !view.isEmpty())
    writeVal(xml, QStringLiteral("view"), view);
  xml.writeEmptyElement(kW, QStringLiteral("zoom"));
  xml.writeAttribute(kW, QStringLiteral("percent"), QString::number(doc.view().zoom));
  xml.writeEmptyElement(kW, QStringLiteral("defaultTabStop"));
  writeMeasure(xml, QStringLiteral("val"), doc.defaultTabStop, 20);
  xml.writeEndDocument();
  return data;
}

}  // namespace

ooxml::Package documentPackage(model::Document& doc, const model::ListGalleries& galleries) {
  const QString main = QStringLiteral("word/document.xml");
  // Relationships start from a part; the empty source stands for the package itself, which is how
  // a reader finds the main part.
  ooxml::PackageBuilder package;
  package.relate(QString(), kRelOfficeDocument, main);
  package.add(QStringLiteral("word/styles.xml"), kTypeStyles, stylesPart());
  package.relate(main, kRelStyles, QStringLiteral("word/styles.xml"));
  package.add(QStringLiteral("word/settings.xml"), kTypeSettings, settingsPart(doc));
  package.relate(main, kRelSettings, QStringLiteral("word/settings.xml"));
  if (!doc.lists.all().empty()) {
    package.add(QStringLiteral("word/numbering.xml"), kTypeNumbering,
                numberingPart(doc.lists, galleries));
    package.relate(main, kRelNumbering, QStringLiteral("word/numbering.xml"));
  }
  std::vector<std::pair<int, QString>> headers;
  // Headers come before the main part is built, since relate() returns the id that its
  // headerReference must carry. An empty header gets neither a part nor a reference.
  for (int kind = 1; kind <= 3; ++kind) {
    const Story& story = *doc.header(kind);
    if (!hasContent(story)) continue;
    const QString name = QStringLiteral("word/header%1.xml").arg(kind);
    package.add(name, kTypeHeader, headerPart(story));
    headers.emplace_back(kind, package.relate(main, kRelHeader, name));
  }
  package.add(main, kTypeMain, documentPart(doc, headers));
  return package.finish();
}

void saveDocx(model::Document& doc, const model::ListGalleries& galleries, const QString& path) {
  // The whole package is built before write() is called, so a failure while building leaves the
  // file at `path` untouched.
  documentPackage(doc, galleries).write(path);
}

}  // namespace word::docx
