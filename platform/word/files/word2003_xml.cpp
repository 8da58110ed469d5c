/*
 * Turns a Word 2003 XML document, which is one XML stream, into a package of separate parts in a
 * single forward pass. Converter::convert walks the root's children and opens a part for each kind
 * it keeps; content and element then call each other down the tree, renaming what they copy and
 * handing pictures, notes, headers, links and annotations to methods of their own. Because the
 * source is never read twice, notes, default fonts and the tab stop wait in members until they can
 * be written. What is dropped or altered on the way may be named in a list returned with the
 * package.
 */
#include "platform/word/files/word2003_xml.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>
#include <map>
#include <memory>

#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/image_types.h"

namespace word::docx {
namespace {

using namespace Qt::StringLiterals;
using ooxml::PackageError;

const QString kWx = u"http://schemas.microsoft.com/office/word/2003/auxHint"_s;
const QString kAml = u"http://schemas.microsoft.com/aml/2001/core"_s;
const QString kTypeFootnotes =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"_s;
const QString kTypeEndnotes =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml"_s;
// Deeper than any document's markup: a file nesting further is cut there.
constexpr int kMaxDepth = 256;

// Entries for the list of what was not fully read: comments, revisions (taken as accepted), the
// data of embedded objects, and content nested too deeply.
const QString kUnreadComments = u"批注"_s;
const QString kUnreadRevisions = u"修订（按接受后的文字读取）"_s;
const QString kUnreadObjects = u"嵌入对象的数据"_s;
const QString kUnreadDeep = u"嵌套过深的内容"_s;

// "first-line" -> "firstLine", "dot-dot-dash" -> "dotDotDash", "pct-10" -> "pct10": the later
// markup's names for the earlier one's.
QString camel(QStringView name) {
  QString out;
  bool upper = false;
  for (const QChar c : name) {
    if (c == u'-') {
      upper = true;
      continue;
    }
    out += upper ? c.toUpper() : c;
    upper = false;
  }
  return out;
}

QString elementName(QStringView name) {
  // Only names whose later form is another word or differs in its capitals need an entry; the
  // others go through camel.
  static const std::map<QString, QString> kRenamed = {
      {u"listPr"_s, u"numPr"_s},          {u"ilfo"_s, u"numId"_s},
      {u"vmerge"_s, u"vMerge"_s},         {u"hmerge"_s, u"hMerge"_s},
      {u"hlink"_s, u"hyperlink"_s},       {u"lists"_s, u"numbering"_s},
      {u"listDef"_s, u"abstractNum"_s},   {u"list"_s, u"num"_s},
      {u"ilst"_s, u"abstractNumId"_s},    {u"lsid"_s, u"nsid"_s},
      {u"plt"_s, u"multiLevelType"_s},    {u"nfc"_s, u"numFmt"_s},
      {u"textFlow"_s, u"textDirection"_s}};
  const auto it = kRenamed.find(name.toString());
  return it != kRenamed.end() ? it->second : camel(name);
}

// `element` is the earlier markup's name, not the renamed one: "ilfo" turns into "numId" only on
// "list", so passing "num" here would miss the rule.
QString attributeName(QStringView element, QStringView name) {
  if (name == u"fareast") return u"eastAsia"_s;
  if (element == u"listDef" && name == u"listDefId") return u"abstractNumId"_s;
  if (element == u"list" && name == u"ilfo") return u"numId"_s;
  if (element == u"hlink" && name == u"bookmark") return u"anchor"_s;
  if (element == u"hlink" && name == u"target") return u"tgtFrame"_s;
  if (element == u"hlink" && name == u"screenTip") return u"tooltip"_s;
  return camel(name);
}

// The later markup's number format for a list level's number format code.
QString numberFormat(int code) {
  static const std::map<int, QString> kFormats = {{0, u"decimal"_s},
                                                  {1, u"upperRoman"_s},
                                                  {2, u"lowerRoman"_s},
                                                  {3, u"upperLetter"_s},
                                                  {4, u"lowerLetter"_s},
                                                  {5, u"ordinal"_s},
                                                  {6, u"cardinalText"_s},
                                                  {7, u"ordinalText"_s},
                                                  {10, u"ideographDigital"_s},
                                                  {14, u"decimalFullWidth"_s},
                                                  {18, u"decimalEnclosedCircle"_s},
                                                  {22, u"decimalZero"_s},
                                                  {23, u"bullet"_s},
                                                  {28, u"decimalEnclosedCircleChinese"_s},
                                                  {29, u"ideographEnclosedCircle"_s},
                                                  {30, u"ideographTraditional"_s},
                                                  {31, u"ideographZodiac"_s},
                                                  {37, u"chineseCounting"_s},
                                                  {38, u"chineseLegalSimplified"_s},
                                                  {39, u"chineseCountingThousand"_s},
                                                  {255, u"none"_s}};
  // A code the table lacks falls back to decimal. So does a missing or unreadable one, which the
  // caller's toInt has made 0.
  const auto it = kFormats.find(code);
  return it != kFormats.end() ? it->second : u"decimal"_s;
}

// An attribute value in the later markup: the earlier one writes its enumerations' words apart
// by hyphens ("at-least", "next-page", "thick-thin-small-gap") and its on-off values as "on" and
// "off"; names, styles and texts stay as written.
QString attributeValue(QStringView element, QStringView name, QStringView value) {
  // Asks for lowercase words with at least one hyphen, so "at-least" becomes "atLeast" while
  // "2003-01-01" and "zh-CN" stay. A language tag such as "en-us" has the very shape of an
  // enumeration and would turn into "enUs", which is why "lang" is among the elements exempted
  // below.
  static const QRegularExpression words(u"^[a-z]+(-[a-z0-9]+)+$"_s);
  static const QStringView kNamed[] = {u"pStyle", u"rStyle", u"tblStyle", u"basedOn", u"next",
                                       u"link",   u"name",   u"lvlText",  u"aliases", u"lang"};
  if (element == u"tblLayout" && name == u"type") return value.toString().toLower();
  // Here only the first letter changes, "HybridMultilevel" becoming "hybridMultilevel"; the test
  // for empty text is needed because first(1) requires a character.
  if (element == u"plt" && !value.isEmpty())
    return value.first(1).toString().toLower() + value.sliced(1).toString();
  if (std::find(std::begin(kNamed), std::end(kNamed), element) != std::end(kNamed))
    return value.toString();
  const QString v = value.toString();
  return words.match(v).hasMatch() ? camel(v) : v;
}

// Serves one document: the reader only moves forward, so convert can run once. Each method that
// handles an element is entered with the reader on its start tag and must leave it on the matching
// end tag, by reading the children, skipping or taking the text. One that stops short or reads too
// far makes the callers' loops mistake whose end they have met. Attributes have to be read before
// the reader moves on.
class Converter {
 public:
  Converter(const QByteArray& xml, const QString& path) : in_(xml), path_(path) {}

