// Laying out and painting a 20-page paper set in two columns must cost about what the same text
// costs in one column (at most 1.2 times): the columns add frames to the pages, not work to the
// lines. Typing in the right column and asking where the caret stands must cost what it costs in
// one column.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/word/document/application_model.h"
#include "platform/word/document/document_model.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/text/font_substitutes.h"

namespace {

// A teacher's paper of questions, in `columns` columns, as long as fills `pages` pages in two:
// the same text whatever the count.
struct Paper {
  std::shared_ptr<word::model::Application> model = std::make_shared<word::model::Application>();
  std::shared_ptr<word::model::Document> doc;

  Paper(int columns, int pages) {
    word::installFontSubstitutes();
    model->measurer = std::make_shared<word::model::QtMeasurer>();
    doc = model->addDocument();
    QString text;
    // About 19 questions a page of two columns.
    for (int n = 1; n <= 19 * pages; ++n) {
      text += QStringLiteral(
                  "%1．下列关于氧化还原反应的说法中，正确的是（　　）。A．得电子的物质被氧化　"
                  "B．化合价升高的物质是氧化剂　C．还原剂失去电子　D．氧化剂发生氧化反应\r")
                  .arg(n);
    }
    doc->selection().typeText(text);
    doc->pageSetup.columns.count = columns;
  }
  word::model::Layout& layout() { return doc->layoutFor(doc->mainStory()); }
};

// Every page laid out afresh and painted at 96 dots per inch.
void BM_LayOutAndPaintPaper(benchmark::State& state) {
  Paper paper(int(state.range(0)), 20);
  word::model::DocumentRenderer renderer(paper.doc);
  const QSizeF size = renderer.pageSize(1) * (96 / 72.0);
  QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    // Another default tab stop lays every paragraph out anew; there are no tabs to move.
    paper.doc->defaultTabStop = paper.doc->defaultTabStop == 21 ? 21.5 : 21;
    for (int page = 1; page <= renderer.pageCount(); ++page) {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(96 / 72.0, 96 / 72.0);
      renderer.paintPage(p, page, false);
    }
  }
  state.counters["pages"] = renderer.pageCount();
}
BENCHMARK(BM_LayOutAndPaintPaper)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The two apart: every page laid out afresh, and every page painted as laid out.
void BM_LayOutPaper(benchmark::State& state) {
  Paper paper(int(state.range(0)), 20);
  word::model::DocumentRenderer renderer(paper.doc);
  for (auto _ : state) {
    paper.doc->defaultTabStop = paper.doc->defaultTabStop == 21 ? 21.5 : 21;
    benchmark::DoNotOptimize(renderer.pageCount());
  }
}
BENCHMARK(BM_LayOutPaper)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
void BM_PaintPaper(benchmark::State& state) {
  Paper paper(int(state.range(0)), 20);
  word::model::DocumentRenderer renderer(paper.doc);
  const QSizeF size = renderer.pageSize(1) * (96 / 72.0);
  QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (int page = 1; page <= renderer.pageCount(); ++page) {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(96 / 72.0, 96 / 72.0);
      renderer.paintPage(p, page, false);
    }
  }
}
BENCHMARK(BM_PaintPaper)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A character typed in the middle of page 10's last column and the caret's place asked, as the
// window asks after every key; taken out again.
void BM_TypeInTheLastColumn(benchmark::State& state) {
  Paper paper(int(state.range(0)), 20);
  word::model::Layout& layout = paper.layout();
  const word::model::Story& story = *paper.doc->mainStory();
  const int at = layout.pageStart(11) - 40;
  word::model::Selection& sel = paper.doc->selection();
  for (auto _ : state) {
    sel.setRange(at, at);
    sel.typeText(QStringLiteral("氢"));
    benchmark::DoNotOptimize(layout.place(sel.start()));
    sel.typeBackspace();
  }
  // Which column the character typed stands in: 2 when it is the right one.
  const int page = layout.place(at).page;
  const double margin = layout.pageFrame(page).left;
  int column = 1;
  for (const word::model::LineBox& l : layout.linesOfPage(page)) {
    if (l.start <= at && at < l.end && l.column.left > margin + 1) column = 2;
  }
  state.counters["column"] = column;
  state.counters["length"] = story.length();
}
BENCHMARK(BM_TypeInTheLastColumn)->Arg(1)->Arg(2);

// A character typed on page 50 of a 100-page paper in one or two columns, with Word's widow
// control on its paragraphs or off, and the caret's place asked; taken out again. Widow control
// must cost typing next to nothing: the rules look at the lines a key moved, not at the pages.
void BM_TypeOnPageFifty(benchmark::State& state) {
  // About 100 pages in either: a line across the page holds a little more than two columns' lines.
  const int columns = int(state.range(0));
  Paper paper(columns, columns == 2 ? 100 : 128);
  const bool widows = state.range(1) != 0;
  const std::shared_ptr<word::model::Story> story = paper.doc->mainStory();
  story->editParagraphs(0, story->length(),
                        [&](word::model::ParagraphFormat& f) { f.widowControl = widows; });
  word::model::Layout& layout = paper.layout();
  const int at = layout.pageStart(51) - 40;
  word::model::Selection& sel = paper.doc->selection();
  for (auto _ : state) {
    sel.setRange(at, at);
    sel.typeText(QStringLiteral("氢"));
    benchmark::DoNotOptimize(layout.place(sel.start()));
    sel.typeBackspace();
  }
  state.counters["page"] = layout.place(at).page;
  state.counters["pages"] = layout.pageCount();
}
BENCHMARK(BM_TypeOnPageFifty)->ArgsProduct({{1, 2}, {0, 1}});

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts want a GUI application
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
