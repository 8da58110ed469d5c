#include <algorithm>
#include <cmath>

#include "drop/shape_dr_ll.h"
#include "engine/drawing_helpers.h"
#include "engine/shared_state.h"
#include "palettes/ktt.h"
#include "palettes/palettes_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using engine::shared;

// The windows keep their places in whole pixels of 15 twips.
constexpr int kTwipsAPixel = 15;

class KttTakeOutTest : public PaletteTest {
 protected:
  KttTakeOutTest() {
    const word::Selection sel = shared().WordApp.selection();
    sel.typeText(u"第一段文字\r第二段"_s);
    sel.moveLeft(word::wdCharacter, 2);
  }
  Ktt& tool() {
    auto* w = shell::touch<Ktt>();
    EXPECT_NE(w, nullptr);
    w->Show();
    return *w;
  }
  // Takes out `text` and answers the placement cursor it loaded.
  drop::shapeDrLL& takeOut(Ktt& w, const QString& text) {
    w.Text1.setText(text);
    Q_EMIT w.ucButtH2.MouseDown(1, 0, 1, 1);
    auto* cursor = shell::find<drop::shapeDrLL>();
    EXPECT_NE(cursor, nullptr);
    return *cursor;
  }
  int caret() const { return shared().WordApp.selection().start(); }
  void setZoom(int percent) const { document().activeWindow().view().setZoom(percent); }
  // The box the word processor makes of `text`, as the placement makes it.
  QSizeF boxOf(const QString& text) const {
    const word::Application app = shared().WordApp;
    const word::Shape box = engine::InsertAutoTextShape(shared().TemplatePath, u"Ktt_0"_s);
    box.select();
    box.textFrame().setMarginLeft(3.12);
    box.textFrame().setAutoSize(true);
    app.selection().font().setSize(shared().BoxFontSize);
    app.selection().typeText(text);
    const QSizeF size(box.width(), box.height());
    box.remove();
    return size;
  }
};

// The scratch box comes and goes: the document, the caret and the scroll are as they were, and
// the screen was not updated meanwhile.
TEST_F(KttTakeOutTest, TheDocumentIsUnchangedAfterwards) {
  // The window's scroll moves while the box is typed into; it is put back, down first.
  QList<QPair<Qt::Orientation, int>> scrolled;
  int down = 37;
  const auto& model = registry.current();
  model->screen.percentScrolled = [&](Qt::Orientation way) {
    return way == Qt::Vertical ? down : 12;
  };
  model->screen.setPercentScrolled = [&](Qt::Orientation way, int percent) {
    scrolled.append({way, percent});
  };
  Ktt& w = tool();
  const QString before = dumped();
  const int at = caret();
  for (const QString& text : {u"氧化物"_s, u"A|B"_s, QString()}) {
    scrolled.clear();
    takeOut(w, text);
    EXPECT_EQ(dumped(), before);
    EXPECT_EQ(caret(), at);
    EXPECT_TRUE(shared().WordApp.screenUpdating());
    EXPECT_EQ(scrolled,
              (QList<QPair<Qt::Orientation, int>>{{Qt::Vertical, 37}, {Qt::Horizontal, 12}}));
    w.Show();
  }
}

// The preview is the box's size in twips and 10 more, its caption centred in it.
TEST_F(KttTakeOutTest, ThePreviewHasTheBoxsSize) {
  Ktt& w = tool();
  const QSizeF box = boxOf(u"氧化物"_s);
  const QSizeF first = boxOf(u"氧"_s);
  drop::shapeDrLL& cursor = takeOut(w, u"氧化物"_s);
  EXPECT_NEAR(cursor.LaBack.Width(), int(std::nearbyint(box.width() * 20 + 10)), kTwipsAPixel);
  EXPECT_NEAR(cursor.LaBack.Height(), int(std::nearbyint(first.height() * 20 + 10)), kTwipsAPixel);
  EXPECT_NEAR(cursor.Width(), cursor.LaBack.Width(), kTwipsAPixel);
  EXPECT_EQ(cursor.LaText.Caption(), u"氧化物"_s);
  EXPECT_NEAR(cursor.LaText.Left(), (cursor.LaBack.Width() - cursor.LaText.Width()) / 2,
              kTwipsAPixel);
  EXPECT_NEAR(cursor.LaText.Top(), (cursor.LaBack.Height() - cursor.LaText.Height()) / 2,
              kTwipsAPixel);
  EXPECT_TRUE(cursor.isVisible());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(shared().DropCallerName, u"Ktt"_s);
  EXPECT_EQ(shared().DropAutoTextName, u"Ktt_0"_s);
}

// A "|" breaks the line in the box: the preview takes the first line's height and the whole
// text's width.
TEST_F(KttTakeOutTest, ALineBreakKeepsTheFirstLinesHeight) {
  Ktt& w = tool();
  const int oneLine = takeOut(w, u"氧化物"_s).LaBack.Height();
  w.Show();
  drop::shapeDrLL& cursor = takeOut(w, u"氧化物|氧化物氧化物"_s);
  EXPECT_NEAR(cursor.LaBack.Height(), oneLine, kTwipsAPixel);
  EXPECT_NEAR(cursor.LaBack.Width(),
              int(std::nearbyint(boxOf(u"氧化物氧化物"_s).width() * 20 + 10)), kTwipsAPixel);
}

