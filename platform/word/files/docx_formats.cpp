/*
 * Turns the run and paragraph properties of a WordprocessingML document into the model's formats
 * and back, along with number fonts, lengths and text that XML cannot hold. The readers walk the
 * children of w:rPr and w:pPr, store what they understand, set its `stated` bit, and keep children
 * they do not know as read. The writers go by those bits and follow the order tables, while
 * KeptChildren merges the kept children in between. Where a plain attribute would lose precision,
 * the exact value goes beside it in the kCv namespace, which readEnum and readMeasure look at
 * first. writeParagraphChanges finishes what writeParagraphProperties begins.
 */
#include "platform/word/files/docx_formats.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_property_changes.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/docx_xml.h"
#include "platform/word/text/border_lines.h"
#include "platform/word/text/kept_lists.h"

namespace word::docx {
namespace {

// A paragraph keeps no more tab stops than this, as other word processors do.
constexpr qsizetype kMostTabStops = 64;

using model::FontProperty;
using model::ParagraphProperty;
using model::RunProperty;

// The first row doubles as the fallback: writeEnum writes its name for a number that has no row,
// so an unnamed underline still shows as a single line in other programs. With `none` at the front
// it would vanish there.
constexpr EnumName kUnderlines[] = {
    {1, u"single"},           {2, u"words"},          {3, u"double"},
    {4, u"dotted"},           {6, u"thick"},          {7, u"dash"},
    {9, u"dotDash"},          {10, u"dotDotDash"},    {11, u"wave"},
    {20, u"dottedHeavy"},     {23, u"dashedHeavy"},   {25, u"dashDotHeavy"},
    {26, u"dashDotDotHeavy"}, {27, u"wavyHeavy"},     {39, u"dashLong"},
    {43, u"wavyDouble"},      {55, u"dashLongHeavy"}, {0, u"none"}};
// Two lines in one: 1 without brackets, 2-5 the bracket kinds.
constexpr EnumName kBrackets[] = {
    {1, u"none"}, {2, u"round"}, {3, u"square"}, {4, u"angle"}, {5, u"curly"}};
// Two names may share a value. Reading accepts either, while writing takes the first row that
// matches, so `start` and `end` come in as 0 and 2 and go out as `left` and `right`. The rows for
// `left` and `right` must therefore stay ahead of them.
constexpr EnumName kAlignments[] = {{0, u"left"},        {1, u"center"},     {2, u"right"},
                                    {3, u"both"},        {4, u"distribute"}, {5, u"mediumKashida"},
                                    {7, u"highKashida"}, {8, u"lowKashida"}, {9, u"thaiDistribute"},
                                    {0, u"start"},       {2, u"end"}};
// An unknown name reads as automatic, the fallback the paragraph reader passes, while a number
// without a row is written as `top`, the first row, with the number itself beside it.
constexpr EnumName kBaselines[] = {
    {0, u"top"}, {1, u"center"}, {2, u"baseline"}, {3, u"bottom"}, {4, u"auto"}};
// As with the alignments, `start` and `end` are read but `left` and `right` are written. `clear`
// has no row because readTabs tests for it before it looks here.
constexpr EnumName kTabAlignments[] = {{0, u"left"}, {1, u"center"}, {2, u"right"}, {3, u"decimal"},
                                       {4, u"bar"},  {6, u"num"},    {0, u"start"}, {2, u"end"}};
// Highlights by colour index (wdColorIndex).
constexpr EnumName kHighlights[] = {{0, u"none"},         {1, u"black"},     {2, u"blue"},
                                    {3, u"cyan"},         {4, u"green"},     {5, u"magenta"},
                                    {6, u"red"},          {7, u"yellow"},    {8, u"white"},
                                    {9, u"darkBlue"},     {10, u"darkCyan"}, {11, u"darkGreen"},
                                    {12, u"darkMagenta"}, {13, u"darkRed"},  {14, u"darkYellow"},
                                    {15, u"darkGray"},    {16, u"lightGray"}};
// Emphasis marks (wdEmphasisMark...).
constexpr EnumName kEmphasisMarks[] = {
    {0, u"none"}, {1, u"dot"}, {2, u"comma"}, {3, u"circle"}, {4, u"underDot"}};

// The children of a w:rPr and of a w:pPr in the order the file format puts them. Those it does
// not name (another program's, in their own namespaces) go where "*" stands.
constexpr QStringView kRunOrder[] = {u"ins",
                                     u"del",
                                     u"moveFrom",
                                     u"moveTo",
                                     u"rStyle",
                                     u"rFonts",
                                     u"b",
                                     u"bCs",
                                     u"i",
                                     u"iCs",
                                     u"caps",
                                     u"smallCaps",
                                     u"strike",
                                     u"dstrike",
                                     u"outline",
                                     u"shadow",
                                     u"emboss",
                                     u"imprint",
                                     u"noProof",
                                     u"snapToGrid",
                                     u"vanish",
                                     u"webHidden",
                                     u"color",
                                     u"spacing",
                                     u"w",
                                     u"kern",
                                     u"position",
                                     u"sz",
                                     u"szCs",
                                     u"highlight",
                                     u"u",
                                     u"effect",
                                     u"bdr",
                                     u"shd",
                                     u"fitText",
                                     u"vertAlign",
                                     u"rtl",
                                     u"cs",
                                     u"em",
                                     u"lang",
                                     u"eastAsianLayout",
                                     u"specVanish",
                                     u"oMath",
                                     u"*",
                                     u"rPrChange"};
// writeParagraphProperties stops short of `rPr`, and writeParagraphChanges takes up again at
// `sectPr`. The "*" row stands before both, so another program's elements come out with the first
// of the two calls.
constexpr QStringView kParagraphOrder[] = {u"pStyle",
                                           u"keepNext",
                                           u"keepLines",
                                           u"pageBreakBefore",
                                           u"framePr",
                                           u"widowControl",
                                           u"numPr",
                                           u"suppressLineNumbers",
                                           u"pBdr",
                                           u"shd",
                                           u"tabs",
                                           u"suppressAutoHyphens",
                                           u"kinsoku",
                                           u"wordWrap",
                                           u"overflowPunct",
                                           u"topLinePunct",
                                           u"autoSpaceDE",
                                           u"autoSpaceDN",
                                           u"bidi",
                                           u"adjustRightInd",
                                           u"snapToGrid",
                                           u"spacing",
                                           u"ind",
                                           u"contextualSpacing",
                                           u"mirrorIndents",
                                           u"suppressOverlap",
                                           u"jc",
                                           u"textDirection",
                                           u"textAlignment",
                                           u"textboxTightWrap",
                                           u"outlineLvl",
                                           u"divId",
                                           u"cnfStyle",
                                           u"*",
                                           u"rPr",
                                           u"sectPr",
                                           u"pPrChange"};

// Elements the writer states itself that files give with attributes it does not understand
// (theme colours, spacing in lines, a combined text's id), with those it does: one given with
// others besides is kept whole as well.
struct HeldElement {
  QStringView name;
  // The blanks let a substring search match whole names only: " left " is not found in " leftChars
  // ", whereas "left" without blanks would be. A name added without its blanks would not be
  // recognised.
  QStringView attributes;  // blank-separated, a blank on each side
};
// An attribute belongs in a list here only if the matching reader and writer both handle it. With
// w:themeColor absent from the list for `color`, a colour that carries one is kept whole besides
// being read.
constexpr HeldElement kRunHeld[] = {
    {u"rFonts", u" ascii hAnsi eastAsia cs asciiTheme hAnsiTheme eastAsiaTheme cstheme hint "},
    {u"color", u" val "},
    {u"u", u" val "},
    {u"eastAsianLayout", u" combine combineBrackets vert vertCompress "}};
// The names for both sides of the indent appear in both spellings, since the reader takes `start`
// for `left` and `end` for `right`. w:rightChars is not listed, so an indent that has it is kept
// whole.
constexpr HeldElement kParagraphHeld[] = {
    {u"spacing", u" before after line lineRule "},
    {u"ind", u" left start right end hanging firstLine leftChars hangingChars firstLineChars "}};

// Only elements of the w namespace can be held. The result points into the table behind `held` and
// lasts as long as that table does; null means the element is not a held one.
const HeldElement* heldElement(std::span<const HeldElement> held, QStringView ns,
                               QStringView name) {
  if (ns != kW) return nullptr;
  const auto it =
      std::find_if(held.begin(), held.end(), [&](const HeldElement& h) { return h.name == name; });
  return it == held.end() ? nullptr : &*it;
}

// The namespace counts as much as the name: a kCv attribute called `val` is not understood in this
// sense, which KeptChildren::agrees relies on.
bool understood(const HeldElement& h, QStringView ns, QStringView attribute) {
  return ns == kW && h.attributes.contains(QString(u' ' + attribute.toString() + u' '));
}

// Whether the element the reader stands on is a held one with attributes besides those the
// reader understands (ours aside), which keeping it whole keeps.
bool holdsMore(const QXmlStreamReader& xml, std::span<const HeldElement> held) {
  const HeldElement* h = heldElement(held, xml.namespaceUri(), xml.name());
  if (!h) return false;
  const QXmlStreamAttributes attrs = xml.attributes();
  return std::any_of(attrs.begin(), attrs.end(), [&](const QXmlStreamAttribute& a) {
    // A kCv attribute is an exact value that the writer states again by itself when it is needed,
    // so it gives no reason to keep the element. An attribute in no namespace, or in another
    // program's, does.
    return a.namespaceUri() != kCv && !understood(*h, a.namespaceUri(), a.name());
  });
}

// The children a format keeps as read, written among those the writer states itself, each in
// its place in `order`: before(name) writes those that go before `name`. Held elements kept
// whole go where the writer writes its own (held()).
class KeptChildren {
 public:
  // Splits the kept list in two: held elements wait in `whole_` until held() asks for them by
  // name, and the others are sorted into `children_`. Both store pointers into the model's list,
  // which has to outlive this object. The sort is stable, so elements that share a place, such as
  // several at "*", keep the order in which they were read.
  KeptChildren(QXmlStreamWriter& xml, model::KeptId id, std::span<const QStringView> order,
               std::span<const HeldElement> held)
      : xml_(xml), order_(order), held_(held) {
    for (const model::KeptXml& e : model::keptList(id)) {
      if (heldElement(held, e.ns, e.name)) {
        whole_.push_back(&e);
      } else {
        children_.push_back({placeOf(e), &e});
      }
    }
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Child& a, const Child& b) { return a.place < b.place; });
  }
  // Calls must follow the order table, because the position only moves forward. Leaving out a call
  // loses nothing: the elements it would have written come out with the next one, though perhaps
  // after an element they should precede.
  void before(QStringView name) { writeUpTo(placeIn(order_, name)); }
  // One more than the size of the table is past the place of whatever is left, so this writes it
  // all.
  void rest() { writeUpTo(order_.size() + 1); }
  // Passes over those that go before `name`, written elsewhere.
  void skipBefore(QStringView name) {
    while (next_ < children_.size() && children_[next_].place < placeIn(order_, name)) ++next_;
  }
  // Writes held element `name` as `write` writes it; as the file gave it, attributes the writer
  // does not understand and all, where it was kept whole and the writer states of it what the
  // file did, or nothing: what a format states stays stated once read, so an element the
  // writer states nothing of stated nothing when read either (theme fonts the theme lacks, a
  // colour in no form read) and goes back as it came.
  void held(QStringView name, const std::function<void(QXmlStreamWriter&)>& write) {
    // The children that go ahead of the element are written whether or not it is itself written,
    // so callers need no before() of their own for a held name.
    before(name);
    const auto it = std::find_if(whole_.begin(), whole_.end(),
                                 [&](const model::KeptXml* e) { return e->name == name; });
    // Nothing was kept whole under this name, so the element holds only what the model knows and
    // `write` may go straight to the document.
    if (it == whole_.end()) {
      write(xml_);
      return;
    }
    // `write` runs first against a buffer, to see what it would state without touching the
    // document. It may write nothing at all, so a root element is put around it to give the parser
    // a well-formed document in either case.
    QByteArray data;
    QXmlStreamWriter apart(&data);
    apart.writeStartElement(QStringLiteral("held"));
    write(apart);
    apart.writeEndElement();
    QXmlStreamReader stated(data);
    stated.readNextStartElement();
    // The first test fails when `write` wrote nothing. For example, a file's colour FF0000 with a
    // theme colour goes back untouched while the model still says FF0000. Once the model says
    // 00FF00 the two disagree and the plain element is written, without the theme colour that
    // belonged to the old value.
    if (!stated.readNextStartElement() || agrees(stated, **it)) {
      writeKept(xml_, **it);
    } else {
      write(xml_);
    }
  }

