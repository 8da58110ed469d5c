#include "platform/word/files/docx_story_reader.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <limits>
#include <optional>

#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_alt_chunk.h"
#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_kinds.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_round_markup.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_sections.h"
#include "platform/word/files/docx_styles.h"
#include "platform/word/files/docx_tables.h"
#include "platform/word/files/docx_xml.h"
#include "platform/word/files/vml_values.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/kept_lists.h"
#include "platform/word/text/math_text.h"
#include "platform/word/text/number_formats.h"

namespace word::docx {
namespace {

// A character code from an attribute. Paragraph marks come only from
// paragraphs, so a line end given as a code becomes a blank.
char16_t characterCode(QStringView hex) {
  bool ok = false;
  const int v = hex.toInt(&ok, 16);
  if (!ok || v < 0 || v > 0xFFFF) return 0xFFFD;
  return v == u'\r' || v == u'\n' ? u' ' : char16_t(v);
}

// What a paragraph states itself and the cell it stands in; its format is
// worked out once its table is whole, since a table style formats its last
// row apart.
struct ParagraphRead {
  model::ParagraphProperties own;
  std::uint32_t cell = 0;
};

// A length of a drawing's CSS-like style ("width:42pt;height:1in"), in
// points; 0 when it gives none.
double styleLength(const QString& style, QStringView property) {
  constexpr double kPixel = 0.75;
  constexpr double kLongest = 10000;
  const double v = vmlLength(VmlStyle(style).value(property), kPixel).value_or(0);
  return v > 0 && v < kLongest ? v : 0;
}

// A note's number as shown at its reference: footnotes in digits, endnotes
// in small roman numerals, as a new document numbers them.
QString noteNumber(int n, bool footnote) {
  return footnote ? QString::number(n) : model::romanNumeral(n);
}

// The properties a run's own formatting states but its character style, which the format names
// apart, as CharFormat::stated keeps them. An empty hint or language says nothing a file can
// state again.
std::uint32_t statedBits(const model::RunProperties& own) {
  using model::RunProperty;
  std::bitset<size_t(RunProperty::Count)> bits = own.stated;
  bits.reset(size_t(RunProperty::Style));
  const model::CharFormat& f = own.values;
  const std::pair<RunProperty, const QString*> kEmptySaysNothing[] = {
      {RunProperty::Hint, &f.hint},
      {RunProperty::Lang, &f.lang.latin},
      {RunProperty::LangFarEast, &f.lang.farEast},
      {RunProperty::LangBi, &f.lang.bi}};
  for (const auto& [property, value] : kEmptySaysNothing) {
    if (value->isEmpty()) bits.reset(size_t(property));
  }
  return std::uint32_t(bits.to_ulong());
}

// How much of a drawing's fallback is kept: the older markup of a whole drawing.
constexpr KeptReach kFallbackReach{20000, 64};

// How much of an equation is kept: a formula's runs are the children of one element, and
// its structures nest two or three elements a level.
constexpr KeptReach kEquationReach{4096, 96, limits::equationCut};
// How much of a form field's data is kept: its drop-down list's entries are children of one.
constexpr KeptReach kFormFieldReach{kMostKeptChildren, kDeepestKept, limits::formFieldCut};

// The text of one story as read, before it goes into a Story: every
// character with what its run states (an index into `runs`; 0 states
// nothing), what each paragraph states, and the fields that show their
// code.
struct StoryText {
  QString text;
  std::vector<std::uint32_t> formats;
  std::vector<model::RunProperties> runs{1};
  std::vector<std::uint32_t> stated{0};  // by run: the statedBits of its own formatting
  std::vector<model::KeptId> rubies{0};  // by run: the phonetic guide it is the base of
  std::vector<ParagraphRead> paragraphs;
  std::vector<model::WrapperId> wrappers;  // by character: the markup round it
  std::vector<int> codeFields;
  std::vector<int> simpleFields;  // the begins of fields that came as w:fldSimple
  std::vector<std::pair<int, model::KeptId>> formFields;     // begins and their w:ffData
  std::vector<std::pair<int, model::InlineObject>> objects;  // at their kInlineObject characters
  std::vector<FloatingShape> floating;
};

// Where the chunks a part embeds are found, and the list that tells the user what reading them
// leaves out.
struct ChunkSource {
  const ooxml::Package& package;
  const QString& part;
  DrawingReader::StoryReaderFn textBox;
  QStringList& unkept;
};

// What taking an embedded chunk into the text leaves out, in the user's words.
const QString kChunkNotes = QStringLiteral("嵌入文档片段中的脚注、尾注和批注");
const QString kChunkLists = QStringLiteral("嵌入文档片段的项目编号");
const QString kChunkStyles = QStringLiteral("嵌入文档片段的样式");
const QString kChunkPictures = QStringLiteral("嵌入文档片段中的图片");
const QString kUnreadChunk = QStringLiteral("无法读取的嵌入文档片段");

// Reads the paragraphs of a body or header. It walks the elements flat
// rather than recursing, so that deeply nested input cannot exhaust the
// stack; containers (tables, content controls) pass their paragraphs and
// runs through, and the markup round runs in a paragraph (hyperlinks,
// revisions, smart tags...) is kept as the chain round each character.
class StoryReader {
 public:
  // `keepsLinks`: whether markup that names the part's relationships (an
  // embedded object, a section's headers) is kept; elsewhere than in the
  // main text it is not, as only the main part's relationships are kept.
  StoryReader(model::StoryContext& context, const ThemeFonts& themes, DrawingReader& drawings,
              VmlReader& vml, ReadBudget& budget, bool keepsLinks, bool hangsShapes,
              const ChunkSource& chunks)
      : context_(context),
        budget_(budget),
        themes_(themes),
        drawings_(&drawings),
        vml_(&vml),
        keepsLinks_(keepsLinks),
        hangsShapes_(hangsShapes),
        chunks_(chunks) {}

