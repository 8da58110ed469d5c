// Drawings the windows write at the caret, in a wordhost process, and the text typed after them,
// as another word processor shows the saved document.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "coords/coords_windows.h"
#include "coords/shape_dr_lll.h"
#include "palettes/dhuaxue.h"
#include "palettes/palettes_windows.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/pdf_pages.h"
#include "rings/frm_yjjg1.h"
#include "rings/rings_windows.h"
#include "shell/shell_fixture.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

// A word of a PDF and the page it stands on (1-based), in points from the page's top left.
struct PageWord {
  int page = 0;
  QString text;
  QRectF box;
};

std::vector<PageWord> wordsOfEveryPage(const QString& pdf) {
  const QString html = peer::run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
  static const QRegularExpression item(QStringLiteral(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<PageWord> words;
  int page = 0;
  for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
    if (m.captured(0) == u"<page "_s) {
      ++page;
      continue;
    }
    words.push_back({page, m.captured(5),
                     QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

constexpr int kDpi = 144;

// Page `page` of the PDF in grey.
QImage pageImage(const QString& pdf, const QString& folder, int page) {
  const QString stem = folder + u"/page"_s + QString::number(page);
  peer::run(u"pdftoppm"_s,
            {u"-r"_s, QString::number(kDpi), u"-gray"_s, u"-f"_s, QString::number(page), u"-l"_s,
             QString::number(page), u"-singlefile"_s, pdf, stem});
  return QImage(stem + u".pgm"_s);
}

// One drawing a window writes at the caret, each on a page of its own between a line of text
// before it and three lines typed after it.
struct Drawing {
  QString name;
  std::function<void()> write;
  bool inLine = false;  // set in line with the text, not floating
  // The floating one's size, or the width of the one in line (points).
  QSizeF size;
  double inlineWidth = 0;
};

class DrawingsAtCaretTest : public shell::ShellTest {
 protected:
  DrawingsAtCaretTest() : shell::ShellTest(State::Running, engine::Provider::Wordhost) {
    installTemplate(u"tavo.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.WordApp = wordProcessor->running();
    s.WordApp.addIns().add(s.TemplatePath);
    s.ShapeCounter = 1;
    coords::defineCoordsWindows(forms.registry());
    palettes::definePaletteWindows(forms.registry());
    rings::defineRingsWindows(forms.registry());
  }

  word::Document document() const { return engine::shared().WordApp.activeDocument(); }
  word::Selection selection() const { return engine::shared().WordApp.selection(); }

  static void press(controls::ucButtH& button) { Q_EMIT button.MouseDown(1, 0, 1, 1); }

  static void coordinateSystem(int type) {
    auto* w = shell::touch<coords::shapeDrLLL>();
    ASSERT_NE(w, nullptr);
    Q_EMIT w->ucButtH1(type).MouseDown(1, 0, 0, 0);
    Q_EMIT w->PutinWord.MouseDown(1, 0, 0, 0);
  }
  static void cell() {
    auto* w = shell::touch<palettes::Dhuaxue>();
    ASSERT_NE(w, nullptr);
    w->Show();
    w->DCx_Lt1.setText(u"Zn"_s);
    w->DCx_Lt2.setText(u"Cu"_s);
    w->DCx_Lt3.setText(u"CuSO4"_s);
    press(w->ucButtH2);
  }
  // Toluene as a group, the embedded picture cleared.
  static void ringGroup() {
    auto* w = shell::touch<rings::frmYJjg1>();
    ASSERT_NE(w, nullptr);
    w->Show();
    w->Option2.setValue(true);
    press(w->ucButtH2(3));
    w->Check2.setValue(0);
    press(w->ucWord_YJjg);
  }

  // The text typed round drawing k: a line before it, three after it, each starting with a
  // word of its own that names it.
  static QString before(int k) { return u"above"_s + QString::number(k); }
  static QString after(int k, int line) {
    return u"after"_s + QString::number(k) + u"_"_s + QString::number(line);
  }
  static inline const QStringList kTypedWords = {u"melting"_s, u"point"_s, u"and"_s, u"boiling"_s};

  // Writes every drawing on a page of its own, after a line of text: on the empty line below it,
  // or with the caret at the end of that line of text. Notes where each stands.
  void writeAll(std::vector<Drawing>& drawings, bool onTheTextsLine) {
    const word::Selection sel = selection();
    for (std::size_t k = 0; k < drawings.size(); ++k) {
      Drawing& d = drawings[k];
      SCOPED_TRACE(d.name.toStdString());
      if (k > 0) sel.insertPageBreak();
      sel.typeText(before(int(k)) + u" 熔点和沸点"_s);
      if (!onTheTextsLine) sel.typeParagraph();
      const int floating = document().shapes().count();
      const int inLine = document().inlineShapes().count();
      d.write();
      if (d.inLine) {
        EXPECT_EQ(document().shapes().count(), floating);
        ASSERT_EQ(document().inlineShapes().count(), inLine + 1);
        d.inlineWidth = document().inlineShapes().item(inLine + 1).width();
      } else {
        ASSERT_EQ(document().shapes().count(), floating + 1);
        const word::Shape drawing = document().shapes().item(floating + 1);
        // On its own paragraph's first line, wrapped top and bottom.
        EXPECT_EQ(drawing.get(u"RelativeVerticalPosition"_s).toInt(), 2);
        EXPECT_EQ(drawing.top(), 1);
        EXPECT_EQ(word::Object(drawing.object(u"WrapFormat"_s)).get(u"Type"_s).toInt(), 4);
        d.size = QSizeF(drawing.width(), drawing.height());
      }
      for (int line = 1; line <= 3; ++line) {
        sel.typeText(after(int(k), line) + u" melting point and boiling point"_s);
        sel.typeParagraph();
      }
    }
    EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  }
};

// The saved document laid out as the word processor lays it, with the same measurer: no
// character of any line stands on a floating drawing's frame, and every drawing stands on its
// page below the line typed before it.
void expectWordhostKeepsTextOffTheDrawings(const QString& docx, int drawings) {
  const auto model = std::make_shared<word::model::Application>();
  model->measurer = std::make_shared<word::model::QtMeasurer>();
  const word::Application app = word::Application::inProcess(model);
  app.documents().open(docx);
  const auto doc = model->activeDocument();
  ASSERT_NE(doc, nullptr);
  const word::model::Story& story = *doc->mainStory();
  word::model::Layout& layout = doc->layoutFor(doc->mainStory());
  word::model::DocumentRenderer renderer(doc);
  int floating = 0;
  for (const auto& shape : doc->shapes.all()) {
    int page = 0;
    const QRectF frame = renderer.shapeBox(*shape, &page);
    SCOPED_TRACE(shape->name.toStdString());
    ++floating;
    EXPECT_GE(frame.top(), 0);
    bool above = false;
    for (const word::model::LineBox& l : layout.linesOfPage(page)) {
      const QString text = story.text(l.start, l.end);
      if (text.startsWith(u"above"_s)) {
        above = true;
        EXPECT_LE(l.top + l.height, frame.top() + 0.01) << text.toStdString();
      }
      if (l.top + l.height <= frame.top() + 0.01 || l.top >= frame.bottom() - 0.01) continue;
      for (size_t k = 0; k + 1 < l.units.size(); ++k) {
        const double left = l.units[k].x;
        const double right = l.units[k + 1].x;
        EXPECT_TRUE(right <= frame.left() + 0.01 || left >= frame.right() - 0.01 || right <= left)
            << text.toStdString() << " at " << l.top << "-" << l.top + l.height << ", drawing "
            << frame.top() << "-" << frame.bottom();
      }
    }
    EXPECT_TRUE(above) << "page " << page;
  }
  // Every drawing but the ring group, which stands in line.
  EXPECT_EQ(floating, drawings - 1);
}

// Each drawing written at the caret, on the empty line below a line of text or at the end of that
// line, saved and laid out here and by another word processor: the text stays above it, none
// lies under it, and what is typed after it comes below it.
class DrawingsAtCaretCases : public DrawingsAtCaretTest {
 protected:
  void writeAndCheckEveryDrawing(bool onTheTextsLine);
};

TEST_F(DrawingsAtCaretCases, NoTextUnderADrawingAndNoneReachesAboveItsLine) {
  writeAndCheckEveryDrawing(false);
}

// With the caret at the end of "14．如图所示…" the drawing goes on a line of its own below it:
// the question stays above its graph.
TEST_F(DrawingsAtCaretCases, WrittenAfterTextOnItsLineItGoesBelowThatText) {
  writeAndCheckEveryDrawing(true);
}

void DrawingsAtCaretCases::writeAndCheckEveryDrawing(bool onTheTextsLine) {
  std::vector<Drawing> drawings;
  const auto add = [&](const QString& name, std::function<void()> write, bool inLine) {
    Drawing d;
    d.name = name;
    d.write = std::move(write);
    d.inLine = inLine;
    drawings.push_back(d);
  };
  for (const int type : {0, 1, 2, 4, 5, 6, 7, 8})
    add(
        u"coordinates "_s + QString::number(type), [type] { coordinateSystem(type); }, false);
  add(
      u"cell"_s, [] { cell(); }, false);
  add(
      u"ring group"_s, [] { ringGroup(); }, true);
  writeAll(drawings, onTheTextsLine);

  QTemporaryDir folder;
  const QString docx = folder.filePath(u"drawings.docx"_s);
  document().saveAs(docx);
  if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !dir.isEmpty())
    QFile::copy(docx, QDir(dir).filePath(onTheTextsLine ? u"drawings_after_text.docx"_s
                                                        : u"drawings_at_caret.docx"_s));
  expectWordhostKeepsTextOffTheDrawings(docx, int(drawings.size()));
  const QString pdf = peer::convertToPdf(docx, folder.path());
  const std::vector<PageWord> words = wordsOfEveryPage(pdf);
  const auto find = [&](const QString& text) -> std::optional<PageWord> {
    for (const PageWord& w : words)
      if (w.text == text) return w;
    return std::nullopt;
  };

  const double leftMargin = document().pageSetup().get(u"LeftMargin"_s).toDouble();
  for (std::size_t k = 0; k < drawings.size(); ++k) {
    const Drawing& d = drawings[k];
    SCOPED_TRACE(d.name.toStdString());
    const std::optional<PageWord> above = find(before(int(k)));
    ASSERT_TRUE(above);
    std::vector<PageWord> lines;
    for (int line = 1; line <= 3; ++line) {
      const std::optional<PageWord> w = find(after(int(k), line));
      ASSERT_TRUE(w) << line;
      EXPECT_EQ(w->page, above->page) << line;
      lines.push_back(*w);
    }
    // Every word typed on the drawing's page; what else is inked there is the drawing.
    std::vector<PageWord> typed;
    std::vector<QRectF> spared;
    for (const PageWord& w : words) {
      const bool typedWord = w.text.startsWith(u"above"_s) || w.text.startsWith(u"after"_s) ||
                             kTypedWords.contains(w.text);
      if (w.page != above->page || !typedWord) continue;
      typed.push_back(w);
      spared.push_back(w.box.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    // The Chinese words of the line before it stand beside its first word.
    spared.push_back(
        QRectF(above->box.left(), above->box.top() - 0.5, 400, above->box.height() + 1));
    const QRectF drawn = peer::inkOutside(pageImage(pdf, folder.path(), above->page), kDpi, spared);
    ASSERT_FALSE(drawn.isEmpty());
    if (d.inLine) {
      // The group takes its room on a line below the text before it: the text typed after it
      // follows it there.
      EXPECT_GE(drawn.top(), above->box.bottom() - 0.5);
      EXPECT_GE(lines[0].box.left(), leftMargin + d.inlineWidth - 1);
      EXPECT_GE(lines[0].box.top(), above->box.bottom());
      continue;
    }
    // What is drawn there lies within the drawing's frame, a grid's turned lines maybe less.
    EXPECT_LE(drawn.height(), d.size.height() + 4)
        << "drawn " << drawn.top() << "-" << drawn.bottom();
    EXPECT_GE(drawn.height(), d.size.height() * 0.6);
    for (const PageWord& w : typed) {
      EXPECT_FALSE(w.box.intersects(drawn))
          << w.text.toStdString() << " at " << w.box.top() << "-" << w.box.bottom() << ", drawing "
          << drawn.top() << "-" << drawn.bottom();
    }
    // Its top on the caret's line, right under the text before it, on the page; the text
    // typed after it below it.
    EXPECT_GE(drawn.top(), above->box.bottom() - 0.5);
    EXPECT_LE(drawn.bottom(), above->box.bottom() + d.size.height() + 4);
    for (const PageWord& w : lines) EXPECT_GE(w.box.top(), drawn.bottom() - 0.5);
  }
}

}  // namespace
}  // namespace corvane