 private:
  struct Child {
    qsizetype place;
    const model::KeptXml* element;
  };
  // A w element that the table does not name, and an element of another namespace, both go to the
  // "*" row. Each order table must therefore contain one.
  qsizetype placeOf(const model::KeptXml& e) const {
    const qsizetype place = e.ns == kW ? placeIn(order_, e.name) : order_.size();
    return place < qsizetype(order_.size()) ? place : placeIn(order_, u"*");
  }
  // Strictly less: an element with the same place as the one about to be written stays behind
  // until a later call. Since `next_` advances with each write, no child is written twice.
  void writeUpTo(qsizetype place) {
    while (next_ < children_.size() && children_[next_].place < place) {
      writeKept(xml_, *children_[next_++].element);
    }
  }
  // Whether the element the writer states (`stated` stands on it) says what `file` says of
  // the attributes the writer understands, and nothing besides.
  bool agrees(const QXmlStreamReader& stated, const model::KeptXml& file) const {
    // The lookup cannot fail here, because the constructor puts an element into `whole_` only
    // after finding it in the same table.
    const HeldElement& h = *heldElement(held_, kW, file.name);
    const QXmlStreamAttributes attrs = stated.attributes();
    // The comparison is on the text of the attributes. A kCv attribute among those stated means
    // that the plain value was rounded, and it counts as a disagreement, so that the exact value
    // is written rather than dropped.
    for (const QXmlStreamAttribute& a : attrs) {
      if (!understood(h, a.namespaceUri(), a.name())) return false;
      if (file.attribute(a.name().toString()) != a.value()) return false;
    }
    // Looks the other way round, for something the file stated and the model no longer does. If
    // the file's spacing had `before` and `after` and only `before` is stated now, putting the
    // file's element back would bring `after` back too.
    return std::all_of(file.attributes.begin(), file.attributes.end(), [&](const auto& a) {
      return !understood(h, a.ns, a.name) || attrs.hasAttribute(a.ns, a.name);
    });
  }

  QXmlStreamWriter& xml_;
  std::span<const QStringView> order_;
  std::span<const HeldElement> held_;
  // Sorted by place; those before `next_` are written or passed over.
  std::vector<Child> children_;
  // In the order read, and without a place of their own, since held() is told by name when to
  // write one.
  std::vector<const model::KeptXml*> whole_;
  std::size_t next_ = 0;
};

// A border or a shading as the file gave it; where the text has none over a style that gives
// one, an element saying so.
void writeBorderOrShading(QXmlStreamWriter& xml, model::KeptId id, QStringView name) {
  if (const model::KeptXml* e = model::keptElement(id)) {
    writeKept(xml, *e);
    return;
  }
  xml.writeEmptyElement(kW, name.toString());
  // In a shading, `clear` is the pattern that draws nothing over the fill, so with an automatic
  // fill the text gets none. Leaving the element out instead would let the style's border or
  // shading through.
  xml.writeAttribute(kW, QStringLiteral("val"),
                     name == u"shd" ? QStringLiteral("clear") : QStringLiteral("nil"));
  if (name == u"shd") {
    xml.writeAttribute(kW, QStringLiteral("color"), QStringLiteral("auto"));
    xml.writeAttribute(kW, QStringLiteral("fill"), QStringLiteral("auto"));
  }
}

constexpr EnumName kTabLeaders[] = {{0, u"none"},       {1, u"dot"},   {2, u"hyphen"},
                                    {3, u"underscore"}, {4, u"heavy"}, {5, u"middleDot"}};

// An element with a w:val naming `value`; a value without a name is kept
// exactly in our namespace, beside the first name of the table.
void writeEnum(QXmlStreamWriter& xml, const QString& element, int value,
               std::span<const EnumName> names) {
  // An empty element stays open for attributes until the next element is written. Callers may
  // therefore add more after this returns, as writeTabs does with the leader and the position.
  xml.writeEmptyElement(kW, element);
  const auto it =
      std::find_if(names.begin(), names.end(), [&](const EnumName& n) { return n.value == value; });
  xml.writeAttribute(kW, QStringLiteral("val"),
                     (it != names.end() ? it->name : names.front().name).toString());
  // Tab alignment 5, for instance, has no name: it is written as `left` with 5 in the kCv
  // attribute. Other programs see a left tab, and readEnum gets the 5 back.
  if (it == names.end()) xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(value));
}

// An exact number wins over the name and is not checked against the table, so callers can receive
// a value that has no row. A missing attribute gives an empty text, which matches no name and ends
// in `fallback`.
int readEnum(const QXmlStreamAttributes& attrs, const QString& name,
             std::span<const EnumName> names, int fallback) {
  bool ok = false;
  if (const int exact = attrs.value(kCv, name).toInt(&ok); ok) return exact;
  const QStringView text = attrs.value(kW, name);
  const auto it =
      std::find_if(names.begin(), names.end(), [&](const EnumName& n) { return n.name == text; });
  return it != names.end() ? it->value : fallback;
}

