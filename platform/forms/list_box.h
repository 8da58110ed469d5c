#pragma once

#include <QListWidget>

#include "platform/forms/control.h"

namespace forms {

// The stock list box: a column of text items, at most one selected. Items are numbered from 0;
// ListIndex is the selected item, -1 for none. Click is raised whenever an item becomes
// selected, by the mouse, by the keyboard, or by code setting ListIndex (even to the item
// already selected), before the setter returns. A sorted list keeps its items in the order of
// listTextLess. Mouse events report their place in twips from the top-left corner of the list's
// inner area, where ItemFromPoint expects it.
class ListBox : public Control<QListWidget> {
  Q_OBJECT
  // The base's forwarding constructor would otherwise pass for a copy and a move.

 public:
  explicit ListBox(QWidget* parent = nullptr);

  bool Sorted() const { return sorted_; }
  // Turning sorting on sorts the items already there; the selection stays on its item.
  void setSorted(bool sorted);

  int ListIndex() const;
  // -1 clears the selection. Anything outside -1..ListCount()-1 raises 380.
  void setListIndex(int index);
  int ListCount() const { return count(); }
  // The text of item `index`; empty for an index past either end, as the stock list answers.
  QString List(int index) const;
  // Replaces the text of an item where it stands (a sorted list is not re-sorted); 381 for an
  // index outside the list.
  void setList(int index, const QString& text);
  // The selected item's text, empty when none is selected.
  QString Text() const;

  // Adds an item at `index` (0..ListCount()), or, with the index left out (-1), at its place in
  // a sorted list and at the end of an unsorted one. Any other index raises 5.
  void AddItem(const QString& item, int index = -1);
  // Removes item `index`; 5 for an index outside the list. Removing the selected item leaves
  // none selected.
  void RemoveItem(int index);
  void Clear();

  // The item nearest to a point given in twips from the inner area's top-left corner, as the
  // mouse events report it; -1 when the point lies outside the inner area or the list is
  // empty. Below the last item the last item is the nearest.
  int ItemFromPoint(float x, float y) const;

 Q_SIGNALS:
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void selectionChangedByUser();
  void raiseClick();

  bool sorted_ = false;
  int quiet_ = 0;  // changes made by code, whose own Click (if any) is raised by the setter
  bool inClick_ = false;
};

}  // namespace forms
