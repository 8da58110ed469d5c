// Every writer that puts the caret back after composing its drawing, driven across processes on
// papers as teachers receive them: a two-column A3 paper below a one-column title, with an
// equation and revisions before the caret, a cell of its table, and a three-column section. What
// is written stands where the caret stood; on a paper open for reading only, nothing is written
// where the paper refuses it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

#include "atoms/atoms_windows.h"
#include "atoms/dzsi_yj.h"
#include "atoms/shell_diagram_writer.h"
#include "chains/chains_windows.h"
#include "chains/frm_yjjg.h"
#include "chains/lattice.h"
#include "drop/drop_windows.h"
#include "engine/chem_writer.h"
#include "engine/condition_sign.h"
#include "palettes/ktt.h"
#include "palettes/palettes_windows.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/protected_paper_files.h"
#include "rings/frm_yjjg1.h"
#include "rings/rings_windows.h"
#include "shell/shell_fixture.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

namespace paper = word::column_paper;

// An inline equation and a tracked insertion and deletion, in paragraphs of their own.
QString equationAndRevisions() {
  const QString math = QStringLiteral(
      R"(<m:oMath xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math"><m:f><m:num><m:r><m:t>1</m:t></m:r></m:num><m:den><m:r><m:t>2</m:t></m:r></m:den></m:f><m:r><m:t>mv</m:t></m:r></m:oMath>)");
  const QString revisions =
      QStringLiteral(
          R"(<w:ins w:id="901" w:author="李老师" w:date="2024-01-02T08:00:00Z">%1</w:ins><w:del w:id="902" w:author="李老师" w:date="2024-01-02T08:00:00Z"><w:r><w:delText>常温常压下</w:delText></w:r></w:del>)")
          .arg(paper::run(QStringLiteral("通常状况下")));
  return paper::paragraph(QStringLiteral("动能公式为"), {}, math) +
         paper::paragraph(QStringLiteral("修订：在"), {}, revisions);
}

// The titled A3 paper with the equation and the revisions in the right column, before the
// questions that follow its picture, and a deletion in the left column's second question.
paper::Paper a3PaperWithEquationAndRevisions() {
  paper::Paper p = paper::a3Paper(true);
  const qsizetype fifteenth = p.body.indexOf(paper::question(15));
  p.body.insert(p.body.lastIndexOf(u"<w:p>"_s, fifteenth), equationAndRevisions());
  const QString second = paper::run(paper::question(2));
  p.body.replace(
      second,
      QStringLiteral(
          R"(<w:del w:id="903" w:author="王老师" w:date="2024-01-02T08:00:00Z"><w:r><w:delText>（删去）</w:delText></w:r></w:del>)") +
          second);
  return p;
}

// Where two texts part, shown by what each holds from there: empty when they are the same.
QString parting(const QString& a, const QString& b) {
  qsizetype at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return {};
  return a.mid(at, 20) + u" | "_s + b.mid(at, 20);
}

// One writer, as its window or the input line sets it off.
struct Writer {
  const char* name;
  std::function<void()> write;
};

