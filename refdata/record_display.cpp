/*
 * Turns a record into an ordered list of formatting steps for the display to replay. recordRuns
 * walks the fields and hands the formula to formulaRuns; both start a paragraph with fieldCaption.
 * A format left unset keeps what an earlier run set, so the order of the runs matters.
 */
#include "refdata/record_display.h"

using namespace Qt::StringLiterals;

namespace refdata {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kFormulaFont = QStringLiteral("Times New Roman");
// In twips, twentieths of a point: 2.1 points below the base line.
constexpr int kLoweredDigit = -42;
constexpr double kFormulaSize = 10;
constexpr double kDigitSize = 7;
constexpr double kDisplaySize = 9;

// QChar::isDigit would also accept full-width digits, which are to stay full size.
bool asciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

DisplayRun formatted(const QString& text, int offset, double size) {
  return DisplayRun{kFormulaFont, offset, size, text};
}

}  // namespace

QString fieldCaption(const QString& name) {
  // Two spaces stand for one Chinese character: two characters and four spaces match a name of
  // four.
  if (name.size() == 2) return u"【  "_s + name + u"  】"_s;
  if (name.size() == 3) return u"【 "_s + name + u" 】"_s;
  return u"【"_s + name + u"】"_s;
}

std::vector<DisplayRun> formulaRuns(const QVariant& value) {
  std::vector<DisplayRun> runs;
  runs.push_back(DisplayRun{{}, {}, {}, fieldCaption(QString::fromUtf8(kFormulaField))});
  if (value.isValid() && !value.isNull()) {
    const QString text = value.toString();
    for (qsizetype i = 0; i < text.size();) {
      const QChar c = text.at(i);
      if (c == u'\u00B7') {
        // A hydrate's count stays full size with its dot.
        qsizetype end = i + 1;
        while (end < text.size() && asciiDigit(text.at(end))) ++end;
        runs.push_back(formatted(text.mid(i, end - i), 0, kFormulaSize));
        // Moves past the digits taken with the dot, so they are not written again as lowered ones.
        // In "CuSO4·5H2O" the dot is at 5 and end is 7, so "·5" is one run and the loop goes on at
        // "H".
        i = end;
      } else if (asciiDigit(c)) {
        runs.push_back(formatted(QString(c), kLoweredDigit, kDigitSize));
        ++i;
      } else {
        runs.push_back(formatted(QString(c), 0, kFormulaSize));
        ++i;
      }
    }
  }
  // A formula may end in a lowered digit, as "H2O2" does, so the offset goes back to 0 here.
  runs.push_back(DisplayRun{{}, 0, {}, kCrLf});
  // Carries no text; the next caption sets no size of its own and takes this one.
  runs.push_back(DisplayRun{{}, {}, kDisplaySize, {}});
  return runs;
}

std::vector<DisplayRun> recordRuns(const RecordFields& fields) {
  std::vector<DisplayRun> runs;
  for (const auto& [name, value] : fields) {
    if (name == QLatin1String(kIdField) || name == QString::fromUtf8(kCatalogueField) ||
        name == QString::fromUtf8(kPictureField))
      continue;
    if (name == QString::fromUtf8(kFormulaField)) {
      const std::vector<DisplayRun> formula = formulaRuns(value);
      runs.insert(runs.end(), formula.begin(), formula.end());
      continue;
    }
    const bool null = !value.isValid() || value.isNull();
    runs.push_back(
        DisplayRun{{}, {}, {}, fieldCaption(name) + (null ? QString() : value.toString()) + kCrLf});
  }
  return runs;
}

}  // namespace refdata
