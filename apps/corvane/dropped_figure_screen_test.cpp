// A figure dropped beside a question on a real screen, the word processor in a process of its
// own: the teacher then types above it and formats the paper, and the figure stays beside its
// question, here and in another word processor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "apps/corvane/screen_test_support.h"
#include "drop/shape_dr.h"
#include "engine/shared_state.h"
#include "engine/watchdog.h"
#include "examtools/information.h"
#include "palettes/frm_yqw.h"
#include "platform/desktop/event_pump.h"
#include "platform/desktop/window_manager_process.h"
#include "platform/settings/settings_store.h"
#include "platform/word/api/dump.h"
#include "platform/word/layout/layout.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/text/paragraph_format.h"
#include "platform/word/text/story.h"
#include "shell/form1.h"
#include "shell/tk_butn.h"
#include "shell/tools.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

// The question the figure stands beside, and the paper round it.
const QString kBeside = u"2．实验室用下图装置过滤浑浊的河水。"_s;
const QStringList kPaper = {u"1．下列仪器中，能直接加热的是（  ）"_s, u"A．试管  B．烧杯"_s,
                            kBeside, u"（1）写出图中仪器的名称。"_s};

// How far the figure stands below the top of its question's paragraph, which the text before it
// ends at: as the word processor lays out the saved file, and as another word processor prints
// it. (The question's own first line grows a little in the other word processor once it carries a
// list number set larger than its text.) And how far the top of the figure's ink stands below the
// top of the ink of its question's words, in the word processor's picture of the page and in the
// other word processor's print.
struct Distances {
  double here = 0;
  double printed = 0;
  double inkHere = 0;
  double inkPrinted = 0;
};

using Stages = std::vector<std::pair<const char*, Distances>>;

// The words of the question the figure stands beside.
const QString kQuestionWords = u"实验室用下图装置"_s;

// The top of the ink, in points, in the rectangle (points) of a picture of `pixelsPerPoint`.
std::optional<double> inkTop(const QImage& picture, double pixelsPerPoint, const QRectF& points) {
  const QRect r = QRect(QPointF(points.topLeft() * pixelsPerPoint).toPoint(),
                        QPointF(points.bottomRight() * pixelsPerPoint).toPoint())
                      .intersected(picture.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (qGray(picture.pixel(x, y)) < 128) return y / pixelsPerPoint;
    }
  }
  return std::nullopt;
}

class DroppedFigureOnScreenTest : public ProgramOnScreenTest {
 protected:
  // The figure's distances to its question, in the document saved as `stem`.
  Distances measured(const word::Document& doc, const QString& stem, const QString& figure) {
    const QString docx = folder_.filePath(stem + u".docx"_s);
    doc.saveAs(docx);
    if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !dir.isEmpty())
      QFile::copy(docx, dir + u'/' + stem + u".docx"_s);
    Distances d;

    // As another word processor prints it.
    const QString pdf = peer::convertToPdf(docx, folder_.path());
    constexpr int kDpi = 144;
    const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(pdf);
    std::vector<QRectF> spared;
    std::optional<QRectF> before;
    std::optional<peer::PdfWord> question;
    for (const peer::PdfWord& w : words) {
      spared.push_back(w.box.adjusted(-0.5, -0.5, 0.5, 0.5));
      if (!before && w.text.contains(u"烧杯"_s)) before = w.box;
      if (!question && w.text.contains(kQuestionWords)) question = w;
    }
    EXPECT_TRUE(before && question) << "the question or the text before it is not printed";
    const QImage print = peer::firstPage(pdf, folder_.path(), kDpi);
    const QRectF drawn = peer::inkOutside(print, kDpi, spared);
    EXPECT_FALSE(drawn.isEmpty());
    if (before) d.printed = drawn.top() - before->bottom();
    const auto printedWords = question ? inkTop(print, kDpi / 72.0, question->box) : std::nullopt;
    if (printedWords) d.inkPrinted = drawn.top() - *printedWords;