  // Reads the children of the element the reader stands on, through its
  // end; `section` receives a w:sectPr that is a direct child.
  StoryText read(QXmlStreamReader& xml, const std::function<void(QXmlStreamReader&)>& section) {
    walk(xml, section, 0);
    // Text after the last paragraph (in a part cut short) ends in a mark. A story ends in a
    // paragraph outside any table, as a table is always followed by one: the story's last
    // paragraph is written outside any table, so a table ending a text box would lose its last
    // cell to it on saving.
    if (out_.text.isEmpty() || out_.text.back() != QChar(model::kParagraphMark) ||
        out_.paragraphs.back().cell != 0) {
      closeAtMark();
      append(model::kParagraphMark, kPlain);
      out_.paragraphs.emplace_back();
    }
    closeStrayFields();
    insertStrayEnds();
    return std::move(out_);
  }

 private:
  // Walks the children of the element the reader stands on, through its end, as children of an
  // element at `base` - 1.
  void walk(QXmlStreamReader& xml, const std::function<void(QXmlStreamReader&)>& section,
            int base) {
    int depth = base;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isEndElement()) {
        if (--depth < base) break;
        if (!inParagraph_ && xml.namespaceUri() == kW) {
          if (const std::uint32_t cell = tables_.end(xml, depth)) emptyCellParagraph(cell);
        }
        if (inParagraph_ && depth == paragraphDepth_ && isW(xml, u"p")) endParagraph();
        if (isW(xml, u"r")) inRun_ = false;
        if (isW(xml, u"ruby") && guide_) {
          // What follows the guide in its run is the run's again.
          ruby_ = 0;
          guide_.reset();
          inRun_ = true;
          run_ = rubyHolder_;
        }
        if (!wrappers_.empty() && wrappers_.back().depth == depth && xml.namespaceUri() == kW) {
          wrappers_.pop_back();
          chain_.reset();
        }
        if ((isW(xml, u"sdt") || isW(xml, u"customXml")) && !controls_.empty() &&
            controls_.back().depth == depth)
          endControl();
        if (isW(xml, u"fldSimple") && inParagraph_) appendFieldMark(model::kFieldEnd, kPlain);
        continue;
      }
      if (!xml.isStartElement()) continue;
      if (!startElement(xml, depth, section)) ++depth;
    }
  }

  // Handles one start element; true when it consumed the element whole.
  bool startElement(QXmlStreamReader& xml, int depth,
                    const std::function<void(QXmlStreamReader&)>& section) {
    if (xml.namespaceUri() == kCv && xml.name() == u"ch") {
      const QXmlStreamAttributes attrs = xml.attributes();
      const char16_t ch = characterCode(attrs.value(kCv, QStringLiteral("val")));
      // A field character saved as a character stands alone: nothing closes it.
      if (inRun_)
        appendCharacter(ch, run_, attrs.value(kCv, QStringLiteral("showCode")) == u"1", true);
      xml.skipCurrentElement();
      return true;
    }
    if (xml.namespaceUri() == kMc) {
      if (inRun_ && xml.name() == u"AlternateContent") {
        readAlternateContent(xml);
      } else {
        xml.skipCurrentElement();
      }
      return true;
    }
    if (xml.namespaceUri() == kM && inParagraph_ &&
        (xml.name() == u"oMathPara" || xml.name() == u"oMath")) {
      appendEquation(readKept(xml, budget_, kEquationReach));
      return true;
    }
    if (xml.namespaceUri() != kW) return false;
    const QStringView name = xml.name();
    if (name == u"p") {
      if (!inParagraph_) {
        startKeptMarkup(xml, depth);  // custom XML round it begins here
        inParagraph_ = true;
        paragraphDepth_ = depth;
        paragraph_ = {};
        mark_ = {};
        markRevisions_.clear();
      }
      return false;
    }
    if (name == u"altChunk" && !inParagraph_) {
      readChunk(xml, depth);
      return true;
    }
    if (name == u"sectPr" && depth == 0 && !inParagraph_) {
      section(xml);
      return true;
    }
    if (!inParagraph_) {
      if (const std::optional<bool> whole = tables_.startRound(xml, depth)) return *whole;
    }
    if (startKeptMarkup(xml, depth)) return true;
    if (name == u"sdt" || name == u"sdtContent" || (name == u"customXml" && !inParagraph_))
      return false;
    if (!inParagraph_) return tables_.start(xml, depth);
    if (name == u"pPr") {
      paragraph_ = readParagraphProperties(xml, &mark_, themes_, keepsLinks_ ? &section_ : nullptr,
                                           &budget_, &markRevisions_);
      if (chunkDepth_ > 0) leaveChunkLists();
      return true;
    }
    if (name == u"r") {
      if (xml.attributes().value(kCv, kComputedResult) == u"1") {
        xml.skipCurrentElement();
        return true;
      }
      budget_.addRun();
      inRun_ = true;
      bool known = false;
      const int order = xml.attributes().value(kCv, QStringLiteral("order")).toInt(&known);
      runOrder_ = known ? order : -1;
      // A guide's base text is the base whatever its run states.
      run_ = ruby_ ? addRun({}) : kPlain;
      return false;
    }
    if (name == u"fldSimple") {
      const int at = int(out_.text.size());
      if (appendFieldMark(model::kFieldBegin, kPlain)) out_.simpleFields.push_back(at);
      appendText(xml.attributes().value(kW, QStringLiteral("instr")), kPlain);
      appendFieldMark(model::kFieldSeparator, kPlain);
      return false;
    }
    if (name == u"rPr" && inRun_) {
      run_ = addRun(readRunProperties(xml, themes_, &budget_));
      return true;
    }
    if (name == u"ruby" && ruby_) budget_.cut(limits::rubyCut());  // skipped whole below
    if ((name == u"ruby" && inRun_ && !guide_) ||
        (guide_ && !ruby_ && (name == u"rubyPr" || name == u"rt" || name == u"rubyBase")))
      return readRubyPart(xml, name);
    if (startWrapper(xml, depth)) return false;
    if (!wrappers_.empty() && wrappers_.back().depth == depth - 1 &&
        readRoundProperty(xml, wrappers_.back().element, budget_)) {
      chain_.reset();
      return true;
    }
    if (isContainer(xml)) return false;
    if (!(inRun_ && readRunContent(xml, name))) xml.skipCurrentElement();
    return true;
  }

