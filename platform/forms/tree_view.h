#pragma once

#include <QHash>
#include <QString>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class TreeNodes;

// How Nodes.Add places a node against its relative: as the relative's last child.
constexpr int tvwChild = 4;

// One node of a tree view. It lives until it is removed from its collection, together with its
// descendants, or the collection is cleared; a pointer to it is not to be used after that.
class TreeNode {
 public:
  // The place of the node in its collection, from 1, in the order the nodes were added; the
  // nodes after a removed one move down.
  int Index() const { return index_; }
  // Empty when the node was added without a key.
  QString Key() const { return key_; }
  QString Text() const;
  void setText(const QString& text);
  bool Expanded() const;
  void setExpanded(bool expanded);
  // The number of direct children.
  int Children() const;
  // Shows the node's expand arrow while it has no children yet, for a node whose children are
  // added when it is first opened.
  void setExpandableBeforeChildren(bool expandable);
  // Null for a top-level node.
  TreeNode* Parent() const;

 private:
  friend class TreeNodes;
  friend class TreeView;
  TreeNode(const TreeNodes& nodes, QTreeWidgetItem* item, QString key)
      : nodes_(nodes), item_(item), key_(std::move(key)) {}

  const TreeNodes& nodes_;
  QTreeWidgetItem* item_;
  QString key_;
  int index_ = 0;
};

// The nodes of a tree view, addressed by index (from 1) or by key. Keys are compared exactly,
// case included. Errors: 35600 "Index out of bounds", 35601 "Element not found", 35602 "Key is
// not unique in collection", as ControlError.
class TreeNodes {
 public:
  explicit TreeNodes(QTreeWidget& tree) : tree_(tree) {}
  TreeNodes(const TreeNodes&) = delete;
  TreeNodes& operator=(const TreeNodes&) = delete;

  // A top-level node after the others; an empty key adds the node without one.
  TreeNode& Add(const QString& key, const QString& text);
  // A node placed against the node keyed `relative`: with tvwChild as its last child. An empty
  // relative adds a top-level node. Other relationships are refused (error 5).
  TreeNode& Add(const QString& relative, int relationship, const QString& key, const QString& text);
  // Removes the node with all its descendants. When the selection goes with them, the next
  // sibling of the node is selected, else its parent, else the previous top-level node.
  void Remove(int index);
  void Remove(const QString& key);
  void Clear();
  int Count() const { return int(nodes_.size()); }
  TreeNode& Item(int index) const;
  TreeNode& Item(const QString& key) const;

  // The node shown by an item of the tree; null for none.
  TreeNode* nodeOf(const QTreeWidgetItem* item) const { return byItem_.value(item); }

 private:
  TreeNode& insert(QTreeWidgetItem* parent, const QString& key, const QString& text);
  void remove(TreeNode& node);

  QTreeWidget& tree_;
  std::vector<std::unique_ptr<TreeNode>> nodes_;  // in index order
  QHash<QString, TreeNode*> byKey_;
  QHash<const QTreeWidgetItem*, TreeNode*> byItem_;
};

// A tree of keyed nodes. One node at most is selected; once one is, a click beside the nodes or
// a press of another mouse button keeps it. Node texts are not edited in place.
class TreeView : public Control<QTreeWidget> {
  Q_OBJECT

 public:
  explicit TreeView(QWidget* parent = nullptr);
  // The base's forwarding constructor would otherwise pass for a move constructor.

  TreeNodes& Nodes() { return nodes_; }
  const TreeNodes& Nodes() const { return nodes_; }
  // Null while no node is selected.
  TreeNode* SelectedItem() const;
  // Selects the node and shows it, expanding its ancestors; raises no NodeClick.
  void setSelectedItem(TreeNode& node);

 Q_SIGNALS:
  // The user clicked a node with the left button, or moved the selection to it with the keys.
  // The node is the selected one.
  void NodeClick(forms::TreeNode* node);
  // Before the tree acts on the key; a code set to 0 keeps the key from the tree.
  void KeyDown(int& keyCode, int shift);
  // The node was opened, by its arrow, the keys or a double click.
  void Expand(forms::TreeNode* node);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  TreeNodes nodes_{*this};
};

}  // namespace forms
