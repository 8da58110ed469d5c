#include "palettes/frm_yqw.h"

#include <QTest>

#include "assets/templates/template_source.h"
#include "engine/shared_state.h"
#include "palettes/palettes_fixture.h"
#include "platform/word/files/docx_template.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using apparatus::Page;
using apparatus::Pictures;
using engine::shared;

class FrmYQWTest : public PaletteTest {
 protected:
  void press(controls::ucButtH& button) { Q_EMIT button.MouseDown(1, 0, 1, 1); }

  // What the palette shows: its category caption, page text, the page buttons' enabling, the
  // page frame seen and whether the search box is enabled.
  struct Shown {
    QString label1, label2;
    bool previous, next;
    Page page;
    bool search;
    int category;
  };
  Shown seen(frmYQW& w) {
    // The frame seen is the top one of the visible ones among its siblings.
    const auto front = [](QWidget* parent, const QList<QObject*>& among) -> QWidget* {
      const QObjectList children = parent->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* frame = qobject_cast<forms::Frame*>(*it);
        if (frame && !frame->isHidden() && among.contains(frame)) return frame;
      }
      return nullptr;
    };
    QWidget* category = front(&w, {&w.基本仪器, &w.成套仪器, &w.半成品});
    QWidget* page = category ? front(category, {&w.basebox0, &w.basebox1, &w.CTbox0, &w.CTbox1,
                                                &w.CTbox2, &w.BCPbox0})
                             : nullptr;
    Page shownPage = Page::basebox0;
    for (const Page p : {Page::basebox0, Page::basebox1, Page::CTbox0, Page::CTbox1, Page::CTbox2,
                         Page::BCPbox0}) {
      if (&w.pageFrame(p) == page) shownPage = p;
    }
    return {w.Label1.Caption(),     w.Label2.Caption(), w.ucButtH2.isEnabled(),
            w.ucButtH1.isEnabled(), shownPage,          w.ComboBox2.isEnabled(),
            w.ApparatusCategory};
  }

  // The marker's box and the piece's, both in the window's pixels.
  static QRect markerBox(frmYQW& w) { return w.IMflag.geometry(); }
  static QRect pieceBox(frmYQW& w, int index) {
    const forms::Image& piece = w.Image2(index);
    return QRect(piece.mapTo(&w, QPoint(0, 0)), piece.size());
  }
};

TEST_F(FrmYQWTest, ToolBarAndMenuShowThePalette) {
  expectShownByBarAndMenu<frmYQW>(&shell::Tools::ucButtH6, &shell::hlp::Yqyj);
}

TEST_F(FrmYQWTest, OpensOnTheFirstPageOfThePieces) {
  frmYQW& w = shown();
  EXPECT_EQ(w.Width(), 11280);
  EXPECT_EQ(w.Height(), 6090);
  EXPECT_EQ(w.ComboBox2.Text(), u" 查找"_s);
  EXPECT_EQ(w.ComboBox2.ListCount(), 157);
  EXPECT_FALSE(w.IMflag.isVisible());
  const Shown s = seen(w);
  EXPECT_EQ(s.label1, u"基本仪器"_s);
  EXPECT_EQ(s.label2, u"第1页(共2页)"_s);
  EXPECT_FALSE(s.previous);
  EXPECT_TRUE(s.next);
  EXPECT_EQ(s.page, Page::basebox0);
  EXPECT_TRUE(s.search);
  // The resource library's button waits for its window.
  EXPECT_FALSE(w.ucButtH3.isEnabled());
}

