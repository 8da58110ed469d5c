/*
 * Drives the resource editor through its own controls against a small database made afresh for
 * each test. The helpers choose a category, select a grid row or emit a button's signal, and the
 * tests then read the grid, the panel, the prompts and the stored records. Stored values are read
 * through a separate record set, so they show what reached the database and not what the window
 * holds. The database has to be made before the editor is first touched, because the window reads
 * it as it loads.
 */
#include "resources/fho.h"

#include <QWheelEvent>

#include "platform/pictures/picture.h"
#include "resources/attachments.h"
#include "resources/resources_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace resources {
namespace {

class FhoTest : public LibraryTest {
 protected:
  void SetUp() override {
    // The two filled categories alternate in stored order, so listing one of them has to skip rows
    // of the other. The third has no resource and gives the empty listing.
    makeDatabase({{u"甲"_s, 2}, {u"乙"_s, 2}, {u"空"_s, 0}},
                 {res(u"a1"_s, u"甲"_s, 7, Qt::red), res(u"b1"_s, u"乙"_s, 3, Qt::green),
                  res(u"a2"_s, u"甲"_s, 7, Qt::blue), res(u"b2"_s, u"乙"_s, 1, Qt::yellow)});
  }
  static TestResource res(const QString& name, const QString& category, int wrap, QColor c) {
    TestResource r;
    r.name = name;
    r.category = category;
    r.wrapType = wrap;
    // Icon and picture share the colour but not the size. A different colour for each resource
    // lets a test tell from one pixel whose icon a cell shows.
    r.icon = picture(40, 30, c);
    r.picture = picture(90, 50, c);
    r.alias = u"{"_s + name + u"}"_s;
    return r;
  }
  // Repeated calls are expected to give the same window, so the helpers below can fetch it anew
  // and still see the state a test has set up.
  Fho& editor() {
    Fho* w = shell::touch<Fho>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Row 0 is the header and is left out. An empty category still has one blank row, which gives
  // one empty text.
  QStringList column(int col) {
    QStringList texts;
    for (int r = 1; r < editor().DGRD.Rows(); ++r) texts << editor().DGRD.TextMatrix(r, col);
    return texts;
  }
  // CellPicture reads the current cell, so the selection moves there first. The row is put back
  // but the column stays at 4, and since quiet_ is not set, these moves can refill the panel.
  QImage iconCell(int row) {
    Fho& w = editor();
    const int at = w.DGRD.Row();
    w.DGRD.setRow(row);
    w.DGRD.setCol(4);
    const QImage image = w.DGRD.CellPicture().toImage();
    w.DGRD.setRow(at);
    return image;
  }
  // Setting the text is enough: the box's Click signal runs ListResources.
  void list(const QString& category) { editor().Combo2.setText(category); }
  void select(int row) { editor().DGRD.setRow(row); }
  // The signal is emitted directly, so it reaches the handler even when the button is disabled or
  // hidden. A test that cares about that has to check isEnabled itself.
  void press(controls::ucButtH& button) { Q_EMIT button.MouseDown(1, 0, 1, 1); }
  QString lastPrompt() const { return prompts().isEmpty() ? QString() : prompts().last(); }
  // The stored row of a resource: its category, centring, alias and icon.
  QStringList storedRow(const QString& name) {
    // The list is category, centring, alias and a hash of the icon's bytes, in that order; tests
    // pick them by index. The hash serves only to compare two icons for equality. An unknown name
    // gives an empty list.
    db::RecordSet set = db::RecordSet::open(openVok(), u"SELECT * FROM userZY"_s);
    for (; !set.eof(); set.moveNext()) {
      if (set.text(u"zyname"_s) != name) continue;
      return {set.text(u"zyfl"_s), set.text(u"allin"_s), set.text(u"wzName"_s),
              QString::number(qHash(ReadAttachmentFile(set, u"zy"_s)))};
    }
    return {};
  }
};

TEST_F(FhoTest, TheLibraryAndTheEditorTakeEachOthersPlace) {
  frmYQWo& library = shownLibrary();
  // Checked separately because press would work on a disabled button as well.
  ASSERT_TRUE(library.ucButtH1.isEnabled());
  press(library.ucButtH1);
  ASSERT_NE(shell::find<Fho>(), nullptr);
  EXPECT_TRUE(shell::find<Fho>()->isVisible());
  EXPECT_EQ(shell::find<frmYQWo>(), nullptr);
  press(shell::find<Fho>()->ucButtH7);
  EXPECT_EQ(shell::find<Fho>(), nullptr);
  ASSERT_NE(shell::find<frmYQWo>(), nullptr);
  EXPECT_TRUE(shell::find<frmYQWo>()->isVisible());
}

// Load lists every resource with its icon; a category lists its own, an empty one a blank row.
TEST_F(FhoTest, TheGridListsAllOrOneCategoryWithIcons) {
  Fho& w = editor();
  ASSERT_TRUE(w.hasDatabase());
  // Three categories and the item for all resources, which Form_Load adds last.
  ASSERT_EQ(w.Combo2.ListCount(), 4);
  EXPECT_EQ(w.Combo2.List(3), u"所有资源"_s);
  EXPECT_EQ(w.Combo2.Text(), u"所有资源"_s);
  EXPECT_EQ(w.Combo1.Text(), u"甲"_s);
  EXPECT_EQ(w.DGRD.Cols(), 5);
  EXPECT_EQ(w.DGRD.TextMatrix(0, 4), u"   图标   "_s);
  EXPECT_EQ(w.DGRD.TextMatrix(0, 3), u"序号"_s);
  EXPECT_EQ(column(0), (QStringList{u"a1"_s, u"b1"_s, u"a2"_s, u"b2"_s}));
  EXPECT_EQ(column(1), (QStringList{u"{a1}"_s, u"{b1}"_s, u"{a2}"_s, u"{b2}"_s}));
  EXPECT_EQ(column(2), QStringList(4, u"老师"_s));
  EXPECT_EQ(column(3), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
  // 800 / 15 is 53.3; 53 whole pixels of 15 twips make 795.
  EXPECT_EQ(w.DGRD.RowHeight(2), 795);  // 800 twips as whole pixels
  const QImage icon = iconCell(3);
  ASSERT_FALSE(icon.isNull());
  // Row 3 is a2, the blue one. The middle pixel is taken because smooth scaling may blend the
  // colour near the edges.
  EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2), QColor(Qt::blue));