class WritersAtCaretTest : public shell::ShellTest {
 protected:
  WritersAtCaretTest() : shell::ShellTest(State::Running, engine::Provider::Wordhost) {
    installTemplate(u"tavo.dot"_s);
    installTemplate(u"user.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.UserTemplatePath = inFolder(u"user.dot"_s);
    s.WordApp = wordProcessor->running();
    s.WordApp.addIns().add(s.UserTemplatePath);
    s.WordApp.addIns().add(s.TemplatePath);
    s.ShapeCounter = 1;
    atoms::defineAtomsWindows(forms.registry());
    chains::defineChainsWindows(forms.registry());
    drop::defineDropWindows(forms.registry());
    palettes::definePaletteWindows(forms.registry());
    rings::defineRingsWindows(forms.registry());
  }

  static word::Application app() { return engine::shared().WordApp; }
  static word::Selection selection() { return app().selection(); }

  // Selects the first `text` of the active document.
  static void find(const QString& text) {
    const word::Selection sel = selection();
    sel.homeKey(word::wdStory);
    sel.find().clearFormatting();
    sel.find().setText(text);
    ASSERT_TRUE(sel.find().execute()) << text.toStdString();
  }
  // The caret on a new empty line after the paragraph holding `text`.
  static void newLineAfter(const QString& text) {
    find(text);
    const word::Selection sel = selection();
    const int end = sel.paragraphs().item(1).range().end() - 1;
    sel.setStart(end);
    sel.setEnd(end);
    sel.typeParagraph();
  }
  // The caret before the first `text`.
  static void before(const QString& text) {
    find(text);
    const word::Selection sel = selection();
    sel.setEnd(sel.start());
  }

  static std::vector<Writer> writers();
  // Opens a fresh copy of `paper` for each writer, puts the caret there with `place` and checks
  // that what the writer writes stands in the caret's paragraph, where the caret stood, and that
  // nothing before that paragraph changed. The caret must stand right of `beyondX` points.
  void writeEach(const paper::Paper& paper, const std::function<void()>& place, double beyondX);
};

std::vector<Writer> WritersAtCaretTest::writers() {
  return {
      {"chemistry line with a condition",
       [] { engine::WriteChemText(u"2KClO3[MnO2＝＝△]2KCl+3O2↑"_s); }},
      {"condition sign",
       [] {
         engine::WriteConditionSign(u"点燃"_s, u"催化剂"_s, engine::ConditionSignKind::Equals);
       }},
      {"electron-dot formula",
       [] {
         auto* w = shell::touch<atoms::DzsiYJ>();
         ASSERT_NE(w, nullptr);
         w->Show();
         w->txtDZ(1).setText(u"Na"_s);
         w->Text(1).setText(u"＋"_s);
         w->txtDZ(2).setText(u"Cl"_s);
         Q_EMIT w->ZKh(3).MouseDown(1, 0, 0, 0);
         Q_EMIT w->ZKh(4).MouseDown(1, 0, 0, 0);
         w->Text(2).setText(u"－"_s);
         Q_EMIT w->ucButtons_H3.MouseDown(1, 0, 1, 1);
       }},
      {"shell diagram",
       [] {
         atoms::WriteShellDiagram({u"+11"_s, {u"2"_s, u"8"_s, u"1"_s}, {u"K"_s, u"L"_s, u"M"_s}});
       }},
      {"chain as a group",
       [] {
         auto* w = shell::touch<chains::frmYJjg>();
         ASSERT_NE(w, nullptr);
         w->Show();
         w->Cell(1).Cletxt(u"CH3"_s);
         w->Cell(2).Cletxt(u"CH2"_s);
         w->Cell(3).Cletxt(u"OH"_s);
         QTest::mouseClick(&w->Cell(1).ucLabelHXJ0(chains::E - 1), Qt::LeftButton);
         QTest::mouseClick(&w->Cell(2).ucLabelHXJ0(chains::E - 1), Qt::LeftButton);
         w->Check1.setValue(0);
         Q_EMIT w->ucWord_YJjg.MouseDown(1, 0, 1, 1);
       }},
      {"ring as an embedded picture",
       [] {
         auto* w = shell::touch<rings::frmYJjg1>();
         ASSERT_NE(w, nullptr);
         w->Show();
         w->Option2.setValue(true);
         Q_EMIT w->ucButtH2(3).MouseDown(1, 0, 1, 1);
         w->Check2.setValue(1);
         Q_EMIT w->ucWord_YJjg.MouseDown(1, 0, 1, 1);
       }},
  };
}

void WritersAtCaretTest::writeEach(const paper::Paper& paper, const std::function<void()>& place,
                                   double beyondX) {
  const QString path = inFolder(u"paper.docx"_s);
  paper::writePaper(path, paper.body, paper.picture);
  for (const Writer& writer : writers()) {
    SCOPED_TRACE(writer.name);
    const word::Document doc = app().documents().open(path);
    place();
    const word::Selection sel = selection();
    const int caret = sel.start();
    const int paragraph = sel.paragraphs().item(1).range().start();
    const int page = sel.information(word::wdActiveEndPageNumber).toInt();
    const double x = sel.information(word::wdHorizontalPositionRelativeToPage).toDouble();
    const bool inCell = sel.information(word::wdWithInTable).toBool();
    EXPECT_GT(x, beyondX);
    const QString textBefore = doc.range(0, paragraph).text();
    const int inlineBefore = doc.inlineShapes().count();
    int earlier = 0;  // the drawings in line before the caret
    for (int i = 1; i <= inlineBefore; ++i)
      earlier += word::Range(doc.inlineShapes().item(i).object(u"Range"_s)).start() < caret;

    writer.write();
    EXPECT_TRUE(desktop.messageBoxes.shown.empty());
    EXPECT_EQ(app().activeDocument().name(), doc.name());
    ASSERT_EQ(doc.inlineShapes().count(), inlineBefore + 1);
    EXPECT_EQ(parting(doc.range(0, paragraph).text(), textBefore), QString());
    const word::InlineShape drawing = doc.inlineShapes().item(earlier + 1);
    const int at = word::Range(drawing.object(u"Range"_s)).start();
    doc.range(at, at).select();
    EXPECT_EQ(sel.paragraphs().item(1).range().start(), paragraph);
    EXPECT_EQ(sel.information(word::wdActiveEndPageNumber).toInt(), page);
    EXPECT_EQ(sel.information(word::wdWithInTable).toBool(), inCell);
    // At the caret; the chemistry line's formula before its sign, a centred cell's text shifted
    // by half the drawing's width.
    const double drawnAt = sel.information(word::wdHorizontalPositionRelativeToPage).toDouble();
    EXPECT_GE(drawnAt, x - (inCell ? drawing.width() / 2 + 1 : 0.5));
    EXPECT_LE(drawnAt, x + 40);
    // Set WORDHOST_SCREENSHOT_DIR to keep each paper for looking at it.
    if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !dir.isEmpty()) {
      doc.saveAs(QDir(dir).filePath(
          QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()) + u' ' +
          QString::fromUtf8(writer.name) + u".docx"_s));
    }
    doc.close(word::wdDoNotSaveChanges);
  }
}

