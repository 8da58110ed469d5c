#include "palettes/c60.h"

#include <QTest>

#include "engine/shared_state.h"
#include "palettes/model_items.h"
#include "palettes/palettes_fixture.h"
#include "platform/desktop/desktop.h"
#include "platform/word/files/docx_template.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using engine::shared;

class C60Test : public PaletteTest {
 protected:
  explicit C60Test(engine::Provider provider = engine::Provider::InProcess)
      : PaletteTest(provider) {
    installTemplate(u"user.dot"_s);
    shared().WordApp.addIns().add(shared().UserTemplatePath);
  }

  C60& shownModels() {
    C60* w = shell::touch<C60>();
    EXPECT_NE(w, nullptr);
    w->Show();
    return *w;
  }
  static void press(C60& w, int button) { Q_EMIT w.ucButtH2(button).MouseDown(1, 0, 1, 1); }
};

TEST_F(C60Test, ToolBarAndMenuShowThePalette) {
  expectShownByBarAndMenu<C60>(&shell::Tools::ucButtH14, &shell::hlp::jtmx);
}

// Frameless and top-most, the palette must not open over the word processor's title bar and
// menus at the screen's corner: it opens centred on the screen, as the apparatus palette does.
TEST_F(C60Test, OpensCentredOnTheScreenAsTheOtherPalettesDo) {
  const QPoint centre = QRect(QPoint(0, 0), desktop::screen().screenSizePixels()).center();
  for (QWidget* w : std::initializer_list<QWidget*>{&shownModels(), &shown()}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_LE((w->geometry().center() - centre).manhattanLength(), 2);
  }
}

// What a press hands to the drop window, by the item rules.
TEST_F(C60Test, APressHandsOverItsEntryByTheItemRules) {
  C60& w = shownModels();
  w.ComboBox1.setListIndex(2);  // parked at the top, so that the palette stays loaded
  const struct {
    int index;
    const char16_t* entry;
    bool user, thin;
    double x, y;
  } presses[] = {
      {5, u"Y_Q水", true, false, 0, 0},      {40, u"Y_B氨", true, false, 0, 0},
      {41, u"立方体2", false, true, 0, 0},   {0, u"二氧化碳", false, true, -12.5, -10.0},
      {4, u"石墨的结构", false, true, 0, 0}, {48, u"八面体2", false, true, 0, 0},
      {49, u"JG_C60", false, false, 0, 0},   {51, u"Jmmk_1", false, false, 0, 0},
      {79, u"Jmmk_29", false, false, 0, 0},  {80, u"Jmmk_80", false, false, 0, 0},
      {83, u"Jmmk_83", false, false, 0, 0},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.index);
    shared().DropOffsetX = shared().DropOffsetY = 99;
    shared().DropThinLine = 0;
    Q_EMIT w.Image1(p.index).MouseDown(2, 0, 1, 1);
    EXPECT_EQ(shared().DropAutoTextName, QString::fromUtf16(p.entry));
    EXPECT_EQ(shared().DropUseUserTemplate, p.user ? -1 : 0);
    EXPECT_EQ(shared().DropThinLine, p.thin ? -1 : 0);
    EXPECT_EQ(shared().DropOffsetX, p.x);
    EXPECT_EQ(shared().DropOffsetY, p.y);
    EXPECT_EQ(shared().WordApp.activeWindow().windowState(), word::wdWindowStateMaximize);
    click(2);
  }
}

TEST_F(C60Test, TipsNameTheModelsBromoethaneAsWhatItShows) {
  C60& w = shownModels();
  EXPECT_EQ(w.Image1(17).ToolTipText(), u"溴乙烷比例模型"_s);
  EXPECT_EQ(w.Image1(5).ToolTipText(), u"水分子球棒模型"_s);
  EXPECT_EQ(w.Image1(40).ToolTipText(), u"氨分子比例模型"_s);
  EXPECT_EQ(w.Image1(11).ToolTipText(), QString());
  EXPECT_EQ(w.Image1(60).ToolTipText(), QString());
  EXPECT_EQ(w.ucButtH2(2).toolTip(), u"包含构成各类模型及电子云的图形基模"_s);
}

// The drop window is its preview less 10 twips each way.
TEST_F(C60Test, TheDropWindowIsThePreviewLessTenTwips) {
  C60& w = shownModels();
  for (const int zoom : {100, 150}) {
    SCOPED_TRACE(zoom);
    shared().WordApp.activeWindow().view().setZoom(zoom);
    w.Show();
    Q_EMIT w.Image1(15).MouseDown(1, 0, 1, 1);
    const QSize preview = w.Image1(15).Picture().size() * (zoom / 100.0);
    ASSERT_FALSE(preview.isEmpty());
    EXPECT_NEAR(dropWindow().Image1.width(), preview.width(), 1);
    // Twips to the nearest pixel: the window a pixel smaller than its picture.
    EXPECT_NEAR(dropWindow().Width(), dropWindow().Image1.Width() - 10, 7);
    EXPECT_NEAR(dropWindow().Height(), dropWindow().Image1.Height() - 10, 7);
    EXPECT_LT(dropWindow().width(), dropWindow().Image1.width());
    click(2);
  }
}

