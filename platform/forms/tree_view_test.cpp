/*
 * Exercises the node collection and its tree through their public calls and through mouse and key
 * events sent with QTest. Each tree starts from the shared category nodes, so the expected counts
 * and indexes follow from the number of categories passed and from what the test adds. A fake
 * desktop is built before each tree and outlives it. Where clicks matter, NodeClick is recorded,
 * which separates a user's choice from a selection made by code.
 */
#include "platform/forms/tree_view.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

// The category tree of the resource library: a root, its categories and the "add" node.
void addCategoryNodes(TreeNodes& nodes, const QStringList& categories) {
  nodes.Add(u"ID"_s, u"资源"_s);
  // Keys run from WZp1 on, and n categories give n + 2 nodes: two make the root 1, WZp1 2, WZp2 3
  // and Zdy 4.
  for (int n = 1; const QString& name : categories)
    nodes.Add(u"ID"_s, tvwChild, u"WZp%1"_s.arg(n++), name);
  nodes.Add(u"ID"_s, tvwChild, u"Zdy"_s, u"新增分类..."_s);
  nodes.Item(u"ID"_s).setExpanded(true);
}

// Walks the indexes from 1 to Count(), so the result shows the order of adding, which differs from
// the order on screen once a node is added under an earlier one.
std::string textsInIndexOrder(const TreeNodes& nodes) {
  QStringList texts;
  for (int i = 1; i <= nodes.Count(); ++i) texts << nodes.Item(i).Text();
  return texts.join(u", "_s).toStdString();
}

// A click at the middle of the node's row, as the user makes it.
void clickTreeNode(TreeView& tree, TreeNode& node, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = {}) {
  tree.scrollToItem(tree.topLevelItem(0));
  const QModelIndex index = [&] {
    // The item behind a node is private, so it is looked up by its text. The first match in tree
    // order wins, so texts must differ within a tree that is clicked this way.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
      if ((*it)->text(0) == node.Text()) return tree.indexFromItem(*it);
    return QModelIndex();
  }();
  QTest::mouseClick(tree.viewport(), button, modifiers, tree.visualRect(index).center());
}

// A tree on show that collects the texts of the clicked nodes in order. The desktop is the first
// member, so it is there before the tree is built and goes after it.
struct ShownTree {
  desktop::FakeDesktop desk;
  TreeView tree;
  QStringList clicked;

  ShownTree() {
    tree.resize(300, 400);
    tree.show();
    QObject::connect(&tree, &TreeView::NodeClick,
                     [this](TreeNode* node) { clicked << node->Text(); });
  }
};

TEST(TreeViewTest, NodesKeepKeysTextsParentsAndIndexesInTheOrderAdded) {
  desktop::FakeDesktop desk;
  TreeView tree;
  TreeNodes& nodes = tree.Nodes();
  addCategoryNodes(nodes, {u"化学仪器"_s, u"实验装置"_s});
  // Added fifth, so its index is 5 although it hangs under the node with index 2. Its empty key
  // leaves only the index, or this reference, to reach it.
  TreeNode& record = nodes.Add(u"WZp1"_s, tvwChild, u""_s, u"烧杯"_s);
  nodes.Add(u""_s, tvwChild, u"Top2"_s, u"另一棵"_s);

  EXPECT_EQ(nodes.Count(), 6);
  EXPECT_EQ(textsInIndexOrder(nodes), "资源, 化学仪器, 实验装置, 新增分类..., 烧杯, 另一棵");
  TreeNode& root = nodes.Item(u"ID"_s);
  EXPECT_EQ(root.Index(), 1);
  EXPECT_EQ(root.Parent(), nullptr);
  // Counts direct children only: the two categories and Zdy, not the record one level down.
  EXPECT_EQ(root.Children(), 3);
  EXPECT_TRUE(root.Expanded());
  EXPECT_EQ(nodes.Item(u"WZp2"_s).Index(), 3);
  EXPECT_EQ(nodes.Item(u"WZp2"_s).Parent(), &root);
  EXPECT_EQ(&nodes.Item(4), &nodes.Item(u"Zdy"_s));
  EXPECT_EQ(record.Key(), u""_s);
  EXPECT_EQ(record.Parent()->Text(), u"化学仪器"_s);
  EXPECT_EQ(nodes.Item(u"Top2"_s).Parent(), nullptr) << "no relative: a top-level node";
  EXPECT_EQ(tree.topLevelItemCount(), 2);
  EXPECT_EQ(tree.topLevelItem(0)->child(2)->text(0), u"新增分类..."_s) << "children in order";
  EXPECT_EQ(tree.SelectedItem(), nullptr);

  record.setText(u"锥形瓶"_s);
  nodes.Item(u"WZp1"_s).setExpanded(true);
  root.setExpanded(false);
  EXPECT_EQ(nodes.Item(5).Text(), u"锥形瓶"_s);
  // A node keeps its own expanded state while a collapsed ancestor hides it.
  EXPECT_TRUE(nodes.Item(u"WZp1"_s).Expanded());
  EXPECT_FALSE(root.Expanded());
  EXPECT_FALSE(tree.topLevelItem(0)->isExpanded());
}