// The category buttons show their category on the page it showed last; the page buttons step
// through the pages within their enabling.
TEST_F(FrmYQWTest, CategoriesAndPages) {
  frmYQW& w = shown();
  const struct Step {
    controls::ucButtH frmYQW::*button;
    Shown expected;
  } steps[] = {
      {&frmYQW::ucButtH1, {u"基本仪器"_s, u"第2页(共2页)"_s, true, false, Page::basebox1, true, 0}},
      {&frmYQW::ucButtons_H1,
       {u"整套仪器"_s, u"第1页(共3页)"_s, false, true, Page::CTbox0, false, 1}},
      {&frmYQW::ucButtH1, {u"整套仪器"_s, u"第2页(共3页)"_s, true, true, Page::CTbox1, false, 1}},
      {&frmYQW::ucButtH1, {u"整套仪器"_s, u"第3页(共3页)"_s, true, false, Page::CTbox2, false, 1}},
      {&frmYQW::ucButtons_H2,
       {u"组件仪器"_s, u"第1页(共1页)"_s, false, false, Page::BCPbox0, false, 2}},
      {&frmYQW::ucButtons_H5,
       {u"基本仪器"_s, u"第2页(共2页)"_s, true, false, Page::basebox1, true, 0}},
      {&frmYQW::ucButtH2, {u"基本仪器"_s, u"第1页(共2页)"_s, false, true, Page::basebox0, true, 0}},
      {&frmYQW::ucButtons_H1,
       {u"整套仪器"_s, u"第3页(共3页)"_s, true, false, Page::CTbox2, false, 1}},
      {&frmYQW::ucButtH2, {u"整套仪器"_s, u"第2页(共3页)"_s, true, true, Page::CTbox1, false, 1}},
      {&frmYQW::ucButtH2, {u"整套仪器"_s, u"第1页(共3页)"_s, false, true, Page::CTbox0, false, 1}},
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(n++);
    press(w.*step.button);
    const Shown s = seen(w);
    EXPECT_EQ(s.label1, step.expected.label1);
    EXPECT_EQ(s.label2, step.expected.label2);
    EXPECT_EQ(s.previous, step.expected.previous);
    EXPECT_EQ(s.next, step.expected.next);
    EXPECT_EQ(s.page, step.expected.page);
    EXPECT_EQ(s.search, step.expected.search);
    EXPECT_EQ(s.category, step.expected.category);
    // Every category frame stays shown until the first category switch; one from then on.
    int shownCategories = 0;
    for (int c = 0; c < 3; ++c) shownCategories += w.categoryFrame(c).isVisibleTo(&w);
    EXPECT_EQ(shownCategories, n == 1 ? 3 : 1);
  }
}

TEST_F(FrmYQWTest, EachPageHoldsItsPictures) {
  frmYQW& w = palette();
  const struct {
    Page page;
    int count;
  } pages[] = {{Page::basebox0, 107}, {Page::basebox1, 50}, {Page::CTbox0, 17},
               {Page::CTbox1, 11},    {Page::CTbox2, 7},    {Page::BCPbox0, 29}};
  for (const auto& p : pages) {
    const auto on = apparatus::picturesOn(p.page);
    EXPECT_EQ(int(on.size()), p.count);
    for (const apparatus::PagePicture& picture : on) {
      const forms::Image& image =
          picture.pictures == Pictures::SetUps ? w.Image1(picture.index) : w.Image2(picture.index);
      EXPECT_EQ(image.parentWidget(), &w.pageFrame(p.page)) << picture.index;
      // Within the page, clear of the other pictures.
      const QRect box = image.geometry();
      EXPECT_TRUE(w.pageFrame(p.page).rect().contains(box)) << picture.index;
      for (const apparatus::PagePicture& other : on) {
        if (other.index == picture.index) continue;
        const forms::Image& o =
            other.pictures == Pictures::SetUps ? w.Image1(other.index) : w.Image2(other.index);
        EXPECT_FALSE(box.intersects(o.geometry())) << picture.index << " " << other.index;
      }
    }
  }
  EXPECT_EQ(w.Label6.parentWidget(), &w.basebox1);
  EXPECT_EQ(w.Label6.Caption(), u"右图仪器不能进行旋转和镜像"_s);
}

