#include "platform/word/files/docx_story_writer.h"

#include <algorithm>

#include "platform/word/base/constants.h"
#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_property_changes.h"
#include "platform/word/files/docx_round_markup.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/docx_tables.h"
#include "platform/word/files/docx_xml.h"
#include "platform/word/files/eq_result.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/font_slots.h"
#include "platform/word/text/kept_lists.h"

namespace word::docx {
namespace {

using model::Story;

// The font a run's symbol-font characters (U+F020 to U+F0FF) are set in.
const QString& symbolFont(const model::CharFormat& f) { return model::fontOf(f, 0xF020); }

bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Which field characters form whole fields (begin, at most one separator,
// end, properly nested). Only those become w:fldChar; a stray one, which
// typing can produce, is kept as a plain character.
std::vector<bool> fieldStructure(const Story& story) {
  std::vector<bool> whole(story.length(), false);
  struct Open {
    int begin;
    int separator;
  };
  std::vector<Open> open;
  for (int i = 0; i < story.length(); ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == model::kFieldBegin) {
      open.push_back({i, -1});
    } else if (ch == model::kFieldSeparator && !open.empty() && open.back().separator < 0) {
      open.back().separator = i;
    } else if (ch == model::kFieldEnd && !open.empty()) {
      whole[open.back().begin] = whole[i] = true;
      if (open.back().separator >= 0) whole[open.back().separator] = true;
      open.pop_back();
    }
  }
  return whole;
}

using model::KeptPlace;

// Which content controls' bounds in the text still pair up so that writing
// them gives well-formed markup: around runs, a start and an end in one
// paragraph; around paragraphs, a start and an end in one table cell (or
// both outside tables), properly nested. Edits can part them; an unpaired
// bound is left out, and the control's text stays as plain text.
std::vector<bool> controlStructure(const Story& story, const DrawingWriter& drawings) {
  std::vector<bool> paired(story.length(), false);
  std::vector<int> runOpen;
  std::vector<int> blockOpen;
  for (int i = 0; i < story.length(); ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == model::kParagraphMark) runOpen.clear();
    if (ch != model::kInlineObject) continue;
    const model::InlineObject* o = drawings.inlineObject(story.auxAt(i));
    if (!o || !o->kept) continue;
    switch (o->keptPlace) {
      case KeptPlace::ControlStart:
        runOpen.push_back(i);
        break;
      case KeptPlace::BlockStart:
        blockOpen.push_back(i);
        break;
      case KeptPlace::ControlEnd:
        if (!runOpen.empty()) {
          paired[runOpen.back()] = paired[i] = true;
          runOpen.pop_back();
        }
        break;
      case KeptPlace::BlockEnd:
        if (!blockOpen.empty()) {
          const int start = blockOpen.back();
          blockOpen.pop_back();
          if (story.paragraphFormatAt(start).tableCell == story.paragraphFormatAt(i).tableCell)
            paired[start] = paired[i] = true;
        }
        break;
      default:
        break;
    }
  }
  return paired;
}

// Writes the paragraphs of one story. Each character keeps its place: runs
// split where the format changes, field characters become w:fldChar, and
// characters XML cannot hold go into our namespace.
class StoryWriter {
 public:
  StoryWriter(QXmlStreamWriter& xml, const Story& story, DrawingWriter& drawings,
              std::span<const AnchoredShape> anchored, double lineHeight, KeptWriter* kept)
      : xml_(xml),
        story_(story),
        whole_(fieldStructure(story)),
        drawings_(drawings),
        paired_(controlStructure(story, drawings)),
        anchored_(anchored),
        lineHeight_(lineHeight),
        kept_(kept) {}

  void write() {
    std::vector<bool> tablesWritten;
    for (int p = 0; p < story_.paragraphCount();) {
      p = writeParagraphOrTable(
          xml_, story_, p, tablesWritten,
          [this](int q) {
            writeParagraph(story_.paragraphStartByIndex(q), story_.markPosition(q));
          },
          kept_);
    }
  }

