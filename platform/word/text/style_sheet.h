#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/word/text/format_properties.h"
#include "platform/word/text/table_model.h"

namespace word::model {

enum class StyleType { Paragraph, Character, Table, Numbering };

// The cells a table style formats apart, in the order their formats apply:
// later ones win where they overlap.
enum class TableArea {
  WholeTable,
  Band1Vertical,
  Band2Vertical,
  Band1Horizontal,
  Band2Horizontal,
  FirstColumn,
  LastColumn,
  FirstRow,
  LastRow,
  TopRightCell,
  TopLeftCell,
  BottomRightCell,
  BottomLeftCell,
  Count
};

// What a table style sets for one of its areas: the text's formats and the
// cells' own properties (w:tcPr: shading, borders).
struct TableAreaFormat {
  RunProperties run;
  ParagraphProperties paragraph;
  std::optional<KeptXml> cell;
  // What the word processor understands of `cell`: the lines round the area
  // and between its rows (insideH) and columns (insideV), and the fill.
  CellBorders borders;
  std::optional<QColor> fill;
};

// Styles based on one another no deeper than this; a longer chain, or a
// loop, is cut there.
constexpr int kDeepestChain = 32;

// One style of a document: what it states itself; what it inherits comes
// from the style it is based on.
struct Style {
  StyleType type = StyleType::Paragraph;
  QString name;  // as the file gives it ("heading 1" for Word's Heading 1)
  QString basedOn;
  QString next;            // a paragraph style: the style of a paragraph typed after one of it
  bool isDefault = false;  // the type's style for text that names none
  RunProperties run;
  ParagraphProperties paragraph;
  std::optional<KeptXml> table;  // a table style's w:tblPr
  // What the word processor understands of `table`: the lines round and
  // inside a table of the style, and the room its cells keep.
  CellBorders borders;
  CellMargins cellMargins;
  std::map<TableArea, TableAreaFormat> areas;
};

// The formats of a paragraph before its own: the document's defaults, its
// table's style where it stands in a table, and its paragraph style.
struct StyledBase {
  ParagraphFormat paragraph;
  CharFormat run;
};

// What a table's style gives one of its cells: the sides the style's lines
// and its areas' make of it (insideH and insideV unused) and its fill;
// nullopt where the style states nothing.
struct StyledCell {
  CellBorders borders;
  std::optional<QColor> fill;
};

// A document's styles. The text keeps the formats it shows, styles
// included, with the ids of its styles (ParagraphFormat::style,
// CharFormat::style); the style sheet gives what those styles and the
// defaults make of text that states nothing itself, which is what a file
// need not state again.
class StyleSheet {
 public:
  // What saving writes as the styles part: a new one stating the defaults
  // (a new document's), the part as the file gave it (`part`), or none (a
  // file that had none, so that nothing it did not state is stated).
  enum class Saved { New, AsRead, None };
  Saved saved = Saved::New;
  QByteArray part;
  // The theme the styles take fonts from, as the file gave it; empty when
  // it had none.
  QByteArray theme;

  RunProperties defaultRun;
  ParagraphProperties defaultParagraph;
  std::map<QString, Style> styles;  // by id

  // What text shows where nothing states a property: this word processor's
  // defaults in a new document; in a file, what the file format means by
  // saying nothing (10 points where no size is given), as other word
  // processors read the file.
  CharFormat unstated() const;
  // The style of `id` and `type`; null when there is none of that type.
  const Style* find(const QString& id, StyleType type) const;
  // The formats of a paragraph of style `id` ("" or one the sheet does not
  // know: the default paragraph style) standing in `cell` of `tables` (0:
  // in none). The paragraph format's style is `id` when the sheet knows it.
  StyledBase paragraphBase(const QString& id, const TableStore& tables, std::uint32_t cell) const;
  // The format of text of character style `id` in a paragraph whose text
  // takes `paragraphRun` (a StyledBase's `run`).
  CharFormat runBase(const CharFormat& paragraphRun, const QString& id) const;
  // What text in `f` states of its own in a paragraph whose text takes `paragraphRun`: its
  // character style when the sheet has it, where it differs from what the styles make of it,
  // and what its own formatting stated (CharFormat::stated), as a file writes it.
  RunProperties ownRun(const CharFormat& paragraphRun, const CharFormat& f) const;
  // The table style of table `table` and the ones it is based on, the first last; empty when
  // it has none the sheet knows.
  std::vector<const Style*> tableStyles(const Table& table) const;
  // What the style of its table gives the cell `cell`: the style's lines, then those of each
  // area the cell lies in, each over the ones before.
  StyledCell styledCell(const TableStore& tables, std::uint32_t cell) const;
  // The room the style of `table` gives its cells' text, each side from the nearest style of
  // the chain that states it.
  CellMargins cellMargins(const Table& table) const;
  // Looks up each type's default style once the styles are read, so that text naming no style
  // does not search them all.
  void findDefaults();
  // The style text of `type` takes when it names none; null when the file marks none.
  const Style* defaultStyle(StyleType type) const;

 private:
  // `style` and the styles it is based on, the first last.
  std::vector<const Style*> chain(const Style* style) const;

  std::array<QString, 4> defaults_;  // by StyleType: the id of its default style, if any
};

}  // namespace word::model
