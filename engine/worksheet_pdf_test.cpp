#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "engine/chem_writer.h"
#include "engine/engine_fixture.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/text/font_metrics_measurer.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

constexpr int kDpi = 300;

// The rows of a page (in points) where a horizontal stroke at least
// `length` points long runs between `left` and `right`, within `top` and
// `bottom`: the bars and shafts of a sign, not letters or barbs. Adjacent
// rows are one stroke; each stroke is given by its middle.
std::vector<double> strokesBetween(const QImage& page, double left, double right, double top,
                                   double bottom, double length) {
  const double scale = kDpi / 72.0;
  const int x0 = std::max(0, int(left * scale));
  const int x1 = std::min(page.width() - 1, int(right * scale));
  const int y0 = std::max(0, int(top * scale));
  const int y1 = std::min(page.height() - 1, int(bottom * scale));
  std::vector<double> strokes;
  int first = -1;
  for (int y = y0; y <= y1 + 1; ++y) {
    int run = 0;
    int longest = 0;
    for (int x = x0; y <= y1 && x <= x1; ++x) {
      run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    const bool stroke = longest >= length * scale;
    if (stroke && first < 0) first = y;
    if (!stroke && first >= 0) {
      strokes.push_back((first + y) / 2.0 / scale);
      first = -1;
    }
  }
  return strokes;
}

// The blank space, in points, between the stroke whose middle is at row
// `stroke` and the ink of the text in `box`, looking up (`step` -1) or
// down (+1) from the stroke over the middle of the text's columns, where
// no barb of the sign reaches. Nothing where no ink follows within 10 pt.
std::optional<double> gapToText(const QImage& page, const QRectF& box, double stroke, int step) {
  const double scale = kDpi / 72.0;
  const int x0 = int((box.left() + box.width() * 0.2) * scale);
  const int x1 = int((box.right() - box.width() * 0.2) * scale);
  const auto inked = [&](int y) {
    for (int x = x0; x <= x1; ++x) {
      if (qGray(page.pixel(x, y)) < 128) return true;
    }
    return false;
  };
  int y = int(stroke * scale);
  const int end = y + step * int(10 * scale);
  const auto inside = [&](int row) { return row != end && row >= 0 && row < page.height(); };
  while (inside(y) && inked(y)) y += step;  // the stroke itself
  int blank = 0;
  for (; inside(y) && !inked(y); y += step) ++blank;
  if (!inside(y)) return std::nullopt;
  return blank / scale;
}

// A sign typed between two letters of its own, with the texts it carries.
struct SignCase {
  const char* name;
  QString line;
  QString before, after;
  int strokes;  // long horizontal strokes: bars and shafts
  QString upper, lower;
};

// A worksheet written with the shipped templates, saved and shown by
// another word processor.
class WorksheetPdfTest : public EngineTest {
 protected:
  WorksheetPdfTest() {
    shared().TemplatePath = inFolder(u"tavo.dot"_s);
    shared().UserTemplatePath = inFolder(u"user.dot"_s);
    for (const QString& path : {shared().TemplatePath, shared().UserTemplatePath})
      QFile::copy(QStringLiteral(TEMPLATE_DIR "/") + QFileInfo(path).fileName(), path);
    // Text boxes fit their texts as the program sizes them: with the
    // installed fonts' metrics.
    registry.current()->activeDocument()->measurer =
        std::make_shared<word::model::FontMetricsMeasurer>();
    shared().WordApp = registry.getRunning();
    shared().WordApp.addIns().add(shared().UserTemplatePath);
    shared().WordApp.addIns().add(shared().TemplatePath);
  }

  // Writes `line` as the user types it, in the given "SO42" setting, and
  // ends its paragraph.
  void writeLine(const QString& line, int stackedIndexMode = 0) {
    shared().StackedIndexMode = stackedIndexMode;
    tavo.type(line);
    WriteLineToWord();
    shared().WordApp.selection().typeText(u"\r"_s);
  }

  QString savedPdf() {
    const QString docx = inFolder(u"sheet.docx"_s);
    shared().WordApp.activeDocument().saveAs(docx);
    return peer::convertToPdf(docx, folder.path());
  }
};

std::optional<peer::PdfWord> find(const std::vector<peer::PdfWord>& words, const QString& text) {
  const auto it = std::find_if(words.begin(), words.end(),
                               [&](const peer::PdfWord& w) { return w.text == text; });
  if (it == words.end()) return std::nullopt;
  return *it;
}

// The rows of the long strokes (bars, shafts) of a sign between `left` and
// `right`, on the line of the full-size text in `line`, from a little over
// it to a little under it; checks there are `count` and that they stand
// within the line. Nothing when they are not.
std::vector<double> strokesOfSign(const QImage& page, double left, double right, const QRectF& line,
                                  int count) {
  EXPECT_GT(right - left, 10);
  const std::vector<double> strokes =
      strokesBetween(page, left, right, line.top() - 4, line.bottom() + 4, (right - left) * 0.6);
  EXPECT_EQ(int(strokes.size()), count);
  if (int(strokes.size()) != count) return {};
  EXPECT_GT(strokes.front(), line.top());
  EXPECT_LT(strokes.back(), line.bottom());
  return strokes;
}

// What a teacher writes on a worksheet, shown by another word processor:
// every text in the order written (the upper text of a condition before
// its line, the lower one after it), each field showing the result we
// store with it, each sign's strokes between the formulas round it, and
// the dotted leader of a choice question up to its answer bracket. A
// charge's minus typed in the Symbol font is its private-use character
// there; a phonetic guide's raised text comes out before its line.
TEST_F(WorksheetPdfTest, EveryTextInOrderAndEverySignInPlace) {
  writeLine(u"2KClO3[MnO2＝＝△]2KCl+3O2↑"_s);
  writeLine(u"N2+3H2[KN]2NH3"_s);
  writeLine(u"C+O2[点燃＝＝]CO2"_s);
  writeLine(u"[1/2]x [/3]y [14,6]z [qing：氢]气 SO42- a"_s);
  writeLine(u"SO42- b"_s, 1);
  writeLine(u"SO42- c"_s, 2);
  shared().ChoiceOptionFormat = true;
  shared().ChoiceLeaderLine = true;
  tavo.type(u"┫属于单质的是A．氧气B．水C．食盐D．纯碱（）"_s);
  WriteLineToWord();
  const QString pdf = savedPdf();
  QString text = peer::run(u"pdftotext"_s, {pdf, u"-"_s});
  text.remove(QRegularExpression(u"\\s+"_s));
  qsizetype at = 0;
  for (const QString& piece :
       {u"2KClO3"_s,  u"MnO2"_s,        u"△"_s,       u"2KCl＋3O2↑"_s,  u"N2＋3H2"_s,
        u"2NH3"_s,    u"C＋O2"_s,       u"点燃"_s,    u"CO2"_s,         u"qing"_s,
        u"1/2"_s,     u"x"_s,           u"√3"_s,      u"y"_s,           u"146"_s,
        u"z氢气"_s,   u"SO42\uF02Da"_s, u"SO2－4b"_s, u"SO2\uF02D4c"_s, u"1．属于单质的是"_s,
        u"A．氧气"_s, u"B．水"_s,       u"C．食盐"_s, u"D．纯碱"_s,     u"（"_s,
        u"）"_s}) {
    const qsizetype found = text.indexOf(piece, at);
    EXPECT_GE(found, at) << piece.toStdString() << " not after " << at << " in "
                         << text.toStdString();
    if (found >= at) at = found + piece.size();
  }
  EXPECT_EQ(text.count(u"qing"_s), 1) << text.toStdString();

  // The leader: dots from the last option up to the bracket.
  const qsizetype option = text.indexOf(u"纯碱"_s);
  const qsizetype bracket = text.indexOf(u"（"_s, option);
  ASSERT_GE(option, 0);
  ASSERT_GT(bracket, option);
  const QString leader = text.mid(option + 2, bracket - option - 2);
  EXPECT_GE(leader.count(u'.') + 3 * leader.count(u'…'), 3) << leader.toStdString();

  // The equals, reversible and equals signs between their formulas: after
  // a subscript, before a formula's first word.
  const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(pdf);
  const QImage page = peer::firstPage(pdf, folder.path(), kDpi);
  ASSERT_FALSE(page.isNull());
  const struct {
    QString formula, after;
  } signs[] = {{u"2KClO"_s, u"2KCl＋3O"_s}, {u"＋3H"_s, u"2NH"_s}, {u"C＋O"_s, u"CO"_s}};
  for (const auto& sign : signs) {
    SCOPED_TRACE(sign.formula.toStdString());
    const auto formula = std::find_if(
        words.begin(), words.end(), [&](const peer::PdfWord& w) { return w.text == sign.formula; });
    const auto after = find(words, sign.after);
    ASSERT_TRUE(formula != words.end() && formula + 1 != words.end() && after);
    strokesOfSign(page, (formula + 1)->box.right(), after->box.left(), after->box, 2);
  }
}

// Each sign another word processor shows is drawn as the sign between the
// letters round it: the bars of an equals sign, the two half arrows of the
// reversible sign, the one shaft of an arrow. A condition sign's upper
// text stands over its strokes and its lower text under them, between the
// letters, and the electron's minus is raised after its "e".
TEST_F(WorksheetPdfTest, SignsAndTheirTextsStandWhereTheSignIs) {
  const SignCase cases[] = {
      {"Equals", u"A＝＝B"_s, u"A"_s, u"B"_s, 2, {}, {}},
      {"Reversible", u"C＜＞D"_s, u"C"_s, u"D"_s, 2, {}, {}},
      {"Arrow", u"E＝＞F"_s, u"E"_s, u"F"_s, 1, {}, {}},
      {"EqualsWithTexts", u"G[MnO2＝＝△]H"_s, u"G"_s, u"H"_s, 2, u"MnO"_s, u"△"_s},
      {"ReversibleWithTexts", u"J[催化剂＜＞加热]K"_s, u"J"_s, u"K"_s, 2, u"催化剂"_s, u"加热"_s},
      {"LowerTextOnly", u"L[＝＝点燃]M"_s, u"L"_s, u"M"_s, 2, {}, u"点燃"_s},
      {"ArrowWithUpperText", u"P[高温＝＞]Q"_s, u"P"_s, u"Q"_s, 1, u"高温"_s, {}},
      {"Heating", u"R(JR)S"_s, u"R"_s, u"S"_s, 2, u"△"_s, {}},
      {"CatalystAndHeat", u"T(CJ)U"_s, u"T"_s, u"U"_s, 2, u"催化剂"_s, u"△"_s},
      {"ReversibleCatalystAndHeat", u"V(NJ)W"_s, u"V"_s, u"W"_s, 2, u"催化剂"_s, u"△"_s},
      {"OrganicArrow", u"X(YJ)Z"_s, u"X"_s, u"Z"_s, 1, {}, {}},
  };
  for (const SignCase& c : cases) writeLine(c.line);
  writeLine(u"Cu2++2e-＝＝Cu"_s);
  const QString pdf = savedPdf();
  const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(pdf);
  const QImage page = peer::firstPage(pdf, folder.path(), kDpi);
  ASSERT_FALSE(page.isNull());

  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = find(words, c.before);
    const auto after = find(words, c.after);
    ASSERT_TRUE(before && after);
    const QRectF& b = before->box;
    const double left = b.right();
    const double right = after->box.left();
    const std::vector<double> strokes = strokesOfSign(page, left, right, b, c.strokes);
    if (strokes.empty()) continue;

    // Condition texts of this line: between its letters, near it.
    const auto text = [&](const QString& t) -> std::optional<QRectF> {
      for (const peer::PdfWord& w : words) {
        if (w.text == t && w.box.center().x() > left && w.box.center().x() < right &&
            std::abs(w.box.center().y() - b.center().y()) < 20)
          return w.box;
      }
      return std::nullopt;
    };
    // As in the window: close to the strokes, never touching them.
    if (!c.upper.isEmpty()) {
      const auto upper = text(c.upper);
      ASSERT_TRUE(upper) << c.upper.toStdString();
      const auto gap = gapToText(page, *upper, strokes.front(), -1);
      ASSERT_TRUE(gap);
      EXPECT_GT(*gap, 0.2);
      EXPECT_LT(*gap, 3.5);
    }
    if (!c.lower.isEmpty()) {
      const auto lower = text(c.lower);
      ASSERT_TRUE(lower) << c.lower.toStdString();
      const auto gap = gapToText(page, *lower, strokes.back(), 1);
      ASSERT_TRUE(gap);
      EXPECT_GT(*gap, 0.2);
      EXPECT_LT(*gap, 3.5);
    }
  }

  const auto e = find(words, u"＋2e"_s);
  const auto minus = find(words, u"\uF02D"_s);
  ASSERT_TRUE(e && minus);
  EXPECT_GE(minus->box.left(), e->box.right() - 0.5);
  EXPECT_LT(minus->box.bottom(), e->box.bottom() - 3);
}