TEST(TreeViewTest, BadKeysIndexesAndRelativesRaiseTheStockErrorsAndChangeNothing) {
  desktop::FakeDesktop desk;
  TreeView tree;
  TreeNodes& nodes = tree.Nodes();
  addCategoryNodes(nodes, {u"化学仪器"_s});
  struct Case {
    const char* what;
    std::function<void()> call;
    int number;
  };
  // The tree holds ID, WZp1 and Zdy, so 4 is the first index past the end. "wzp1" fails by its
  // case alone, and the relationship case uses a good relative and a fresh key, so only the 1 can
  // be refused.
  const Case cases[] = {
      {"duplicate key", [&] { nodes.Add(u"ID"_s, tvwChild, u"WZp1"_s, u"x"_s); }, 35602},
      {"duplicate top-level key", [&] { nodes.Add(u"ID"_s, u"x"_s); }, 35602},
      {"missing relative", [&] { nodes.Add(u"nope"_s, tvwChild, u"k"_s, u"x"_s); }, 35601},
      {"unbuilt relationship", [&] { nodes.Add(u"ID"_s, 1, u"k"_s, u"x"_s); }, 5},
      {"missing key", [&] { nodes.Item(u"wzp1"_s); }, 35601},
      {"index 0", [&] { nodes.Item(0); }, 35600},
      {"index past the end", [&] { nodes.Item(4); }, 35600},
      {"remove missing key", [&] { nodes.Remove(u"nope"_s); }, 35601},
      {"remove bad index", [&] { nodes.Remove(9); }, 35600},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ControlError& e) {
      EXPECT_EQ(e.number, c.number) << c.what;
    }
    // Checked after each case, so a refused call that still added or removed a node shows up under
    // its own name.
    EXPECT_EQ(nodes.Count(), 3) << c.what;
  }
  try {
    nodes.Add(u"ID"_s, tvwChild, u"ID"_s, u"x"_s);
  } catch (const ControlError& e) {
    EXPECT_STREQ(e.what(), "关键字不唯一");
  }
  try {
    nodes.Item(u"x"_s);
  } catch (const ControlError& e) {
    EXPECT_STREQ(e.what(), "元素没找到");
  }
}