std::optional<int> readColor(const QXmlStreamAttributes& attrs) {
  bool ok = false;
  if (const int exact = attrs.value(kCv, QStringLiteral("val")).toInt(&ok); ok) return exact;
  const QStringView text = attrs.value(kW, QStringLiteral("val"));
  if (text == u"auto") return model::kColorAutomatic;
  const int rgb = text.toInt(&ok, 16);
  // The length test refuses short forms: "F00" parses as a number but is not a colour here. The
  // caller then leaves the colour unstated, and the style's stays in force.
  if (!ok || text.size() != 6) return std::nullopt;
  // The file gives red first, while the model has red in the lowest byte, so the outer bytes
  // change places. "FF8000" is read as 0xFF8000: red FF moves to the bottom, green 80 stays and
  // blue 00 goes to the top, which gives 0x0080FF.
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// The slots of w:rFonts: the attribute naming the font, the one naming a
// theme font, and the property they state.
struct FontAttributes {
  const char16_t* font;
  const char16_t* theme;
  RunProperty property;
};
constexpr FontAttributes kFontSlots[] = {{u"ascii", u"asciiTheme", RunProperty::Ascii},
                                         {u"hAnsi", u"hAnsiTheme", RunProperty::Other},
                                         {u"eastAsia", u"eastAsiaTheme", RunProperty::FarEast},
                                         {u"cs", u"cstheme", RunProperty::Bi}};

// Gives the font name and the theme name of a slot as pointers into `f`, for reading and writing
// alike; they are good only while `f` lives. Properties other than the three named fall to the
// Ascii slot.
std::pair<QString*, QString*> slotOf(model::CharFormat& f, RunProperty p) {
  switch (p) {
    case RunProperty::Other:
      return {&f.nameOther, &f.themes.other};
    case RunProperty::FarEast:
      return {&f.nameFarEast, &f.themes.farEast};
    case RunProperty::Bi:
      return {&f.nameBi, &f.themes.bi};
    default:
      return {&f.name, &f.themes.ascii};
  }
}

// The language attributes of w:lang.
constexpr std::pair<const char16_t*, RunProperty> kLanguages[] = {
    {u"val", RunProperty::Lang},
    {u"eastAsia", RunProperty::LangFarEast},
    {u"bidi", RunProperty::LangBi}};

// As slotOf, this points into `f`, and a property that is neither of the two named gives the Latin
// language.
QString* languageOf(model::CharFormat& f, RunProperty p) {
  return p == RunProperty::LangFarEast ? &f.lang.farEast
         : p == RunProperty::LangBi    ? &f.lang.bi
                                       : &f.lang.latin;
}

void writeFonts(QXmlStreamWriter& xml, const model::RunProperties& props) {
  // A copy, because slotOf hands out pointers that can be written through and `props` is const.
  model::CharFormat f = props.values;
  bool any = props.has(RunProperty::Hint);
  for (const FontAttributes& slot : kFontSlots) any = any || props.has(slot.property);
  // Writing no element at all is a message to KeptChildren::held, which then puts back an element
  // kept whole. An empty w:rFonts here would be taken for a statement instead.
  if (!any) return;
  xml.writeEmptyElement(kW, QStringLiteral("rFonts"));
  if (props.has(RunProperty::Hint) && !f.hint.isEmpty())
    xml.writeAttribute(kW, QStringLiteral("hint"), f.hint);
  for (const FontAttributes& slot : kFontSlots) {
    if (!props.has(slot.property)) continue;
    const auto [name, theme] = slotOf(f, slot.property);
    // Face and theme name are both written: a program that does not resolve the theme still has a
    // face to use, and on reading the theme's font wins if the table has one.
    xml.writeAttribute(kW, QString::fromUtf16(slot.font), *name);
    if (!theme->isEmpty()) xml.writeAttribute(kW, QString::fromUtf16(slot.theme), *theme);
  }
}

void readFonts(const QXmlStreamAttributes& attrs, const ThemeFonts& themes, ReadBudget* budget,
               model::RunProperties& props) {
  model::CharFormat& f = props.values;
  for (const FontAttributes& slot : kFontSlots) {
    const QString theme = attrs.value(kW, QString::fromUtf16(slot.theme)).toString();
    const QString attribute = QString::fromUtf16(slot.font);
    // The theme is asked first, and the plain attribute counts only if the theme gives nothing. A
    // slot with both asciiTheme and ascii therefore takes the theme's face, and falls back to
    // ascii when the table lacks that name.
    QString font = themes.value(theme);
    if (font.isEmpty()) font = attrs.value(kW, attribute).toString();
    // An empty name states a font, as a symbol naming none does: it is kept, so that the text
    // goes on standing apart from its style's font. A face past the document's is no font.
    const bool empty = font.isEmpty() && attrs.hasAttribute(kW, attribute);
    font = budget ? budget->face(font) : fontName(font);
    if (font.isEmpty() && !empty) continue;
    // The theme name is stored even when the face came from the plain attribute, so that
    // writeFonts can state it again.
    const auto [name, kept] = slotOf(f, slot.property);
    *name = font;
    *kept = theme;
    props.stated.set(size_t(slot.property));
  }
  if (attrs.hasAttribute(kW, QStringLiteral("hint"))) {
    f.hint = attrs.value(kW, QStringLiteral("hint")).toString();
    props.stated.set(size_t(RunProperty::Hint));
  }
}

// Each of the three languages is stated by itself, so a run can set one and leave the others to
// its style.
void writeLanguages(QXmlStreamWriter& xml, const model::RunProperties& props) {
  model::CharFormat f = props.values;
  bool started = false;
  for (const auto& [attribute, property] : kLanguages) {
    // An empty language states one: it keeps the text from its style's or the defaults'.
    if (!props.has(property)) continue;
    // The element is opened only at the first language stated, since an empty w:lang would say
    // nothing. It stays open for the attributes of the languages after it.
    if (!started) xml.writeEmptyElement(kW, QStringLiteral("lang"));
    started = true;
    xml.writeAttribute(kW, QString::fromUtf16(attribute), *languageOf(f, property));
  }
}

// Text set across in vertical text states that, and no combining; other text states whether it
// is combined.
void writeEastAsianLayout(QXmlStreamWriter& xml, const model::CharFormat& f) {
  xml.writeEmptyElement(kW, QStringLiteral("eastAsianLayout"));
  // 1 is text set across at its own width and 2 is the same compressed to fit the line, which
  // takes both attributes. Other nonzero numbers are written like 1.
  if (f.acrossInVertical != 0) {
    xml.writeAttribute(kW, QStringLiteral("vert"), QStringLiteral("1"));
    if (f.acrossInVertical == 2)
      xml.writeAttribute(kW, QStringLiteral("vertCompress"), QStringLiteral("1"));
  }
  const int kind = f.twoLinesInOne;
  if (kind == 0) {
    // An explicit 0 lets a run undo the combining its style asks for. Beside `vert` it is left
    // out, as the element already states something then.
    if (f.acrossInVertical == 0)
      xml.writeAttribute(kW, QStringLiteral("combine"), QStringLiteral("0"));
    return;
  }
  // Kind 3 becomes combine="1" with combineBrackets="square", and readTwoLines turns that back
  // into 3. A kind outside the table is written with `none`, and its number goes into kCv
  // `combine`, which that reader tries first.
  xml.writeAttribute(kW, QStringLiteral("combine"), QStringLiteral("1"));
  const auto it = std::find_if(std::begin(kBrackets), std::end(kBrackets),
                               [&](const EnumName& n) { return n.value == kind; });
  xml.writeAttribute(kW, QStringLiteral("combineBrackets"),
                     (it != std::end(kBrackets) ? it->name : u"none").toString());
  if (it == std::end(kBrackets))
    xml.writeAttribute(kCv, QStringLiteral("combine"), QString::number(kind));
}

int readTwoLines(const QXmlStreamAttributes& attrs) {
  bool ok = false;
  if (const int exact = attrs.value(kCv, QStringLiteral("combine")).toInt(&ok); ok) return exact;
  const QStringView combine = attrs.value(kW, QStringLiteral("combine"));
  // The brackets count only while combining is on, so a file that names brackets without it gives
  // 0. Combining without a known bracket kind gives 1, two lines without brackets.
  if (!(combine == u"1" || combine == u"true" || combine == u"on")) return 0;
  return readEnum(attrs, QStringLiteral("combineBrackets"), kBrackets, 1);
}

// Off is written as 0 and not left out, because a missing element means that the property is not
// stated and the style decides.
void writeOnOff(QXmlStreamWriter& xml, const QString& element, bool on) {
  writeVal(xml, element, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeTabs(QXmlStreamWriter& xml, const model::ParagraphProperties& props) {
  xml.writeStartElement(kW, QStringLiteral("tabs"));
  // Stops taken away from the style are listed before those set. Positions are in twentieths of a
  // point, so a stop at 36 points is written as 720.
  for (const double at : props.clearedTabs) {
    xml.writeEmptyElement(kW, QStringLiteral("tab"));
    xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("clear"));
    writeMeasure(xml, QStringLiteral("pos"), at, 20);
  }
  for (const model::TabStop& t : props.tabs) {
    writeEnum(xml, QStringLiteral("tab"), t.alignment, kTabAlignments);
    // The leader and the position go into the w:tab that writeEnum has just left open. No other
    // element may be started before the position is written.
    if (t.leader != 0) {
      const auto it = std::find_if(std::begin(kTabLeaders), std::end(kTabLeaders),
                                   [&](const EnumName& n) { return n.value == t.leader; });
      xml.writeAttribute(kW, QStringLiteral("leader"),
                         (it != std::end(kTabLeaders) ? it->name : u"none").toString());
      if (it == std::end(kTabLeaders))
        xml.writeAttribute(kCv, QStringLiteral("leader"), QString::number(t.leader));
    }
    writeMeasure(xml, QStringLiteral("pos"), t.position, 20);
  }
  xml.writeEndElement();
}

// The stops a w:tabs sets and those it clears.
void readTabs(QXmlStreamReader& xml, model::ParagraphProperties& props) {
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes attrs = xml.attributes();
    if (isW(xml, u"tab")) {
      const double at = pageLength(attrs, QStringLiteral("pos"), 20, kLengthRange);
      // Tested ahead of the alignment table, where `clear` has no row and would fall back to a
      // left tab: a stop the file removes would become one it sets.
      if (attrs.value(kW, QStringLiteral("val")) == u"clear") {
        if (props.clearedTabs.size() < kMostTabStops) props.clearedTabs.append(at);
      } else if (props.tabs.size() < kMostTabStops) {
        model::TabStop t;
        t.alignment = readEnum(attrs, QStringLiteral("val"), kTabAlignments, 0);
        t.leader = readEnum(attrs, QStringLiteral("leader"), kTabLeaders, 0);
        t.position = at;
        props.tabs.append(t);
      }
    }
    xml.skipCurrentElement();
  }
  // Files need not list their stops in order. The sort is stable, so two stops at the same
  // position stay as the file had them; the cleared positions are left as read.
  std::stable_sort(
      props.tabs.begin(), props.tabs.end(),
      [](const model::TabStop& a, const model::TabStop& b) { return a.position < b.position; });
}

// Marks the exact line height written for other readers in place of a
// paragraph's own spacing (writeParagraphProperties' `lineHeight`).
const QString kFittedLine = QStringLiteral("fittedLine");

// Line spacing as w:spacing gives it: w:line in 240ths of a line (a line
// counts as 12 points, so it is in twips either way), or in twips at least
// or exactly.
void readLineSpacing(const QXmlStreamAttributes& attrs, model::ParagraphProperties& props) {
  if (attrs.hasAttribute(kCv, kFittedLine)) return;  // ours, for other readers only
  bool ok = false;
  const double line = attrs.value(kW, QStringLiteral("line")).toDouble(&ok);
  // A missing, unreadable, zero or negative w:line leaves the spacing unstated, so the style's
  // applies and not a height of nothing.
  const std::optional<double> points =
      ok && line > 0 ? fileLength(line / 20, kExtentRange) : std::nullopt;
  if (!points) return;
  model::ParagraphFormat& f = props.values;
  const QStringView rule = attrs.value(kW, QStringLiteral("lineRule"));
  f.lineSpacing = *points;
  if (rule == u"exact") {
    f.lineSpacingRule = model::kLineSpaceExactly;
  } else if (rule == u"atLeast") {
    f.lineSpacingRule = model::kLineSpaceAtLeast;
  } else {
    // The comparison uses the file's own number before it is divided, so 240, 360 and 480 match
    // exactly. With w:line="276" and no rule, the spacing is 276 / 20 = 13.8 points and the rule
    // is multiple, which is 1.15 lines of 12 points.
    f.lineSpacingRule = line == 240   ? model::kLineSpaceSingle
                        : line == 360 ? model::kLineSpace1pt5
                        : line == 480 ? model::kLineSpaceDouble
                                      : model::kLineSpaceMultiple;
  }
  props.stated.set(size_t(ParagraphProperty::LineSpacing));
}

// Adds attributes to the w:spacing the caller has just opened. For single, one and a half and
// double spacing the rule alone decides the number, and `lineSpacing` is not looked at.
void writeLineSpacing(QXmlStreamWriter& xml, const model::ParagraphFormat& f) {
  switch (f.lineSpacingRule) {
    case model::kLineSpaceExactly:
    case model::kLineSpaceAtLeast:
      writeMeasure(xml, QStringLiteral("line"), f.lineSpacing, 20);
      xml.writeAttribute(kW, QStringLiteral("lineRule"),
                         f.lineSpacingRule == model::kLineSpaceExactly ? QStringLiteral("exact")
                                                                       : QStringLiteral("atLeast"));
      // Returns before the `auto` rule below; a second w:lineRule on the same element would make
      // the document malformed.
      return;
    case model::kLineSpaceMultiple:
      writeMeasure(xml, QStringLiteral("line"), f.lineSpacing, 20);
      break;
    default:
      xml.writeAttribute(kW, QStringLiteral("line"),
                         QString::number(f.lineSpacingRule == model::kLineSpace1pt5     ? 360
                                         : f.lineSpacingRule == model::kLineSpaceDouble ? 480
                                                                                        : 240));
      break;
  }
  xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("auto"));
}