TEST_F(C60Test, ButtonsShowTheStripOrTheBaseShapesOrClose) {
  C60& w = shownModels();
  EXPECT_EQ(w.Width(), 9150);
  EXPECT_EQ(w.Height(), 4080);
  EXPECT_EQ(w.ucButtH2(0).Caption(), u"模型库   "_s);
  EXPECT_EQ(w.ucButtH2(3).Caption(), u"关闭窗口    "_s);
  EXPECT_FALSE(w.Frame4.isVisibleTo(&w));
  EXPECT_TRUE(w.VScroll1.isVisibleTo(&w));

  press(w, 2);
  EXPECT_FALSE(w.VScroll1.isVisibleTo(&w));
  EXPECT_TRUE(w.Frame4.isVisibleTo(&w));
  EXPECT_TRUE(w.Image1(60).isVisibleTo(&w));

  press(w, 1);
  EXPECT_TRUE(w.VScroll1.isVisibleTo(&w));
  EXPECT_FALSE(w.Frame4.isVisibleTo(&w));
  EXPECT_EQ(w.VScroll1.Value(), 9885);

  press(w, 2);
  press(w, 0);
  EXPECT_TRUE(w.VScroll1.isVisibleTo(&w));
  EXPECT_FALSE(w.Frame4.isVisibleTo(&w));
  EXPECT_EQ(w.VScroll1.Value(), 15);
  EXPECT_EQ(w.stripTop(), 15);

  press(w, 3);
  settle();
  EXPECT_EQ(shell::find<C60>(), nullptr);
}

// The strip follows the scroll bar by the value's change, 25 twips more at a change event.
TEST_F(C60Test, TheStripFollowsTheScrollBar) {
  C60& w = shownModels();
  EXPECT_EQ(w.LastScrollValue, 0);
  w.VScroll1.setValue(16);  // the first arrow click after load
  EXPECT_EQ(w.stripTop(), 24);
  EXPECT_EQ(w.LastScrollValue, 16);

  press(w, 1);
  EXPECT_EQ(w.stripTop(), -9880);
  w.VScroll1.setValue(9885 - 3315);  // a page up
  EXPECT_EQ(w.stripTop(), -6540);

  // While the thumb is dragged the strip moves by the change alone.
  {
    const QSignalBlocker quiet(&w.VScroll1);
    w.VScroll1.setValue(7000);
  }
  w.VScroll1_Scroll();
  EXPECT_EQ(w.stripTop(), -6540 - 430);
  // Back at the top the strip shows its first row whatever came before.
  w.VScroll1.setValue(15);
  EXPECT_EQ(w.stripTop(), 15);
}

// Every picture's entry is in the template its rules name, one shape bearing the entry's
// name, and its picture shows it.
TEST_F(C60Test, EveryEntryIsInItsTemplateAndEveryPictureShowsIt) {
  word::model::Template user = word::docx::readTemplate(QStringLiteral(USER_TEMPLATE));
  word::model::Template tavo = word::docx::readTemplate(QStringLiteral(TAVO_TEMPLATE));
  int inUser = 0;
  for (int i = 0; i < models::kModelCount; ++i) {
    const QString name = models::entryName(i);
    SCOPED_TRACE(name.toStdString());
    const word::model::AutoTextEntry* entry =
        (models::fromUserTemplate(i) ? user : tavo).find(name);
    ASSERT_NE(entry, nullptr);
    inUser += models::fromUserTemplate(i);
    const auto& shapes = entry->content->shapes.all();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes.front()->name, name);
  }
  EXPECT_EQ(inUser, 36);
  C60& w = shownModels();
  for (int i = 0; i < models::kModelCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(w.Image1(i).Picture().isNull());
    EXPECT_GT(w.Image1(i).width(), 4);
  }
}

class C60InWordhostTest : public C60Test {
 protected:
  C60InWordhostTest() : C60Test(engine::Provider::Wordhost) {}
};

// The methane ball-and-stick model, pressed and dropped, lands in the word processor from the
// user's template: one group of its five balls and four sticks.
TEST_F(C60InWordhostTest, MethaneIsDroppedFromTheUserTemplate) {
  C60& w = shownModels();
  Q_EMIT w.Image1(15).MouseDown(1, 0, 1, 1);
  EXPECT_EQ(shared().DropAutoTextName, u"Y_Q甲烷"_s);
  click();
  settle();
  const QString dump = dumped();
  EXPECT_EQ(document().shapes().count(), 1) << dump.toStdString();
  EXPECT_EQ(dump.count(u"Y_Q甲烷_"_s), 9) << dump.toStdString();
  click(2);
  settle();
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace palettes