 private:
  void writeParagraph(int start, int mark) {
    controlDepths_.clear();
    simpleEnds_.clear();
    for (int i = start; i < mark; ++i) {
      if (paired_[i] && placeOf(i) == KeptPlace::BlockStart) openControl(*keptAt(i));
      if (placeOf(i) == KeptPlace::BeforeParagraph) writeKeptElement(*keptAt(i));
    }
    xml_.writeStartElement(kW, QStringLiteral("p"));
    const model::ParagraphFormat& pf = story_.paragraphFormatAt(mark);
    const model::StoryContext& context = story_.context();
    base_ = context.styles.paragraphBase(pf.style, context.tables, pf.tableCell);
    model::ParagraphProperties own = model::ParagraphProperties::own(pf, base_.paragraph);
    // The style is named when the document has it; the rest states what differs from it.
    own.stated.set(size_t(model::ParagraphProperty::Style), !base_.paragraph.style.isEmpty());
    own.values.style = base_.paragraph.style;
    const model::RunProperties markOwn = stated(story_.formatAt(mark));
    // A mark inserted, deleted or moved says so in its properties.
    model::WrapperChain markRevisions = table().at(story_.formatAt(mark).wrappers);
    std::erase_if(markRevisions, [](const auto& w) { return !model::isRevisionWrapper(w); });
    // The section this paragraph ends, if any: its properties go last in the paragraph's, but
    // for the record of a change of them.
    const model::KeptXml* section = nullptr;
    for (int i = start; i < mark; ++i) {
      if (placeOf(i) == KeptPlace::Section) section = keptAt(i);
    }
    if (!own.empty() || !markOwn.empty() || !markRevisions.empty() || lineHeight_ > 0 || section) {
      xml_.writeStartElement(kW, QStringLiteral("pPr"));
      writeParagraphProperties(xml_, own, lineHeight_);
      if (!markOwn.empty() || !markRevisions.empty())
        writeRunProperties(xml_, markOwn, markRevisions);
      if (section) writeKeptElement(*section);
      writeParagraphChanges(xml_, own);
      xml_.writeEndElement();
    }
    // Others need an inline drawing's height in its line (see writeInline).
    tallestObject_ = 0;
    for (int i = start; i < mark; ++i) {
      if (story_.charAt(i) == model::kInlineObject && drawings_.hasInline(story_.auxAt(i)) &&
          !keptAt(i))
        tallestObject_ = std::max(tallestObject_, drawings_.inlineHeight(story_.auxAt(i)));
    }
    for (int i = start; i < mark; ++i) {
      // A phonetic guide stands wholly inside the markup round its base.
      const model::CharFormat& f = story_.formatAt(i);
      if (openRuby_ && (f.ruby != openRuby_ || f.wrappers != openChain_)) openRuby(0);
      if (f.ruby && f.ruby != openRuby_) {
        enterWrappers(i);
        openRuby(f.ruby);
      }
      writeAnchoredAt(i);
      writeCharacter(i);
    }
    openRuby(0);
    writeAnchoredAt(mark);
    closeRun();
    leaveWrappers(0);
    xml_.writeEndElement();
    for (int i = start; i < mark; ++i) {
      if (paired_[i] && placeOf(i) == KeptPlace::BlockEnd) closeControl(*keptAt(i));
    }
  }

  // Ends the phonetic guide open, unless it is `ruby`, and opens `ruby` (when not 0): the run
  // holding it, with that run's properties as read, the guide's properties and text, then its
  // base, whose runs follow.
  void openRuby(model::KeptId ruby) {
    if (ruby == openRuby_) return;
    if (openRuby_) {
      closeRun();
      xml_.writeEndElement();  // rubyBase
      xml_.writeEndElement();  // ruby
      xml_.writeEndElement();  // r
    }
    openRuby_ = ruby;
    const model::KeptXml* guide = model::keptElement(ruby);
    if (!guide) return;
    closeRun();
    xml_.writeStartElement(kW, QStringLiteral("r"));
    if (const model::KeptXml* props = childNamed(*guide, u"rPr")) writeKept(xml_, *props);
    xml_.writeStartElement(kW, QStringLiteral("ruby"));
    for (const model::KeptXml& part : guide->children) {
      if (part.name != u"rPr") writeKeptElement(part);
    }
    xml_.writeStartElement(kW, QStringLiteral("rubyBase"));
  }