// No length in a document reaches this far, in points (ten of the largest
// pages): a file that says otherwise is damaged, and the integers of the
// format could not hold it.
constexpr double kFarthest = 15840;

// NaN and the infinities fail here as well as lengths too great, so whatever passes can be scaled
// and turned into an integer.
bool plausible(double points) { return std::isfinite(points) && std::abs(points) <= kFarthest; }

}  // namespace

// An element must be open for attributes when this is called. One length can add two of them, one
// in w and one in kCv.
void writeMeasure(QXmlStreamWriter& xml, const QString& name, double points, double perPoint) {
  for (const model::KeptXml::Attribute& a : measureAttributes(name, points, perPoint))
    xml.writeAttribute(a.ns, a.name, a.value);
}

QList<model::KeptXml::Attribute> measureAttributes(const QString& name, double points,
                                                   double perPoint) {
  // A length that cannot be written becomes 0, not an error. The conversion to an integer below
  // depends on this, as it is undefined for NaN and for numbers out of range.
  if (!plausible(points)) points = 0;
  const double units = std::round(points * perPoint);
  QList<model::KeptXml::Attribute> out = {{kW, name, QString::number(static_cast<qint64>(units))}};
  // The exact value is added only if the rounded one does not read back the same. At 20 units a
  // point, 10.5 gives 210 and 210 / 20 is 10.5 again, so one attribute is enough. 10.33 gives
  // 206.6, rounded to 207, which would read as 10.35, so 10.33 is written beside it.
  if (units / perPoint != points) out.push_back({kCv, name, number(points)});
  return out;
}

// The kCv value is already in points and is not divided; the w value is, so 720 at 20 units a
// point gives 36. A missing, unreadable or implausible number gives `fallback`, which is returned
// unchecked. Callers may therefore pass NaN to tell a missing length from a zero one.
double readMeasure(const QXmlStreamAttributes& attrs, const QString& name, double perPoint,
                   double fallback) {
  bool ok = false;
  if (const double exact = attrs.value(kCv, name).toDouble(&ok); ok && plausible(exact))
    return exact;
  const double units = attrs.value(kW, name).toDouble(&ok);
  return ok && plausible(units / perPoint) ? units / perPoint : fallback;
}

double pageLength(const QXmlStreamAttributes& attrs, const QString& name, double perPoint,
                  ValueRange range, double fallback) {
  // The fallback serves twice: for an attribute that cannot be read, and for a length that
  // fileLength turns down.
  return fileLength(readMeasure(attrs, name, perPoint, fallback), range).value_or(fallback);
}

// Writes text as an attribute even where it contains characters that XML 1.0 does not allow. Those
// are replaced one for one in the readable attribute, and the whole original goes into a kCv
// attribute of the same name as hex. `ns` must not be kCv itself, or the attribute would appear
// twice. For "a" followed by U+0001, the hex is 00610001.
void writeExactText(QXmlStreamWriter& xml, const QString& ns, const QString& name,
                    const QString& text) {
  QString shown = text;
  bool exact = true;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const char16_t c = shown[i].unicode();
    const bool pair =
        QChar::isHighSurrogate(c) && i + 1 < shown.size() && shown[i + 1].isLowSurrogate();
    // The two halves of a surrogate pair make one valid character and are stepped over together. A
    // half on its own is replaced like a control character.
    if (pair) {
      ++i;
    } else if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) ||
               c == 0xFFFE || c == 0xFFFF) {
      shown[i] = QChar(0xFFFD);
      exact = false;
    }
  }
  xml.writeAttribute(ns, name, shown);
  if (!exact) xml.writeAttribute(kCv, name, toHex(text));
}