// A search shows the piece's page and frames the piece: 55 twips beyond its left edge, 85
// above, 105 beyond its right edge and 75 below (a pixel either way at 15 twips a pixel).
TEST_F(FrmYQWTest, TheSearchShowsThePiecesPageAndFramesIt) {
  frmYQW& w = shown();
  const struct {
    int entry;
    controls::ucButtH frmYQW::*before;
    Shown expected;
  } searches[] = {
      {52, nullptr, {u"基本仪器"_s, u"第2页(共2页)"_s, true, false, Page::basebox1, true, 0}},
      {0, nullptr, {u"基本仪器"_s, u"第1页(共2页)"_s, false, true, Page::basebox0, true, 0}},
  };
  for (const auto& search : searches) {
    SCOPED_TRACE(search.entry);
    w.ComboBox2.setListIndex(search.entry);
    const Shown s = seen(w);
    EXPECT_EQ(s.label2, search.expected.label2);
    EXPECT_EQ(s.previous, search.expected.previous);
    EXPECT_EQ(s.next, search.expected.next);
    EXPECT_EQ(s.page, search.expected.page);
    EXPECT_EQ(w.BasicPage, search.expected.page == Page::basebox1 ? 2 : 1);
    ASSERT_TRUE(w.IMflag.isVisible());
    const QRect marker = markerBox(w);
    const QRect piece = pieceBox(w, search.entry);
    EXPECT_NEAR(piece.left() - marker.left(), 55 / 15.0, 1);
    EXPECT_NEAR(piece.top() - marker.top(), 85 / 15.0, 1);
    EXPECT_NEAR(marker.right() - piece.right(), 105 / 15.0, 1);
    EXPECT_NEAR(marker.bottom() - piece.bottom(), 75 / 15.0, 1);
  }
}

TEST_F(FrmYQWTest, TheMarkerGoesAtAPressAPageOrACategory) {
  useBeakerTemplate();
  frmYQW& w = shown();
  const std::function<void()> actions[] = {[&] { press(w.ucButtH1); },
                                           [&] { press(w.ucButtons_H1); },
                                           [&] { Q_EMIT w.Image2(5).MouseDown(1, 0, 1, 1); }};
  int entry = 5;
  for (const auto& action : actions) {
    w.Show();
    w.ComboBox2.setListIndex(entry++);
    ASSERT_TRUE(w.IMflag.isVisible());
    action();
    EXPECT_TRUE(w.IMflag.isHidden());
    press(w.ucButtons_H5);
  }
  // The set-ups and back leave the pieces on the page the search chose, unmarked.
  w.Show();
  w.ComboBox2.setListIndex(52);
  press(w.ucButtons_H1);
  press(w.ucButtons_H5);
  EXPECT_EQ(seen(w).page, Page::basebox1);
  EXPECT_TRUE(w.IMflag.isHidden());
}

// Typing an initial walks through the entries that begin with it, each shown on its page.
TEST_F(FrmYQWTest, TypingAnInitialWalksThroughItsEntries) {
  frmYQW& w = shown();
  w.ComboBox2.setFocus();
  const int expected[] = {52, 84};  // "Q启普发生器", "Q气球"
  for (const int entry : expected) {
    QTest::keyClicks(&w.ComboBox2, u"q"_s);
    EXPECT_EQ(w.ComboBox2.ListIndex(), entry);
    EXPECT_EQ(w.BasicPage, 2);
    EXPECT_TRUE(w.IMflag.isVisible());
  }
}

TEST_F(FrmYQWTest, APressHandsOverItsEntryAndOffsets) {
  frmYQW& w = shown();
  const struct {
    Pictures pictures;
    int index;
    const char16_t* entry;
    double x, y;
  } presses[] = {
      {Pictures::SetUps, 21, u"洗气集气", 0.75, 0.75},
      {Pictures::SetUps, 58, u"带塞试管(l)", -4.25, 5.75},
      {Pictures::Pieces, 105, u"新试管", -4.25, 5.75},
      {Pictures::Pieces, 104, u"注射器", 1.25, 1.25},
      {Pictures::Pieces, 71, u"导管塞（夹）", 0.75, 0.75},
      {Pictures::Pieces, 0, u"烧杯", 0, 0},
      {Pictures::SetUps, 13, u"过滤操作", 0, 0},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(QString::fromUtf16(p.entry).toStdString());
    w.Show();
    shared().DropOffsetX = shared().DropOffsetY = 99;
    Q_EMIT(p.pictures == Pictures::SetUps ? w.Image1(p.index) : w.Image2(p.index))
        .MouseDown(1, 0, 1, 1);
    EXPECT_EQ(shared().DropAutoTextName, QString::fromUtf16(p.entry));
    EXPECT_EQ(shared().DropOffsetX, p.x);
    EXPECT_EQ(shared().DropOffsetY, p.y);
    EXPECT_EQ(shared().DropThinLine, 0);
    EXPECT_EQ(shared().DropUseUserTemplate, 0);
    // A drawing the template lacks is a blank tile; its drop window can still be seen.
    EXPECT_FALSE(dropWindow().size().isEmpty());
    EXPECT_TRUE(dropWindow().WrapsSquare);  // a figure beside a question
    click(2);
  }
}