  // Content controls, bookmarks and comment ranges, in a paragraph or around
  // paragraphs: true when it read the element whole.
  bool startKeptMarkup(QXmlStreamReader& xml, int depth) {
    const model::KeptKind kind = keptKindOf(xml.namespaceUri(), xml.name());
    const std::optional<model::MarkBound> bound = model::markBound(kind);
    if (chunkDepth_ > 0 && bound && bound->range == model::RangeKind::Comment) {
      xml.skipCurrentElement();  // the chunk's comments are not the paper's
      return true;
    }
    if (bound) {
      model::InlineObject o;
      o.type = model::kInlineKept;
      o.kept = readKept(xml, budget_);
      o.keptPlace = model::KeptPlace::BetweenRuns;
      // A range's end between paragraphs ends it with the paragraph before.
      if (!inParagraph_ && !bound->start && endsInMark()) {
        insertBeforeLastMark(std::move(o));
      } else {
        appendKept(std::move(*o.kept), o.keptPlace);
      }
      return true;
    }
    // Custom XML round paragraphs is kept as a content control round them is; round runs it is
    // markup round them.
    if (kind == model::KeptKind::ContentControl ||
        (kind == model::KeptKind::CustomXml && !inParagraph_)) {
      controls_.push_back({depth, !inParagraph_, readRoundStart(xml, budget_), false});
      return false;
    }
    if (controls_.empty() || controls_.back().depth != depth - 1) return false;
    Control& c = controls_.back();
    if (readRoundProperty(xml, c.element, budget_)) return true;
    if (!c.started && (isRoundContent(xml) || c.element.kind == model::KeptKind::CustomXml)) {
      c.started = true;
      appendKept(c.element,
                 c.block ? model::KeptPlace::BlockStart : model::KeptPlace::ControlStart);
    }
    return false;
  }

  // The end of a content control: around runs, where the text stands; around
  // paragraphs, at the end of the last one.
  void endControl() {
    const Control c = std::move(controls_.back());
    controls_.pop_back();
    if (!c.started) return;
    model::KeptXml end{c.element.ns, c.element.name, {}, {}, {}, c.element.kind};
    if (!c.block || inParagraph_ || !endsInMark()) {
      appendKept(std::move(end),
                 c.block ? model::KeptPlace::BlockEnd : model::KeptPlace::ControlEnd);
      return;
    }
    model::InlineObject o;
    o.type = model::kInlineKept;
    o.kept = std::move(end);
    o.keptPlace = model::KeptPlace::BlockEnd;
    insertBeforeLastMark(std::move(o));
  }

  bool endsInMark() const {
    return !out_.text.isEmpty() && out_.text.back() == QChar(model::kParagraphMark);
  }
  // Kept markup that ends the paragraph read last: it goes in before its mark.
  void insertBeforeLastMark(model::InlineObject o) {
    const int at = int(out_.text.size()) - 1;
    const std::uint32_t format = out_.formats[at];
    out_.text.insert(at, QChar(model::kInlineObject));
    out_.formats.insert(out_.formats.begin() + at, format);
    out_.wrappers.insert(out_.wrappers.begin() + at, model::WrapperTable::kNone);
    out_.objects.emplace_back(at, std::move(o));
  }

  // Elements that hold runs or paragraphs of the story: round paragraphs, those that stand
  // round runs too (wrappers) pass their paragraphs through.
  static bool isContainer(const QXmlStreamReader& xml) {
    const QStringView name = xml.name();
    return isWrapper(xml) || name == u"tbl" || name == u"tr" || name == u"tc";
  }
  static bool isWrapper(const QXmlStreamReader& xml) {
    using K = model::KeptKind;
    switch (keptKindOf(xml.namespaceUri(), xml.name())) {
      case K::Hyperlink:
      case K::Insertion:
      case K::Deletion:
      case K::MoveFrom:
      case K::MoveTo:
      case K::SmartTag:
      case K::CustomXml:
      case K::Direction:
      case K::BidiOverride:
        return true;
      default:
        return false;
    }
  }

  // Markup round runs in a paragraph: kept as its start, which the characters inside it carry.
  // A hyperlink to a URL keeps its target in place of the relationship that names it, so that
  // whichever part it is written to relates to it again. True when it was taken.
  bool startWrapper(QXmlStreamReader& xml, int depth) {
    if (!isWrapper(xml) || wrappers_.size() >= kDeepestWrapper) return false;
    model::KeptXml element = readRoundStart(xml, budget_);
    if (element.kind == model::KeptKind::Hyperlink) {
      for (model::KeptXml::Attribute& a : element.attributes) {
        if (a.ns != kR || a.name != u"id") continue;
        if (const std::optional<QString> target = drawings_->externalTarget(a.value))
          a = {kCv, model::kLinkTarget, *target};
      }
    }
    wrappers_.push_back({depth, std::move(element)});
    chain_.reset();
    return true;
  }

  // The chain of markup round the next character read.
  model::WrapperId chain() {
    if (!chain_) {
      model::WrapperChain chain;
      for (const Wrapper& w : wrappers_) chain.push_back(w.element);
      chain_ = context_.wrappers.intern(chain);
    }
    return *chain_;
  }

  // An embedded chunk: its content is read where it stands, as Word takes it into the paper when
  // it opens it. One of a kind this reader cannot read stays as it is in the main text, written
  // back with its part; elsewhere, or a chunk that is no readable document, is left out and the
  // user told.
  void readChunk(QXmlStreamReader& xml, int depth) {
    model::KeptXml element = readKept(xml, budget_);
    std::optional<AltChunk> chunk;
    if (chunkDepth_ == 0)
      chunk = findAltChunk(chunks_.package, chunks_.part, element.attribute(QStringLiteral("id")));
    if (!chunk) {
      leftOut(kUnreadChunk);
      return;
    }
    if (chunk->kind == ChunkKind::Document) {
      if (!readDocumentChunk(*chunk, depth)) leftOut(kUnreadChunk);
    } else if (chunk->kind != ChunkKind::Unknown) {
      appendChunkText(chunkText(*chunk));
    } else if (keepsLinks_) {
      appendKept(std::move(element), model::KeptPlace::BeforeParagraph);
    } else {
      leftOut(kUnreadChunk);
    }
  }

