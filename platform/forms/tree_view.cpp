/*
 * Keeps a tree widget and a collection of nodes, reached by number or key, in step. The collection
 * owns the nodes in the order they were added, the widget owns the items, and two maps lead from
 * keys and items to nodes; adding, removing and clearing must update them all together. The view
 * finds the node behind a clicked, expanded or selected item through the same collection and
 * raises its events with it.
 */
#include "platform/forms/tree_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>

#include "platform/desktop/key_translation.h"
#include "platform/forms/control_error.h"

namespace forms {

using namespace Qt::StringLiterals;

QString TreeNode::Text() const { return item_->text(0); }
void TreeNode::setText(const QString& text) { item_->setText(0, text); }
bool TreeNode::Expanded() const { return item_->isExpanded(); }
void TreeNode::setExpanded(bool expanded) { item_->setExpanded(expanded); }
int TreeNode::Children() const { return item_->childCount(); }
// True shows the expand mark even on a node that has no children yet; false shows it only once
// there are some.
void TreeNode::setExpandableBeforeChildren(bool expandable) {
  item_->setChildIndicatorPolicy(expandable ? QTreeWidgetItem::ShowIndicator
                                            : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}
TreeNode* TreeNode::Parent() const { return nodes_.nodeOf(item_->parent()); }

TreeNode& TreeNodes::Add(const QString& key, const QString& text) {
  return insert(nullptr, key, text);
}

TreeNode& TreeNodes::Add(const QString& relative, int relationship, const QString& key,
                         const QString& text) {
  // Without a relative the node goes to the top level, and the relationship is not looked at.
  if (relative.isEmpty()) return insert(nullptr, key, text);
  TreeNode& relativeNode = Item(relative);
  if (relationship != tvwChild) throw ControlError(5);
  return insert(relativeNode.item_, key, text);
}

TreeNode& TreeNodes::insert(QTreeWidgetItem* parent, const QString& key, const QString& text) {
  // Checked before anything is created, so a duplicate key leaves the tree as it was. Empty keys
  // are not recorded, and any number of nodes may have one.
  if (!key.isEmpty() && byKey_.contains(key)) throw ControlError(35602);
  auto* item = new QTreeWidgetItem(QStringList{text});
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (parent)
    parent->addChild(item);
  else
    tree_.addTopLevelItem(item);
  // Nodes are held by pointer, so references handed out stay valid when the vector grows.
  nodes_.emplace_back(new TreeNode(*this, item, key));
  TreeNode& node = *nodes_.back();
  // The node is already counted: the first gets 1.
  node.index_ = Count();
  if (!key.isEmpty()) byKey_.insert(key, &node);
  byItem_.insert(item, &node);
  return node;
}

void TreeNodes::Remove(int index) { remove(Item(index)); }
void TreeNodes::Remove(const QString& key) { remove(Item(key)); }

// Takes the node's whole subtree out of both maps, using a list of pending items instead of
// recursion. The node objects live on until the erase below, after which the reference passed in
// is dead.
void TreeNodes::remove(TreeNode& node) {
  QTreeWidgetItem* item = node.item_;
  bool selectedGone = false;
  QSet<const TreeNode*> gone;
  std::vector<QTreeWidgetItem*> pending{item};
  while (!pending.empty()) {
    QTreeWidgetItem* goner = pending.back();
    pending.pop_back();
    TreeNode* removed = byItem_.take(goner);
    if (!removed->key_.isEmpty()) byKey_.remove(removed->key_);
    gone.insert(removed);
    selectedGone = selectedGone || goner->isSelected();
    for (int i = 0; i < goner->childCount(); ++i) pending.push_back(goner->child(i));
  }
  // The node that takes over the selection: the next sibling, else the parent, else (at the
  // top level) the previous sibling.
  QTreeWidgetItem* parent = item->parent();
  // Row and neighbours must be read before the item is deleted. For the last of three top-level
  // nodes, row 2, nothing is at 3, so row 1 inherits; a sole node has no heir.
  const int row = parent ? parent->indexOfChild(item) : tree_.indexOfTopLevelItem(item);
  QTreeWidgetItem* heir = parent ? parent->child(row + 1) : tree_.topLevelItem(row + 1);
  if (!heir) heir = parent ? parent : tree_.topLevelItem(row - 1);

  // Deletes the child items as well and detaches the item from the tree.
  delete item;
  std::erase_if(nodes_, [&](const std::unique_ptr<TreeNode>& n) { return gone.contains(n.get()); });
  // Closes the gaps, since Item takes index as position plus one: after removing number 2 of 4,
  // the old 3 and 4 become 2 and 3.
  for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->index_ = int(i) + 1;
  if (selectedGone && heir) tree_.setCurrentItem(heir);
}

void TreeNodes::Clear() {
  tree_.clear();
  byKey_.clear();
  byItem_.clear();
  nodes_.clear();
}

TreeNode& TreeNodes::Item(int index) const {
  if (index < 1 || index > Count()) throw ControlError(35600);
  return *nodes_[index - 1];
}

TreeNode& TreeNodes::Item(const QString& key) const {
  // An absent key gives null, and so does an empty one, as it is never stored.
  TreeNode* node = byKey_.value(key);
  if (!node) throw ControlError(35601);
  return *node;
}

TreeView::TreeView(QWidget* parent) : Control(parent) {
  setColumnCount(1);
  setHeaderHidden(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (TreeNode* node = nodes_.nodeOf(item)) Q_EMIT NodeClick(node);
  });
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (TreeNode* node = nodes_.nodeOf(item)) Q_EMIT Expand(node);
  });
}

TreeNode* TreeView::SelectedItem() const {
  const QList<QTreeWidgetItem*> items = selectedItems();
  return items.isEmpty() ? nullptr : nodes_.nodeOf(items.first());
}

void TreeView::setSelectedItem(TreeNode& node) {
  setCurrentItem(node.item_);
  scrollToItem(node.item_);  // which opens the node's ancestors
}

// A handler can cancel the key by setting its code to 0; another code has no effect. NodeClick
// follows only if the key moved the selection, so an arrow key at the end of the tree raises none.
void TreeView::keyPressEvent(QKeyEvent* event) {
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(*event)) {
    if (stroke.kind != desktop::KeyStroke::Kind::KeyDown) continue;
    int keyCode = stroke.code;
    Q_EMIT KeyDown(keyCode, stroke.shift);
    if (keyCode == 0) {
      event->accept();
      return;
    }
  }
  const TreeNode* before = SelectedItem();
  QTreeWidget::keyPressEvent(event);
  if (TreeNode* now = SelectedItem(); now && now != before) Q_EMIT NodeClick(now);
}

// Decides what a click or key does to the selection: empty space and buttons other than the left
// leave it alone.
QItemSelectionModel::SelectionFlags TreeView::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  const bool mouseButton =
      event && (event->type() == QEvent::MouseButtonPress ||
                event->type() == QEvent::MouseButtonRelease);  // the view selects on either
  if (mouseButton && static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton)
    return QItemSelectionModel::NoUpdate;
  const QItemSelectionModel::SelectionFlags flags = QTreeWidget::selectionCommand(index, event);
  // Ctrl+click would leave the tree without a selection.
  if (flags & QItemSelectionModel::Deselect)
    return (flags & ~QItemSelectionModel::Deselect) | QItemSelectionModel::ClearAndSelect;
  return flags;
}

}  // namespace forms