// Another word processor shows every condition text whole, on its one line:
// the boxes that hold them are sized by our metrics, and a text it measures
// a little wider must not break there and lose its end.
TEST_F(WorksheetPdfTest, EveryConditionTextIsShownWhole) {
  const QString texts[][2] = {
      {u"MnO2"_s, u"△"_s},     {u"高温"_s, {}},           {u"催化剂"_s, u"加热"_s},
      {u"点燃"_s, {}},         {{}, u"通电"_s},           {u"高温高压"_s, u"催化剂"_s},
      {u"Fe2O3"_s, u"高温"_s}, {u"浓H2SO4"_s, u"170℃"_s}, {u"Ni"_s, u"△"_s},
      {u"光照"_s, {}},         {u"MnO2"_s, {}},           {u"Cu/Ag"_s, u"△"_s},
  };
  const QString signs[] = {u"＝＝"_s, u"＝＞"_s, u"＜＞"_s};
  QStringList expected;
  int n = 0;
  for (const auto& t : texts) {
    const QString& sign = signs[n++ % 3];
    writeLine(u"A["_s + t[0] + sign + t[1] + u"]B"_s);
    for (const QString& text : t) {
      if (!text.isEmpty()) expected << text;
    }
  }
  QString text = peer::run(u"pdftotext"_s, {savedPdf(), u"-"_s});
  text.remove(QRegularExpression(u"\\s+"_s));
  for (const QString& piece : expected) {
    EXPECT_TRUE(text.contains(piece))
        << piece.toStdString() << " is not shown whole in " << text.toStdString();
  }
}

}  // namespace
}  // namespace engine