  // The body of a chunk that is a document of its own, read as if it stood in place of the
  // chunk; its pictures are its own package's. False when the package could not be read.
  bool readDocumentChunk(const AltChunk& chunk, int depth) {
    const std::size_t wrappers = wrappers_.size();
    const std::size_t controls = controls_.size();
    DrawingReader* drawings = drawings_;
    VmlReader* vml = vml_;
    const bool keepsLinks = keepsLinks_;
    bool read = true;
    try {
      const ooxml::Package package = ooxml::Package::fromBytes(*chunk.data, chunk.part);
      QString main = relatedPart(ooxml::readRelationships(package, QString()), kRelOfficeDocument);
      if (main.isEmpty()) main = QStringLiteral("word/document.xml");
      DrawingReader chunkDrawings(package, main, chunks_.textBox, budget_);
      VmlReader chunkVml(package, main, chunks_.textBox, budget_);
      drawings_ = &chunkDrawings;
      vml_ = &chunkVml;
      keepsLinks_ = false;  // what names the chunk's relationships cannot be written back
      ++chunkDepth_;
      readPart(package, main, [&](QXmlStreamReader& x) {
        while (x.readNextStartElement()) {
          if (!isW(x, u"body")) {
            x.skipCurrentElement();
            continue;
          }
          walk(
              x, [](QXmlStreamReader& section) { section.skipCurrentElement(); }, depth + 1);
        }
      });
    } catch (const ooxml::PackageError& e) {
      if (e.kind() == ooxml::PackageError::Kind::TooLarge) throw;
      read = false;
    }
    drawings_ = drawings;
    vml_ = vml;
    keepsLinks_ = keepsLinks;
    chunkDepth_ = std::max(0, chunkDepth_ - 1);
    // A chunk cut short leaves nothing of its own open.
    if (inParagraph_) endParagraph();
    wrappers_.resize(std::min(wrappers_.size(), wrappers));
    controls_.resize(std::min(controls_.size(), controls));
    chain_.reset();
    return read;
  }

  // A chunk given as HTML, RTF or plain text: its paragraphs and their runs' formatting.
  void appendChunkText(const ChunkText& chunk) {
    for (const ChunkParagraph& paragraph : chunk.paragraphs) {
      inParagraph_ = true;
      paragraph_ = {};
      mark_ = {};
      for (const ChunkRun& run : paragraph) appendText(run.text, addRun(run.format));
      endParagraph();
    }
    if (chunk.leftPictures) leftOut(kChunkPictures);
  }

  // A chunk's paragraph keeps no list (the chunk's lists are not the paper's) nor a style the
  // paper does not have.
  void leaveChunkLists() {
    if (paragraph_.has(model::ParagraphProperty::ListId)) {
      paragraph_.stated.reset(size_t(model::ParagraphProperty::ListId));
      paragraph_.stated.reset(size_t(model::ParagraphProperty::ListLevel));
      paragraph_.values.listId = 0;
      leftOut(kChunkLists);
    }
    if (paragraph_.has(model::ParagraphProperty::Style) &&
        !context_.styles.find(paragraph_.values.style, model::StyleType::Paragraph))
      leftOut(kChunkStyles);
  }

  void leftOut(const QString& kind) {
    if (!chunks_.unkept.contains(kind)) chunks_.unkept << kind;
  }

  // A phonetic guide's parts: its properties and text are kept, with the properties of the run
  // holding it, until its base begins; the base's runs are read into the text, each knowing its
  // guide. True when it read the element whole.
  bool readRubyPart(QXmlStreamReader& xml, QStringView name) {
    static std::atomic<int> guides = 0;
    if (name == u"ruby") {
      budget_.addKeptElement();
      guide_.emplace(model::newKept(model::KeptKind::Ruby));
      // Each guide is its own, however alike: two side by side are not joined.
      guide_->attributes.push_back({QString(), QStringLiteral("n"), QString::number(++guides)});
      if (!out_.runs[run_].empty()) guide_->children.push_back(keptProperties(out_.runs[run_]));
      rubyHolder_ = run_;
      return false;
    }
    if (name == u"rubyBase") {
      ruby_ = model::keepElement(guide_);
      return false;
    }
    if (guide_->children.size() < std::size_t(kMostKeptChildren)) {
      guide_->children.push_back(readKept(xml, budget_));
    } else {
      xml.skipCurrentElement();
    }
    return true;
  }

  // A run's properties as a file states them.
  static model::KeptXml keptProperties(const model::RunProperties& props) {
    QByteArray data;
    QXmlStreamWriter writer(&data);
    writer.writeNamespace(kW, QStringLiteral("w"));
    writeRunProperties(writer, props);
    QXmlStreamReader reader(data);
    reader.readNextStartElement();
    ReadBudget unbudgeted;
    return readKept(reader, unbudgeted);
  }