QString readExactText(const QXmlStreamAttributes& attrs, const QString& ns, const QString& name) {
  if (attrs.hasAttribute(kCv, name)) {
    // If the hex does not decode, the readable attribute is used, with its replacement characters,
    // so that damage to one attribute does not lose the text.
    if (const auto exact = fromHex(attrs.value(kCv, name))) return *exact;
  }
  return attrs.value(ns, name).toString();
}

// Four digits for each UTF-16 unit, leading zeros included, so "A" is 0041. Working on units and
// not on characters carries a lone surrogate through unharmed.
QString toHex(const QString& text) {
  QString hex;
  for (const QChar c : text) hex += QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0'));
  return hex;
}

std::optional<QString> fromHex(QStringView hex) {
  // A length that is not a multiple of four means a unit was cut off, and the text as a whole is
  // refused. One group that is not hex has the same effect, so a caller gets the full text or
  // none.
  if (hex.size() % 4 != 0) return std::nullopt;
  QString text;
  for (qsizetype i = 0; i < hex.size(); i += 4) {
    bool ok = false;
    const ushort c = hex.mid(i, 4).toUShort(&ok, 16);
    if (!ok) return std::nullopt;
    text += QChar(c);
  }
  return text;
}

namespace {

// The fill or the outline of the letters `e` gives (a run's text effect, kept as read), read by
// the reader of shapes' fills and lines. A colour given only by the theme is not read: the
// letters keep the run's colour then.
void readTextEffect(const model::KeptXml& e, model::CharFormat& f) {
  // The run's reader has already passed the element, so it is written out and parsed once more for
  // the readers of shapes. The results serve the model only: writeRunProperties writes the kept
  // element, so a change to textFill or textOutline alone does not reach the file.
  QString markup;
  QXmlStreamWriter out(&markup);
  writeKept(out, e);
  QXmlStreamReader in(markup);
  if (!in.readNextStartElement()) return;
  const FillSpelling& spelling = textEffectSpelling();
  // Outside the colours a file can give, so that finding it still there after reading shows that
  // no colour was read.
  constexpr int kNoColour = -1;
  if (e.kind == model::KeptKind::TextOutline) {
    model::LineFormat line;
    line.visible = false;  // until a fill says how it is drawn
    line.color = kNoColour;
    readLine(in, line, spelling);
    // An outline that is not drawn needs no colour and is taken as it is. A drawn one without a
    // colour is dropped, and `f` keeps what it had.
    if (!line.visible || line.color != kNoColour) f.textOutline = line;
    return;
  }
  // Children that are not fills are passed over. Should there be more than one usable fill, the
  // last one stays.
  while (in.readNextStartElement()) {
    if (!isFill(in, spelling)) {
      in.skipCurrentElement();
      continue;
    }
    model::FillFormat fill;
    fill.color = kNoColour;
    readFill(in, fill, spelling);
    if (!fill.visible || fill.color != kNoColour) f.textFill = fill;
  }
}

}  // namespace

// Reads the w:rPr the reader stands on through to its end. Each branch must leave the reader in
// one of two states: either the child is consumed and the loop continues, or the reader still
// stands on its start, for holdsMore and the skip at the bottom. Mixing the two would swallow the
// next child or read attributes from the wrong element.
model::RunProperties readRunProperties(QXmlStreamReader& xml, const ThemeFonts& themes,
                                       ReadBudget* budget,
                                       std::vector<model::KeptXml>* markRevisions) {
  model::RunProperties props;
  model::CharFormat& f = props.values;
  // Storing a value and stating it are separate steps. The writer goes by the bit, so a field set
  // without it is not written, and a bit set alone writes the field's default.
  const auto state = [&](RunProperty p) { props.stated.set(size_t(p)); };
  // Stands in when the caller has no budget, so that the calls below need no test for null.
  // readFonts is given the caller's pointer itself and uses fontName when it is null.
  ReadBudget unbudgeted;
  ReadBudget& counted = budget ? *budget : unbudgeted;
  std::vector<model::KeptXml> kept;
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes attrs = xml.attributes();
    if (isW(xml, u"rPrChange")) {
      f.change = readPropertyChange(xml, counted, themes);
      state(RunProperty::Change);
      continue;
    }
    // A paragraph mark's revisions; elsewhere they are kept with the properties as read.
    if (markRevisions && isMarkRevision(xml)) {
      markRevisions->push_back(readKept(xml, counted));
      continue;
    }
    if (isW(xml, u"bdr") || isW(xml, u"shd")) {
      const bool border = isW(xml, u"bdr");
      (border ? f.border : f.shading) = model::keepElement(readKept(xml, counted));
      state(border ? RunProperty::Border : RunProperty::Shading);
      continue;
    }
    if (isW(xml, u"rStyle")) {
      f.style = attrs.value(kW, QStringLiteral("val")).toString();
      state(RunProperty::Style);
    } else if (isW(xml, u"rFonts")) {
      readFonts(attrs, themes, budget, props);
    } else if (isW(xml, u"b")) {
      f.bold = readOnOff(attrs);
      state(RunProperty::Bold);
    } else if (isW(xml, u"i")) {
      f.italic = readOnOff(attrs);
      state(RunProperty::Italic);
    } else if (isW(xml, u"vanish")) {
      f.hidden = readOnOff(attrs);
      state(RunProperty::Hidden);
    } else if (isW(xml, u"specVanish")) {
      f.specVanish = readOnOff(attrs);
      state(RunProperty::SpecVanish);
    } else if (isW(xml, u"color")) {
      // A colour that cannot be read is not stated, so the style's colour remains. If it has
      // further attributes, the element is still kept whole below.
      if (const auto color = readColor(attrs)) {
        f.color = *color;
        state(RunProperty::Color);
      }
    } else if (isW(xml, u"spacing")) {
      f.spacing = pageLength(attrs, QStringLiteral("val"), 20, kLengthRange);
      state(RunProperty::Spacing);
    } else if (isW(xml, u"position")) {
      // Half points, so a value of 6 raises the text by 3 points; the character spacing above is
      // in twentieths.
      f.position = pageLength(attrs, QStringLiteral("val"), 2, kLengthRange);
      state(RunProperty::Position);
    } else if (isW(xml, u"sz")) {
      // Also in half points: 24 is a size of 12. The fallback of 0 fails the lower bound, so a
      // size that is missing or unreadable is left unstated along with one out of range.
      const double size = readMeasure(attrs, QStringLiteral("val"), 2, 0);
      if (size >= 1 && size <= 1638) {
        f.size = size;
        state(RunProperty::Size);
      }
    } else if (isW(xml, u"u")) {
      f.underline = readEnum(attrs, QStringLiteral("val"), kUnderlines, 1);
      state(RunProperty::Underline);
    } else if (isW(xml, u"vertAlign")) {
      // A value other than the two names, `baseline` among them, turns both off and is still
      // stated, so a run can return to the line although its style raises it.
      const QStringView v = attrs.value(kW, QStringLiteral("val"));
      f.superscript = v == u"superscript";
      f.subscript = v == u"subscript";
      state(RunProperty::VerticalAlign);
    } else if (isW(xml, u"lang")) {
      for (const auto& [attribute, property] : kLanguages) {
        // Asked by presence and not by content, since a language given as empty is a statement
        // too.
        if (!attrs.hasAttribute(kW, QString::fromUtf16(attribute))) continue;
        *languageOf(f, property) = attrs.value(kW, QString::fromUtf16(attribute)).toString();
        state(property);
      }
    } else if (isW(xml, u"eastAsianLayout")) {
      f.twoLinesInOne = readTwoLines(attrs);
      const auto on = [&](const QString& name) {
        const QStringView v = attrs.value(kW, name);
        return v == u"1" || v == u"true" || v == u"on";
      };
      // Compression has a meaning only for text set across, so vertCompress without `vert` gives
      // 0.
      f.acrossInVertical =
          on(QStringLiteral("vert")) ? (on(QStringLiteral("vertCompress")) ? 2 : 1) : 0;
      state(RunProperty::TwoLines);
    } else if (isW(xml, u"caps") || isW(xml, u"smallCaps") || isW(xml, u"strike") ||
               isW(xml, u"dstrike")) {
      const auto [field, property] =
          isW(xml, u"caps")        ? std::pair(&f.allCaps, RunProperty::AllCaps)
          : isW(xml, u"smallCaps") ? std::pair(&f.smallCaps, RunProperty::SmallCaps)
          : isW(xml, u"strike")    ? std::pair(&f.strike, RunProperty::Strike)
                                   : std::pair(&f.doubleStrike, RunProperty::DoubleStrike);
      *field = readOnOff(attrs);
      state(property);
    } else if (isW(xml, u"w")) {
      bool ok = false;
      const int percent = attrs.value(kW, QStringLiteral("val")).toInt(&ok);
      if (ok) {
        // A percentage out of range is brought to the nearest bound, unlike a size out of range,
        // which is ignored.
        f.scaling = std::clamp(percent, 1, 600);
        state(RunProperty::Scaling);
      }
    } else if (isW(xml, u"highlight")) {
      f.highlight = readEnum(attrs, QStringLiteral("val"), kHighlights, 0);
      state(RunProperty::Highlight);
    } else if (isW(xml, u"em")) {
      f.emphasis = readEnum(attrs, QStringLiteral("val"), kEmphasisMarks, 0);
      state(RunProperty::Emphasis);
    } else if (isW(xml, u"snapToGrid")) {
      // The model has the opposite sense: the file says whether text follows the grid, the field
      // whether it leaves it. The writer turns it round again.
      f.offGrid = !readOnOff(attrs);
      state(RunProperty::OffGrid);
    } else {
      // What no branch knows is kept whole, children and all. Text fills and outlines are also
      // read into the format, so that the letters can be drawn with them.
      kept.push_back(readKept(xml, counted));
      const model::KeptKind kind = kept.back().kind;
      if (kind == model::KeptKind::TextFill || kind == model::KeptKind::TextOutline)
        readTextEffect(kept.back(), f);
      continue;
    }
    // An element understood only in part is recorded twice, as values in `props` and as it stood
    // in the file, and KeptChildren::held chooses between them on writing. This must come before
    // the skip, while the reader still stands on the element and its attributes.
    if (holdsMore(xml, kRunHeld)) {
      counted.addKeptElement();
      kept.push_back(keptStart(xml));
    }
    xml.skipCurrentElement();
  }
  if (!kept.empty()) {
    f.kept = model::keepList(kept);
    state(RunProperty::Kept);
  }
  return props;
}