TEST_F(KttTakeOutTest, TwiceTheZoomTwiceThePreview) {
  Ktt& w = tool();
  drop::shapeDrLL& at100 = takeOut(w, u"CuO"_s);
  const QSize size100(at100.LaBack.Width(), at100.LaBack.Height());
  const double font100 = at100.LaText.font().pointSizeF();
  w.Show();
  setZoom(200);
  drop::shapeDrLL& at200 = takeOut(w, u"CuO"_s);
  EXPECT_NEAR(at200.LaBack.Width(), 2 * size100.width(), kTwipsAPixel);
  EXPECT_NEAR(at200.LaBack.Height(), 2 * size100.height(), kTwipsAPixel);
  EXPECT_EQ(at200.LaText.font().pointSizeF(), 2 * font100);
  EXPECT_NEAR(at200.LaText.Left(), std::max(40, (at200.LaBack.Width() - at200.LaText.Width()) / 2),
              kTwipsAPixel);
}

TEST_F(KttTakeOutTest, AnEmptyLineGivesASmallSquare) {
  Ktt& w = tool();
  drop::shapeDrLL& cursor = takeOut(w, QString());
  EXPECT_NEAR(cursor.LaBack.Width(), 280, kTwipsAPixel);
  EXPECT_NEAR(cursor.LaBack.Height(), 280, kTwipsAPixel);
  EXPECT_EQ(cursor.LaText.Caption(), QString());
  EXPECT_EQ(document().shapes().count(), 0);
}

// Without an outline and at the previous box's size, the caption stands at 90 twips from the
// top and is centred across; a caption wider than the box starts 40 twips in.
TEST_F(KttTakeOutTest, NoBorderAtTheSameSize) {
  Ktt& w = tool();
  w.Check1.setValue(1);
  shared().LastBoxWidth = 60;
  shared().LastBoxHeight = 20;
  w.Check3.setEnabled(true);
  w.Check3.setValue(1);
  drop::shapeDrLL& cursor = takeOut(w, u"Fe"_s);
  EXPECT_NEAR(cursor.LaBack.Width(), 1210, kTwipsAPixel);
  EXPECT_NEAR(cursor.LaBack.Height(), 410, kTwipsAPixel);
  EXPECT_EQ(cursor.LaBack.BorderStyle(), 0);
  EXPECT_NEAR(cursor.LaText.Top(), 90, kTwipsAPixel);
  EXPECT_NEAR(cursor.LaText.Left(), (1210 - cursor.LaText.Width()) / 2, kTwipsAPixel);
  w.Show();
  shared().LastBoxWidth = 2;
  EXPECT_NEAR(takeOut(w, u"很长很长的一段文字"_s).LaText.Left(), 40, kTwipsAPixel);
}

// With a sequence on, the boxes of the sequence take the width of a box holding one item.
TEST_F(KttTakeOutTest, ASequenceMeasuresTheWidthOfOneItem) {
  Ktt& w = tool();
  w.Combo2.setListIndex(6);
  shared().BoxSequenceWidth = 0;
  Q_EMIT w.ucButtH2.MouseDown(2, 0, 1, 1);
  EXPECT_EQ(shared().BoxSequenceWidth, boxOf(u"①"_s).width());
  EXPECT_GT(shared().BoxSequenceWidth, boxOf(QString()).width());
}

// In the edge modes the tool parks itself and asks for nothing to be shown again.
TEST_F(KttTakeOutTest, TheHideModeDecidesWhereTheToolGoes) {
  Ktt& w = tool();
  w.ComboBox1.setText(u"隐藏至左侧"_s);
  shared().DropCallerName = u"frmYQW"_s;
  takeOut(w, u"A"_s);
  EXPECT_EQ(shared().DropCallerName, QString());
  EXPECT_EQ(w.place().left, -50000);
  EXPECT_TRUE(w.parked());
}

// A failed take-out leaves the document and the caret as they were, unloads the tool and
// reports the failure.
TEST_F(KttTakeOutTest, AFailureLeavesNothingBehind) {
  Ktt& w = tool();
  const QString before = dumped();
  const int at = caret();
  shared().TemplatePath = inFolder(u"missing.dot"_s);
  w.Text1.setText(u"A"_s);
  Q_EMIT w.ucButtH2.MouseDown(1, 0, 1, 1);
  EXPECT_FALSE(forms.registry().isLoaded(QString::fromLatin1(Ktt::kFormName)));
  EXPECT_EQ(dumped(), before);
  EXPECT_EQ(caret(), at);
  EXPECT_TRUE(shared().WordApp.screenUpdating());
  EXPECT_FALSE(prompts().isEmpty());
}

}  // namespace
}  // namespace palettes