  Word2003Package convert() {
    if (!in_.readNextStartElement() || in_.namespaceUri() != kWord2003Namespace ||
        in_.name() != u"wordDocument") {
      broken();
    }
    bool body = false;
    while (in_.readNextStartElement()) {
      const QStringView name = in_.name();
      if (in_.namespaceUri() != kWord2003Namespace) {
        in_.skipCurrentElement();
      } else if (name == u"body") {
        body = true;
        writePart(main_, kTypeMain, u"document"_s, [&](QXmlStreamWriter& out) {
          out.writeStartElement(kW, u"body"_s);
          content(out, 1);
          out.writeEndElement();
        });
        b_.relate(QString(), kRelOfficeDocument, main_);
      } else if (name == u"styles") {
        // The root is written by hand, not through element, so that the default fonts can go in
        // ahead of the styles themselves.
        writePart(u"word/styles.xml"_s, kTypeStyles, QString(), [&](QXmlStreamWriter& out) {
          out.writeStartElement(kW, u"styles"_s);
          writeDefaults(out);
          content(out, 1);
          out.writeEndElement();
        });
        b_.relate(main_, kRelStyles, u"word/styles.xml"_s);
      } else if (name == u"lists") {
        // No root is given because element writes one itself: "lists" is renamed "numbering".
        writePart(u"word/numbering.xml"_s, kTypeNumbering, QString(),
                  [&](QXmlStreamWriter& out) { element(out, 1); });
        b_.relate(main_, kRelNumbering, u"word/numbering.xml"_s);
      } else if (name == u"fonts") {
        readDefaultFonts();
      } else if (name == u"docPr") {
        readSettings();
      } else {
        if (name == u"docOleData") unread(kUnreadObjects);
        in_.skipCurrentElement();
      }
    }
    // Malformed XML merely ends the loops, here and in content, so parts may have been built from
    // half a document. This test keeps them from being returned.
    if (in_.hasError() || !body) broken();
    // Notes can stand anywhere in the text, so their parts are complete only now.
    writeNotes(u"footnotes"_s, footnotes_, kRelFootnotes, kTypeFootnotes);
    writeNotes(u"endnotes"_s, endnotes_, kRelEndnotes, kTypeEndnotes);
    if (!tabStop_.isEmpty()) {
      writePart(u"word/settings.xml"_s, kTypeSettings, QString(), [&](QXmlStreamWriter& out) {
        out.writeStartElement(kW, u"settings"_s);
        out.writeEmptyElement(kW, u"defaultTabStop"_s);
        out.writeAttribute(kW, u"val"_s, tabStop_);
        out.writeEndElement();
      });
      b_.relate(main_, kRelSettings, u"word/settings.xml"_s);
    }
    return {b_.finish(), unread_};
  }