// Writes the w:rPr element itself, even when `props` states nothing. The statements follow
// kRunOrder, and a new property must be put at its place there, with a before() or held() call
// ahead of it.
void writeRunProperties(QXmlStreamWriter& xml, const model::RunProperties& props,
                        std::span<const model::KeptXml> markRevisions) {
  const model::CharFormat& f = props.values;
  xml.writeStartElement(kW, QStringLiteral("rPr"));
  KeptChildren kept(xml, props.has(RunProperty::Kept) ? f.kept : 0, kRunOrder, kRunHeld);
  // Revisions of a paragraph mark come ahead of the other children, so they are written before the
  // first call on `kept`.
  writeMarkRevisions(xml, markRevisions);
  kept.before(u"rStyle");
  if (props.has(RunProperty::Style)) writeVal(xml, QStringLiteral("rStyle"), f.style);
  kept.held(u"rFonts", [&](QXmlStreamWriter& x) { writeFonts(x, props); });
  kept.before(u"b");
  if (props.has(RunProperty::Bold)) writeOnOff(xml, QStringLiteral("b"), f.bold);
  // This is where a kept w:bCs comes out: it stands between `b` and `i` in the order, so
  // before("b") leaves it and this call writes it.
  kept.before(u"i");
  if (props.has(RunProperty::Italic)) writeOnOff(xml, QStringLiteral("i"), f.italic);
  // One call serves four properties, because they are neighbours in the order and the reader
  // handles each of them itself, leaving none among the kept children.
  kept.before(u"caps");
  if (props.has(RunProperty::AllCaps)) writeOnOff(xml, QStringLiteral("caps"), f.allCaps);
  if (props.has(RunProperty::SmallCaps)) writeOnOff(xml, QStringLiteral("smallCaps"), f.smallCaps);
  if (props.has(RunProperty::Strike)) writeOnOff(xml, QStringLiteral("strike"), f.strike);
  if (props.has(RunProperty::DoubleStrike))
    writeOnOff(xml, QStringLiteral("dstrike"), f.doubleStrike);
  kept.before(u"snapToGrid");
  if (props.has(RunProperty::OffGrid)) writeOnOff(xml, QStringLiteral("snapToGrid"), !f.offGrid);
  kept.before(u"vanish");
  if (props.has(RunProperty::Hidden)) writeOnOff(xml, QStringLiteral("vanish"), f.hidden);
  kept.held(u"color", [&](QXmlStreamWriter& x) {
    if (!props.has(RunProperty::Color)) return;
    writeVal(x, QStringLiteral("color"), model::fileColorText(f.color));
    // Some colours of the model have no hex form and come out as `auto`. Their number goes beside
    // it, and readColor takes that first, so they are not confused with the automatic colour.
    if (model::fileColorText(f.color) == u"auto" && f.color != model::kColorAutomatic)
      x.writeAttribute(kCv, QStringLiteral("val"), QString::number(f.color));
  });
  kept.before(u"spacing");
  if (props.has(RunProperty::Spacing)) {
    xml.writeEmptyElement(kW, QStringLiteral("spacing"));
    writeMeasure(xml, QStringLiteral("val"), f.spacing, 20);
  }
  kept.before(u"w");
  if (props.has(RunProperty::Scaling))
    writeVal(xml, QStringLiteral("w"), QString::number(f.scaling));
  kept.before(u"position");
  if (props.has(RunProperty::Position)) {
    xml.writeEmptyElement(kW, QStringLiteral("position"));
    writeMeasure(xml, QStringLiteral("val"), f.position, 2);
  }
  kept.before(u"sz");
  if (props.has(RunProperty::Size)) {
    xml.writeEmptyElement(kW, QStringLiteral("sz"));
    writeMeasure(xml, QStringLiteral("val"), f.size, 2);
  }
  kept.before(u"highlight");
  if (props.has(RunProperty::Highlight))
    writeEnum(xml, QStringLiteral("highlight"), f.highlight, kHighlights);
  kept.held(u"u", [&](QXmlStreamWriter& x) {
    if (props.has(RunProperty::Underline))
      writeEnum(x, QStringLiteral("u"), f.underline, kUnderlines);
  });
  kept.before(u"bdr");
  if (props.has(RunProperty::Border)) writeBorderOrShading(xml, f.border, u"bdr");
  kept.before(u"shd");
  if (props.has(RunProperty::Shading)) writeBorderOrShading(xml, f.shading, u"shd");
  kept.before(u"vertAlign");
  if (props.has(RunProperty::VerticalAlign)) {
    // Superscript wins if both flags are set. With neither, `baseline` is written out, which is
    // what overrides a raised or lowered style.
    writeVal(xml, QStringLiteral("vertAlign"),
             f.superscript ? QStringLiteral("superscript")
             : f.subscript ? QStringLiteral("subscript")
                           : QStringLiteral("baseline"));
  }
  kept.before(u"em");
  if (props.has(RunProperty::Emphasis))
    writeEnum(xml, QStringLiteral("em"), f.emphasis, kEmphasisMarks);
  kept.before(u"lang");
  writeLanguages(xml, props);
  kept.held(u"eastAsianLayout", [&](QXmlStreamWriter& x) {
    if (props.has(RunProperty::TwoLines)) writeEastAsianLayout(x, f);
  });
  kept.before(u"specVanish");
  if (props.has(RunProperty::SpecVanish))
    writeOnOff(xml, QStringLiteral("specVanish"), f.specVanish);
  kept.rest();
  // The record of a property change closes the order, so it follows even the children that rest()
  // has written.
  if (props.has(RunProperty::Change)) writePropertyChange(xml, f.change);
  xml.writeEndElement();
}

namespace {

// The Font properties a list level's number sets, as the properties a file states.
constexpr std::pair<FontProperty, RunProperty> kSpecProperties[] = {
    {FontProperty::Bold, RunProperty::Bold},
    {FontProperty::Italic, RunProperty::Italic},
    {FontProperty::Hidden, RunProperty::Hidden},
    {FontProperty::Color, RunProperty::Color},
    {FontProperty::Spacing, RunProperty::Spacing},
    {FontProperty::Position, RunProperty::Position},
    {FontProperty::Size, RunProperty::Size},
    {FontProperty::Underline, RunProperty::Underline},
    {FontProperty::Superscript, RunProperty::VerticalAlign},
    {FontProperty::Subscript, RunProperty::VerticalAlign}};

}  // namespace

void writeFontSpec(QXmlStreamWriter& xml, const model::FontSpec& spec) {
  // The spec's values are laid over a default format, and only the properties it contains are then
  // marked as stated. Without that step the defaults would be written as if the number had asked
  // for them.
  model::RunProperties props;
  spec.applyTo(props.values);
  // A number's font is every slot's: a bullet's symbol font draws it whatever its script.
  if (spec.values.contains(FontProperty::Name)) {
    props.values.nameFarEast = props.values.nameBi = props.values.name;
    for (const FontAttributes& slot : kFontSlots) props.stated.set(size_t(slot.property));
  }
  for (const auto& [font, run] : kSpecProperties) {
    if (spec.values.contains(font)) props.stated.set(size_t(run));
  }
  writeRunProperties(xml, props);
}