  // The kept markup the character at `pos` stands for, or null.
  const model::KeptXml* keptAt(int pos) const {
    if (story_.charAt(pos) != model::kInlineObject) return nullptr;
    const model::InlineObject* o = drawings_.inlineObject(story_.auxAt(pos));
    return o && o->kept ? &*o->kept : nullptr;
  }
  std::optional<KeptPlace> placeOf(int pos) const {
    if (!keptAt(pos)) return std::nullopt;
    return drawings_.inlineObject(story_.auxAt(pos))->keptPlace;
  }

  void writeKeptElement(const model::KeptXml& element) { writeKeptThrough(xml_, element, kept_); }

  // A content control's start (or custom XML's round paragraphs): its properties, then its
  // content.
  void openControl(const model::KeptXml& control) { openRound(xml_, control, kept_); }
  void closeControl(const model::KeptXml& end) { closeRound(xml_, end); }

  // Kept markup at `i`; true when the character was one.
  bool writeKeptAt(int i) {
    const std::optional<KeptPlace> place = placeOf(i);
    if (!place) return false;
    switch (*place) {
      case KeptPlace::InRun:
        enterWrappers(i);
        if (!runOpen_ || story_.formatIdAt(i) != runFormat_) {
          closeRun();
          openRun(story_.formatIdAt(i));
        }
        flushText();
        writeKeptElement(*keptAt(i));
        break;
      case KeptPlace::BetweenRuns:
        enterWrappers(i);
        closeRun();
        writeKeptElement(*keptAt(i));
        break;
      case KeptPlace::ControlStart:
        closeRun();
        if (!paired_[i]) break;
        enterWrappers(i);
        openControl(*keptAt(i));
        controlDepths_.push_back(openDepth());
        break;
      case KeptPlace::ControlEnd:
        closeRun();
        if (!paired_[i] || controlDepths_.empty()) break;
        leaveWrappers(controlDepths_.back());
        controlDepths_.pop_back();
        closeControl(*keptAt(i));
        break;
      default:  // written around or in the paragraph's own markup
        break;
    }
    return true;
  }

  // The shapes that hang at `pos` each get a run of their own.
  void writeAnchoredAt(int pos) {
    while (next_ < anchored_.size() && anchored_[next_].position <= pos) {
      closeRun();
      xml_.writeStartElement(kW, QStringLiteral("r"));
      drawings_.writeFloating(xml_, anchored_[next_++]);
      xml_.writeEndElement();
    }
  }