TEST(TreeViewTest, RemovingANodeTakesItsDescendantsAndMovesTheLaterIndexesDown) {
  desktop::FakeDesktop desk;
  TreeView tree;
  TreeNodes& nodes = tree.Nodes();
  addCategoryNodes(nodes, {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
  nodes.Add(u"WZp2"_s, tvwChild, u"r1"_s, u"B1"_s);
  nodes.Add(u"r1"_s, tvwChild, u"r2"_s, u"B11"_s);

  // The indexes before this are D 5, Zdy 6, B1 7 and B11 8; the last three each move down by one.
  nodes.Remove(5);  // "D", a leaf, by index
  EXPECT_EQ(textsInIndexOrder(nodes), "资源, A, B, C, 新增分类..., B1, B11");
  EXPECT_EQ(nodes.Item(u"Zdy"_s).Index(), 5);

  // The nodes that go have the indexes 3, 6 and 7, which are not adjacent, so C and Zdy move from
  // 4 and 5 to 3 and 4.
  nodes.Remove(u"WZp2"_s);  // "B" with its child and grandchild
  EXPECT_EQ(textsInIndexOrder(nodes), "资源, A, C, 新增分类...");
  EXPECT_EQ(nodes.Item(u"ID"_s).Children(), 3);
  EXPECT_THROW(nodes.Item(u"r2"_s), ControlError);
  nodes.Add(u"ID"_s, tvwChild, u"r2"_s, u"again"_s);  // the keys of removed nodes are free
  EXPECT_EQ(nodes.Item(u"r2"_s).Index(), 5);

  nodes.Clear();
  EXPECT_EQ(nodes.Count(), 0);
  EXPECT_EQ(tree.topLevelItemCount(), 0);
  addCategoryNodes(nodes, {u"A"_s});  // a rebuilt tree uses the same keys again
  EXPECT_EQ(nodes.Count(), 3);
}

TEST(TreeViewTest, SettingTheSelectedNodeShowsItWithoutANodeClick) {
  desktop::FakeDesktop desk;
  TreeView tree;  // not shown yet, as while a window loads
  int clicks = 0;
  QObject::connect(&tree, &TreeView::NodeClick, [&] { ++clicks; });
  TreeNodes& nodes = tree.Nodes();
  addCategoryNodes(nodes, {u"A"_s});
  TreeNode& deep = nodes.Add(u"WZp1"_s, tvwChild, u"r1"_s, u"A1"_s);
  // The root is closed here and WZp1 was never opened, so selecting the record has to expand two
  // levels.
  nodes.Item(u"ID"_s).setExpanded(false);
  tree.setSelectedItem(deep);
  EXPECT_EQ(tree.SelectedItem(), &deep);
  EXPECT_TRUE(nodes.Item(u"WZp1"_s).Expanded()) << "its ancestors open to show it";
  EXPECT_TRUE(nodes.Item(u"ID"_s).Expanded());
  EXPECT_EQ(clicks, 0);
}

TEST(TreeViewTest, RemovingTheSelectedNodeSelectsANeighbour) {
  struct Case {
    QString selected, removed;
    QString selectedAfter;
  };
  // The neighbour is sought from the removed node, not from the selected one: with r1 selected and
  // WZp1 removed, the choice is B, the next sibling of WZp1.
  const Case cases[] = {
      {u"WZp2"_s, u"WZp2"_s, u"C"_s},     // the next sibling
      {u"Zdy"_s, u"Zdy"_s, u"资源"_s},    // the last child: the parent
      {u"r1"_s, u"r1"_s, u"A"_s},         // an only child: the parent
      {u"r1"_s, u"WZp1"_s, u"B"_s},       // the parent of the selected node goes
      {u"Top2"_s, u"Top2"_s, u"资源"_s},  // the last top-level node: the previous one
      {u"WZp3"_s, u"WZp1"_s, u"C"_s},     // another node goes: the selection stays
  };
  for (const Case& c : cases) {
    ShownTree t;
    TreeNodes& nodes = t.tree.Nodes();
    addCategoryNodes(nodes, {u"A"_s, u"B"_s, u"C"_s});
    nodes.Add(u"WZp1"_s, tvwChild, u"r1"_s, u"A1"_s);
    nodes.Add(u"Top2"_s, u"T"_s);
    t.tree.setSelectedItem(nodes.Item(c.selected));
    nodes.Remove(c.removed);
    // An assertion rather than an expectation, because the next line reads through the pointer.
    ASSERT_NE(t.tree.SelectedItem(), nullptr) << c.removed.toStdString();
    EXPECT_EQ(t.tree.SelectedItem()->Text(), c.selectedAfter) << c.removed.toStdString();
    // Neither the selection made by code nor its move to a neighbour counts as a click.
    EXPECT_TRUE(t.clicked.isEmpty());
  }
}

TEST(TreeViewTest, ALeftClickSelectsTheNodeAndRaisesNodeClickEveryTime) {
  ShownTree t;
  TreeNodes& nodes = t.tree.Nodes();
  addCategoryNodes(nodes, {u"A"_s, u"B"_s});
  clickTreeNode(t.tree, nodes.Item(u"WZp2"_s));
  EXPECT_EQ(t.tree.SelectedItem(), &nodes.Item(u"WZp2"_s));
  // The selection does not change here, so NodeClick has to come from the click itself.
  clickTreeNode(t.tree, nodes.Item(u"WZp2"_s));  // the selected node again: a click all the same
  EXPECT_EQ(t.clicked.join(u", "_s).toStdString(), "B, B");

  // Another button, Ctrl and the space beside the nodes neither click nor lose the selection.
  clickTreeNode(t.tree, nodes.Item(u"WZp1"_s), Qt::RightButton);
  EXPECT_EQ(t.tree.SelectedItem(), &nodes.Item(u"WZp2"_s));
  // In Qt's single selection mode a Ctrl+click on the selected item deselects it; this tree has to
  // keep it.
  clickTreeNode(t.tree, nodes.Item(u"WZp2"_s), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(t.tree.SelectedItem(), &nodes.Item(u"WZp2"_s));
  // The point lies low in the 400 pixel high tree, well below its four rows.
  QTest::mouseClick(t.tree.viewport(), Qt::LeftButton, {}, QPoint(150, 380));
  EXPECT_EQ(t.tree.SelectedItem(), &nodes.Item(u"WZp2"_s));
  EXPECT_EQ(t.clicked.join(u", "_s).toStdString(), "B, B, B") << "Ctrl+click is a click";
}

TEST(TreeViewTest, KeyDownComesFirstAndMayDeleteOrSwallowWhileArrowsClickTheNodeReached) {
  ShownTree t;
  TreeNodes& nodes = t.tree.Nodes();
  addCategoryNodes(nodes, {u"A"_s, u"B"_s, u"C"_s});
  QStringList keys;
  bool swallowDown = false;
  // The code arrives by reference, so what the handler writes is what the tree goes on with. The
  // handler may also remove the selected node before the tree acts on the same key.
  QObject::connect(&t.tree, &TreeView::KeyDown, [&](int& keyCode, int shift) {
    keys << u"%1/%2"_s.arg(keyCode).arg(shift);
    if (keyCode == 46 && t.tree.SelectedItem()) nodes.Remove(t.tree.SelectedItem()->Index());
    if (keyCode == 40 && swallowDown) keyCode = 0;
  });
  t.tree.setSelectedItem(nodes.Item(u"WZp1"_s));

  QTest::keyClick(&t.tree, Qt::Key_Down);
  EXPECT_EQ(t.tree.SelectedItem()->Text(), u"B"_s);
  QTest::keyClick(&t.tree, Qt::Key_Delete, Qt::ShiftModifier);  // the handler removes "B"
  EXPECT_EQ(nodes.Count(), 4);
  // Removing B moved the selection to its next sibling C, and the Delete key that then reached the
  // tree changed nothing more.
  EXPECT_EQ(t.tree.SelectedItem()->Text(), u"C"_s);
  swallowDown = true;
  QTest::keyClick(&t.tree, Qt::Key_Down);
  EXPECT_EQ(t.tree.SelectedItem()->Text(), u"C"_s) << "a zeroed key does not move";

  // QTest presses Shift as a key of its own before Delete, hence 16/1 ahead of 46/1.
  EXPECT_EQ(keys.join(u", "_s).toStdString(), "40/0, 16/1, 46/1, 40/0");
  EXPECT_EQ(t.clicked.join(u", "_s).toStdString(), "B") << "only the arrow that moved clicks";
}

}  // namespace