model::FontSpec readFontSpec(QXmlStreamReader& xml, ReadBudget& budget) {
  // No theme fonts are passed, so a face counts only if the file names it outright.
  const model::RunProperties props = readRunProperties(xml, {}, &budget);
  model::FontSpec spec;
  // A number in no named font is in its paragraph's.
  for (const RunProperty slot : {RunProperty::Ascii, RunProperty::FarEast, RunProperty::Other}) {
    model::CharFormat f = props.values;
    if (!props.has(slot) || slotOf(f, slot).first->isEmpty()) continue;
    // The first slot with a name wins and stands for the whole number: Ascii, then East Asian,
    // then the other Latin one. A complex script font alone gives no name.
    spec.values[FontProperty::Name] = *slotOf(f, slot).first;
    break;
  }
  for (const auto& [font, run] : kSpecProperties) {
    if (!props.has(run)) continue;
    // Both script properties come from one element, so one must be chosen. With subscript on, the
    // Superscript row is skipped and Subscript is set. With superscript or baseline, the Subscript
    // row is skipped and Superscript is set to on or off.
    if (run == RunProperty::VerticalAlign &&
        (font == FontProperty::Subscript) != props.values.subscript)
      continue;  // the one of the two that is on, or superscript off
    spec.values[font] = model::readFont(props.values, font);
  }
  return spec;
}

// Reads the w:pPr the reader stands on through to its end. The pointers are optional: without
// `mark` the mark's own properties are skipped, and without `section` or a budget so is a
// section's. Children that contain others come first and consume themselves; the rest are read
// from their attributes and skipped at the bottom.
model::ParagraphProperties readParagraphProperties(QXmlStreamReader& xml,
                                                   model::RunProperties* mark,
                                                   const ThemeFonts& themes,
                                                   std::optional<model::KeptXml>* section,
                                                   ReadBudget* budget,
                                                   std::vector<model::KeptXml>* markRevisions) {
  model::ParagraphProperties props;
  model::ParagraphFormat& f = props.values;
  const auto state = [&](ParagraphProperty p) { props.stated.set(size_t(p)); };
  ReadBudget unbudgeted;
  ReadBudget& counted = budget ? *budget : unbudgeted;
  std::vector<model::KeptXml> kept;
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes attrs = xml.attributes();
    if (isW(xml, u"sectPr")) {
      // A section's properties name the part's relationships: kept only where those are.
      if (section && budget) {
        *section = docx::readKept(xml, *budget);
      } else {
        xml.skipCurrentElement();
      }
      continue;
    }
    if (isW(xml, u"pBdr") || isW(xml, u"shd") || isW(xml, u"framePr")) {
      const auto [field, property] =
          isW(xml, u"pBdr")  ? std::pair(&f.borders, ParagraphProperty::Borders)
          : isW(xml, u"shd") ? std::pair(&f.shading, ParagraphProperty::Shading)
                             : std::pair(&f.frame, ParagraphProperty::Frame);
      *field = model::keepElement(readKept(xml, counted));
      state(property);
      continue;
    }
    if (isW(xml, u"pPrChange")) {
      f.change = readPropertyChange(xml, counted, themes);
      state(ParagraphProperty::Change);
      continue;
    }
    if (isW(xml, u"numPr")) {
      while (xml.readNextStartElement()) {
        if (isW(xml, u"ins")) {
          f.numberingChange = readChangeRecord(xml, counted);
          state(ParagraphProperty::NumberingChange);
          continue;
        }
        // A missing or unreadable number counts as 0, the first level or no list.
        const int v = xml.attributes().value(kW, QStringLiteral("val")).toInt();
        if (isW(xml, u"ilvl")) {
          // Levels are 0 to 8 in the file and 1 to 9 in the model, so 0 becomes 1, and a 12 is
          // brought down to 9.
          f.listLevel = std::clamp(v + 1, 1, 9);
          state(ParagraphProperty::ListLevel);
        }
        if (isW(xml, u"numId")) {
          // A negative id is taken as 0. The 0 is stated all the same, because that is how a
          // paragraph leaves the list its style puts it in.
          f.listId = std::max(v, 0);
          state(ParagraphProperty::ListId);
        }
        xml.skipCurrentElement();
      }
      continue;
    }
    if (isW(xml, u"tabs")) {
      readTabs(xml, props);
      continue;
    }
    if (isW(xml, u"rPr")) {
      if (mark) {
        *mark = readRunProperties(xml, themes, budget, markRevisions);
      } else {
        xml.skipCurrentElement();
      }
      continue;
    }
    // A length the element states, within `range`; one that is no finite
    // number is as if the element did not state it.
    const auto measure = [&](const QString& name, ParagraphProperty p, double& field,
                             double perPoint, ValueRange range = kLengthRange) {
      if (!attrs.hasAttribute(kW, name) && !attrs.hasAttribute(kCv, name)) return false;
      // NaN as the fallback makes an unreadable number come out as no length; a fallback of 0
      // would look like a length the file gave.
      const std::optional<double> length =
          fileLength(readMeasure(attrs, name, perPoint, qQNaN()), range);
      if (!length) return false;
      field = *length;
      state(p);
      return true;
    };
    if (isW(xml, u"pStyle")) {
      f.style = attrs.value(kW, QStringLiteral("val")).toString();
      state(ParagraphProperty::Style);
    } else if (isW(xml, u"snapToGrid")) {
      f.disableLineHeightGrid = !readOnOff(attrs);
      state(ParagraphProperty::NoGrid);
    } else if (isW(xml, u"spacing")) {
      measure(QStringLiteral("before"), ParagraphProperty::SpaceBefore, f.spaceBefore, 20,
              kExtentRange);
      measure(QStringLiteral("after"), ParagraphProperty::SpaceAfter, f.spaceAfter, 20,
              kExtentRange);
      readLineSpacing(attrs, props);
    } else if (isW(xml, u"ind")) {
      // measure() returns true only if it stored a length, so `start` is tried when `left` is
      // absent or unusable. When both are given, `left` decides.
      if (!measure(QStringLiteral("left"), ParagraphProperty::LeftIndent, f.leftIndent, 20))
        measure(QStringLiteral("start"), ParagraphProperty::LeftIndent, f.leftIndent, 20);
      if (!measure(QStringLiteral("right"), ParagraphProperty::RightIndent, f.rightIndent, 20))
        measure(QStringLiteral("end"), ParagraphProperty::RightIndent, f.rightIndent, 20);
      // The file has two attributes where the model has one signed number. A hanging indent of 360
      // is 18 points and is stored as -18. It is looked at first, and firstLine counts only
      // without it.
      double hanging = 0;
      if (measure(QStringLiteral("hanging"), ParagraphProperty::FirstLineIndent, hanging, 20)) {
        f.firstLineIndent = -hanging;
      } else {
        measure(QStringLiteral("firstLine"), ParagraphProperty::FirstLineIndent, f.firstLineIndent,
                20);
      }
      // Characters rather than points: readMeasure's bounds are theirs.
      constexpr ValueRange kCharacters{-kFarthest, kFarthest};
      // Hundredths of a character, so 200 is two characters. These are stored apart from the
      // indents in points and stated by their own bits, which lets both survive.
      measure(QStringLiteral("leftChars"), ParagraphProperty::CharacterUnitLeftIndent,
              f.characterUnitLeftIndent, 100, kCharacters);
      if (measure(QStringLiteral("hangingChars"), ParagraphProperty::CharacterUnitFirstLineIndent,
                  hanging, 100, kCharacters)) {
        f.characterUnitFirstLineIndent = -hanging;
      } else {
        measure(QStringLiteral("firstLineChars"), ParagraphProperty::CharacterUnitFirstLineIndent,
                f.characterUnitFirstLineIndent, 100, kCharacters);
      }
    } else if (isW(xml, u"contextualSpacing")) {
      f.contextualSpacing = readOnOff(attrs);
      state(ParagraphProperty::ContextualSpacing);
    } else if (isW(xml, u"keepNext")) {
      f.keepWithNext = readOnOff(attrs);
      state(ParagraphProperty::KeepNext);
    } else if (isW(xml, u"keepLines")) {
      f.keepTogether = readOnOff(attrs);
      state(ParagraphProperty::KeepLines);
    } else if (isW(xml, u"pageBreakBefore")) {
      f.pageBreakBefore = readOnOff(attrs);
      state(ParagraphProperty::PageBreakBefore);
    } else if (isW(xml, u"widowControl")) {
      f.widowControl = readOnOff(attrs);
      state(ParagraphProperty::WidowControl);
    } else if (isW(xml, u"jc")) {
      f.alignment = readEnum(attrs, QStringLiteral("val"), kAlignments, 0);
      state(ParagraphProperty::Alignment);
    } else if (isW(xml, u"textAlignment")) {
      f.baseLineAlignment =
          readEnum(attrs, QStringLiteral("val"), kBaselines, model::kBaselineAlignAuto);
      state(ParagraphProperty::BaselineAlignment);
    } else {
      // readKept consumes the element, so the loop goes on without the skip below.
      kept.push_back(readKept(xml, counted));
      continue;
    }
    if (holdsMore(xml, kParagraphHeld)) {
      counted.addKeptElement();
      kept.push_back(keptStart(xml));
    }
    xml.skipCurrentElement();
  }
  if (!kept.empty()) {
    f.kept = model::keepList(kept);
    state(ParagraphProperty::Kept);
  }
  return props;
}

