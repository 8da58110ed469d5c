#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/word/text/change_id.h"
#include "platform/word/text/fill_format.h"
#include "platform/word/text/kept_id.h"

namespace word::model {

constexpr int kColorAutomatic = -16777216;

// One name for each kind of character a run may hold: Latin letters
// (ascii), other characters of Latin-like scripts (hAnsi), East Asian
// characters (eastAsia) and complex scripts (cs), as documents give them.
struct FontSlots {
  QString ascii;
  QString other;
  QString farEast;
  QString bi;
  bool operator==(const FontSlots&) const = default;
};

// The languages a run's text is marked as (w:lang: Latin, East Asian,
// complex scripts), "" where none is given. Kept for other programs, which
// choose fonts and line breaking by them.
struct Languages {
  QString latin;
  QString farEast;
  QString bi;
  bool operator==(const Languages&) const = default;
};

// The character format of one character. Colours are BGR numbers. A run
// has a font for each kind of character (see font_slots.h); `name` is the
// Latin one, which Font.Name reports.
struct CharFormat {
  QString name = QStringLiteral("Times New Roman");
  QString nameOther = QStringLiteral("Times New Roman");
  QString nameFarEast = QStringLiteral("宋体");
  QString nameBi = QStringLiteral("Times New Roman");
  // The theme fonts the slots are taken from ("" where a slot names its font itself), and which
  // slot characters shared by several scripts take (w:hint), as the file gave them.
  FontSlots themes{};
  QString hint{};
  double size = 10.5;
  bool bold = false;
  bool italic = false;
  int underline = 0;
  int color = kColorAutomatic;
  bool hidden = false;
  // Hidden whether hidden text is shown or not (w:specVanish): a paragraph mark so hidden runs
  // its paragraph into the next, as a heading run in before its text.
  bool specVanish = false;
  bool subscript = false;
  bool superscript = false;
  double spacing = 0;
  double position = 0;
  int twoLinesInOne = 0;  // 0 none, 1 no brackets, 2-5 the bracket kinds
  // Set across in text that runs down (纵横混排): 0 not, 1 across, 2 across and pressed into
  // the width of the line.
  int acrossInVertical = 0;
  // It leaves the document's character grid, keeping its own widths (w:snapToGrid off).
  bool offGrid = false;
  Languages lang{};
  // What else the text shows: struck through once or twice, in capitals or small capitals, an
  // emphasis mark by each character (wdEmphasisMark...), its characters' widths scaled (percent)
  // and a highlight behind it (a wdColorIndex, 0 none).
  bool strike = false;
  bool doubleStrike = false;
  bool allCaps = false;
  bool smallCaps = false;
  int emphasis = 0;
  int scaling = 100;
  int highlight = 0;
  // The border round the text and its shading (w:bdr, w:shd), as the file gave them.
  KeptId border = 0;
  KeptId shading = 0;
  // The phonetic guide the text is the base of: the guide's properties and text (w:ruby less its
  // base). Each guide read has an id of its own, so that two alike side by side stay two.
  KeptId ruby = 0;
  // The properties the text states that the format has no field for, as the file gave them.
  KeptId kept = 0;
  // The id of the character style the text has ("" none): the properties above are what the
  // text shows, the style included, and a file states only those that differ from it.
  QString style{};
  // The properties the text's own formatting states, as a file gave them (a bit for each
  // RunProperty): a file states them again even where the styles give the same, so that the
  // text keeps them when a style changes.
  std::uint32_t stated = 0;
  // The markup round the text (a hyperlink, a revision...): a chain of the document's
  // StoryContext::wrappers, 0 for none. It is no look of the text, but text typed beside it
  // takes it or not as the insertion point's format does.
  std::uint32_t wrappers = 0;
  // A tracked change of the text's properties (revision_marks.h: who changed them, when, and
  // what they were), 0 for none.
  ChangeId change = 0;
  // The letters' own fill and outline (text effects), where the text gives them: they draw the
  // letters in place of `color`. Read from the properties kept as read in `kept`, which is what
  // a file is given back.
  std::optional<FillFormat> textFill{};
  std::optional<LineFormat> textOutline{};

  bool operator==(const CharFormat&) const = default;
};

size_t qHash(const FontSlots& s, size_t seed = 0);
size_t qHash(const Languages& l, size_t seed = 0);
size_t qHash(const CharFormat& f, size_t seed = 0);

using FormatId = std::uint32_t;

// Interns character formats so that every character stores a small id and
// equal formats share one id: comparing runs is comparing ids.
class FormatTable {
 public:
  FormatTable();  // id 0 is the default format
  FormatId intern(const CharFormat& f);
  const CharFormat& at(FormatId id) const { return formats_[id]; }
  static constexpr FormatId kDefault = 0;

 private:
  std::deque<CharFormat> formats_;  // a deque keeps references stable as it grows
  QHash<CharFormat, FormatId> ids_;
};

}  // namespace word::model
