/*
 * Ties each element kind to its spelling in a file and sorts kinds into the groups other layers
 * ask about. The spellings stand as rows of literals, which spellings() turns on first use into an
 * array indexed by kind, and spellingOf() reads that array. The other functions do not touch the
 * table: they decide from the kind alone what a drawing is called, which range a mark bounds, or
 * whether a kind is a certain sort of tracked change.
 */
#include "platform/word/text/kept_kind.h"

#include <algorithm>
#include <array>
#include <utility>

namespace word::model {
namespace {

// Holds only literal types, so that the table can be constexpr; the QString is made later, in
// spellings().
struct KindName {
  KeptKind kind;
  KeptVocabulary vocabulary;
  // Ends in a zero, by which QString::fromUtf16 finds the length. Empty for the five drawing
  // kinds, which still need a row to satisfy the count check under the table.
  const char16_t* name;
};

constexpr KeptVocabulary kWordVocab = KeptVocabulary::Word;

// Each kind once, with its name in the file.
constexpr KindName kKindNames[] = {
    {KeptKind::FootnoteReference, kWordVocab, u"footnoteReference"},
    {KeptKind::EndnoteReference, kWordVocab, u"endnoteReference"},
    {KeptKind::FootnoteRef, kWordVocab, u"footnoteRef"},
    {KeptKind::EndnoteRef, kWordVocab, u"endnoteRef"},
    {KeptKind::CommentReference, kWordVocab, u"commentReference"},
    {KeptKind::PositionTab, kWordVocab, u"ptab"},
    {KeptKind::EmbeddedObject, kWordVocab, u"object"},
    {KeptKind::EmbeddedChunk, kWordVocab, u"altChunk"},
    {KeptKind::Equation, KeptVocabulary::Math, u"oMath"},
    {KeptKind::EquationParagraph, KeptVocabulary::Math, u"oMathPara"},
    {KeptKind::SectionProperties, kWordVocab, u"sectPr"},
    {KeptKind::Chart, kWordVocab, u""},
    {KeptKind::Diagram, kWordVocab, u""},
    {KeptKind::Canvas, kWordVocab, u""},
    {KeptKind::Ink, kWordVocab, u""},
    {KeptKind::Graphic, kWordVocab, u""},
    {KeptKind::BookmarkStart, kWordVocab, u"bookmarkStart"},
    {KeptKind::BookmarkEnd, kWordVocab, u"bookmarkEnd"},
    {KeptKind::CommentRangeStart, kWordVocab, u"commentRangeStart"},
    {KeptKind::CommentRangeEnd, kWordVocab, u"commentRangeEnd"},
    {KeptKind::MoveFromRangeStart, kWordVocab, u"moveFromRangeStart"},
    {KeptKind::MoveFromRangeEnd, kWordVocab, u"moveFromRangeEnd"},
    {KeptKind::MoveToRangeStart, kWordVocab, u"moveToRangeStart"},
    {KeptKind::MoveToRangeEnd, kWordVocab, u"moveToRangeEnd"},
    {KeptKind::PermissionStart, kWordVocab, u"permStart"},
    {KeptKind::PermissionEnd, kWordVocab, u"permEnd"},
    {KeptKind::Hyperlink, kWordVocab, u"hyperlink"},
    {KeptKind::Insertion, kWordVocab, u"ins"},
    {KeptKind::Deletion, kWordVocab, u"del"},
    {KeptKind::MoveFrom, kWordVocab, u"moveFrom"},
    {KeptKind::MoveTo, kWordVocab, u"moveTo"},
    {KeptKind::SmartTag, kWordVocab, u"smartTag"},
    {KeptKind::Direction, kWordVocab, u"dir"},
    {KeptKind::BidiOverride, kWordVocab, u"bdo"},
    {KeptKind::CustomXml, kWordVocab, u"customXml"},
    {KeptKind::ContentControl, kWordVocab, u"sdt"},
    {KeptKind::RunPropertiesChange, kWordVocab, u"rPrChange"},
    {KeptKind::ParagraphPropertiesChange, kWordVocab, u"pPrChange"},
    {KeptKind::SectionPropertiesChange, kWordVocab, u"sectPrChange"},
    {KeptKind::TablePropertiesChange, kWordVocab, u"tblPrChange"},
    {KeptKind::TableExceptionsChange, kWordVocab, u"tblPrExChange"},
    {KeptKind::RowPropertiesChange, kWordVocab, u"trPrChange"},
    {KeptKind::CellPropertiesChange, kWordVocab, u"tcPrChange"},
    {KeptKind::CellInsertion, kWordVocab, u"cellIns"},
    {KeptKind::CellDeletion, kWordVocab, u"cellDel"},
    {KeptKind::CellMerge, kWordVocab, u"cellMerge"},
    {KeptKind::TableProperties, kWordVocab, u"tblPr"},
    {KeptKind::RowProperties, kWordVocab, u"trPr"},
    {KeptKind::CellProperties, kWordVocab, u"tcPr"},
    {KeptKind::TableLook, kWordVocab, u"tblLook"},
    {KeptKind::TableStyle, kWordVocab, u"tblStyle"},
    {KeptKind::RowBandSize, kWordVocab, u"tblStyleRowBandSize"},
    {KeptKind::ColumnBandSize, kWordVocab, u"tblStyleColBandSize"},
    {KeptKind::TextDirection, kWordVocab, u"textDirection"},
    {KeptKind::HeaderReference, kWordVocab, u"headerReference"},
    {KeptKind::FooterReference, kWordVocab, u"footerReference"},
    {KeptKind::FormProtection, kWordVocab, u"formProt"},
    {KeptKind::Columns, kWordVocab, u"cols"},
    {KeptKind::Column, kWordVocab, u"col"},
    {KeptKind::FitText, kWordVocab, u"fitText"},
    {KeptKind::SuppressLineNumbers, kWordVocab, u"suppressLineNumbers"},
    {KeptKind::ParagraphBorders, kWordVocab, u"pBdr"},
    {KeptKind::RunBorder, kWordVocab, u"bdr"},
    {KeptKind::Top, kWordVocab, u"top"},
    {KeptKind::Left, kWordVocab, u"left"},
    {KeptKind::Bottom, kWordVocab, u"bottom"},
    {KeptKind::Right, kWordVocab, u"right"},
    {KeptKind::Start, kWordVocab, u"start"},
    {KeptKind::End, kWordVocab, u"end"},
    {KeptKind::Between, kWordVocab, u"between"},
    {KeptKind::Bar, kWordVocab, u"bar"},
    {KeptKind::InsideH, kWordVocab, u"insideH"},
    {KeptKind::InsideV, kWordVocab, u"insideV"},
    {KeptKind::CellBorders, kWordVocab, u"tcBorders"},
    {KeptKind::DiagonalDown, kWordVocab, u"tl2br"},
    {KeptKind::DiagonalUp, kWordVocab, u"tr2bl"},
    {KeptKind::FormFieldData, kWordVocab, u"ffData"},
    {KeptKind::CheckBox, kWordVocab, u"checkBox"},
    {KeptKind::Checked, kWordVocab, u"checked"},
    {KeptKind::Default, kWordVocab, u"default"},
    {KeptKind::DropDownList, kWordVocab, u"ddList"},
    {KeptKind::ListEntry, kWordVocab, u"listEntry"},
    {KeptKind::Result, kWordVocab, u"result"},
    {KeptKind::Ruby, kWordVocab, u"ruby"},
    {KeptKind::RubyProperties, kWordVocab, u"rubyPr"},
    {KeptKind::RubyAlign, kWordVocab, u"rubyAlign"},
    {KeptKind::RubySize, kWordVocab, u"hps"},
    {KeptKind::RubyRaise, kWordVocab, u"hpsRaise"},
    {KeptKind::RubyText, kWordVocab, u"rt"},
    {KeptKind::Run, kWordVocab, u"r"},
    {KeptKind::Text, kWordVocab, u"t"},
    {KeptKind::RunProperties, kWordVocab, u"rPr"},
    {KeptKind::RunFonts, kWordVocab, u"rFonts"},
    {KeptKind::Color, kWordVocab, u"color"},
    {KeptKind::Bold, kWordVocab, u"b"},
    {KeptKind::Italic, kWordVocab, u"i"},
    {KeptKind::TextFill, KeptVocabulary::Word2010, u"textFill"},
    {KeptKind::TextOutline, KeptVocabulary::Word2010, u"textOutline"},
};
// Other has no row, so the rows number one less than Count. A kind added to the enum but not here
// raises Count alone and stops the build.
static_assert(std::size(kKindNames) == std::size_t(KeptKind::Count) - 1,
              "every kind is spelled once");

// One slot for each value below Count, so a lookup is an index and not a search. Slots are filled
// by kind, so the rows may stand in any order.
const std::array<KeptSpelling, std::size_t(KeptKind::Count)>& spellings() {
  // A function-local static is built once, on the first call, while other threads calling
  // meanwhile wait for it. It outlives the call, so references into it can be handed out.
  static const auto table = [] {
    std::array<KeptSpelling, std::size_t(KeptKind::Count)> t;
    // Other's slot is not written here and keeps the defaults of KeptSpelling: the Word vocabulary
    // and an empty name.
    for (const KindName& s : kKindNames)
      t[std::size_t(s.kind)] = {s.vocabulary, QString::fromUtf16(s.name)};
    return t;
  }();
  return table;
}

}  // namespace

// A drawing kind gives an empty name just as Other does, so the name alone does not tell these
// kinds apart.
const KeptSpelling& spellingOf(KeptKind kind) {
  // Count, or a value above it, is held to the last slot, TextOutline's, which keeps the index
  // inside the array.
  return spellings()[std::min(std::size_t(kind), std::size_t(KeptKind::Count) - 1)];
}

QString keptDrawingName(KeptKind kind) {
  switch (kind) {
    case KeptKind::Chart:
      return QStringLiteral("图表");
    case KeptKind::Diagram:
      return QStringLiteral("SmartArt 图形");
    case KeptKind::Canvas:
      return QStringLiteral("绘图画布");
    case KeptKind::Ink:
      return QStringLiteral("墨迹");
    case KeptKind::Graphic:
      return QStringLiteral("图形对象");
    // Takes Other and the kinds that are no drawing. It would also take a drawing kind added
    // later, which needs its own case above to get a name.
    default:
      return {};
  }
}

// Goes through the pairs in turn until one matches. MoveToRangeEnd gives {MoveTo, false}, while
// the wrapper MoveTo, which is no mark, matches none and gives nullopt.
std::optional<MarkBound> markBound(KeptKind kind) {
  static constexpr std::pair<KeptKind, MarkBound> kBounds[] = {
      {KeptKind::BookmarkStart, {RangeKind::Bookmark, true}},
      {KeptKind::BookmarkEnd, {RangeKind::Bookmark, false}},
      {KeptKind::CommentRangeStart, {RangeKind::Comment, true}},
      {KeptKind::CommentRangeEnd, {RangeKind::Comment, false}},
      {KeptKind::MoveFromRangeStart, {RangeKind::MoveFrom, true}},
      {KeptKind::MoveFromRangeEnd, {RangeKind::MoveFrom, false}},
      {KeptKind::MoveToRangeStart, {RangeKind::MoveTo, true}},
      {KeptKind::MoveToRangeEnd, {RangeKind::MoveTo, false}},
      {KeptKind::PermissionStart, {RangeKind::Permission, true}},
      {KeptKind::PermissionEnd, {RangeKind::Permission, false}}};
  for (const auto& [k, bound] : kBounds) {
    if (k == kind) return bound;
  }
  return std::nullopt;
}

// CellInsertion is left out, as it records a change to a cell and does not wrap text. No kind is
// both an insertion and a deletion.
bool isInsertionKind(KeptKind kind) {
  return kind == KeptKind::Insertion || kind == KeptKind::MoveTo;
}

// Only the wrapper MoveFrom counts here; the marks that bound a moved range are answered by
// markBound().
bool isDeletionKind(KeptKind kind) {
  return kind == KeptKind::Deletion || kind == KeptKind::MoveFrom;
}

// Property records of runs, paragraphs and sections give false, and so do CellInsertion,
// CellDeletion and CellMerge, which concern the cell itself and not its properties.
bool isTableChangeKind(KeptKind kind) {
  return kind == KeptKind::TablePropertiesChange || kind == KeptKind::RowPropertiesChange ||
         kind == KeptKind::CellPropertiesChange || kind == KeptKind::TableExceptionsChange;
}

}  // namespace word::model