  void writeCharacter(int i) {
    const char16_t ch = story_.charAt(i);
    if (i < skipTo_) return;  // a simple field's code, written as its element's attribute
    if (!simpleEnds_.empty() && simpleEnds_.back() == i) {
      closeSimpleField();
      return;
    }
    if (writeKeptAt(i)) return;
    enterWrappers(i);
    if (ch == model::kFieldBegin && openSimpleField(i)) return;
    if (whole_[i]) {
      writeFieldChar(i, ch);
      return;
    }
    if (!runOpen_ || story_.formatIdAt(i) != runFormat_) {
      closeRun();
      openRun(story_.formatIdAt(i));
    }
    if (ch == model::kInlineObject && drawings_.hasInline(story_.auxAt(i))) {
      flushText();
      drawings_.writeInline(xml_, story_.auxAt(i), tallestObject_);
      return;
    }
    switch (ch) {
      case u'\t':
        writeEmpty(QStringLiteral("tab"));
        return;
      case 0x0B:  // manual line break
        writeEmpty(QStringLiteral("br"));
        return;
      case model::kPageBreak:
        writeEmpty(QStringLiteral("br"));
        xml_.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("page"));
        return;
      case model::kColumnBreak:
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
      flushText();
      xml_.writeEmptyElement(kCv, QStringLiteral("ch"));
      xml_.writeAttribute(kCv, QStringLiteral("val"), QString::number(int(ch), 16).toUpper());
      // A field that lost its end to a field begin typed into its code still
      // shows its code, or not, as the user chose.
      if (ch == model::kFieldBegin && story_.fieldShowsCode(i))
        xml_.writeAttribute(kCv, QStringLiteral("showCode"), "1");
      return;
    }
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
    const auto sameRun = [&](int j) {
      return j >= 0 && j < story_.length() && story_.formatIdAt(j) == story_.formatIdAt(i) &&
             !whole_[j];
    };
    if (isHigh(ch)) return sameRun(i + 1) && isLow(story_.charAt(i + 1));
    if (isLow(ch)) return sameRun(i - 1) && isHigh(story_.charAt(i - 1));
    return true;
  }

  // A field that came as a simple field goes back as one (w:fldSimple round its result, its
  // code its attribute) while it still is one: whole, within its paragraph, showing its result,
  // its code plain text. True when it was opened.
  bool openSimpleField(int begin) {
    if (!story_.fieldIsSimple(begin) || !whole_[begin] || story_.fieldShowsCode(begin))
      return false;
    const model::FieldSpan f = model::fieldAt(story_, begin);
    if (f.separator >= f.end || f.end >= story_.paragraphEnd(begin) - 1) return false;
    for (int i = begin + 1; i < f.separator; ++i) {
      const char16_t ch = story_.charAt(i);
      if (ch < 0x20 || story_.formatAt(i).wrappers != story_.formatAt(begin).wrappers) return false;
    }
    // A content control's bound inside it would part the two elements.
    for (int i = f.separator + 1; i < f.end; ++i) {
      const std::optional<KeptPlace> place = placeOf(i);
      if (place == KeptPlace::ControlStart || place == KeptPlace::ControlEnd) return false;
    }
    closeRun();
    xml_.writeStartElement(kW, QStringLiteral("fldSimple"));
    xml_.writeAttribute(kW, QStringLiteral("instr"), model::fieldCode(story_, f));
    controlDepths_.push_back(openDepth());
    simpleEnds_.push_back(f.end);
    skipTo_ = f.separator + 1;
    return true;
  }
  void closeSimpleField() {
    closeRun();
    leaveWrappers(controlDepths_.back());
    controlDepths_.pop_back();
    simpleEnds_.pop_back();
    xml_.writeEndElement();
  }