  list(u"乙"_s);
  EXPECT_EQ(column(0), (QStringList{u"b1"_s, u"b2"_s}));
  EXPECT_EQ(column(3), (QStringList{u"1"_s, u"2"_s}));
  list(u"空"_s);
  // ListResources starts with two rows and drops the spare one only when something was listed, so
  // the header and one blank row remain.
  EXPECT_EQ(w.DGRD.Rows(), 2);
  EXPECT_EQ(w.DGRD.TextMatrix(1, 0), QString());
}

TEST_F(FhoTest, SelectingARowFillsThePanel) {
  Fho& w = editor();
  // Row 3 is a2, an inline resource with centring stored, so the check box is shown and set.
  select(3);
  EXPECT_EQ(w.Text2.text(), u"a2"_s);
  EXPECT_EQ(w.Text4.text(), u"{a2}"_s);
  EXPECT_EQ(w.Text3.text(), u"老师"_s);
  EXPECT_EQ(w.Combo1.Text(), u"甲"_s);
  EXPECT_FALSE(w.Check1.isHidden());
  EXPECT_EQ(w.Check1.Value(), 1);
  EXPECT_FALSE(w.Image2.PictureData().isEmpty());
  select(2);  // floating: no centring
  EXPECT_EQ(w.Text2.text(), u"b1"_s);
  EXPECT_TRUE(w.Check1.isHidden());
  EXPECT_EQ(w.Check1.Value(), 0);
  // The blank row of an empty category changes nothing.
  list(u"空"_s);
  select(1);
  EXPECT_EQ(w.Text2.text(), u"b1"_s);
}

// Up and down exchange a row with its neighbour, texts and icon, and keep it selected; at the
// ends they do nothing.
TEST_F(FhoTest, RowsMoveUpAndDown) {
  Fho& w = editor();
  // Both icons are kept before the move, so the exchange can be checked pixel for pixel
  // afterwards.
  const QImage second = iconCell(2);
  const QImage third = iconCell(3);
  select(3);
  w.MoveGridRow(0);
  EXPECT_EQ(column(0), (QStringList{u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s}));
  // The listing numbers travel with their rows and are not counted again: 1, 3, 2, 4 shows where
  // each resource stood when it was listed.
  EXPECT_EQ(column(3), (QStringList{u"1"_s, u"3"_s, u"2"_s, u"4"_s}));
  EXPECT_EQ(w.DGRD.Row(), 2);
  EXPECT_EQ(iconCell(2), third);
  EXPECT_EQ(iconCell(3), second);
  // Above row 1 is only the header, so MoveGridRow returns without a change.
  select(1);
  press(w.ucButtH1(0));
  EXPECT_EQ(column(0), (QStringList{u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s}));
  // Row 4 is the last of five rows counting the header; its neighbour would be row 5, which is
  // outside the grid.
  select(4);
  press(w.ucButtH1(1));
  EXPECT_EQ(column(0), (QStringList{u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s}));
  // The refused move left row 4 selected, so this one takes b2 up past b1.
  press(w.ucButtH1(0));
  EXPECT_EQ(column(0), (QStringList{u"a1"_s, u"a2"_s, u"b2"_s, u"b1"_s}));
}

// The order of one category, saved, stands after the others; the library shows it after "退出".
TEST_F(FhoTest, SavingTheOrderOfACategoryPutsItLast) {
  Fho& w = editor();
  w.Show();
  list(u"甲"_s);
  // The category lists a1, a2; moving row 2 up makes it a2, a1. Only these two names are handed to
  // the save, so they go behind b1 and b2 in the new order.
  select(2);
  w.MoveGridRow(0);
  press(w.ucBut);
  EXPECT_EQ(lastPrompt(), u"ok!"_s);
  EXPECT_EQ(resourceNames(), (QStringList{u"b1"_s, u"b2"_s, u"a2"_s, u"a1"_s}));
  // The alias is read back to show that a moved resource keeps its other fields.
  EXPECT_EQ(storedRow(u"a1"_s)[2], u"{a1}"_s);
  // setLocked has to be undone after the save, or the editor would stay unusable.
  EXPECT_TRUE(w.ucBut.isEnabled());
  EXPECT_TRUE(w.DGRD.isEnabled());
  press(w.ucButtH7);
  frmYQWo* library = shell::find<frmYQWo>();
  ASSERT_NE(library, nullptr);
  library->Combo2.setText(u"甲"_s);
  ASSERT_EQ(library->tileCount(), 2);
  EXPECT_EQ(library->picUser1(1).Caption(), u"a2"_s);
}

TEST_F(FhoTest, AnUpdateWritesCategoryAliasCentringAndIcon) {
  Fho& w = editor();
  // The creator box is still empty, so the update stops at its first check, before it looks for a
  // record.
  press(w.ucButtH6);  // nothing selected yet
  EXPECT_EQ(lastPrompt(), u"请输入您的姓名或您的别名！"_s);

  const QStringList before = storedRow(u"a2"_s);
  select(3);
  w.Combo1.setText(u"新类"_s);
  w.Check1.setValue(0);
  // The blanks at both ends are there to be trimmed: the record and the grid should both show
  // {xy}.
  w.Text4.setText(u" {xy} "_s);
  desktop.clipboard.setPicture(pictures::Picture::fromImage(picture(20, 20, Qt::magenta)));
  press(w.ucButtH2);
  press(w.ucButtH6);
  EXPECT_EQ(lastPrompt(), u"OK!"_s);
  const QStringList after = storedRow(u"a2"_s);
  EXPECT_EQ(after.mid(0, 3), (QStringList{u"新类"_s, u"False"_s, u"{xy}"_s}));
  EXPECT_NE(after[3], before[3]);
  // The resource has left this category, yet the count stays at 2, because UpdateResource writes
  // to the userZY record alone.
  EXPECT_EQ(categoryCount(u"甲"_s), 2);
  // The grid row shows what was stored.
  EXPECT_EQ(w.DGRD.TextMatrix(3, 1), u"{xy}"_s);
  const QImage icon = iconCell(3);
  EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2), QColor(Qt::magenta));

  // A clipboard without a picture empties the box; the stored icon stays.
  select(2);
  // The paste then gives an empty picture, and UpdateResource skips the attachment; the equal
  // hashes below show that the old icon is still stored.
  desktop.clipboard.clear();
  press(w.ucButtH2);
  EXPECT_TRUE(w.Image2.PictureData().isEmpty());
  const QString icon1 = storedRow(u"b1"_s)[3];
  w.Check1.setValue(1);  // hidden for a floating resource: stored as not centred
  w.Check1.setValue(0);
  press(w.ucButtH6);
  EXPECT_EQ(storedRow(u"b1"_s)[3], icon1);
  EXPECT_EQ(storedRow(u"b1"_s)[1], u"False"_s);
}