  // Appends what a run's child holds; true when that read the element
  // through its end.
  bool readRunContent(QXmlStreamReader& xml, QStringView name) {
    const QXmlStreamAttributes attrs = xml.attributes();
    if (name == u"drawing") {
      readDrawing(xml);
      return true;
    }
    if (name == u"pict") {
      readPict(xml);
      return true;
    }
    if (name == u"t" || name == u"instrText" || name == u"delText" || name == u"delInstrText") {
      appendElementText(xml, run_);
      return true;
    }
    if (name == u"footnoteReference" || name == u"endnoteReference" ||
        name == u"commentReference" || name == u"footnoteRef" || name == u"endnoteRef" ||
        name == u"ptab" || (name == u"object" && keepsLinks_)) {
      if (chunkDepth_ > 0) {
        leftOut(kChunkNotes);
        return false;
      }
      readKeptRunContent(xml);
      return true;
    }
    if (name == u"tab") {
      append(u'\t', run_);
    } else if (name == u"br") {
      const QStringView type = attrs.value(kW, QStringLiteral("type"));
      append(type == u"page"     ? model::kPageBreak
             : type == u"column" ? model::kColumnBreak
                                 : 0x0B,
             run_);
    } else if (name == u"cr") {
      append(0x0B, run_);
    } else if (name == u"noBreakHyphen") {
      append(0x1E, run_);
    } else if (name == u"softHyphen") {
      append(0x1F, run_);
    } else if (name == u"sym") {
      const char16_t ch = characterCode(attrs.value(kW, QStringLiteral("char")));
      const QStringView named = attrs.value(kW, QStringLiteral("font"));
      const QString font = budget_.face(named);
      if (font.isEmpty() && !named.isEmpty()) {
        append(ch, run_);  // a face past those a document may name: the run's own
        return false;
      }
      // The symbol's font is the one its slot takes, as setting the font's name makes it.
      model::RunProperties symbol = out_.runs[run_];
      model::writeFont(symbol.values, model::FontProperty::Name, font);
      symbol.stated.set(size_t(model::RunProperty::Ascii));
      symbol.stated.set(size_t(model::RunProperty::Other));
      // The symbol's font is its character's, not formatting its run states.
      append(ch, addRun(std::move(symbol), out_.stated[run_]));
    } else if (name == u"fldChar") {
      const QStringView type = attrs.value(kW, QStringLiteral("fldCharType"));
      const char16_t ch = type == u"begin"      ? model::kFieldBegin
                          : type == u"separate" ? model::kFieldSeparator
                          : type == u"end"      ? model::kFieldEnd
                                                : 0;
      const int at = int(out_.text.size());
      if (ch) appendCharacter(ch, run_, attrs.value(kCv, QStringLiteral("showCode")) == u"1");
      // A form field's data rides on its begin, if that was kept as one.
      if (ch != model::kFieldBegin || at == int(out_.text.size())) return false;
      while (xml.readNextStartElement()) {
        if (isW(xml, u"ffData")) {
          out_.formFields.emplace_back(at,
                                       model::keepElement(readKept(xml, budget_, kFormFieldReach)));
        } else {
          xml.skipCurrentElement();
        }
      }
      return true;
    }
    return false;
  }

  // Another program's choice between markup versions: the first choice that holds a drawing is
  // read; the fallback after it, older markup for the same thing that older programs show, is
  // kept with the drawing, to be written round it again.
  void readAlternateContent(QXmlStreamReader& xml) {
    model::KeptXml alternate = keptStart(xml);
    const std::size_t objects = out_.objects.size();
    const std::size_t floating = out_.floating.size();
    bool done = false;
    while (xml.readNextStartElement()) {
      const bool choice = xml.namespaceUri() == kMc && xml.name() == u"Choice";
      if (done && alternate.children.size() == 1 && xml.namespaceUri() == kMc &&
          xml.name() == u"Fallback") {
        alternate.children.push_back(readKept(xml, budget_, kFallbackReach));
        continue;
      }
      if (done || !choice) {
        xml.skipCurrentElement();
        continue;
      }
      const model::KeptXml start = keptStart(xml);
      while (xml.readNextStartElement()) {
        if (!done && isW(xml, u"drawing")) {
          readDrawing(xml);
          done = true;
          alternate.children.push_back(start);
        } else {
          xml.skipCurrentElement();
        }
      }
    }
    // Only the main text keeps the relationships a fallback names.
    if (alternate.children.size() != 2 || !keepsLinks_) return;
    model::Shape* shape = nullptr;
    if (out_.floating.size() > floating) {
      shape = out_.floating.back().shape.get();
    } else if (out_.objects.size() > objects && out_.objects.back().second.drawing.size() == 1) {
      shape = out_.objects.back().second.drawing.front().get();
    }
    if (shape) shape->alternate = std::make_shared<const model::KeptXml>(std::move(alternate));
  }

  void readDrawing(QXmlStreamReader& xml) {
    std::optional<Drawing> d = drawings_->read(xml);
    if (!d) return;
    // A drawing kept as read names the part's relationships, which only the main text keeps.
    if (const model::KeptXml* graphic = keptGraphicOf(*d); graphic && !keepsLinks_) {
      leftOut(model::keptDrawingName(graphic->kind));
      return;
    }
    if (d->inlineObject) {
      out_.objects.emplace_back(int(out_.text.size()), std::move(*d->inlineObject));
      append(model::kInlineObject, run_);
    } else if (d->floating) {
      out_.floating.push_back(
          {int(out_.text.size()), d->order, std::move(d->floating), std::move(d->aligned)});
    }
  }

  // A drawing of the older markup: as the document's floating shape where the story hangs them,
  // else as an object in the text, in line or floating from there, written back as read.
  void readPict(QXmlStreamReader& xml) {
    VmlDrawing d = vml_->read(xml);
    const int at = int(out_.text.size());
    if (d.shape && d.placement.floating && hangsShapes_) {
      d.shape->vml = d.markup;
      out_.floating.push_back({at, runOrder_, std::move(d.shape), d.placement.aligned});
      return;
    }
    model::InlineObject o;
    o.vml = std::move(d.markup);
    if (d.shape && d.placement.floating) {
      o.floating = std::move(d.shape);
    } else if (d.shape) {
      o.width = d.shape->width;
      o.height = d.shape->height;
      if (d.shape->type == model::kPicture && d.shape->picture) {
        o.picture = d.shape->picture;
      } else {
        o.drawing = {std::move(d.shape)};
      }
    }
    out_.objects.emplace_back(at, std::move(o));
    append(model::kInlineObject, run_);
  }

  // What a run states, kept once for all its characters, and of that what it states of its own
  // formatting (all of it, unless given).
  std::uint32_t addRun(model::RunProperties run, std::optional<std::uint32_t> stated = {}) {
    out_.stated.push_back(stated.value_or(statedBits(run)));
    out_.rubies.push_back(ruby_);
    out_.runs.push_back(std::move(run));
    return std::uint32_t(out_.runs.size() - 1);
  }