  // A field character gets a run of its own, as other programs expect.
  void writeFieldChar(int i, char16_t ch) {
    closeRun();
    openRun(story_.formatIdAt(i));
    const model::KeptXml* data =
        ch == model::kFieldBegin ? model::keptElement(story_.fieldData(i)) : nullptr;
    if (data) {
      xml_.writeStartElement(kW, QStringLiteral("fldChar"));
    } else {
      xml_.writeEmptyElement(kW, QStringLiteral("fldChar"));
    }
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
      if (data) {
        writeKeptElement(*data);
        xml_.writeEndElement();
      }
      codeStack_.push_back(true);
      begins_.push_back(i);
    } else if (ch == model::kFieldSeparator) {
      codeStack_.back() = false;
    } else {
      codeStack_.pop_back();
      begins_.pop_back();
    }
    closeRun();
    if (ch == model::kFieldSeparator) writeComputedResult({begins_.back(), i, i + 1});
  }

  // An EQ field keeps no result: we lay out its code whenever it is shown.
  // Readers that show a field's stored result instead would show nothing,
  // so it gets one, as text runs, marked in our namespace so that reading
  // our own file drops it again. A field whose code holds another field
  // has no result we could compute.
  void writeComputedResult(const model::FieldSpan& f) {
    if (f.end >= story_.length() || story_.charAt(f.end) != model::kFieldEnd || !whole_[f.end])
      return;
    if (model::fieldKeyword(story_, f) != u"EQ") return;
    const QString code = model::fieldCode(story_, f);
    if (code.contains(QChar(model::kFieldBegin))) return;
    for (const model::EqRun& run : model::eqResultRuns(code, model::fieldCodeFormats(story_, f))) {
      xml_.writeStartElement(kW, QStringLiteral("r"));
      xml_.writeAttribute(kCv, kComputedResult, QStringLiteral("1"));
      if (const model::RunProperties own = stated(run.format); !own.empty())
        writeRunProperties(xml_, own);
      writeRunText(xml_, QStringLiteral("t"), run.text, symbolFont(run.format));
      xml_.writeEndElement();
    }
  }

  void openRun(model::FormatId format) {
    xml_.writeStartElement(kW, QStringLiteral("r"));
    if (const model::RunProperties own = stated(story_.formats().at(format)); !own.empty())
      writeRunProperties(xml_, own);
    runOpen_ = true;
    runFormat_ = format;
  }

  // What a run in `f` states in the paragraph being written: its character style when the
  // document has it, where it differs from what the styles make of its text, and what its file
  // stated of its own.
  model::RunProperties stated(const model::CharFormat& f) const {
    return story_.context().styles.ownRun(base_.run, f);
  }

  void closeRun() {
    if (!runOpen_) return;
    flushText();
    xml_.writeEndElement();
    runOpen_ = false;
  }

  void writeEmpty(const QString& name) {
    flushText();
    xml_.writeEmptyElement(kW, name);
  }

  void flushText() {
    if (text_.isEmpty()) return;
    // Deleted text says so by its element's name; text a move took away keeps its own, as Word
    // writes it.
    if (textIsCode_)
      writeRunText(xml_, deleted_ ? QStringLiteral("delInstrText") : QStringLiteral("instrText"),
                   text_);
    else
      writeRunText(xml_, deleted_ ? QStringLiteral("delText") : QStringLiteral("t"), text_,
                   symbolFont(story_.formats().at(runFormat_)));
    text_.clear();
  }

  // The markup round runs: the elements round character `i` are opened, those no longer round
  // it closed, each run whole inside them. Within a content control only what opened inside it
  // may close, so that the control's markup stays whole: what edits left otherwise stays in the
  // wrappers that stand round the control.
  std::size_t openDepth() const { return table().at(openChain_).size(); }
  model::WrapperTable& table() const { return story_.context().wrappers; }
  void enterWrappers(int i) {
    const model::WrapperId wanted = story_.formatAt(i).wrappers;
    if (wanted == openChain_) return;
    const model::WrapperChain& open = table().at(openChain_);
    const model::WrapperChain& chain = table().at(wanted);
    const std::size_t frozen = controlDepths_.empty() ? 0 : controlDepths_.back();
    const std::size_t shared = model::sharedDepth(open, chain);
    if (shared < frozen) {
      leaveWrappers(frozen);
      return;
    }
    leaveWrappers(shared);
    for (std::size_t d = shared; d < chain.size(); ++d) openWrapper(chain[d]);
    openChain_ = wanted;
    setDeleted();
  }
  // Closes the wrappers open past the first `depth`.
  void leaveWrappers(std::size_t depth) {
    std::size_t open = openDepth();
    if (open <= depth) return;
    closeRun();
    for (; open > depth; --open) xml_.writeEndElement();
    openChain_ = table().prefix(openChain_, depth);
    setDeleted();
  }
  void setDeleted() {
    const model::WrapperChain& open = table().at(openChain_);
    deleted_ = std::any_of(open.begin(), open.end(), [](const model::KeptXml& w) {
      return w.kind == model::KeptKind::Deletion;
    });
  }
  // A wrapper's start and its properties. A hyperlink to a URL relates the part to it; a
  // relationship kept as read is named again where the part's relationships are kept, and left
  // out elsewhere, where it would name none.
  void openWrapper(const model::KeptXml& wrapper) {
    closeRun();
    model::KeptXml start = wrapper;
    if (!kept_) start.attributes.removeIf([](const auto& a) { return a.ns == kR; });
    for (model::KeptXml::Attribute& a : start.attributes) {
      if (a.ns == kCv && a.name == model::kLinkTarget)
        a = {kR, QStringLiteral("id"), drawings_.linkRelation(a.value)};
    }
    openRound(xml_, start, kept_);
  }

  QXmlStreamWriter& xml_;
  const Story& story_;
  const std::vector<bool> whole_;
  DrawingWriter& drawings_;
  const std::vector<bool> paired_;  // content controls' bounds that pair up
  std::span<const AnchoredShape> anchored_;
  const double lineHeight_;  // every line's exact height, when above 0
  KeptWriter* const kept_;
  double tallestObject_ = 0;     // the height of the paragraph's tallest inline object
  std::size_t next_ = 0;         // the first anchored shape not yet written
  std::vector<bool> codeStack_;  // per open field: still in its code
  std::vector<int> begins_;      // per open field: where it begins
  model::StyledBase base_;       // what the styles make of the paragraph being written
  bool runOpen_ = false;
  model::FormatId runFormat_ = 0;
  model::KeptId openRuby_ = 0;  // the phonetic guide whose base is being written
  QString text_;
  bool textIsCode_ = false;
  model::WrapperId openChain_ = model::WrapperTable::kNone;  // the wrappers open
  bool deleted_ = false;  // whether one of them says its text is deleted
  // For each content control or simple field open in the paragraph: the wrappers open round it.
  std::vector<std::size_t> controlDepths_;
  std::vector<int> simpleEnds_;  // for each simple field open: where it ends
  int skipTo_ = 0;               // the characters before it are written already
};

}  // namespace