 private:
  [[noreturn]] void broken() const {
    throw PackageError(PackageError::Kind::Corrupt,
                       u"%1 不是完整的 Word 2003 XML 文档：第 %2 行第 %3 列的内容不是正确的 XML，"
                       "文件可能不完整或已损坏。"_s.arg(path_)
                           .arg(in_.lineNumber())
                           .arg(in_.columnNumber()));
  }

  void unread(const QString& what) {
    if (!unread_.contains(what)) unread_ << what;
  }

  // Writes part `name` with `write`, its root element `root` in the main markup's namespace
  // when given, else the element `write` writes first.
  void writePart(const QString& name, const QString& type, const QString& root,
                 const std::function<void(QXmlStreamWriter&)>& write) {
    QByteArray bytes;
    QXmlStreamWriter out(&bytes);
    out.writeStartDocument(u"1.0"_s, true);
    for (const auto& [prefix, ns] :
         {std::pair(u"w"_s, kW), std::pair(u"r"_s, kR), std::pair(u"v"_s, kV),
          std::pair(u"o"_s, kO), std::pair(u"w10"_s, kW10)}) {
      // Declared before any element is open, the namespaces land on the part's root with these
      // prefixes. Without them the writer would make up prefixes where they are first needed.
      out.writeNamespace(ns, prefix);
    }
    // Parts nest: a header is written while the document's body is still open. The outer name is
    // kept here and put back afterwards, so that later pictures and links in the body are related
    // from the body's part again.
    const QString part = std::exchange(part_, name);
    if (!root.isEmpty()) out.writeStartElement(kW, root);
    write(out);
    if (!root.isEmpty()) out.writeEndElement();
    out.writeEndDocument();
    part_ = part;
    // Measured once the part is complete, as its size is not known sooner.
    if (bytes.size() > limits::kMaxPartBytes)
      throw PackageError(PackageError::Kind::TooLarge, limits::partTooLarge(name));
    b_.add(name, type, std::move(bytes));
  }

  // The children of the element the reader stands in, to its end, written in the later markup.
  void content(QXmlStreamWriter& out, int depth) {
    // Taken before the loop, since the reader's name changes as it moves. Blanks count as text
    // only in these three elements; elsewhere they are the source's indentation and are dropped.
    const bool text =
        in_.namespaceUri() == kWord2003Namespace &&
        (in_.name() == u"t" || in_.name() == u"instrText" || in_.name() == u"delText");
    while (!in_.atEnd()) {
      switch (in_.readNext()) {
        case QXmlStreamReader::StartElement:
          element(out, depth + 1);
          break;
        case QXmlStreamReader::EndElement:
          // Child elements consume their own end tags, so the first one seen here belongs to the
          // element being read.
          return;
        case QXmlStreamReader::Characters:
          if (text || !in_.isWhitespace()) out.writeCharacters(in_.text().toString());
          break;
        default:
          break;
      }
    }
  }