// The shown resource deleted meanwhile: the update refuses and writes no other row.
TEST_F(FhoTest, AnUpdateOfAResourceGoneIsRefused) {
  Fho& w = editor();
  select(1);
  {
    // The row is removed through a second record set, behind the editor's back. The braces end
    // that set's life before the editor lists again.
    db::RecordSet set = db::RecordSet::open(openVok(), u"SELECT * FROM userZY"_s);
    set.findFirst(u"zyname = 'a1'"_s);
    set.remove();
  }
  w.ListResources();  // the set moves on; the panel still shows a1
  w.Text4.setText(u"{zz}"_s);
  press(w.ucButtH6);
  // Only the absence of the success prompt is required, so the test does not depend on the wording
  // of the refusal.
  EXPECT_FALSE(prompts().contains(u"OK!"_s)) << lastPrompt().toStdString();
  for (const QString& name : {u"b1"_s, u"a2"_s, u"b2"_s})
    EXPECT_EQ(storedRow(name)[2], u"{"_s + name + u"}"_s);
}

TEST_F(FhoTest, ThePanelIconIsFittedLeftOfAndBelowTheMiddle) {
  Fho& w = editor();
  const struct {
    int width, height;  // pixels of 15 twips
    int shownWidth, shownHeight;
  } cases[] = {
      {200, 40, 1500, 300}, {66, 160, 495, 1200}, {200, 200, 1200, 1200}, {53, 40, 795, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    w.Image2.setPicture(pictures::Picture::fromImage(picture(c.width, c.height)));
    w.FitPanelIcon();
    // The tolerance of 15 twips is one pixel, the most that rounding to whole pixels should cost.
    EXPECT_NEAR(w.Image2.Width(), c.shownWidth, 15);
    EXPECT_NEAR(w.Image2.Height(), c.shownHeight, 15);
    EXPECT_NEAR(w.Image2.Left(), (w.Frame8.Width() - c.shownWidth) / 2.2, 15);
    EXPECT_NEAR(w.Image2.Top(), (w.Frame8.Height() - c.shownHeight) / 1.8, 15);
  }
}

TEST_F(FhoTest, TheWheelOverTheWindowScrollsTheGridThreeRows) {
  std::vector<TestResource> many;
  for (int i = 0; i < 30; ++i)
    many.push_back(res(u"r"_s + QString::number(i), u"甲"_s, 7, Qt::red));
  // This replaces the database from SetUp and has to come before editor() is called. Thirty rows
  // of 800 twips are far taller than the grid, so there is something to scroll.
  makeDatabase({{u"甲"_s, 30}}, many);
  Fho& w = editor();
  w.Show();
  const auto turn = [&](int delta) {
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes to the window and not to the grid, so it is Fho::wheelEvent that turns it
    // into a new top row.
    QCoreApplication::sendEvent(&w, &wheel);
  };
  // A delta of 120 is one notch, here three rows: the top row goes from 1 to 4.
  turn(-120);
  EXPECT_EQ(w.DGRD.TopRow(), 4);
  // The first turn back reaches row 1 again; the second must stop there, since row 0 is the fixed
  // header.
  turn(120);
  turn(120);
  EXPECT_EQ(w.DGRD.TopRow(), 1);
}

}  // namespace
}  // namespace resources