TEST_F(FrmYQWTest, APieceMaximizesWordsWindowASetUpLeavesIt) {
  frmYQW& w = shown();
  const word::Window window = shared().WordApp.activeWindow();
  window.setWindowState(word::wdWindowStateNormal);
  Q_EMIT w.Image1(21).MouseDown(1, 0, 1, 1);
  EXPECT_EQ(window.windowState(), word::wdWindowStateNormal);
  click(2);
  w.Show();
  Q_EMIT w.Image2(21).MouseDown(1, 0, 1, 1);
  EXPECT_EQ(window.windowState(), word::wdWindowStateMaximize);
}

TEST_F(FrmYQWTest, CloseAndTheResourceLibrary) {
  press(shown().ucButtons_H3);
  settle();
  EXPECT_EQ(shell::find<frmYQW>(), nullptr);

  // Once the library is built, its button unloads the palette and shows the library.
  forms.registry().define(u"frmYQWo"_s, [] { return new drop::FakePalette; });
  frmYQW& w = shown();
  press(w.ucButtons_H5);
  ASSERT_TRUE(w.ucButtH3.isEnabled());
  press(w.ucButtH3);
  settle();
  EXPECT_EQ(shell::find<frmYQW>(), nullptr);
  ASSERT_TRUE(forms.registry().isLoaded(u"frmYQWo"_s));
  EXPECT_TRUE(forms.registry().find(u"frmYQWo"_s)->isVisible());
  // The next load starts again on the pieces, page 1.
  EXPECT_EQ(seen(shown()).label2, u"第1页(共2页)"_s);
}

TEST_F(FrmYQWTest, PicturesShowTheirEntriesAndTips) {
  useBeakerTemplate();
  frmYQW& w = shown();
  EXPECT_FALSE(w.Image2(0).Picture().isNull());
  EXPECT_TRUE(w.Image2(2).Picture().isNull());  // not in this template: a blank tile
  EXPECT_EQ(w.Image2(0).ToolTipText(), u"空烧杯"_s);
  EXPECT_EQ(w.Image1(6).ToolTipText(), u"蒸馏操作"_s);
  EXPECT_EQ(w.Image2(14).ToolTipText(), QString());
  // A picture stays within its tile.
  EXPECT_LE(w.Image2(0).width(), w.Image2(0).Picture().width());
}

// A thin piece shrunk to its tile keeps lines of at least a pixel, where smoothing alone would
// leave a faint grey; the drop still gets the drawing at its natural size.
TEST_F(FrmYQWTest, AThinPieceKeepsItsLinesOnItsTile) {
  const QString path = inFolder(u"thin.dot"_s);
  word::model::Template t = templates::parseTemplateSource(
      u"entry 烧杯\ngroup 烧杯\n  shape 框 0 0 40 320 noline nofill\n"
      u"  line 线 20 0 20 320 weight=0.75\nend\n"_s);
  t.fullName = path;
  word::docx::writeTemplate(t, word::model::ListGalleries(), path);
  engine::shared().TemplatePath = path;
  engine::shared().WordApp.addIns().add(path);
  frmYQW& w = shown();
  const QImage tile = w.Image2(0).Picture();  // a stand-in for a burette
  ASSERT_FALSE(tile.isNull());
  EXPECT_EQ(tile.size(), w.Image2(0).size());
  EXPECT_LT(tile.height(), 320 / 2) << "not shrunk: the test shows nothing";
  int inked = 0;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      if (qAlpha(tile.pixel(x, y)) >= 200 && qGray(tile.pixel(x, y)) < 128) {
        ++inked;
        break;
      }
    }
  }
  EXPECT_GT(inked, tile.height() * 9 / 10) << "rows where the line shows dark";
}

}  // namespace
}  // namespace palettes