  // The element the reader stands on, written in the later markup.
  void element(QXmlStreamWriter& out, int depth) {
    // Limits the recursion between element and content. Wrappers that are read through without
    // being written count as levels too, and everything below the limit is skipped, text included.
    if (depth > kMaxDepth) {
      unread(kUnreadDeep);
      in_.skipCurrentElement();
      return;
    }
    // Copied into strings, because the reader's views do not outlive its next step.
    const QString ns = in_.namespaceUri().toString();
    const QString name = in_.name().toString();
    if (ns == kWx) {
      // Hints for older readers, save the sections and groups that hold the text.
      if (name == u"sect" || name == u"sub-section" || name == u"pBdrGroup" || name == u"borders")
        content(out, depth);
      else
        in_.skipCurrentElement();
      return;
    }
    if (ns == kAml) {
      annotation(out, depth);
      return;
    }
    // Drawing markup keeps its namespace and names, but its children come back through element, so
    // text paragraphs inside a shape are still translated.
    if (ns == kV || ns == kO || ns == kW10) {
      copy(out, ns, name, depth);
      return;
    }
    if (ns != kWord2003Namespace) {
      content(out, depth);  // smart tags and other wrappers: their text
      return;
    }
    if (name == u"binData") {
      picture();
    } else if (name == u"footnote" || name == u"endnote") {
      note(out, name == u"footnote", depth);
    } else if ((name == u"hdr" || name == u"ftr")) {
      margin(out, name == u"hdr", depth);
    } else if (name == u"hlink") {
      hyperlink(out, depth);
    } else if (name == u"nfc") {
      out.writeEmptyElement(kW, u"numFmt"_s);
      out.writeAttribute(
          kW, u"val"_s, numberFormat(in_.attributes().value(kWord2003Namespace, u"val"_s).toInt()));
      in_.skipCurrentElement();
    } else {
      copy(out, kW, elementName(name), depth);
    }
  }

  // The element with its attributes and children, in namespace `ns` as `name`.
  void copy(QXmlStreamWriter& out, const QString& ns, const QString& name, int depth) {
    // The attribute rules go by the source's element name, while `name` may already be the later
    // one.
    const QString from = in_.name().toString();
    out.writeStartElement(ns, name);
    for (const QXmlStreamAttribute& a : in_.attributes()) {
      const QStringView ans = a.namespaceUri();
      if (ans == kWord2003Namespace) {
        out.writeAttribute(kW, attributeName(from, a.name()),
                           attributeValue(from, a.name(), a.value()));
      } else if (from == u"imagedata" && a.name() == u"src" && ans.isEmpty()) {
        // Relationship ids hold only within one part, so the part is half of the key: a picture of
        // the same name in a header has an id of its own there. The data must have come before
        // this reference; a source not found is written as it stood.
        const auto it = pictures_.find({part_, a.value().toString()});
        if (it != pictures_.end())
          out.writeAttribute(kR, u"id"_s, it->second);
        else
          out.writeAttribute(a.name().toString(), a.value().toString());
      } else if (ans != kWx && ans != kAml) {
        if (ans.isEmpty())
          out.writeAttribute(a.name().toString(), a.value().toString());
        else
          out.writeAttribute(ans.toString(), a.name().toString(), a.value().toString());
      }
    }
    content(out, depth);
    out.writeEndElement();
  }

  // A picture's data: a part of its own, related from the part that shows it, by its name.
  void picture() {
    const QString name = in_.attributes().value(kWord2003Namespace, u"name"_s).toString();
    // Reading the text moves the reader to the element's end, so the name is taken first. Nothing
    // is written in place: only the relationship id recorded below lets copy find the picture.
    const QByteArray data = QByteArray::fromBase64(in_.readElementText().toLatin1());
    if (data.size() > limits::kMaxPartBytes)
      throw PackageError(PackageError::Kind::TooLarge, limits::partTooLarge(name));
    // Keeps the last piece of the name and only plain characters: "media/pic 1.png" becomes
    // "pic1.png". If nothing is left, "image" is used.
    QString file = name.section(u'/', -1);
    file.remove(QRegularExpression(u"[^A-Za-z0-9._-]"_s));
    const QString part = b_.freeName(u"word/media/"_s + (file.isEmpty() ? u"image"_s : file));
    const QString suffix = part.section(u'.', -1).toLower();
    b_.add(part, imageType(suffix), data);
    pictures_[{part_, name}] = b_.relate(part_, kRelImage, part);
  }

