#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace word::docx {

// What the stories read from one package have cost so far, against the limits of
// document_limits.h: a count that passes its limit refuses the document (PackageError
// TooLarge, naming the limit) before more is read.
class ReadBudget {
 public:
  // `n` more characters, which bring the paragraph being read to `paragraphLength`.
  void addCharacters(qint64 n, qint64 paragraphLength);
  void addRun();
  // A table, a row or a cell more; the row then holds `rowCells` cells and the table
  // `tableCells` rows and cells.
  void addTable();
  void addRow(qint64 tableCells);
  void addCell(qint64 rowCells, qint64 tableCells);
  // A column more in a table's grid, which then has `columns`.
  void addGridColumn(qint64 columns);
  // An element more of the properties kept as the file gave them.
  void addKeptElement();
  // A style more.
  void addStyle();
  // The face a font name read names: cut to the length Word keeps of a name (fontName); none
  // ("") once the document has named as many other faces as it may, so that the text falls
  // back to the face its style gives.
  QString face(QStringView name);
  // What was read past a limit the reader keeps to (a depth, a width, a count) and cut or
  // flattened there, in the user's words, each once, in the order met: the opening notice names
  // them.
  void cut(const QString& what);
  const QStringList& cuts() const { return cuts_; }

 private:
  void addTablePart();
  qint64 characters_ = 0;
  qint64 runs_ = 0;
  qint64 cells_ = 0;
  qint64 keptElements_ = 0;
  qint64 styles_ = 0;
  QSet<QString> faces_;
  QStringList cuts_;
};

// A font name as Word keeps it: the first 31 characters of a longer one, not splitting a
// character of two code units.
QString fontName(QStringView name);

}  // namespace word::docx
