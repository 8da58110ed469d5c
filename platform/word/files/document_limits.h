#pragma once

#include <QString>

// How much a document may hold before it is refused, checked while it is read: a damaged or
// hostile file (a zip that unpacks a thousandfold, a drawing of a million members) would
// otherwise hold the word processor for minutes and take gigabytes. The limits are far above
// what a teacher's documents hold: a document of several hundred pages with hundreds of drawings
// of a few hundred members each stays well inside them.
namespace word::limits {

// The unpacked bytes of one part of the package, and of all its parts together.
constexpr qint64 kMaxPartBytes = 128ll << 20;
constexpr qint64 kMaxUnpackedBytes = 256ll << 20;
// The members of one drawing, at every depth of its groups, and the shapes of one story part.
constexpr int kMaxDrawingMembers = 20000;
constexpr int kMaxPartShapes = 200000;

// What the text costs once read. A character takes tens of bytes once laid out and drawn, so the
// characters of one paragraph and of all the stories together (the body, its headers and
// footers, its text boxes) are counted, and the runs they come in, each read with its format.
constexpr qint64 kMaxParagraphCharacters = 1000000;
constexpr qint64 kMaxCharacters = 4000000;
constexpr qint64 kMaxRuns = 1000000;
// The cells of one row, of one table and of all the tables together (where a row and a table
// count as a cell, which they cost about as much as). Laying a row out looks at its cells side
// by side; a few dozen make a wide table.
constexpr int kMaxRowCells = 1000;
constexpr int kMaxTableCells = 100000;
constexpr int kMaxCells = 500000;
// The elements of the tables', rows' and cells' properties, kept as the file gave them: a dozen
// a cell at most in a real table.
constexpr int kMaxKeptElements = 1000000;
// The styles of a document, which its paragraphs and runs look up by name, and the distinct font
// faces its text and styles name: every face is a font the window finds, measures and draws
// with. A face named past them is left unstated, and the text falls back to its style's.
constexpr int kMaxStyles = 50000;
constexpr int kMaxFaces = 256;
// The characters Word keeps of a font's name; a longer name is cut there.
constexpr int kMaxFontNameLength = 31;

inline QString partTooLarge(const QString& part) {
  return QStringLiteral("其中的部件 %1 解压后超过 %2 MB").arg(part).arg(kMaxPartBytes >> 20);
}
inline QString unpacksTooLarge() {
  return QStringLiteral("其内容解压后超过 %1 MB").arg(kMaxUnpackedBytes >> 20);
}
inline QString drawingTooLarge() {
  return QStringLiteral("其中一个图形含有超过 %1 个成员").arg(kMaxDrawingMembers);
}
inline QString tooManyShapes() {
  return QStringLiteral("其中的图形超过 %1 个").arg(kMaxPartShapes);
}
inline QString paragraphTooLong() {
  return QStringLiteral("其中一个段落含有超过 %1 个字符").arg(kMaxParagraphCharacters);
}
inline QString textTooLong() {
  return QStringLiteral("其中的文字共有超过 %1 个字符").arg(kMaxCharacters);
}
inline QString tooManyRuns() {
  return QStringLiteral("其中的文字分成了超过 %1 个格式片段").arg(kMaxRuns);
}
inline QString rowTooWide() {
  return QStringLiteral("其中一个表格的一行含有超过 %1 个单元格").arg(kMaxRowCells);
}
inline QString tableTooLarge() {
  return QStringLiteral("其中一个表格含有超过 %1 个单元格").arg(kMaxTableCells);
}
inline QString tooManyCells() {
  return QStringLiteral("其中的表格共含有超过 %1 个单元格").arg(kMaxCells);
}
inline QString tooManyProperties() {
  return QStringLiteral("其中表格的属性共含有超过 %1 个元素").arg(kMaxKeptElements);
}
inline QString tooManyStyles() { return QStringLiteral("其中的样式超过 %1 个").arg(kMaxStyles); }
// What the reader cuts or flattens, past limits far above what a real document holds, and says
// so as the document opens: what it keeps of a deeper or wider equation, of a text box in text
// boxes, of a phonetic guide on the base of another, of a form field's data and of fields nested
// deeper than Word nests them.
inline QString equationCut(int depth, int children) {
  return QStringLiteral("公式中嵌套超过 %1 层或同一层超过 %2 项的部分").arg(depth).arg(children);
}
inline QString formFieldCut(int, int children) {
  return QStringLiteral("窗体域数据（如下拉列表的选项）中超过 %1 项的部分").arg(children);
}
inline QString textBoxCut(int depth) {
  return QStringLiteral("嵌套超过 %1 层的文本框中的文字").arg(depth);
}
inline QString rubyCut() { return QStringLiteral("拼音指南的基准文字中的拼音指南"); }
inline QString fieldCut(int depth) {
  return QStringLiteral("嵌套超过 %1 层的域（已按文字读取）").arg(depth);
}
// An allocation failed while the document was read: it needs more memory than there is.
inline QString outOfMemory() { return QStringLiteral("打开它所需的内存超过了可用的内存"); }
// The whole message for the user, for a document at `path` refused for `why`.
inline QString refused(const QString& path, const QString& why) {
  return QStringLiteral("文档 %1 没有打开：%2，远超教学文档所需，可能已损坏或是恶意构造的文件。")
      .arg(path, why);
}

}  // namespace word::limits