    // As the word processor lays it out and paints it, opened again.
    const auto model = std::make_shared<word::model::Application>();
    model->measurer = std::make_shared<word::model::QtMeasurer>();
    word::Application::inProcess(model).documents().open(docx);
    const auto opened = model->activeDocument();
    const auto shape = opened->shapes.find(figure);
    EXPECT_NE(shape, nullptr);
    if (!shape) return d;
    int page = 0;
    word::model::DocumentRenderer renderer(opened);
    const QRectF frame = renderer.shapeBox(*shape, &page);
    const word::model::Story& story = *opened->mainStory();
    word::model::Layout& layout = opened->layoutFor(opened->mainStory());
    constexpr int kZoom = 200;
    const double pixelsPerPoint = 96.0 / 72 * kZoom / 100;
    const QImage picture = renderer.renderPage(page, kZoom);
    for (const word::model::LineBox& l : layout.linesOfPage(page)) {
      const QString text = story.text(l.start, l.end);
      if (text.contains(u"烧杯"_s)) d.here = frame.top() - (l.top + l.height);
      // The ink of the same words as the printed ones.
      const qsizetype at = question ? text.indexOf(question->text) : -1;
      if (at < 0) continue;
      const double left = layout.place(l.start + int(at)).x;
      const double right = layout.place(l.start + int(at + question->text.size())).x;
      const auto paintedWords =
          inkTop(picture, pixelsPerPoint, QRectF(left, l.top, right - left, l.height));
      const auto figure = inkTop(picture, pixelsPerPoint, frame.adjusted(-1, -1, 1, 1));
      EXPECT_TRUE(paintedWords && figure) << "no ink of the question or of the figure";
      if (paintedWords && figure) d.inkHere = *figure - *paintedWords;
    }
    return d;
  }

  // The teacher drops a beaker beside the question of `paper`, shown maximized in `running`
  // (objects of one connection to the word processor do not reach another), types three
  // lines above it and three more between it and the caret, and formats the paper to list
  // numbers; the distances after the drop, the typing and the formatting, the files saved for
  // them named after `name`.
  void dropTypeAndFormat(const word::Application& running, const word::Document& paper,
                         const QString& name, Stages& stages) {
    const word::Selection sel = running.selection();
    // Where the page is on the screen: a square placed on the page, seen there.
    const word::Shape reference = paper.shapes().addShape(1, 0, 0, 10, 10);
    reference.put(u"RelativeHorizontalPosition"_s, 1);
    reference.put(u"RelativeVerticalPosition"_s, 1);
    reference.setLeft(100);
    reference.setTop(100);
    desktop::pumpEvents(300);
    const QRect seen = running.activeWindow().getPoint(reference);
    reference.remove();
    const double scale = 96.0 / 72;
    const auto screenOf = [&](QPointF page) {
      return seen.topLeft() + ((page - QPointF(100, 100)) * scale).toPoint();
    };
    // The question's line, and a place to its right.
    const word::Range question = paper.paragraphs().item(3).range();
    question.select();
    sel.collapse();
    const double questionTop = sel.information(word::wdVerticalPositionRelativeToPage).toDouble();
    sel.endKey(word::wdStory);
    desktop::pumpEvents(300);

    // The teacher picks the beaker from the apparatus palette and drops it beside the question.
    clickAt(middleOf(tools_->ucButtH6));
    auto* palette = shownWindow<palettes::frmYQW>(u"frmYQW"_s);
    ASSERT_TRUE(palette);
    desktop::pumpEvents(300);
    clickAt(middleOf(palette->Image2(0)));
    auto* drop = shownWindow<drop::shapeDr>(u"shapeDr"_s);
    ASSERT_TRUE(drop);
    const QPoint target = screenOf({380, questionTop + 2});
    runXdotool({u"mousemove"_s, QString::number(target.x()), QString::number(target.y())});
    ASSERT_TRUE(desktop::pumpUntil(
        [&] { return (drop->frameGeometry().topLeft() - target).manhattanLength() <= 2; }));
    const QString before = drop::shapeDr::CurrentShapeName;
    runXdotool({u"click"_s, u"1"_s});
    ASSERT_TRUE(desktop::pumpUntil([&] { return drop::shapeDr::CurrentShapeName != before; }));
    const QString figure = drop::shapeDr::CurrentShapeName;
    desktop::pumpEvents(300);
    runXdotool({u"click"_s, u"3"_s});  // the drop ends
    ASSERT_TRUE(desktop::pumpUntil([&] { return !windows().isLoaded(u"shapeDr"_s); }));
    desktop::pumpEvents(500);
    // Let go beside the question, anchored at it.
    const word::Range anchor(paper.shapes().item(figure).object(u"Anchor"_s));
    EXPECT_TRUE(anchor.text().contains(kQuestionWords)) << anchor.text().toStdString();
    const Distances dropped = measured(paper, name + u"-dropped"_s, figure);

    // Three lines typed at the top of the paper, above the question, and three more between the
    // question and the caret's paragraph, where the drop inserted the figure.
    const QPoint firstLine = screenOf({200, 90});
    ASSERT_EQ(QApplication::widgetAt(firstLine), nullptr) << "a tool window covers the page";
    clickAt(firstLine);
    desktop::pumpEvents(300);
    pressAtATeachersPace({u"ctrl+Home"_s});
    for (const QString& line :
         {u"Name:"_s, u"Class:"_s, u"Answer every question on this paper."_s}) {
      typeAtATeachersPace(line);
      pressAtATeachersPace({u"Return"_s});
    }
    pressAtATeachersPace({u"ctrl+End"_s, u"Left"_s});
    for (const QString& line : {u"(2) Which way does the water go?"_s,
                                u"(3) What is left on the paper?"_s, u"(4) Why stir it?"_s}) {
      pressAtATeachersPace({u"Return"_s});
      typeAtATeachersPace(line);
    }
    desktop::pumpEvents(500);
    ASSERT_TRUE(paper.paragraphs().item(1).range().text().startsWith(u"Name:"_s));
    ASSERT_TRUE(paper.paragraphs().item(10).range().text().startsWith(u"(4)"_s))
        << word::dump(paper).toStdString();
    const Distances typed = measured(paper, name + u"-typed"_s, figure);

    // The paper formatted to list numbers from the exam palette.
    runXdotool({u"mousemove"_s, QString::number(middleOf(tools_->ucButtH17).x()),
                QString::number(middleOf(tools_->ucButtH17).y())});
    auto* panel = shownWindow<shell::TkButn>(u"TkButn"_s);
    ASSERT_TRUE(panel);
    clickAt(middleOf(panel->ucButtH1));
    auto* exam = shownWindow<shell::Form1>(u"Form1"_s);
    ASSERT_TRUE(exam);
    desktop::pumpEvents(300);
    clickAt(middleOf(exam->tTPic(18)));
    ASSERT_TRUE(desktop::pumpUntil(
        [&] {
          const auto* status =
              dynamic_cast<examtools::information*>(windows().find(u"information"_s));
          return status && status->Label1.Caption().startsWith(u"所有试题处理完毕"_s);
        },
        60000))
        << word::dump(paper).toStdString();
    desktop::pumpEvents(800);
    const Distances formatted = measured(paper, name + u"-formatted"_s, figure);

    stages.emplace_back("dropped", dropped);
    stages.emplace_back("typed above", typed);
    stages.emplace_back("formatted", formatted);
  }
};