  // A note's reference shows its number, raised; an embedded object takes
  // the room its picture does.
  void readKeptRunContent(QXmlStreamReader& xml) {
    model::InlineObject o;
    o.type = model::kInlineKept;
    o.kept = readKept(xml, budget_);
    // The size the run states, else the document's: its styles are worked out later.
    const double size = statedSize(run_);
    const model::KeptKind kind = o.kept->kind;
    if (kind == model::KeptKind::FootnoteReference || kind == model::KeptKind::EndnoteReference) {
      const bool foot = kind == model::KeptKind::FootnoteReference;
      o.shown = noteNumber(foot ? ++footnotes_ : ++endnotes_, foot);
      o.height = size;
      o.width = o.shown.size() * size * model::kNoteMarkScale / 2;
    } else if (kind == model::KeptKind::FootnoteRef || kind == model::KeptKind::EndnoteRef) {
      o.height = size;  // the note's number, which its reference gives
    } else if (kind == model::KeptKind::EmbeddedObject) {
      for (const model::KeptXml& child : o.kept->children) {
        if (child.name != u"shape") continue;
        o.width = styleLength(child.attribute(QStringLiteral("style")), u"width");
        o.height = styleLength(child.attribute(QStringLiteral("style")), u"height");
        if (const model::KeptXml* image = childNamed(child, u"imagedata"))
          o.picture = drawings_->picture(image->attribute(QStringLiteral("id")));
      }
    }
    out_.objects.emplace_back(int(out_.text.size()), std::move(o));
    append(model::kInlineObject, run_);
  }

  void appendKept(model::KeptXml element, model::KeptPlace place) {
    model::InlineObject o;
    o.type = model::kInlineKept;
    o.kept = std::move(element);
    o.keptPlace = place;
    out_.objects.emplace_back(int(out_.text.size()), std::move(o));
    append(model::kInlineObject, inRun_ ? run_ : kPlain);
  }

  // An equation between runs is in the colour its runs state alike, as Font.Color reads it
  // there: an answer coloured with its equation is one colour through.
  void appendEquation(model::KeptXml equation) {
    const std::optional<int> colour = model::equationColour(equation);
    appendKept(std::move(equation), model::KeptPlace::BetweenRuns);
    if (!colour || inRun_) return;
    model::RunProperties run;
    run.values.color = *colour;
    run.set(model::RunProperty::Color, run.values);
    out_.formats.back() = addRun(std::move(run));
  }

  double statedSize(std::uint32_t run) const {
    if (out_.runs[run].has(model::RunProperty::Size)) return out_.runs[run].values.size;
    const model::StyleSheet& sheet = context_.styles;
    return sheet.defaultRun.has(model::RunProperty::Size) ? sheet.defaultRun.values.size
                                                          : sheet.unstated().size;
  }

  void append(char16_t ch, std::uint32_t format) {
    budget_.addCharacters(1, ++paragraphLength_);
    out_.text.append(QChar(ch));
    out_.formats.push_back(format);
    out_.wrappers.push_back(ch == model::kParagraphMark ? model::WrapperTable::kNone : chain());
  }

  // A character, a field's showing its code when `showsCode`.
  void appendCharacter(char16_t ch, std::uint32_t format, bool showsCode, bool alone = false) {
    const int at = int(out_.text.size());
    if (ch != model::kFieldBegin && ch != model::kFieldSeparator && ch != model::kFieldEnd) {
      append(ch, format);
    } else if (appendFieldMark(ch, format, alone) && ch == model::kFieldBegin && showsCode) {
      out_.codeFields.push_back(at);
    }
  }

  // A field's begin, separator or end, unless it belongs to a field nested deeper than Word
  // nests them: such a field is read as its text, its code and result standing as they are.
  // True when it was appended. A begin that stands `alone` is never closed where its paragraph
  // ends.
  bool appendFieldMark(char16_t ch, std::uint32_t format, bool alone = false) {
    // Begins left open in paragraphs before make no field deeper: they are closed there.
    if (ch == model::kFieldBegin && openFields_ >= model::kDeepestField &&
        std::size_t(openFields_) == fields_.size())
      closeStrayFields();
    if (ch == model::kFieldBegin) {
      if (openFields_++ >= model::kDeepestField) {
        budget_.cut(limits::fieldCut(model::kDeepestField));
        return false;
      }
      fields_.push_back({int(out_.text.size()), !alone, -1});
    } else if (ch == model::kFieldEnd && openFields_ > 0) {
      if (openFields_-- > model::kDeepestField) return false;
      fields_.pop_back();
    } else if (openFields_ > model::kDeepestField) {
      return false;
    } else if (ch == model::kFieldSeparator && !fields_.empty()) {
      fields_.back().closes = false;
    }
    append(ch, format);
    return true;
  }

  // A paragraph ends: the fields begun in it and given no separator close here if nothing
  // later closes them, as Word reads a begin with neither separator nor end.
  void closeAtMark() {
    for (OpenField& f : fields_) {
      if (f.closes && f.mark < 0) f.mark = int(out_.text.size());
    }
  }
  // Closes the open fields that have no separator and whose paragraph has ended, where it ends;
  // not one a field still open began inside, which would then straddle its end.
  void closeStrayFields() {
    int firstAbove = std::numeric_limits<int>::max();  // the first begin of those kept above
    std::vector<OpenField> kept;
    for (auto f = fields_.rbegin(); f != fields_.rend(); ++f) {
      if (f->closes && f->mark >= 0 && firstAbove >= f->mark) {
        strayEnds_.push_back(f->mark);
        --openFields_;
      } else {
        kept.insert(kept.begin(), *f);
        firstAbove = std::min(firstAbove, f->begin);
      }
    }
    fields_ = std::move(kept);
  }
  // Puts in the ends of the fields closed where their paragraph ends, before its mark, each
  // taking the format of what it follows; what stands after them moves along.
  void insertStrayEnds() {
    if (strayEnds_.empty()) return;
    std::sort(strayEnds_.begin(), strayEnds_.end());
    StoryText& t = out_;
    QString text;
    std::vector<std::uint32_t> formats;
    std::vector<model::WrapperId> wrappers;
    const std::size_t length = t.formats.size() + strayEnds_.size();
    text.reserve(qsizetype(length));
    formats.reserve(length);
    wrappers.reserve(length);
    auto end = strayEnds_.begin();
    for (int i = 0; i < int(t.formats.size()); ++i) {
      for (; end != strayEnds_.end() && *end == i; ++end) {
        text.append(QChar(model::kFieldEnd));
        formats.push_back(t.formats[i - 1]);
        wrappers.push_back(t.wrappers[i - 1]);
      }
      text.append(t.text[i]);
      formats.push_back(t.formats[i]);
      wrappers.push_back(t.wrappers[i]);
    }
    t.text = std::move(text);
    t.formats = std::move(formats);
    t.wrappers = std::move(wrappers);
    const auto shift = [this](int& pos) {
      pos += int(std::upper_bound(strayEnds_.begin(), strayEnds_.end(), pos) - strayEnds_.begin());
    };
    for (auto& [pos, o] : t.objects) shift(pos);
    for (FloatingShape& f : t.floating) shift(f.position);
    for (int& begin : t.codeFields) shift(begin);
    for (int& begin : t.simpleFields) shift(begin);
    for (auto& [begin, data] : t.formFields) shift(begin);
  }

