// The builders driving a word processor in its own process, where their calls go ahead of their
// answers: every builder's drawing, saved, listed shape for shape and compared with a listing
// recorded from a known-good build (how the calls travel may change, what they build may not);
// what a system costs in round trips; a failed call ending the build where it failed.
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "coords/axes_builders.h"
#include "coords/coords_fixture.h"
#include "coords/coords_windows.h"
#include "coords/shape_dr_lll.h"
#include "engine/qstring_printer.h"
#include "engine/shape_names.h"
#include "platform/word/api/dump.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/remote/remote_client.h"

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

class AxesRemoteTest : public CoordsTest {
 protected:
  AxesRemoteTest() : CoordsTest(engine::Provider::Wordhost) {}

  // Takes the name the build will give its piece `counter`, in this minute and the next, so
  // that renaming that piece fails whenever the build runs.
  void blockPieceName(int counter) {
    const word::Shapes shapes = document().shapes();
    const QDateTime now = QDateTime::currentDateTime();
    const int next = engine::shared().ShapeCounter;
    for (const QDateTime& when : {now, now.addSecs(60)}) {
      engine::shared().ShapeCounter = counter;
      shapes.addTextbox(1, 300, 300, 20, 20).setName(engine::UniqueShapeName(when));
    }
    engine::shared().ShapeCounter = next;
  }
  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }
};

TEST_F(AxesRemoteTest, EveryBuilderBuildsTheRecordedDrawing) {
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

// Only the reads wait: a system of 20 ticks an axis, 84 pieces, costs a round trip a Y label's
// width and a few for the paper's protection, the frame, the group and the caret's place; each
// tick besides waits once for the calls sent so far before messages run.
TEST_F(AxesRemoteTest, ASystemWaitsOnlyForWhatItReads) {
  RecordedProgress progress;
  for (const Builder builder : {Builder::Type0, Builder::Type1}) {
    const quint64 before = word::remote::roundTrips();
    InsertAxes(builder, countedInputs(0, 20, 0, 20), progress);
    EXPECT_LE(word::remote::roundTrips() - before, 36u);
    engine::shared().WordApp.selection().typeParagraph();
  }
  EXPECT_EQ(document().shapes().count(), 2);
}

// A piece's name taken: the rename fails among calls sent ahead. The build ends there with that
// error, as if it had waited for each call: the pieces before stay, the failed piece keeps the
// entry's name, and nothing sent after it has run.
TEST_F(AxesRemoteTest, AFailedCallEndsTheBuildWhereItFailed) {
  blockPieceName(4);  // the second X tick: its failure comes at the next tick
  RecordedProgress progress;
  int raised = 0;
  try {
    BuildAxesType0(countedInputs(0, 10, 0, 10), progress);
  } catch (const word::AutomationError& error) {
    raised = error.number();
  }
  EXPECT_EQ(raised, word::err::kPermissionDenied);
  const word::Shapes shapes = document().shapes();
  EXPECT_EQ(shapes.count(), 2 + 3 + 1);
  EXPECT_EQ(shapes.item(u"ZB_x_x"_s).name(), u"ZB_x_x"_s);
  EXPECT_EQ(shapes.item(6).name(), u"ZB_x_x"_s);
}

// The window's insert across processes: messages run at each tick, where a second press is
// ignored, a shape added meanwhile stays out of the group and a call made meanwhile fails where
// it is made; a failed call of the build reaches the shared error handling, which reports it,
// and the window closes.
TEST_F(AxesRemoteTest, TheWindowsInsertLetsMessagesRunAndReportsAFailure) {
  defineCoordsWindows(forms.registry());
  shapeDrLLL* w = shell::touch<shapeDrLLL>();
  ASSERT_NE(w, nullptr);
  // What runs meanwhile waits for its own answers and meets its own failures.
  int otherFailure = 0;
  QTimer::singleShot(0, w, [&] {
    Q_EMIT w->PutinWord.MouseDown(1, 0, 0, 0);
    document().shapes().addTextbox(1, 300, 300, 20, 20).setName(u"other"_s);
    try {
      document().shapes().item(u"missing"_s).setLeft(1);
    } catch (const word::AutomationError& error) {
      otherFailure = error.number();
    }
  });
  Q_EMIT w->PutinWord.MouseDown(1, 0, 0, 0);
  const word::Shapes shapes = document().shapes();
  ASSERT_EQ(shapes.count(), 2);
  EXPECT_EQ(shapes.item(u"other"_s).type(), 17);
  EXPECT_EQ(shapes.item(2).groupItems().count(), 44);  // grouped after "other" came
  EXPECT_NE(otherFailure, 0);
  EXPECT_TRUE(prompts().isEmpty());
  EXPECT_TRUE(forms.registry().isLoaded(u"shapeDrLLL"_s));

  engine::shared().WordApp.selection().typeParagraph();
  blockPieceName(engine::shared().ShapeCounter + 3);
  Q_EMIT w->PutinWord.MouseDown(1, 0, 0, 0);
  settle();
  // The shared handling of a name taken: it offers to repair the document's names.
  ASSERT_FALSE(prompts().isEmpty());
  EXPECT_TRUE(prompts()[0].contains(u"命名冲突"_s));
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDrLLL"_s));
}

}  // namespace
}  // namespace coords