// Every stage keeps the figure where it was dropped against its question, within a point, in the
// word processor and in another word processor's print of the saved file.
void expectTheFigureStaysBesideItsQuestion(const Stages& stages) {
  ASSERT_EQ(stages.size(), 3u);
  const Distances& dropped = stages.front().second;
  for (const auto& [stage, d] : stages) {
    SCOPED_TRACE(stage);
    EXPECT_NEAR(d.here, dropped.here, 1);
    EXPECT_NEAR(d.printed, dropped.printed, 1);
  }
}

// A teacher's paper whose lines are 1.3 lines apart, as another word processor writes it.
QString writeSpacedPaper(const QString& path) {
  const auto model = std::make_shared<word::model::Application>();
  model->measurer = std::make_shared<word::model::QtMeasurer>();
  const word::Application app = word::Application::inProcess(model);
  app.documents().add();
  for (const QString& line : kPaper) {
    app.selection().typeText(line);
    app.selection().typeParagraph();
  }
  word::model::Story& story = *model->activeDocument()->mainStory();
  story.editParagraphs(0, story.length(), [](word::model::ParagraphFormat& f) {
    f.lineSpacingRule = word::model::kLineSpaceMultiple;
    f.lineSpacing = 12 * 1.3;
  });
  app.activeDocument().saveAs(path);
  return path;
}

// Dropped beside the question two paragraphs above the caret, three lines typed above it and the
// paper formatted to list numbers: the figure keeps its distance to its question's line. Then the
// same on a paper spaced at 1.3 lines: proportional spacing adds its room below each line's text
// in both word processors, so against the question's words the figure stands in the other's print
// where it stands here, as on the single-spaced paper, within a point. (The two set the glyphs of
// a single East Asian line a little apart, which the single-spaced paper measures.)
TEST_F(DroppedFigureOnScreenTest, StaysBesideItsQuestionAsTheTeacherTypesAboveAndFormats) {
  const engine::Watchdog watchdog("the dropped figure's screen test", std::chrono::seconds(900));
  ASSERT_NO_FATAL_FAILURE(startWithNewDocument());
  const word::Application running = runningWord();
  running.setWindowState(word::wdWindowStateMaximize);
  const word::Document paper = running.activeDocument();
  const word::Selection sel = running.selection();
  for (const QString& line : kPaper) {
    sel.typeText(line);
    sel.typeParagraph();
  }
  desktop::pumpEvents(800);
  Stages single;
  ASSERT_NO_FATAL_FAILURE(dropTypeAndFormat(running, paper, u"single"_s, single));
  expectTheFigureStaysBesideItsQuestion(single);

  const word::Document spacedPaper =
      running.documents().open(writeSpacedPaper(folder_.filePath(u"spaced-paper.docx"_s)));
  running.setWindowState(word::wdWindowStateMaximize);
  desktop::pumpEvents(800);
  Stages spaced;
  ASSERT_NO_FATAL_FAILURE(dropTypeAndFormat(running, spacedPaper, u"spaced"_s, spaced));
  expectTheFigureStaysBesideItsQuestion(spaced);
  ASSERT_EQ(spaced.size(), single.size());
  for (size_t i = 0; i < spaced.size(); ++i) {
    SCOPED_TRACE(spaced[i].first);
    const Distances& s = spaced[i].second;
    const Distances& one = single[i].second;
    EXPECT_NEAR(s.inkHere - s.inkPrinted, one.inkHere - one.inkPrinted, 1);
  }
}

}  // namespace
}  // namespace corvane
