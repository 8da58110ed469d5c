#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "engine/chem_writer.h"
#include "engine/engine_fixture.h"
#include "engine/pdf_pages.h"
#include "platform/word/text/font_metrics_measurer.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

constexpr int kDpi = 150;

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

// A sign typed between two letters of its own, with the texts it carries.
struct SignCase {
  const char* name;
  QString line;
  QString before, after;
  int strokes;  // long horizontal strokes: bars and shafts
  QString upper, lower;
};

class SignPdfTest : public EngineTest {
 protected:
  SignPdfTest() {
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

  void writeLine(const QString& line) {
    tavo.type(line);
    WriteLineToWord();
    shared().WordApp.selection().typeText(u"\r"_s);
  }

  QString savedPdf() {
    const QString docx = inFolder(u"signs.docx"_s);
    shared().WordApp.activeDocument().saveAs(docx);
    return convertToPdf(docx, folder.path());
  }
};

std::optional<PdfWord> find(const std::vector<PdfWord>& words, const QString& text) {
  const auto it =
      std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
  if (it == words.end()) return std::nullopt;
  return *it;
}

// Each sign another word processor shows is drawn as the sign between the
// letters round it: the bars of an equals sign, the two half arrows of the
// reversible sign, the one shaft of an arrow. A condition sign's upper
// text stands over its strokes and its lower text under them, between the
// letters, and the electron's minus is raised after its "e".
TEST_F(SignPdfTest, SignsAndTheirTextsStandWhereTheSignIs) {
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
  const std::vector<PdfWord> words = wordsOfFirstPage(pdf);
  const QImage page = firstPage(pdf, folder.path(), kDpi);
  ASSERT_FALSE(page.isNull());

  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = find(words, c.before);
    const auto after = find(words, c.after);
    ASSERT_TRUE(before && after);
    const QRectF& b = before->box;
    const double left = b.right();
    const double right = after->box.left();
    ASSERT_GT(right - left, 10);
    // Between the letters, from a little over the line to a little under it.
    const std::vector<double> strokes =
        strokesBetween(page, left, right, b.top() - 4, b.bottom() + 4, (right - left) * 0.6);
    ASSERT_EQ(int(strokes.size()), c.strokes);
    EXPECT_GT(strokes.front(), b.top());
    EXPECT_LT(strokes.back(), b.bottom());

    // Condition texts of this line: between its letters, near it.
    const auto text = [&](const QString& t) -> std::optional<QRectF> {
      for (const PdfWord& w : words) {
        if (w.text == t && w.box.center().x() > left && w.box.center().x() < right &&
            std::abs(w.box.center().y() - b.center().y()) < 20)
          return w.box;
      }
      return std::nullopt;
    };
    if (!c.upper.isEmpty()) {
      const auto upper = text(c.upper);
      ASSERT_TRUE(upper) << c.upper.toStdString();
      EXPECT_LE(upper->bottom(), strokes.front() + 0.5);
    }
    if (!c.lower.isEmpty()) {
      const auto lower = text(c.lower);
      ASSERT_TRUE(lower) << c.lower.toStdString();
      EXPECT_GT(lower->center().y(), strokes.back());
    }
  }

  const auto e = find(words, u"＋2e"_s);
  const auto minus = find(words, u"\uF02D"_s);
  ASSERT_TRUE(e && minus);
  EXPECT_GE(minus->box.left(), e->box.right() - 0.5);
  EXPECT_LT(minus->box.bottom(), e->box.bottom() - 3);
}

}  // namespace
}  // namespace engine