std::vector<AnchoredShape> anchoredShapes(const model::Document& doc) {
  const Story& main = *doc.mainStory();
  std::vector<AnchoredShape> out;
  const auto& shapes = doc.shapes.all();
  for (int i = 0; i < int(shapes.size()); ++i) {
    const model::Shape& s = *shapes[i];
    // A shape that hangs elsewhere than in the main text goes to its start.
    const int at = s.anchor && &s.anchor->story() == &main ? s.anchor->start() : 0;
    out.push_back({std::clamp(at, 0, main.length() - 1), i, &s, std::nullopt});
  }
  std::stable_sort(out.begin(), out.end(), [](const AnchoredShape& a, const AnchoredShape& b) {
    return a.position < b.position;
  });
  return out;
}

std::vector<AnchoredShape> laidOutAnchoredShapes(model::Document& doc) {
  std::vector<AnchoredShape> out = anchoredShapes(doc);
  model::Layout* layout = nullptr;
  for (AnchoredShape& a : out) {
    const model::Shape& s = *a.shape;
    const bool byCharacter = s.relativeHorizontalPosition == wdRelativeHorizontalPositionCharacter;
    const bool byLine = s.relativeVerticalPosition == wdRelativeVerticalPositionLine;
    if (!byCharacter && !byLine) continue;
    if (!layout) layout = &doc.layoutFor(doc.mainStory());
    const std::optional<model::FloatOrigin> origin = layout->floatOrigin(&s);
    if (!origin) continue;
    a.byColumnAndParagraph = QPointF(byCharacter ? s.left + origin->x - origin->columnX : s.left,
                                     byLine ? s.top + origin->y - origin->paragraphY : s.top);
  }
  return out;
}

void writeStory(QXmlStreamWriter& xml, const model::Story& story, DrawingWriter& drawings,
                std::span<const AnchoredShape> anchored, double lineHeight, KeptWriter* kept) {
  StoryWriter(xml, story, drawings, anchored, lineHeight, kept).write();
}

}  // namespace word::docx
