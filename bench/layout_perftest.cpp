// Layout queries and typing at the end of a long document must cost about
// the same as at the end of a short one: the layout keeps what an edit did
// not touch.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/word/api/application.h"
#include "platform/word/api/test_footnotes.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/ooxml_package.h"

namespace {

struct Document {
  std::shared_ptr<word::model::Application> model = std::make_shared<word::model::Application>();
  word::Application app = word::Application::inProcess(model);
  word::Document doc = app.documents().add();
  word::Selection sel = app.selection();

  explicit Document(int pages) {
    // A paragraph of 60 full-width characters takes two lines; with the final
    // empty paragraph, 22 make a page.
    QString paragraph;
    for (int i = 0; i < 60; ++i) paragraph += QChar(0x4E00 + i);
    paragraph += u'\r';
    for (int i = 0; i < 22 * pages - 1; ++i) sel.typeText(paragraph);
    sel.information(word::wdNumberOfPagesInDocument);  // lay it all out once
  }
};

void BM_PageNumberAfterTypingAtEnd(benchmark::State& state) {
  Document d(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    d.sel.typeText(QStringLiteral("氢"));
    benchmark::DoNotOptimize(d.sel.information(word::wdActiveEndPageNumber));
    d.sel.typeBackspace();  // keeps the document as it was
  }
  state.counters["pages"] = d.sel.information(word::wdNumberOfPagesInDocument).toInt();
}
BENCHMARK(BM_PageNumberAfterTypingAtEnd)->Arg(1)->Arg(100);

void BM_MoveDownAtEnd(benchmark::State& state) {
  Document d(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    d.sel.moveUp();
    benchmark::DoNotOptimize(d.sel.moveDown());
  }
}
BENCHMARK(BM_MoveDownAtEnd)->Arg(1)->Arg(100);

void BM_TypeCharacterAtEnd(benchmark::State& state) {
  Document d(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    d.sel.typeText(QStringLiteral("氧"));
    d.sel.typeBackspace();
  }
}
BENCHMARK(BM_TypeCharacterAtEnd)->Arg(1)->Arg(100);

// The window asks where the caret stands after every call: typing at the end
// of a long paragraph must cost about what it costs at the end of a short one.
void BM_CaretAfterTypingAtParagraphEnd(benchmark::State& state) {
  Document d(1);
  const QString words = QStringLiteral("The solution of 碳酸钠 in water turns red litmus blue. ");
  QString paragraph;
  while (paragraph.size() < state.range(0)) paragraph += words;
  d.sel.typeText(paragraph.left(static_cast<int>(state.range(0))));
  d.sel.information(word::wdFirstCharacterColumnNumber);
  // The typed character is taken out of the story straight away, which
  // keeps the document as it was at next to no cost of its own.
  const auto story = d.model->activeDocument()->mainStory();
  for (auto _ : state) {
    d.sel.typeText(QStringLiteral("a"));
    benchmark::DoNotOptimize(d.sel.information(word::wdFirstCharacterColumnNumber));
    const int typed = d.sel.start() - 1;
    story->remove(typed, typed + 1);
  }
}
BENCHMARK(BM_CaretAfterTypingAtParagraphEnd)->Arg(75)->Arg(1200);

// Typing in a page that holds `range(0)` small floating shapes, half of them wrapped square,
// half top and bottom, spread over the page: the text round them is laid out again as far as
// the edit reaches, the room the shapes take found once a page.
void BM_TypingAmongFloatingShapes(benchmark::State& state) {
  Document d(3);
  const auto doc = d.model->activeDocument();
  const auto story = doc->mainStory();
  for (int i = 0; i < state.range(0); ++i) {
    auto s = std::make_shared<word::model::Shape>();
    s->left = (i * 53) % 380;
    s->top = (i * 29) % 40;
    s->width = 12;
    s->height = 8;
    s->wrapType = i % 2 == 0 ? 0 : 4;
    const int at = story->paragraphStartByIndex((i * 7) % 60);
    doc->addShape(s, word::model::TextAnchor(story, at, at));
  }
  d.sel.information(word::wdNumberOfPagesInDocument);
  const int middle = story->paragraphStartByIndex(30) + 10;
  d.doc.range(middle, middle).select();
  for (auto _ : state) {
    d.sel.typeText(QStringLiteral("氢"));
    benchmark::DoNotOptimize(d.sel.information(word::wdVerticalPositionRelativeToPage));
    d.sel.typeBackspace();
  }
  state.counters["pages"] = d.sel.information(word::wdNumberOfPagesInDocument).toInt();
}
BENCHMARK(BM_TypingAmongFloatingShapes)->Arg(0)->Arg(300);

// Typing in a long paper whose paragraphs each cite a footnote of three lines (none for
// `range(0)` 0): the notes of the lines laid out again are looked up and placed again, those
// of the pages after the edit are kept as they stood.
void BM_TypingAboveFootnotes(benchmark::State& state) {
  Document d(50);
  const auto doc = d.model->activeDocument();
  const auto story = doc->mainStory();
  if (state.range(0) > 0) {
    for (int p = story->paragraphCount() - 2; p >= 0; --p) {
      word::citeFootnote(*doc, story->markPosition(p) - 5, QStringLiteral("注一\r注二\r注三"));
    }
  }
  d.sel.information(word::wdNumberOfPagesInDocument);
  const int middle = story->paragraphStartByIndex(30) + 10;
  d.doc.range(middle, middle).select();
  for (auto _ : state) {
    d.sel.typeText(QStringLiteral("氢"));
    benchmark::DoNotOptimize(d.sel.information(word::wdActiveEndPageNumber));
    d.sel.typeBackspace();
  }
  state.counters["pages"] = d.sel.information(word::wdNumberOfPagesInDocument).toInt();
}
BENCHMARK(BM_TypingAboveFootnotes)->Arg(0)->Arg(1);

// The cells a page of a long document shows, all of whose text stands in tables nested 16 deep
// (as deep as the model keeps them), each in the one cell of the one before: `range(0)`
// paragraphs in the innermost. Each page shows a frame of every one of the 16 cells; finding a
// cell's text must cost the page, not the whole document.
void BM_CellsOfAPageInNestedTables(benchmark::State& state) {
  constexpr int kDepth = 16;
  const QByteArray paragraph = "<w:p><w:r><w:t>深处的文字</w:t></w:r></w:p>";
  QByteArray body = QByteArray("<w:tbl><w:tr><w:tc>").repeated(kDepth) +
                    paragraph.repeated(int(state.range(0))) +
                    QByteArray("</w:tc></w:tr></w:tbl>").repeated(kDepth) + "<w:p/>";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("nested.docx"));
  word::ooxml::Package package;
  package.add(
      QStringLiteral("word/document.xml"),
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
          body + "</w:body></w:document>");
  package.write(path);
  const auto doc = word::docx::openDocx(path, word::model::ListGalleries());
  word::model::Layout& layout = doc->layoutFor(doc->mainStory());
  const int pages = layout.pageCount();
  for (auto _ : state) benchmark::DoNotOptimize(layout.cellsOfPage(pages / 2));
  state.counters["pages"] = pages;
}
BENCHMARK(BM_CellsOfAPageInNestedTables)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
