/*
 * Drives the library window through its own signals and handlers and then compares three places
 * that must agree: the database tables, the saved template and the lists on screen. The deletion
 * tests choose a tile with a right press, queue the answer to the question and press delete, in
 * that order, because the answer has to be waiting when the box opens. The category tests add and
 * remove categories and check after each change that the tree and both boxes still match. Refused
 * actions are checked as closely as successful ones, by their message and by the data they must
 * leave alone.
 */
#include <QTest>

#include "engine/shared_state.h"
#include "platform/desktop/message_box.h"
#include "resources/frm_yqwo.h"
#include "resources/library_constants.h"
#include "resources/resources_fixture.h"

using namespace Qt::StringLiterals;

namespace resources {
namespace {

using engine::shared;

// Adds to the library fixture the delete press and the comparison of the tree with the two boxes.
class LibraryDeleteTest : public LibraryTest {
 protected:
  void pressDelete(frmYQWo& w) { Q_EMIT w.ucButtons_H1.MouseDown(1, 0, 1, 1); }
  QStringList treeTexts(frmYQWo& w) {
    QStringList texts;
    // Tree nodes count from 1, while the box items below count from 0.
    for (int i = 1; i <= w.tvwTR.Nodes().Count(); ++i) texts << w.tvwTR.Nodes().Item(i).Text();
    return texts;
  }
  static QStringList items(const forms::ComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.ListCount(); ++i) texts << box.List(i);
    return texts;
  }
  // The tree's categories and both boxes' items agree, in order.
  void expectInStep(frmYQWo& w, const QStringList& categories) {
    QStringList tree = treeTexts(w);
    ASSERT_GE(tree.size(), 2);
    // The root and the closing node are taken off first, so that what remains can be compared with
    // the boxes item by item.
    EXPECT_EQ(tree.takeFirst(), u"资源"_s);
    EXPECT_EQ(tree.takeLast(), kNewCategory);
    EXPECT_EQ(tree, categories);
    EXPECT_EQ(items(w.Combo1), categories);
    EXPECT_EQ(items(w.Combo2), categories);
  }
};

// The chosen resource goes from the table, its own category counts one fewer (not the one
// shown), and user.dot is saved without it but with every other entry.
TEST_F(LibraryDeleteTest, DeletesTheChosenResourceEverywhere) {
  const QStringList entriesBefore = savedUserEntries();
  ASSERT_TRUE(entriesBefore.contains(u"点燃"_s));
  frmYQWo& w = shownLibrary();
  // The second argument is the mouse button; 2 is the right one, which chooses for deletion.
  pressTile(1, 2);
  ASSERT_TRUE(w.ChosenForDelete);
  // Another category is shown on purpose, so that a count taken from the box instead of the row
  // would show up below.
  w.Combo2.setText(u"化学仪器篇"_s);
  w.ChosenForDelete = true;  // the list rebuilt clears the choice; the name stays chosen
  desktop.messageBoxes.answers.push_back(desktop::vbYes);
  pressDelete(w);
  ASSERT_FALSE(prompts().isEmpty());
  EXPECT_EQ(prompts().last(), u"您选定的点燃将被删除！\r所属分类:反应条件篇\r创建人:Corvane"_s);
  EXPECT_EQ(desktop.messageBoxes.shown.back().title, u"删除资源"_s);
  EXPECT_FALSE(resourceNames().contains(u"点燃"_s));
  EXPECT_EQ(resourceNames().size(), 13);
  // The category started with 14 resources and loses one; the category on show stays at 0.
  EXPECT_EQ(categoryCount(u"反应条件篇"_s), 13);
  EXPECT_EQ(categoryCount(u"化学仪器篇"_s), 0);
  QStringList expected = entriesBefore;
  expected.removeAll(u"点燃"_s);
  EXPECT_EQ(savedUserEntries(), expected);
  EXPECT_FALSE(w.ChosenForDelete);
  w.Combo2.setText(u"反应条件篇"_s);
  EXPECT_EQ(w.tileCount(), 13);
}

TEST_F(LibraryDeleteTest, NoChoiceOrNoDeletesNothing) {
  frmYQWo& w = shownLibrary();
  pressDelete(w);
  EXPECT_EQ(prompts().last(), u"请首先用鼠标右键选中要删除的资源后再进行删除操作！"_s);
  pressTile(2, 2);
  // A second right press, even on another tile, ends the choice instead of moving it, so the
  // delete press finds nothing chosen.
  pressTile(3, 2);
  pressDelete(w);
  EXPECT_EQ(prompts().last(), u"请首先用鼠标右键选中要删除的资源后再进行删除操作！"_s);
  // With no choice standing, this press chooses again, and this time the question is answered with
  // no.
  pressTile(2, 2);
  desktop.messageBoxes.answers.push_back(desktop::vbNo);
  pressDelete(w);
  EXPECT_FALSE(w.ChosenForDelete);
  EXPECT_EQ(resourceNames().size(), 14);
  EXPECT_EQ(categoryCount(u"反应条件篇"_s), 14);
  EXPECT_TRUE(savedUserEntries().contains(u"高温"_s));
}

// The name chosen at the right press is gone by the time of the deletion, whatever another
// window wrote meanwhile: nothing is deleted, and the user is told.
TEST_F(LibraryDeleteTest, AStaleChoiceDeletesNothing) {
  frmYQWo& w = shownLibrary();
  pressTile(1, 2);
  shared().DropAutoTextName = u"高温"_s;  // another window's drop
  {
    db::RecordSet set = db::RecordSet::open(openVok(), u"SELECT * FROM userZY"_s);
    set.findFirst(u"zyname = '点燃'"_s);
    ASSERT_FALSE(set.noMatch());
    set.edit();
    set.setValue(u"zyname"_s, u"点燃了"_s);
    set.update();
  }
  // A "yes" is waiting, so only the missing row keeps the deletion from going through.
  desktop.messageBoxes.answers.push_back(desktop::vbYes);
  pressDelete(w);
  EXPECT_TRUE(prompts().last().contains(u"没有删除任何资源"_s)) << prompts().last().toStdString();
  EXPECT_EQ(resourceNames().size(), 14);
  EXPECT_EQ(categoryCount(u"反应条件篇"_s), 14);
  EXPECT_TRUE(savedUserEntries().contains(u"高温"_s));
  // The template entry under the old name stays as well, because the handler returns before its
  // first removal.
  EXPECT_TRUE(savedUserEntries().contains(u"点燃"_s));
}

// Names holding a quote are found like any other.
TEST_F(LibraryDeleteTest, QuotesInNamesAndCategories) {
  makeDatabase({{u"O'Neil's"_s, 1}, {u"其他"_s, 0}},
               {{u"it's"_s, u"O'Neil's"_s, 7, true, picture(40, 20), {}}});
  frmYQWo& w = shownLibrary();
  ASSERT_EQ(w.tileCount(), 1);
  pressTile(1, 2);
  desktop.messageBoxes.answers.push_back(desktop::vbYes);
  pressDelete(w);
  EXPECT_TRUE(resourceNames().isEmpty());
  EXPECT_EQ(categoryCount(u"O'Neil's"_s), 0);
  // Adding the same quoted name must find the existing row and be refused.
  w.Text1.setText(u"O'Neil's"_s);
  Q_EMIT w.ucButtH4.MouseDown(1, 0, 1, 1);
  EXPECT_EQ(prompts().last(), u"该资源分类已存在，请输入一个新的分类名称！"_s);
}

TEST_F(LibraryDeleteTest, AddedCategoriesKeepTreeAndBoxesInStep) {
  frmYQWo& w = shownLibrary();
  QStringList categories = items(w.Combo2);
  // The blanks around the name are trimmed before it is stored.
  w.Text1.setText(u"  电化学篇 "_s);
  Q_EMIT w.ucButtH4.MouseDown(1, 0, 1, 1);
  categories << u"电化学篇"_s;
  expectInStep(w, categories);
  EXPECT_EQ(categoryCount(u"电化学篇"_s), 0);
  // Filling the boxes again must not change the category chosen in either of them.
  EXPECT_EQ(w.Combo1.Text(), u"反应条件篇"_s);
  EXPECT_EQ(w.Combo2.Text(), u"反应条件篇"_s);
  // The root is node 1, so the last of n categories is node n + 1, while its key ends in n.
  EXPECT_EQ(w.tvwTR.Nodes().Item(categories.size() + 1).Key(), u"WZp%1"_s.arg(categories.size()));

  const struct {
    QString typed;
    QString message;
  } refused[] = {
      {u"   "_s, u"请输入适合的新增分类的名称后再进行增加操作！"_s},
      {kNewCategory, u"请输入适合的新增分类的名称后再进行增加操作！"_s},
      {u"电化学篇"_s, u"该资源分类已存在，请输入一个新的分类名称！"_s},
  };
  for (const auto& r : refused) {
    w.Text1.setText(r.typed);
    Q_EMIT w.ucButtH4.MouseDown(1, 0, 1, 1);
    EXPECT_EQ(prompts().last(), r.message);
    expectInStep(w, categories);
  }
}

TEST_F(LibraryDeleteTest, DeleteKeyRemovesOnlyALaterEmptyCategory) {
  // Each pair is a name and its count. The nodes are the root at 1, the six categories at 2 to 7
  // and the closing node at 8.
  makeDatabase({{u"一"_s, 0}, {u"二"_s, 0}, {u"三"_s, 0}, {u"四"_s, 3}, {u"五"_s, 0}, {u"六"_s, 0}},
               {});
  frmYQWo& w = shownLibrary();
  const auto deleteNode = [&](int index) {
    w.tvwTR.setSelectedItem(w.tvwTR.Nodes().Item(index));
    w.tvwTR_KeyDown(46);
  };
  // The root, the first three categories and the closing node stay, although those three
  // categories are empty.
  for (const int kept : {1, 2, 3, 4, 8}) deleteNode(kept);
  expectInStep(w, {u"一"_s, u"二"_s, u"三"_s, u"四"_s, u"五"_s, u"六"_s});
  deleteNode(5);
  EXPECT_EQ(prompts().last(), u"该分类项目中包含3个资源，要删除该项目请首先清空其中的资源！"_s);
  expectInStep(w, {u"一"_s, u"二"_s, u"三"_s, u"四"_s, u"五"_s, u"六"_s});
  deleteNode(6);
  expectInStep(w, {u"一"_s, u"二"_s, u"三"_s, u"四"_s, u"六"_s});
  // -1 stands for a category without a row, as distinct from an empty one at 0.
  EXPECT_EQ(categoryCount(u"五"_s), -1);
  // With one category gone, node 6 is the next one, empty and removable, so only the different key
  // code keeps it.
  w.tvwTR.setSelectedItem(w.tvwTR.Nodes().Item(6));
  w.tvwTR_KeyDown(45);
  expectInStep(w, {u"一"_s, u"二"_s, u"三"_s, u"四"_s, u"六"_s});
}

}  // namespace
}  // namespace resources