  // A note written where it stands: its reference here, its paragraphs in the notes' part.
  void note(QXmlStreamWriter& out, bool foot, int depth) {
    std::vector<QByteArray>& notes = foot ? footnotes_ : endnotes_;
    // Footnotes and endnotes are numbered separately, each from 1, and the reference and the note
    // carry the same number.
    const int id = int(notes.size()) + 1;
    out.writeEmptyElement(kW, foot ? u"footnoteReference"_s : u"endnoteReference"_s);
    out.writeAttribute(kW, u"id"_s, QString::number(id));
    QByteArray bytes;
    // This writer has been told of no prefixes, so it declares the namespaces it uses inside the
    // fragment itself. Each note can therefore be stored as bytes and set beside the others in
    // writeNotes.
    QXmlStreamWriter note(&bytes);
    note.writeStartElement(kW, foot ? u"footnote"_s : u"endnote"_s);
    note.writeAttribute(kW, u"id"_s, QString::number(id));
    content(note, depth);
    note.writeEndElement();
    notes.push_back(std::move(bytes));
  }

  void writeNotes(const QString& root, const std::vector<QByteArray>& notes, const QString& rel,
                  const QString& type) {
    if (notes.empty()) return;
    const QString name = u"word/"_s + root + u".xml"_s;
    // Put together as text because the notes are already serialized; written through a stream
    // writer as characters, their tags would be escaped.
    QByteArray bytes =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:%1 xmlns:w=\"%2\" "
        "xmlns:r=\"%3\" xmlns:v=\"%4\" xmlns:o=\"%5\" xmlns:w10=\"%6\">"_s
            .arg(root, kW, kR, kV, kO, kW10)
            .toUtf8();
    for (const QByteArray& note : notes) bytes += note;
    bytes += u"</w:%1>"_s.arg(root).toUtf8();
    b_.add(name, type, std::move(bytes));
    b_.relate(main_, rel, name);
  }

  // A header or footer written in the section's properties: a part of its own, and a reference
  // to it where it stood.
  void margin(QXmlStreamWriter& out, bool header, int depth) {
    // Read now, since writePart below takes the reader to the element's end.
    const QString type = in_.attributes().value(kWord2003Namespace, u"type"_s).toString();
    const QString name = b_.freeName(header ? u"word/header%1.xml"_s.arg(++headers_)
                                            : u"word/footer%1.xml"_s.arg(++footers_));
    // The new part gets its own writer while `out` waits in the middle of the section's
    // properties; the reference goes to `out` afterwards.
    writePart(name, header ? kTypeHeader : kTypeFooter, header ? u"hdr"_s : u"ftr"_s,
              [&](QXmlStreamWriter& part) { content(part, depth); });
    out.writeEmptyElement(kW, header ? u"headerReference"_s : u"footerReference"_s);
    // "odd", or no type at all, is the later markup's "default"; other types keep their names.
    out.writeAttribute(kW, u"type"_s, type == u"odd" || type.isEmpty() ? u"default"_s : type);
    out.writeAttribute(kR, u"id"_s, b_.relate(main_, header ? kRelHeader : kRelFooter, name));
  }

  void hyperlink(QXmlStreamWriter& out, int depth) {
    const QString dest = in_.attributes().value(kWord2003Namespace, u"dest"_s).toString();
    out.writeStartElement(kW, u"hyperlink"_s);
    // An outside address is not written in the text but becomes a relationship of the present
    // part. A link to a bookmark alone has no "dest" and so gets only its anchor.
    if (!dest.isEmpty())
      out.writeAttribute(kR, u"id"_s, b_.relateExternal(part_, kRelHyperlink, dest));
    for (const QXmlStreamAttribute& a : in_.attributes()) {
      if (a.namespaceUri() != kWord2003Namespace || a.name() == u"dest") continue;
      // The value skips attributeValue: a bookmark called "my-mark" must not become "myMark", as
      // annotation writes bookmark names unchanged and the two have to match.
      out.writeAttribute(kW, attributeName(u"hlink", a.name()), a.value().toString());
    }
    content(out, depth);
    out.writeEndElement();
  }