// Writes only children: the caller opens and closes w:pPr, and adds the mark's w:rPr and a
// section's properties after this. writeParagraphChanges then writes what goes behind them.
// `lineHeight` is a fitted height in points, used only when the paragraph states no line spacing;
// 0 means there is none.
void writeParagraphProperties(QXmlStreamWriter& xml, const model::ParagraphProperties& props,
                              double lineHeight) {
  const model::ParagraphFormat& f = props.values;
  KeptChildren kept(xml, props.has(ParagraphProperty::Kept) ? f.kept : 0, kParagraphOrder,
                    kParagraphHeld);
  kept.before(u"pStyle");
  if (props.has(ParagraphProperty::Style)) writeVal(xml, QStringLiteral("pStyle"), f.style);
  kept.before(u"keepNext");
  if (props.has(ParagraphProperty::KeepNext))
    writeOnOff(xml, QStringLiteral("keepNext"), f.keepWithNext);
  kept.before(u"keepLines");
  if (props.has(ParagraphProperty::KeepLines))
    writeOnOff(xml, QStringLiteral("keepLines"), f.keepTogether);
  kept.before(u"pageBreakBefore");
  if (props.has(ParagraphProperty::PageBreakBefore))
    writeOnOff(xml, QStringLiteral("pageBreakBefore"), f.pageBreakBefore);
  kept.before(u"framePr");
  if (props.has(ParagraphProperty::Frame)) {
    // Unlike a border, a frame has no spelling for being absent, so an id without an element
    // writes nothing.
    if (const model::KeptXml* frame = model::keptElement(f.frame)) writeKept(xml, *frame);
  }
  kept.before(u"widowControl");
  if (props.has(ParagraphProperty::WidowControl))
    writeOnOff(xml, QStringLiteral("widowControl"), f.widowControl);
  kept.before(u"numPr");
  if (props.has(ParagraphProperty::ListId) || props.has(ParagraphProperty::ListLevel)) {
    xml.writeStartElement(kW, QStringLiteral("numPr"));
    if (props.has(ParagraphProperty::ListLevel))
      writeVal(xml, QStringLiteral("ilvl"), QString::number(f.listLevel - 1));
    if (props.has(ParagraphProperty::ListId))
      writeVal(xml, QStringLiteral("numId"), QString::number(f.listId));
    if (props.has(ParagraphProperty::NumberingChange)) writePropertyChange(xml, f.numberingChange);
    xml.writeEndElement();
  }
  kept.before(u"pBdr");
  if (props.has(ParagraphProperty::Borders)) writeBorderOrShading(xml, f.borders, u"pBdr");
  kept.before(u"shd");
  if (props.has(ParagraphProperty::Shading)) writeBorderOrShading(xml, f.shading, u"shd");
  kept.before(u"tabs");
  // Tabs have no `stated` bit; a stop set or cleared is itself the statement.
  if (!props.tabs.isEmpty() || !props.clearedTabs.isEmpty()) writeTabs(xml, props);
  kept.before(u"snapToGrid");
  if (props.has(ParagraphProperty::NoGrid))
    writeOnOff(xml, QStringLiteral("snapToGrid"), !f.disableLineHeightGrid);
  const bool before = props.has(ParagraphProperty::SpaceBefore);
  const bool after = props.has(ParagraphProperty::SpaceAfter);
  const bool line = props.has(ParagraphProperty::LineSpacing);
  if (before || after || line || lineHeight > 0) {
    kept.held(u"spacing", [&](QXmlStreamWriter& xml) {
      xml.writeEmptyElement(kW, QStringLiteral("spacing"));
      if (before) writeMeasure(xml, QStringLiteral("before"), f.spaceBefore, 20);
      if (after) writeMeasure(xml, QStringLiteral("after"), f.spaceAfter, 20);
      // The paragraph's own spacing is what it is laid out by, here and elsewhere: it is kept
      // rather than given way to the fitted height, which reading back leaves out.
      if (line) {
        writeLineSpacing(xml, f);
      } else if (lineHeight > 0) {
        // A fitted height of 14.4 points is written as 288 with the rule `exact`. The mark added
        // after it makes readLineSpacing return at once, so the height does not become the
        // paragraph's own spacing when the file is read again.
        writeMeasure(xml, QStringLiteral("line"), lineHeight, 20);
        xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("exact"));
        xml.writeAttribute(kCv, kFittedLine, QStringLiteral("1"));
      }
    });
  }
  const auto indent = [&](ParagraphProperty p) { return props.has(p); };
  if (indent(ParagraphProperty::LeftIndent) || indent(ParagraphProperty::RightIndent) ||
      indent(ParagraphProperty::FirstLineIndent) ||
      indent(ParagraphProperty::CharacterUnitLeftIndent) ||
      indent(ParagraphProperty::CharacterUnitFirstLineIndent)) {
    kept.held(u"ind", [&](QXmlStreamWriter& xml) {
      xml.writeEmptyElement(kW, QStringLiteral("ind"));
      // Character units are hundredths of a character; they win over points.
      if (indent(ParagraphProperty::CharacterUnitLeftIndent))
        writeMeasure(xml, QStringLiteral("leftChars"), f.characterUnitLeftIndent, 100);
      if (indent(ParagraphProperty::LeftIndent))
        writeMeasure(xml, QStringLiteral("left"), f.leftIndent, 20);
      if (indent(ParagraphProperty::RightIndent))
        writeMeasure(xml, QStringLiteral("right"), f.rightIndent, 20);
      if (indent(ParagraphProperty::CharacterUnitFirstLineIndent)) {
        // The sign picks the attribute, as neither takes a negative number: -2 characters is
        // written as hangingChars 200. The points below work the same way, with -18 written as
        // hanging 360.
        if (f.characterUnitFirstLineIndent >= 0) {
          writeMeasure(xml, QStringLiteral("firstLineChars"), f.characterUnitFirstLineIndent, 100);
        } else {
          writeMeasure(xml, QStringLiteral("hangingChars"), -f.characterUnitFirstLineIndent, 100);
        }
      }
      if (indent(ParagraphProperty::FirstLineIndent)) {
        if (f.firstLineIndent >= 0) {
          writeMeasure(xml, QStringLiteral("firstLine"), f.firstLineIndent, 20);
        } else {
          writeMeasure(xml, QStringLiteral("hanging"), -f.firstLineIndent, 20);
        }
      }
    });
  }
  kept.before(u"contextualSpacing");
  if (props.has(ParagraphProperty::ContextualSpacing))
    writeOnOff(xml, QStringLiteral("contextualSpacing"), f.contextualSpacing);
  kept.before(u"jc");
  if (props.has(ParagraphProperty::Alignment))
    writeEnum(xml, QStringLiteral("jc"), f.alignment, kAlignments);
  kept.before(u"textAlignment");
  if (props.has(ParagraphProperty::BaselineAlignment))
    writeEnum(xml, QStringLiteral("textAlignment"), f.baseLineAlignment, kBaselines);
  // Brings out what remains ahead of the mark's properties, including the elements placed at "*".
  // It has to be the last step, since the caller goes on with w:rPr.
  kept.before(u"rPr");
}

// Meant to follow writeParagraphProperties and whatever the caller writes for the mark and the
// section, inside the same w:pPr. It builds its own KeptChildren from the same list, so it must
// first pass over the children already written, or they would appear twice. The change record
// comes last, as in the order table.
void writeParagraphChanges(QXmlStreamWriter& xml, const model::ParagraphProperties& props) {
  KeptChildren kept(xml, props.has(ParagraphProperty::Kept) ? props.values.kept : 0,
                    kParagraphOrder, kParagraphHeld);
  kept.skipBefore(u"sectPr");  // writeParagraphProperties wrote those
  kept.rest();
  if (props.has(ParagraphProperty::Change)) writePropertyChange(xml, props.values.change);
}

bool readOnOff(const QXmlStreamAttributes& attrs) {
  // An element without the attribute means on, so a bare w:b is bold. Only 0, false and off turn a
  // property off; an unknown word counts as on.
  if (!attrs.hasAttribute(kW, QStringLiteral("val"))) return true;
  const QStringView v = attrs.value(kW, QStringLiteral("val"));
  return !(v == u"0" || v == u"false" || v == u"off");
}

}  // namespace word::docx
