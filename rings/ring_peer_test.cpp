#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "engine/qstring_printer.h"
#include "platform/word/testing/pdf_pages.h"
#include "rings/frm_yjjg1.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/rings_windows.h"
#include "rings/uc_hx1.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The ring window writing into the word processor in its own process, on the shipped template;
// the saved document read by another word processor.
class RingPeerTest : public RingDrawingTest {
 protected:
  RingPeerTest() : RingDrawingTest(engine::Provider::Wordhost) {
    useShippedTemplate();
    engine::shared().CircleFlagHx1 = 0;
    defineRingsWindows(forms.registry());
  }

  // Benzene with `text` on stub k in `font`, grouped or as one drawing in line.
  void write(int k, const QString& text, const QString& font, bool inLine) {
    frmYJjg1& w = *shell::touch<frmYJjg1>();
    w.Show();
    w.Option2.setValue(true);
    w.Check2.setValue(inLine ? 1 : 0);
    w.Combo2.setText(font);
    Q_EMIT w.ucButtH2(2).MouseDown(1, 0, 1, 1);
    ucHx1& ring = *dynamic_cast<ucHx1*>(w.UCtr(1).control);
    for (int j = 1; j <= 14; ++j) ring.ucLabelHX(j).Fr();
    QTest::mouseClick(&ring.ucLabelHX(k), Qt::LeftButton);
    ring.UserControl(k).Deltxt(text);
    Q_EMIT w.ucWord_YJjg.MouseDown(1, 0, 1, 1);
  }

  // The words of the document's first page as another word processor shows it.
  std::vector<peer::PdfWord> shownByAnother() {
    // A file of its own each time: an open document keeps its file.
    const QString docx = folder_.filePath(u"ring%1.docx"_s.arg(++saved_));
    engine::shared().WordApp.activeDocument().saveAs(docx);
    return peer::wordsOfFirstPage(peer::convertToPdf(docx, folder_.path()));
  }

  QTemporaryDir folder_;
  int saved_ = 0;
};

// A nitro group on the ring's right, in a font the other word processor measures wider than
// we do, ends at the right edge of the drawing: it keeps its one line there, grouped and in
// line.
TEST_F(RingPeerTest, ANitroGroupAtTheRingsRightEdgeStaysWhole) {
  for (const bool inLine : {false, true}) {
    SCOPED_TRACE(inLine);
    const word::Document document = engine::shared().WordApp.documents().add();
    write(4, u"NO2"_s, u"宋体"_s, inLine);
    ASSERT_TRUE(desktop.messageBoxes.shown.empty());
    ASSERT_EQ(document.shapes().count() + document.inlineShapes().count(), 1);
    QStringList words;
    for (const peer::PdfWord& word : shownByAnother()) words << word.text;
    EXPECT_EQ(words.mid(0, 2), (QStringList{u"NO"_s, u"2"_s}));
  }
}

}  // namespace
}  // namespace rings