  // Text from XML: line ends inside it are no paragraph marks. It is counted
  // before it is taken.
  void appendText(QStringView text, std::uint32_t format) {
    paragraphLength_ += text.size();
    budget_.addCharacters(text.size(), paragraphLength_);
    const model::WrapperId round = chain();
    for (const QChar c : text) {
      out_.text.append(c == u'\r' || c == u'\n' ? QChar(u' ') : c);
      out_.formats.push_back(format);
      out_.wrappers.push_back(round);
    }
  }

  // The text of the element the reader stands on, through its end; what
  // other elements it holds is skipped.
  void appendElementText(QXmlStreamReader& xml, std::uint32_t format) {
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isEndElement()) return;
      if (xml.isCharacters() || xml.isEntityReference()) appendText(xml.text(), format);
      if (xml.isStartElement()) xml.skipCurrentElement();
    }
  }

  void endParagraph() {
    closeAtMark();
    inParagraph_ = false;
    inRun_ = false;
    if (section_) {
      appendKept(std::move(*section_), model::KeptPlace::Section);
      out_.objects.back().second.section = readSectionSetup(*out_.objects.back().second.kept);
      section_.reset();
    }
    append(model::kParagraphMark, addRun(std::move(mark_)));
    // A mark inserted, deleted or moved stands in its revisions as text does.
    if (!markRevisions_.empty()) out_.wrappers.back() = context_.wrappers.intern(markRevisions_);
    out_.paragraphs.push_back({std::move(paragraph_), tables_.paragraphCell()});
    paragraphLength_ = 0;
  }

  // A cell the file gives no paragraph still holds an empty one, as a cell
  // made in a table does.
  void emptyCellParagraph(std::uint32_t cell) {
    append(model::kParagraphMark, kPlain);
    out_.paragraphs.push_back({{}, cell});
    paragraphLength_ = 0;
  }

  static constexpr std::uint32_t kPlain = 0;  // a run that states nothing

  model::StoryContext& context_;
  ReadBudget& budget_;
  TableReader tables_{context_.tables, budget_};
  const ThemeFonts& themes_;
  DrawingReader* drawings_;  // of the part being read, or the chunk in it
  VmlReader* vml_;
  bool keepsLinks_;
  const bool hangsShapes_;
  const ChunkSource& chunks_;
  int chunkDepth_ = 0;  // how many chunks deep the reader stands
  StoryText out_;
  qint64 paragraphLength_ = 0;  // characters of the paragraph being read
  // The content controls open where the reader stands: the depth of their
  // element, whether they hold whole paragraphs, their properties, and
  // whether their content has begun.
  struct Control {
    int depth;
    bool block;
    model::KeptXml element;
    bool started;
  };
  std::vector<Control> controls_;
  // The markup round runs open where the reader stands, outermost first, with the depth of its
  // element; deeper than any file nests it, it passes its runs through.
  struct Wrapper {
    int depth;
    model::KeptXml element;
  };
  static constexpr std::size_t kDeepestWrapper = 16;
  std::vector<Wrapper> wrappers_;
  std::optional<model::WrapperId> chain_;  // of wrappers_, once asked for
  std::optional<model::KeptXml> section_;  // the paragraph's own section properties
  int footnotes_ = 0;
  int endnotes_ = 0;
  bool inParagraph_ = false;
  int paragraphDepth_ = 0;
  model::ParagraphProperties paragraph_;
  model::RunProperties mark_;
  std::vector<model::KeptXml> markRevisions_;  // the revisions of the paragraph's mark
  bool inRun_ = false;
  std::uint32_t run_ = kPlain;
  int runOrder_ = -1;  // the place among the floating shapes of the one the run holds, if given
  // The phonetic guide being read, and once its base begins, its id.
  std::optional<model::KeptXml> guide_;
  model::KeptId ruby_ = 0;
  std::uint32_t rubyHolder_ = kPlain;  // the run holding it
  int openFields_ = 0;  // the fields begun and not yet ended, those read as text included
  // The fields begun and not yet ended that were read as fields, outermost first: where each
  // begins, whether it may close where its paragraph ends, and that mark once it has ended.
  struct OpenField {
    int begin;
    bool closes;  // at its paragraph's end, if nothing closes it before: no separator came
    int mark;
  };
  std::vector<OpenField> fields_;
  std::vector<int> strayEnds_;  // where ends go in for the fields closed at their paragraph's end
};

// The formats of what was read: each paragraph's from the document's
// defaults, its table's style and its paragraph style, then what it states
// itself; each character's from its paragraph's, its character style, then
// what its run states. Paragraphs keep only lists of `listIds`.
struct ResolvedText {
  std::vector<model::FormatId> formats;
  std::vector<model::ParagraphFormatId> paragraphs;
};

