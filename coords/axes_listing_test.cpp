// Every builder's drawing, built in a word processor of its own process and saved, listed shape
// for shape and compared with a listing recorded from a known-good build: how the calls travel
// may change, what they build may not.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "coords/axes_builders.h"
#include "coords/coords_fixture.h"
#include "engine/qstring_printer.h"
#include "platform/word/api/dump.h"
#include "platform/word/files/docx_reader.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

QString listed(double v) { return QString::number(v, 'g', 10); }

// The unique names carry the date and time of the build before their counter.
QString withoutTime(QString name) {
  static const QRegularExpression stamp(u"^\\d+/\\d+/\\d+:\\d\\d"_s);
  return name.replace(stamp, u"#"_s);
}

// One shape and its members, one line each, with what the saved document keeps of them; what
// equals a new shape's default is left out.
void listShape(const word::model::Shape& s, int depth, QStringList& out) {
  const word::model::Shape fresh;
  const word::model::LineFormat& l = s.line;
  const word::model::TextFrameFormat& f = s.textFrame;
  QString line = QString(depth * 2, u' ') + u"type=%1 "_s.arg(s.type) + withoutTime(s.name) + u' ' +
                 listed(s.left) + u',' + listed(s.top) + u' ' + listed(s.width) + u'x' +
                 listed(s.height);
  if (s.rotation != 0) line += u" rot="_s + listed(s.rotation);
  if (!s.visible) line += u" hidden"_s;
  if (s.flipH || s.flipV) line += u" flip=%1%2"_s.arg(int(s.flipH)).arg(int(s.flipV));
  if (s.relativeHorizontalPosition != fresh.relativeHorizontalPosition ||
      s.relativeVerticalPosition != fresh.relativeVerticalPosition)
    line += u" rel=%1/%2"_s.arg(s.relativeHorizontalPosition).arg(s.relativeVerticalPosition);
  if (s.wrapType != fresh.wrapType) line += u" wrap=%1"_s.arg(s.wrapType);
  if (s.anchor) line += u" anchor=%1"_s.arg(s.anchor->start());
  if (!l.visible) line += u" noline"_s;
  if (l.weight != fresh.line.weight || l.dashStyle != fresh.line.dashStyle || l.color != 0)
    line += u" line=%1/%2/%3"_s.arg(listed(l.weight)).arg(l.dashStyle).arg(l.color);
  const auto arrow = [](int style, int length, int width) {
    return u"%1/%2/%3"_s.arg(style).arg(length).arg(width);
  };
  if (l.beginArrowheadStyle != 1)
    line +=
        u" begin="_s + arrow(l.beginArrowheadStyle, l.beginArrowheadLength, l.beginArrowheadWidth);
  if (l.endArrowheadStyle != 1)
    line += u" end="_s + arrow(l.endArrowheadStyle, l.endArrowheadLength, l.endArrowheadWidth);
  if (!s.fill.visible) line += u" nofill"_s;
  if (s.fill.color != fresh.fill.color) line += u" fill=%1"_s.arg(s.fill.color);
  if (s.text) {
    line += u" frame=%1/%2/%3/%4/%5/%6"_s.arg(listed(f.marginLeft))
                .arg(listed(f.marginRight))
                .arg(listed(f.marginTop))
                .arg(listed(f.marginBottom))
                .arg(int(f.autoSize))
                .arg(f.orientation);
    line += u" {"_s + word::dump(*s.text).replace(u'\n', u'|') + u'}';
  }
  out << line;
  for (const auto& item : s.items) listShape(*item, depth + 1, out);
}

QStringList listing(const QString& docx) {
  const auto doc = word::docx::openDocx(docx, word::model::ListGalleries());
  QStringList out;
  out << u"text: "_s + word::dump(*doc->mainStory()).replace(u'\n', u'|');
  for (const auto& s : doc->shapes.all()) listShape(*s, 0, out);
  return out;
}

using Build = QString (*)(const AxesInputs&, BuildProgress&);

struct System {
  const char* name;
  Build build;
  AxesInputs in;
};

// Each builder and each of its variants: the first quadrant with 20 ticks an axis, names long
// and short, standing and lying, arrowheads of every axis and none, other label fonts.
std::vector<System> systems() {
  std::vector<System> all;
  all.push_back({"type0_20x20", BuildAxesType0, countedInputs(0, 20, 0, 20)});
  all.push_back({"type1_20x20", BuildAxesType1, countedInputs(0, 20, 0, 20)});
  AxesInputs in = countedInputs(0, 3, 0, 4);
  in.xName = u"时间/s"_s;
  in.yName = u"速率"_s;
  in.verticalYName = true;
  in.fontSize = 10;
  in.fontName = u"Times New Roman"_s;
  in.xArrow = {3, 0, 2};
  all.push_back({"type0_vertical_name", BuildAxesType0, in});
  in.xArrow = {1, 1, 1};
  all.push_back({"type1_vertical_name_no_arrows", BuildAxesType1, in});
  in = countedInputs(0, 3, 0, 2);
  in.yName = u"质量分数"_s;
  in.title.clear();
  all.push_back({"type1_long_y_name", BuildAxesType1, in});
  in = countedInputs(3, 3, 2, 2);
  in.xArrow = {4, 2, 1};
  all.push_back({"four_quadrants_frame", BuildFourQuadrantAxes, in});
  in = countedInputs(2, 4, 1, 3);
  in.yArrow = {5, 0, 0};
  in.xName = u"温度"_s;
  all.push_back({"four_quadrants_separate", BuildFourQuadrantAxes, in});
  in = countedInputs(0, 3, 0, 3);
  in.verticalYName = true;
  in.yName = u"y轴名称"_s;
  all.push_back({"framed", BuildFramedAxes, in});
  all.push_back({"x_only", BuildXAxisOnly, countedInputs(2, 4, 0, 0)});
  all.push_back({"y_only", BuildYAxisOnly, countedInputs(0, 0, 2, 4)});
  return all;
}

class AxesListingTest : public CoordsTest {
 protected:
  AxesListingTest() : CoordsTest(engine::Provider::Wordhost) {}
};

TEST_F(AxesListingTest, EveryBuilderBuildsTheRecordedDrawing) {
  const word::Selection sel = engine::shared().WordApp.selection();
  RecordedProgress progress;
  for (const System& system : systems()) {
    sel.typeText(QString::fromLatin1(system.name));
    sel.typeParagraph();
    EXPECT_FALSE(system.build(system.in, progress).isEmpty()) << system.name;
    sel.typeParagraph();
  }
  QTemporaryDir folder;
  const QString docx = folder.filePath(u"axes.docx"_s);
  document().saveAs(docx);
  const QStringList actual = listing(docx);

  QFile file(QStringLiteral(COORDS_TESTDATA_DIR "/axes_listing.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(actual.size(), expected.size());
  for (qsizetype i = 0; i < actual.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

}  // namespace
}  // namespace coords
