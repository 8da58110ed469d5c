#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace word::model {

// What a kept element is. The file reader decides it once from the element's name and namespace
// (docx_kinds.h); every other layer asks the kind, never the name, so that a file whose markup
// is spelled otherwise (another namespace for the same vocabulary) means the same everywhere.
// Elements no layer but the files' own looks into are Other.
enum class KeptKind : std::uint8_t {
  Other,
  // Objects in the text: one character each.
  FootnoteReference,
  EndnoteReference,
  FootnoteRef,  // a note's own number, in the note
  EndnoteRef,
  CommentReference,
  PositionTab,
  EmbeddedObject,
  EmbeddedChunk,
  Equation,           // in line with the text
  EquationParagraph,  // on lines of its own
  SectionProperties,
  // Drawings kept as a file gave them, by what they hold: told by what the drawing holds, not
  // by a name of their own.
  Chart,
  Diagram,  // SmartArt
  Canvas,
  Ink,
  Graphic,  // of a kind not known
  // Bounds of ranges: marks that take no room.
  BookmarkStart,
  BookmarkEnd,
  CommentRangeStart,
  CommentRangeEnd,
  MoveFromRangeStart,
  MoveFromRangeEnd,
  MoveToRangeStart,
  MoveToRangeEnd,
  PermissionStart,
  PermissionEnd,
  // Wrappers round runs (and, for the last two, round paragraphs, rows and cells).
  Hyperlink,
  Insertion,
  Deletion,
  MoveFrom,
  MoveTo,
  SmartTag,
  Direction,
  BidiOverride,
  CustomXml,
  ContentControl,
  // Records of changed properties and of cells changed.
  RunPropertiesChange,
  ParagraphPropertiesChange,
  SectionPropertiesChange,
  TablePropertiesChange,
  TableExceptionsChange,
  RowPropertiesChange,
  CellPropertiesChange,
  CellInsertion,
  CellDeletion,
  CellMerge,
  // Properties the model keeps as read and some layer reads.
  TableProperties,
  RowProperties,
  CellProperties,
  TableLook,
  TableStyle,
  RowBandSize,
  ColumnBandSize,
  TextDirection,
  HeaderReference,
  FooterReference,
  FormProtection,
  Columns,
  Column,
  FitText,
  SuppressLineNumbers,
  ParagraphBorders,
  RunBorder,
  Top,
  Left,
  Bottom,
  Right,
  Start,
  End,
  Between,
  Bar,
  InsideH,
  InsideV,
  CellBorders,
  DiagonalDown,  // from the top left corner to the bottom right
  DiagonalUp,    // from the top right corner to the bottom left
  // A form field's data.
  FormFieldData,
  CheckBox,
  Checked,
  Default,
  DropDownList,
  ListEntry,
  Result,
  // A phonetic guide and the run properties it keeps.
  Ruby,
  RubyProperties,
  RubyAlign,
  RubySize,
  RubyRaise,
  RubyText,
  Run,
  Text,
  RunProperties,
  RunFonts,
  Color,
  Bold,
  Italic,
  // The letters' own fill and outline (text effects).
  TextFill,
  TextOutline,
  Count
};

// The vocabularies kinds are spelled in.
enum class KeptVocabulary : std::uint8_t {
  Word,
  Math,
  Word2010,  // what Word 2010 added to the text's markup
};

// The namespace of what Word 2010 added, the same in transitional and strict files.
inline const QString kWord2010Markup =
    QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordml");

// How a kind is spelled in a file: its vocabulary and local name ("" for Other).
struct KeptSpelling {
  KeptVocabulary vocabulary = KeptVocabulary::Word;
  QString name;
};
const KeptSpelling& spellingOf(KeptKind kind);

// What the user is told a kept drawing of `kind` is ("图表"); "" for a kind that is no drawing.
QString keptDrawingName(KeptKind kind);

// The range a mark bounds, and which bound it is.
enum class RangeKind : std::uint8_t { Bookmark, Comment, MoveFrom, MoveTo, Permission };
struct MarkBound {
  RangeKind range;
  bool start;
};
// The bound a kind of mark is; nullopt for any other kind.
std::optional<MarkBound> markBound(KeptKind kind);

// Revisions of text: a wrapper that records an insertion (or the arrival of a move) or a
// deletion (or the departure of one).
bool isInsertionKind(KeptKind kind);
bool isDeletionKind(KeptKind kind);
inline bool isRevisionKind(KeptKind kind) { return isInsertionKind(kind) || isDeletionKind(kind); }
inline bool isMoveKind(KeptKind kind) {
  return kind == KeptKind::MoveFrom || kind == KeptKind::MoveTo;
}

// Records of a changed table's, row's or cell's properties.
bool isTableChangeKind(KeptKind kind);

// Markup that may stand round runs, paragraphs, rows or cells alike, its properties kept as its
// children: custom XML and content controls.
inline bool isRoundKind(KeptKind kind) {
  return kind == KeptKind::CustomXml || kind == KeptKind::ContentControl;
}

}  // namespace word::model