ResolvedText resolve(model::StoryContext& context, const model::DocumentLists& lists,
                     const StoryText& t, const std::set<int>& listIds) {
  ResolvedText out;
  out.formats.reserve(t.text.size());
  model::StyleSheet& sheet = context.styles;
  std::size_t next = 0;  // the first character of the paragraph
  for (const ParagraphRead& p : t.paragraphs) {
    const model::StyledBase base = sheet.paragraphBase(p.own.values.style, context.tables, p.cell);
    model::ParagraphFormat format = base.paragraph;
    p.own.applyTo(format);
    format.style = base.paragraph.style;
    format.tableCell = p.cell;
    if (!listIds.contains(format.listId)) format.listId = 0;
    // A paragraph that states no level of its own takes the level that names its style, over
    // what the style says (headings numbered through their styles).
    if (!p.own.has(model::ParagraphProperty::ListLevel)) {
      format.listLevel = lists.levelOfStyle(format.listId, format.style).value_or(format.listLevel);
    }
    format.stated = model::statedBits(p.own);
    lists.indentAsLevel(format, p.own);
    out.paragraphs.push_back(context.paragraphs.intern(format));
    // Characters of one run share a format.
    using Run = std::pair<std::uint32_t, model::WrapperId>;
    std::optional<std::pair<Run, model::FormatId>> last;
    for (; next < t.formats.size(); ++next) {
      const Run run{t.formats[next], t.wrappers[next]};
      if (!last || last->first != run) {
        const model::RunProperties& own = t.runs[run.first];
        addMarkStyle(sheet, own.values.style);
        model::CharFormat f = sheet.runBase(base.run, own.values.style);
        const QString known = f.style;
        own.applyTo(f);
        f.style = known;
        f.stated = t.stated[run.first];
        f.wrappers = run.second;
        f.ruby = t.rubies[run.first];
        last = {run, context.chars.intern(f)};
      }
      out.formats.push_back(last->second);
      if (t.text[qsizetype(next)] == QChar(model::kParagraphMark)) {
        ++next;
        break;
      }
    }
  }
  return out;
}

// Puts what was read into an empty story, whose own final paragraph mark
// becomes the last one read, each character as it stands: a paragraph mark
// stays one wherever it is, in a field's result or its code. Inline objects
// go in last, each at its place, so that the document gives them ids.
void fill(model::Document& doc, model::Story& story, StoryText& t, const std::set<int>& listIds) {
  const ResolvedText r = resolve(doc.context(), doc.lists, t, listIds);
  const int last = int(t.text.size()) - 1;
  std::vector<bool> object(t.text.size(), false);
  for (const auto& entry : t.objects) object[entry.first] = true;
  for (int i = 0; i < last;) {
    if (object[i]) {
      ++i;
      continue;
    }
    const model::FormatId format = r.formats[i];
    std::vector<model::Story::Cell> cells;
    for (; i < last && r.formats[i] == format && !object[i]; ++i)
      cells.push_back({t.text[qsizetype(i)].unicode(), format, 0});
    story.insertCells(story.length() - 1, cells);
  }
  for (auto& [pos, o] : t.objects) doc.insertInlineObject(story, pos, std::move(o), r.formats[pos]);
  const model::CharFormat& markFormat = story.formats().at(r.formats[last]);
  story.editFormat(last, last + 1, [&](model::CharFormat& f) { f = markFormat; });
  for (int p = 0; p < story.paragraphCount(); ++p) {
    const model::ParagraphFormat& format = story.paragraphFormats().at(r.paragraphs[p]);
    const int mark = story.markPosition(p);
    story.editParagraphs(mark, mark + 1, [&](model::ParagraphFormat& f) { f = format; });
  }
  for (const int begin : t.codeFields) story.setFieldShowsCode(begin, true);
  for (const int begin : t.simpleFields) story.setFieldSimple(begin);
  for (const auto& [begin, data] : t.formFields) story.setFieldData(begin, data);
  model::meetReviewers(story);
}

}  // namespace

BodyReader::BodyReader(model::Document& doc, const ooxml::Package& package, const QString& part,
                       const std::set<int>& listIds, ReadBudget& budget, const ThemeFonts& themes)
    : doc_(doc),
      listIds_(listIds),
      themes_(themes),
      budget_(budget),
      package_(package),
      part_(part),
      drawings_(
          package, part, [this](QXmlStreamReader& xml) { return textBoxStory(xml); }, budget),
      vml_(
          package, part, [this](QXmlStreamReader& xml) { return textBoxStory(xml); }, budget) {}

std::shared_ptr<model::Story> BodyReader::textBoxStory(QXmlStreamReader& xml) {
  // Shapes cannot hang in it.
  auto story = doc_.newStory();
  read(xml, *story, [](QXmlStreamReader& x) { x.skipCurrentElement(); });
  return story;
}

std::vector<FloatingShape> BodyReader::read(QXmlStreamReader& xml, model::Story& story,
                                            const std::function<void(QXmlStreamReader&)>& section,
                                            bool keepsLinks, bool hangsShapes) {
  const ChunkSource chunks{package_, part_, [this](QXmlStreamReader& x) { return textBoxStory(x); },
                           doc_.unkept};
  StoryText text = StoryReader(doc_.context(), themes_, drawings_, vml_, budget_, keepsLinks,
                               hangsShapes, chunks)
                       .read(xml, section);
  fill(doc_, story, text, listIds_);
  return std::move(text.floating);
}

namespace {

// Text boxes inside groups fit their text as they did before the save.
void watchMembers(model::Document& doc, const model::Shape& group) {
  for (const auto& member : group.items) {
    if (member->text) {
      std::weak_ptr<model::Shape> weak = member;
      member->text->addListener([&doc, weak](const model::StoryEdit&) {
        if (auto s = weak.lock()) doc.fitTextBox(*s);
      });
    }
    watchMembers(doc, *member);
  }
}

}  // namespace

void addFloatingShapes(model::Document& doc, std::vector<FloatingShape> shapes) {
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const FloatingShape& a, const FloatingShape& b) {
                     return unsigned(a.order) < unsigned(b.order);  // unknown (-1) last
                   });
  for (const FloatingShape& f : shapes) {
    model::Shape& s = *f.shape;
    placeAligned(s, f.aligned, doc.pageSetup);
    // Adding fits an auto-sizing text box to its text; the size saved is
    // the one it had, whatever the measurer now.
    const double width = s.width;
    const double height = s.height;
    const int at = std::clamp(f.position, 0, doc.mainStory()->length() - 1);
    doc.addShape(f.shape, model::TextAnchor(doc.mainStory(), at, at));
    s.width = width;
    s.height = height;
    if (s.vml) settleAsRead(s, *s.vml);
    watchMembers(doc, s);
  }
}

}  // namespace word::docx