// On a new line below a question after the equation and the revisions, in the right column of
// the A3 paper's two-column section, which follows the title's one-column section on the page.
TEST_F(WritersAtCaretTest, InTheRightColumnOfAnA3Paper) {
  writeEach(
      a3PaperWithEquationAndRevisions(), [] { newLineAfter(paper::question(16).left(12)); }, 600);
}

// At the start of a cell of the table in the right column.
TEST_F(WritersAtCaretTest, InACellOfTheRightColumn) {
  writeEach(
      a3PaperWithEquationAndRevisions(), [] { before(u"产生气泡"_s); }, 600);
}

// Below the paragraph in the three-column section's last column.
TEST_F(WritersAtCaretTest, InTheLastOfThreeColumns) {
  writeEach(
      paper::threeColumnPaper(), [] { newLineAfter(u"材料十三"_s); }, 400);
}

// The text-box palette measures its box in the document and puts the caret back where it stood.
TEST_F(WritersAtCaretTest, ThePaletteTakingOutATextBoxLeavesTheCaretInTheRightColumn) {
  const QString path = inFolder(u"paper.docx"_s);
  const paper::Paper a3 = a3PaperWithEquationAndRevisions();
  paper::writePaper(path, a3.body, a3.picture);
  app().documents().open(path);
  newLineAfter(paper::question(16).left(12));
  const word::Selection sel = selection();
  const int caret = sel.start();
  const double x = sel.information(word::wdHorizontalPositionRelativeToPage).toDouble();
  auto* w = shell::touch<palettes::Ktt>();
  ASSERT_NE(w, nullptr);
  w->Show();
  w->Text1.setText(u"氧化物"_s);
  Q_EMIT w->ucButtH2.MouseDown(1, 0, 1, 1);
  EXPECT_EQ(sel.start(), caret);
  EXPECT_EQ(sel.information(word::wdHorizontalPositionRelativeToPage).toDouble(), x);
}

// On a paper open for reading only, with the caret in its locked question, the chemistry line and
// the electron-dot formula are refused before either writes anything: the protected-area error is
// said once, and the paper saved is the paper saved untouched. In the range the paper leaves
// open, a chemistry line is written; one with a reaction condition, whose texts go into text
// boxes no open range reaches, is refused there whole, never written without its sign.
TEST_F(WritersAtCaretTest, AReadOnlyPaperRefusesTheWritersBeforeTheyWriteAnything) {
  namespace locked = word::protected_paper;
  const QString path = inFolder(u"readonly.docx"_s);
  locked::write(path, locked::protection(u"readOnly"_s), locked::kRangesBody);
  // The parts of a saved paper but its properties, which record when it was saved.
  const auto partsOf = [](const QString& saved) {
    std::map<QString, QByteArray> parts;
    const auto package = word::ooxml::Package::read(saved);
    for (const QString& name : package.names())
      if (name != u"docProps/core.xml"_s) parts[name] = *package.part(name);
    return parts;
  };
  {
    const word::Document doc = app().documents().open(path);
    doc.saveAs(inFolder(u"untouched.docx"_s));
    doc.close(word::wdDoNotSaveChanges);
  }
  const std::map<QString, QByteArray> untouched = partsOf(inFolder(u"untouched.docx"_s));
  int saves = 0;
  const struct {
    const char16_t* writer;
    const char16_t* place;
  } refused[] = {
      {u"chemistry line with a condition", u"无色无味"},
      {u"electron-dot formula", u"无色无味"},
      {u"chemistry line with a condition", u"填这里"},
  };
  const std::vector<Writer> all = writers();
  for (const auto& r : refused) {
    const auto writer = std::ranges::find_if(
        all, [&](const Writer& w) { return QString::fromUtf8(w.name) == QStringView(r.writer); });
    ASSERT_NE(writer, all.end());
    SCOPED_TRACE(QString::fromUtf16(r.writer).toStdString() + " before " +
                 QString::fromUtf16(r.place).toStdString());
    desktop.messageBoxes.shown.clear();
    const word::Document doc = app().documents().open(path);
    before(QString::fromUtf16(r.place));
    writer->write();
    ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(desktop.messageBoxes.shown[0].prompt.contains(
        word::errorDescription(word::err::kProtectedArea)))
        << desktop.messageBoxes.shown[0].prompt.toStdString();
    const QString saved = inFolder(u"refused%1.docx"_s.arg(++saves));
    doc.saveAs(saved);
    EXPECT_TRUE(partsOf(saved) == untouched) << "the paper changed";
    doc.close(word::wdDoNotSaveChanges);
  }

  desktop.messageBoxes.shown.clear();
  const word::Document doc = app().documents().open(path);
  before(u"填这里"_s);
  engine::WriteChemText(u"2H2+O2=2H2O"_s);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_TRUE(doc.content().text().contains(u"答：2H2＋O2=2H2O"_s))
      << doc.content().text().toStdString();
  doc.close(word::wdDoNotSaveChanges);
}

}  // namespace
}  // namespace corvane
