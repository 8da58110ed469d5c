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
#include "engine/pdf_pages.h"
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
// list number set larger than its text.)
struct Distances {
  double here = 0;
  double printed = 0;
};

class DroppedFigureOnScreenTest : public ProgramOnScreenTest {
 protected:
  // The figure's distance below the end of the text before its question, in the document saved
  // as `stem`.
  Distances measured(const word::Document& doc, const QString& stem, const QString& figure) {
    const QString docx = folder_.filePath(stem + u".docx"_s);
    doc.saveAs(docx);
    if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !dir.isEmpty())
      QFile::copy(docx, dir + u'/' + stem + u".docx"_s);
    Distances d;

    const auto model = std::make_shared<word::model::Application>();
    model->measurer = std::make_shared<word::model::QtMeasurer>();
    word::Application::inProcess(model).documents().open(docx);
    const auto opened = model->activeDocument();
    const auto shape = opened->shapes.find(figure);
    EXPECT_NE(shape, nullptr);
    if (!shape) return d;
    int page = 0;
    const QRectF frame = word::model::DocumentRenderer(opened).shapeBox(*shape, &page);
    const word::model::Story& story = *opened->mainStory();
    for (const word::model::LineBox& l : opened->layoutFor(opened->mainStory()).linesOfPage(page)) {
      if (story.text(l.start, l.end).contains(u"烧杯"_s)) {
        d.here = frame.top() - (l.top + l.height);
        break;
      }
    }

    const QString pdf = engine::convertToPdf(docx, folder_.path());
    constexpr int kDpi = 144;
    const std::vector<engine::PdfWord> words = engine::wordsOfFirstPage(pdf);
    std::vector<QRectF> spared;
    std::optional<QRectF> before;
    for (const engine::PdfWord& w : words) {
      spared.push_back(w.box.adjusted(-0.5, -0.5, 0.5, 0.5));
      if (!before && w.text.contains(u"烧杯"_s)) before = w.box;
    }
    EXPECT_TRUE(before) << "the text before the question is not on the printed page";
    const QRectF drawn =
        engine::inkOutside(engine::firstPage(pdf, folder_.path(), kDpi), kDpi, spared);
    EXPECT_FALSE(drawn.isEmpty());
    if (before) d.printed = drawn.top() - before->bottom();
    return d;
  }
};

// Dropped beside the question two paragraphs above the caret, three lines typed above it and the
// paper formatted to list numbers: the figure keeps its distance to its question's line, within a
// point, in the word processor and in another word processor's print of the saved file.
TEST_F(DroppedFigureOnScreenTest, StaysBesideItsQuestionAsTheTeacherTypesAboveAndFormats) {
  const engine::Watchdog watchdog("the dropped figure's screen test", std::chrono::seconds(600));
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
  auto* palette = dynamic_cast<palettes::frmYQW*>(windows().find(u"frmYQW"_s));
  ASSERT_TRUE(desktop::pumpUntil([&] {
    palette = dynamic_cast<palettes::frmYQW*>(windows().find(u"frmYQW"_s));
    return palette && palette->isVisible();
  }));
  desktop::pumpEvents(300);
  clickAt(middleOf(palette->Image2(0)));
  auto* drop = dynamic_cast<drop::shapeDr*>(windows().find(u"shapeDr"_s));
  ASSERT_TRUE(desktop::pumpUntil([&] {
    drop = dynamic_cast<drop::shapeDr*>(windows().find(u"shapeDr"_s));
    return drop && drop->isVisible();
  }));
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
  EXPECT_TRUE(anchor.text().contains(u"实验室用下图装置"_s)) << anchor.text().toStdString();
  const Distances dropped = measured(paper, u"dropped"_s, figure);

  // Three lines typed at the top of the paper, above the question, and three more between the
  // question and the caret's paragraph, where the drop inserted the figure.
  const QPoint firstLine = screenOf({200, 90});
  ASSERT_EQ(QApplication::widgetAt(firstLine), nullptr) << "a tool window covers the page";
  clickAt(firstLine);
  desktop::pumpEvents(300);
  pressAtATeachersPace({u"ctrl+Home"_s});
  for (const QString& line : {u"Name:"_s, u"Class:"_s, u"Answer every question on this paper."_s}) {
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
  const Distances typed = measured(paper, u"typed"_s, figure);

  // The paper formatted to list numbers from the exam palette.
  runXdotool({u"mousemove"_s, QString::number(middleOf(tools_->ucButtH17).x()),
              QString::number(middleOf(tools_->ucButtH17).y())});
  auto* panel = dynamic_cast<shell::TkButn*>(windows().find(u"TkButn"_s));
  ASSERT_TRUE(desktop::pumpUntil([&] {
    panel = dynamic_cast<shell::TkButn*>(windows().find(u"TkButn"_s));
    return panel && panel->isVisible();
  }));
  clickAt(middleOf(panel->ucButtH1));
  auto* exam = dynamic_cast<shell::Form1*>(windows().find(u"Form1"_s));
  ASSERT_TRUE(desktop::pumpUntil([&] {
    exam = dynamic_cast<shell::Form1*>(windows().find(u"Form1"_s));
    return exam && exam->isVisible();
  }));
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
  const Distances formatted = measured(paper, u"formatted"_s, figure);

  for (const auto& [stage, d] : {std::pair{"typed above", typed}, {"formatted", formatted}}) {
    SCOPED_TRACE(stage);
    EXPECT_NEAR(d.here, dropped.here, 1);
    EXPECT_NEAR(d.printed, dropped.printed, 1);
  }
}

}  // namespace
}  // namespace corvane