  // Bookmarks become the later markup's; an insertion's text is read, a deletion's left out, as
  // if they were accepted; comments are left out.
  void annotation(QXmlStreamWriter& out, int depth) {
    const QString type = in_.attributes().value(kWord2003Namespace, u"type"_s).toString();
    const QString id = in_.attributes().value(kAml, u"id"_s).toString();
    // Start and end are separate empty elements paired by their id, so only the start needs the
    // name.
    if (type == u"Word.Bookmark.Start" || type == u"Word.Bookmark.End") {
      const bool start = type.endsWith(u"Start");
      out.writeEmptyElement(kW, start ? u"bookmarkStart"_s : u"bookmarkEnd"_s);
      out.writeAttribute(kW, u"id"_s, id);
      if (start)
        out.writeAttribute(kW, u"name"_s,
                           in_.attributes().value(kWord2003Namespace, u"name"_s).toString());
      in_.skipCurrentElement();
    } else if (type == u"Word.Insertion") {
      // The text is kept, but the list still says that a revision was read as accepted. The
      // wrapper inside comes back to this method through element, has no such type, and is
      // recognised by its name in the next branch.
      unread(kUnreadRevisions);
      content(out, depth);  // its aml:content, then its runs
    } else if (in_.name() == u"content") {
      content(out, depth);
    } else {
      if (type.startsWith(u"Word.Comment")) unread(kUnreadComments);
      if (type == u"Word.Deletion" || type == u"Word.Formatting") unread(kUnreadRevisions);
      // The whole element goes, text included. Kinds not named above are dropped without an entry
      // in the list.
      in_.skipCurrentElement();
    }
  }

  // The document's default fonts, which the later markup gives as the defaults of its styles.
  void readDefaultFonts() {
    while (in_.readNextStartElement()) {
      if (in_.namespaceUri() == kWord2003Namespace && in_.name() == u"defaultFonts") {
        for (const QXmlStreamAttribute& a : in_.attributes()) {
          // Names are translated as they are stored, "fareast" to "eastAsia" and "h-ansi" to
          // "hAnsi", so writeDefaults can put them out as they are.
          if (a.namespaceUri() == kWord2003Namespace)
            defaultFonts_.emplace_back(attributeName(u"rFonts", a.name()), a.value().toString());
        }
      }
      in_.skipCurrentElement();
    }
  }

  void writeDefaults(QXmlStreamWriter& out) {
    // Called as the styles begin, so it knows only fonts met earlier in the source; with none, no
    // defaults are written.
    if (defaultFonts_.empty()) return;
    out.writeStartElement(kW, u"docDefaults"_s);
    out.writeStartElement(kW, u"rPrDefault"_s);
    out.writeStartElement(kW, u"rPr"_s);
    out.writeEmptyElement(kW, u"rFonts"_s);
    for (const auto& [name, value] : defaultFonts_) out.writeAttribute(kW, name, value);
    out.writeEndElement();
    out.writeEndElement();
    out.writeEndElement();
  }

  void readSettings() {
    while (in_.readNextStartElement()) {
      // An absent or empty value leaves the member empty, and convert then writes no settings
      // part.
      if (in_.namespaceUri() == kWord2003Namespace && in_.name() == u"defaultTabStop")
        tabStop_ = in_.attributes().value(kWord2003Namespace, u"val"_s).toString();
      in_.skipCurrentElement();
    }
  }

  QXmlStreamReader in_;
  QString path_;
  ooxml::PackageBuilder b_;
  // Has to be declared before part_, which is initialised from it: members are built in the order
  // of their declarations.
  const QString main_ = u"word/document.xml"_s;
  QString part_ = main_;  // the part being written, which pictures and links are related from
  std::map<std::pair<QString, QString>, QString> pictures_;  // (part, name) -> relationship id
  std::vector<QByteArray> footnotes_, endnotes_;
  int headers_ = 0, footers_ = 0;
  std::vector<std::pair<QString, QString>> defaultFonts_;
  QString tabStop_;
  QStringList unread_;
};

}  // namespace

Word2003Package convertWord2003(const QByteArray& xml, const QString& path) {
  // The source is not compressed, so its own size is held against the limit for unpacked content,
  // before any parsing starts.
  if (xml.size() > limits::kMaxUnpackedBytes)
    throw PackageError(PackageError::Kind::TooLarge, limits::unpacksTooLarge());
  return Converter(xml, path).convert();
}

}  // namespace word::docx
