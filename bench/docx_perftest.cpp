// Saving and re-opening a long document must stay quick enough to feel
// instant: a 100-page document of formatted chemistry text with fields and
// 500 floating shapes (text boxes, lines and groups of both).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/text/fields.h"

namespace {

using word::model::CharFormat;
using word::model::Shape;

std::shared_ptr<Shape> textBox(word::model::Document& doc, double left, double top) {
  auto s = std::make_shared<Shape>();
  s->type = word::model::kTextBox;
  s->left = left;
  s->top = top;
  s->width = 60;
  s->height = 24;
  s->text = doc.newStory();
  s->text->insert(0, QStringLiteral("C%1H%2").arg(int(left)).arg(int(top)), 0);
  return s;
}

std::shared_ptr<Shape> line(double left, double top) {
  auto s = std::make_shared<Shape>();
  s->type = word::model::kLine;
  s->nodes = {{left, top, 0, 0}, {left + 40, top + 15, 0, 0}};
  s->line.endArrowheadStyle = 2;
  s->fitToContent();
  return s;
}

// 500 shapes, two to a page and a half: a text box, a line, and a group of
// a text box and a line, in turn.
void addShapes(word::model::Document& doc) {
  word::model::Story& s = *doc.mainStory();
  for (int i = 0; i < 500; ++i) {
    const int at = s.markPosition((i * 8) % s.paragraphCount());
    const word::model::TextAnchor anchor(doc.mainStory(), at, at);
    const double x = 20 + i % 7 * 50;
    switch (i % 3) {
      case 0:
        doc.addShape(textBox(doc, x, 10), anchor);
        break;
      case 1:
        doc.addShape(line(x, 30), anchor);
        break;
      default: {
        const auto box = textBox(doc, x, 50);
        const auto arrow = line(x, 80);
        doc.addShape(box, anchor);
        doc.addShape(arrow, anchor);
        doc.shapes.group({box, arrow});
      }
    }
  }
}

// About 100 A4 pages: 40 lines of some 40 characters each, every line a
// paragraph of alternating plain, subscript and coloured runs with a field.
std::shared_ptr<word::model::Document> hundredPages() {
  auto doc = std::make_shared<word::model::Document>(QStringLiteral("bench"));
  word::model::Story& s = *doc->mainStory();
  CharFormat sub;
  sub.subscript = true;
  CharFormat colour;
  colour.color = 255;
  colour.bold = true;
  const auto plainId = word::model::FormatTable::kDefault;
  const auto subId = s.formats().intern(sub);
  const auto colourId = s.formats().intern(colour);
  for (int line = 0; line < 100 * 40; ++line) {
    const int end = s.length() - 1;
    s.insert(end, QStringLiteral("反应方程式：2H"), plainId);
    s.insert(s.length() - 1, QStringLiteral("2"), subId);
    s.insert(s.length() - 1, QStringLiteral(" + O"), plainId);
    s.insert(s.length() - 1, QStringLiteral("2"), subId);
    s.insert(s.length() - 1, QStringLiteral(" = 2H"), plainId);
    s.insert(s.length() - 1, QStringLiteral("2"), subId);
    s.insert(s.length() - 1, QStringLiteral("O（点燃）"), colourId);
    word::model::insertField(s, s.length() - 1, QStringLiteral("AUTONUM"), plainId);
    s.insert(s.length() - 1, QStringLiteral("\r"), plainId);
  }
  addShapes(*doc);
  return doc;
}

void BM_SaveAndOpen100Pages(benchmark::State& state) {
  const auto doc = hundredPages();
  const word::model::ListGalleries galleries;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.docx"));
  double saveMs = 0;
  double openMs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    word::docx::saveDocx(*doc, galleries, path);
    saveMs += timer.nsecsElapsed() / 1e6;
    timer.restart();
    const auto read = word::docx::openDocx(path, galleries);
    openMs += timer.nsecsElapsed() / 1e6;
    benchmark::DoNotOptimize(read->mainStory()->length());
  }
  state.counters["file_bytes"] = double(QFileInfo(path).size());
  state.counters["characters"] = doc->mainStory()->length();
  state.counters["shapes"] = double(doc->shapes.all().size());
  state.counters["save_ms"] = benchmark::Counter(saveMs, benchmark::Counter::kAvgIterations);
  state.counters["open_ms"] = benchmark::Counter(openMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveAndOpen100Pages)->Unit(benchmark::kMillisecond);

}  // namespace
