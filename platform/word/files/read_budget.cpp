/*
 * Keeps running totals for one package and throws as soon as a total, or a size the caller passes
 * in, exceeds its limit; a value equal to the limit still passes. Totals never go down, so one
 * ReadBudget has to serve the whole read. Surplus font faces and cuts do not throw: the first
 * yield an empty name, the second are noted.
 */
#include "platform/word/files/read_budget.h"

#include <algorithm>

#include "platform/word/files/document_limits.h"
#include "platform/word/files/ooxml_package.h"

namespace word::docx {
namespace {

[[noreturn]] void refuse(const QString& why) {
  throw ooxml::PackageError(ooxml::PackageError::Kind::TooLarge, why);
}

}  // namespace

void ReadBudget::addCharacters(qint64 n, qint64 paragraphLength) {
  if (paragraphLength > limits::kMaxParagraphCharacters) refuse(limits::paragraphTooLong());
  characters_ += n;
  if (characters_ > limits::kMaxCharacters) refuse(limits::textTooLong());
}

void ReadBudget::cut(const QString& what) {
  if (!cuts_.contains(what)) cuts_ << what;
}

void ReadBudget::addRun() {
  if (++runs_ > limits::kMaxRuns) refuse(limits::tooManyRuns());
}

void ReadBudget::addTable() { addTablePart(); }

void ReadBudget::addRow(qint64 tableCells) {
  if (tableCells > limits::kMaxTableCells) refuse(limits::tableTooLarge());
  addTablePart();
}

void ReadBudget::addCell(qint64 rowCells, qint64 tableCells) {
  if (rowCells > limits::kMaxRowCells) refuse(limits::rowTooWide());
  if (tableCells > limits::kMaxTableCells) refuse(limits::tableTooLarge());
  addTablePart();
}

void ReadBudget::addGridColumn(qint64 columns) {
  if (columns > limits::kMaxRowCells) refuse(limits::rowTooWide());
}

void ReadBudget::addKeptElement() {
  if (++keptElements_ > limits::kMaxKeptElements) refuse(limits::tooManyProperties());
}

void ReadBudget::addStyle() {
  if (++styles_ > limits::kMaxStyles) refuse(limits::tooManyStyles());
}

QString ReadBudget::face(QStringView name) {
  QString face = fontName(name);
  // The name is already shortened here, so names alike up to the cut count as one face.
  if (face.isEmpty() || faces_.contains(face)) return face;
  if (faces_.size() >= limits::kMaxFaces) return {};
  faces_.insert(face);
  return face;
}

void ReadBudget::addTablePart() {
  // Tables, rows and cells share this total: a table of 2 rows with 3 cells each adds 1 + 2 + 6 =
  // 9.
  if (++cells_ > limits::kMaxCells) refuse(limits::tooManyCells());
}

QString fontName(QStringView name) {
  qsizetype n = std::min(name.size(), qsizetype(limits::kMaxFontNameLength));
  // With a surrogate pair at units 31 and 32, only 30 units are kept.
  if (n < name.size() && name[n - 1].isHighSurrogate()) --n;
  return name.left(n).toString();
}

}  // namespace word::docx
