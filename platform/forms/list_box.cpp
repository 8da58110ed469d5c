/*
 * Implements a single-selection text list on top of QListWidget, with its own rules for when Click
 * is raised. User selections arrive through Qt's selection signal and selectionChangedByUser,
 * while setListIndex raises Click itself, and both meet in raiseClick. Changes made by code raise
 * `quiet_` while they run, so Qt's signal is not taken for the user's doing. Indexes are checked
 * before anything is touched, so a refused call leaves the list as it was.
 */
#include "platform/forms/list_box.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include "platform/desktop/desktop.h"
#include "platform/forms/control_error.h"
#include "platform/forms/list_sort_order.h"

namespace forms {

using namespace Qt::StringLiterals;

ListBox::ListBox(QWidget* parent) : Control(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  // Without tracking, Qt sends move events only while a button is held.
  viewport()->setMouseTracking(true);
  connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::selectionChangedByUser);
}

void ListBox::setSorted(bool sorted) {
  sorted_ = sorted;
  if (!sorted || count() < 2) return;
  QScopedValueRollback quiet(quiet_, quiet_ + 1);
  // Row and texts are saved first because clear() deletes the items.
  const int selected = ListIndex();
  QStringList texts;
  for (int i = 0; i < count(); ++i) texts << item(i)->text();
  const std::vector<int> order = sortedOrder(texts);
  clear();
  for (std::size_t i = 0; i < order.size(); ++i) {
    addItem(texts[order[i]]);
    // order[i] is the old row now placed at row i. With order {1, 2, 0} and old row 0 selected,
    // row 2 is selected.
    if (order[i] == selected) setCurrentRow(int(i));
  }
}

// Reads the selection, not the current row, which can remain after clearSelection().
int ListBox::ListIndex() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= count()) throw ControlError(380);
  {
    QScopedValueRollback quiet(quiet_, quiet_ + 1);
    if (index < 0) {
      clearSelection();
    } else {
      setCurrentRow(index);
      scrollToItem(item(index));
    }
  }
  // Raised outside the quiet block, and needed even for the row already selected, where Qt signals
  // no change.
  if (index >= 0) raiseClick();
}

QString ListBox::List(int index) const {
  return index >= 0 && index < count() ? item(index)->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
  if (index < 0 || index >= count()) throw ControlError(381);
  item(index)->setText(text);
}

QString ListBox::Text() const { return List(ListIndex()); }

void ListBox::AddItem(const QString& text, int index) {
  if (index != -1 && (index < 0 || index > count())) {
    throw ControlError(5);
  }
  int row = index;
  if (row < 0) {
    row = sorted_ ? sortedInsertPosition(
                        count(), [this](int i) { return item(i)->text(); }, text)
                  : count();
  }
  QScopedValueRollback quiet(quiet_, quiet_ + 1);
  insertItem(row, text);
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= count()) {
    throw ControlError(5);
  }
  QScopedValueRollback quiet(quiet_, quiet_ + 1);
  // Must be read before the removal, since Qt may then select a neighbour, which clearSelection()
  // undoes.
  const bool wasSelected = ListIndex() == index;
  // takeItem() hands ownership to the caller.
  delete takeItem(index);
  if (wasSelected) clearSelection();
}

void ListBox::Clear() {
  QScopedValueRollback quiet(quiet_, quiet_ + 1);
  clear();
}

int ListBox::ItemFromPoint(float x, float y) const {
  const QPointF pixels(x / desktop::screen().twipsPerPixelX(),
                       y / desktop::screen().twipsPerPixelY());
  if (count() == 0 || !QRectF(viewport()->rect()).contains(pixels)) return -1;
  const QModelIndex hit = indexAt(pixels.toPoint());
  if (hit.isValid()) return hit.row();
  int nearest = -1;
  double best = 0;
  for (int i = 0; i < count(); ++i) {
    const QRect r = visualItemRect(item(i));
    const double distance = pixels.y() < r.top()      ? r.top() - pixels.y()
                            : pixels.y() > r.bottom() ? pixels.y() - r.bottom()
                                                      : 0;
    // The strict comparison lets the earlier item win a tie.
    if (nearest < 0 || distance < best) {
      nearest = i;
      best = distance;
    }
  }
  return nearest;
}

void ListBox::selectionChangedByUser() {
  if (quiet_ == 0 && ListIndex() >= 0) raiseClick();
}

void ListBox::raiseClick() {
  // A handler that selects again gets the new selection without a nested Click.
  if (inClick_) return;
  QScopedValueRollback guard(inClick_, true);
  Q_EMIT Click();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  const MouseArgs a = mouseArgsOf(*event);
  // Emitted before the base class selects the row, so MouseDown precedes Click.
  Q_EMIT MouseDown(a.button, a.shift, a.x, a.y);
  Control::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
  const MouseArgs a = mouseArgsOf(*event);
  Q_EMIT MouseMove(a.button, a.shift, a.x, a.y);
  Control::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  Control::mouseReleaseEvent(event);
  const MouseArgs a = mouseArgsOf(*event);
  Q_EMIT MouseUp(a.button, a.shift, a.x, a.y);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  Control::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) Q_EMIT DblClick();
}

}  // namespace forms
