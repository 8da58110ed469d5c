#pragma once

#include <QString>
#include <vector>

// The rich-text box's content as RTF, the form in which it hands formatted text to another box.
namespace forms {

// A character format of the box.
struct RichFormat {
  QString fontName;     // empty: the box's own font
  double fontSize = 0;  // points; 0: the box's own size
  bool bold = false;
  int charOffset = 0;  // twips above the base line; negative below it

  bool operator==(const RichFormat&) const = default;
};

// Text in one character format.
struct RichRun {
  QString text;
  RichFormat format;

  bool operator==(const RichRun&) const = default;
};

// The runs of one paragraph. Their texts hold no paragraph break; a line break within the
// paragraph is U+2028.
using RichParagraph = std::vector<RichRun>;

// An RTF document of the paragraphs. The font table starts with `defaultFont`; every run
// states its font, size, weight and offset after \plain; text and font names beyond ASCII are
// \uN escapes; a line break is \line and \par separates paragraphs. RTF gives offsets in
// half-points, so an offset is kept to the nearest 10 twips; sizes and offsets beyond 1638 points
// are written as 1638 points.
QString richTextToRtf(const std::vector<RichParagraph>& paragraphs, const QString& defaultFont);

// The paragraphs of an RTF document. It reads the font table, \f \fs \b \up \dn \plain, \par,
// \line, \tab, \uN with \ucN, and \'hh bytes in the code page of the run's font (GB2312 fonts
// as code page 936, other fonts as Latin-1, fonts without a charset as \ansicpg says). It skips
// the other destinations (colour table, style sheet, information, pictures, fields'
// instructions, \* groups). A run without \f or \fs keeps the box's own font or size. There is
// always at least one paragraph. A size or offset beyond 1638 points, either way, is read as
// 1638 points.
std::vector<RichParagraph> richTextFromRtf(const QString& rtf);

}  // namespace forms
