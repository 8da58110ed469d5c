/*
 * Searches the record set by the field chosen in Combo1 and steps through its rows. A search puts
 * the matching values in List1 and shows the first match; picking a value later finds its row
 * again by that value, as the list keeps no row positions. MoveRecord fills the editing panel
 * instead of the display. These methods share the current row of BookRecords, so a find or move in
 * one changes the row the others see.
 */
#include "platform/db/db_error.h"
#include "platform/desktop/desktop.h"
#include "refdata/catalogue.h"
#include "refdata/dt_ny.h"

using namespace Qt::StringLiterals;

namespace refdata {

void DTny::SearchRecords() {
  if (!BookRecords) return;
  const QString text = Combo2.Text();
  const QString field = Combo1.Text();
  if (text.isEmpty()) {
    RTB.setText(u"请正确输入检索条件..."_s);
    return;
  }
  RTB.setText({});
  bool found = false;
  if (!recordsEmpty()) {
    const QString criterion = containsCriterion(field, text);
    BookRecords->moveFirst();
    BookRecords->findFirst(criterion);
    if (!BookRecords->noMatch()) {
      found = true;
      // The list is filled whole before the first match is shown, so that the display's
      // find does not move the set under the listing.
      QStringList values{BookRecords->text(field)};
      const qint64 first = BookRecords->bookmark();
      for (;;) {
        BookRecords->findNext(criterion);
        if (BookRecords->noMatch()) break;
        values << BookRecords->text(field);
      }
      // Showing the first match moves the set, so the place where the last find left it is kept
      // and restored afterwards.
      const qint64 last = BookRecords->bookmark();
      List1.setUpdatesEnabled(false);
      List1.Clear();
      for (const QString& value : values) List1.AddItem(value);
      List1.setUpdatesEnabled(true);
      AddSearchHistory(values.front());
      BookRecords->setBookmark(first);
      ShowRecord();
      BookRecords->setBookmark(last);
    }
  }
  // A failed search leaves List1 and its panel alone, so earlier results stay; only the count
  // label and its timer stop.
  if (!found) {
    RTB.setText(u"报谦！数据库中没有您要检索的物质。"_s);
    Label1.setVisible(false);
    Timer1->stop();
    return;
  }
  Picture1Catalogue.setVisible(false);
  Picture1Results.setVisible(true);
  Label1.setCaption(u"共检索到"_s + QString::number(List1.ListCount()) + u"种物质."_s);
  Label1.setVisible(true);
  Timer1->start(1000);
}

void DTny::showHistoryEntry() {
  if (!BookRecords) return;
  RTB.setText({});
  if (recordsEmpty()) return;
  BookRecords->findFirst(equalsCriterion(Combo1.Text(), Combo2.Text()));
  if (!BookRecords->noMatch()) ShowRecord();
}

// Rows sharing a value all lead to the first of them, because the find restarts from the top.
void DTny::showResult() {
  if (!BookRecords || List1.ListIndex() < 0) return;
  RTB.setText({});
  const QString field = Combo1.Text();
  const QString value = List1.List(List1.ListIndex());
  AddSearchHistory(value);
  if (recordsEmpty()) return;
  BookRecords->moveFirst();
  BookRecords->findFirst(equalsCriterion(field, value));
  if (!BookRecords->noMatch()) ShowRecord();
}

void DTny::MoveRecord(Step step) {
  if (!BookRecords) return;
  const bool backwards = step == Step::First || step == Step::Previous;
  // An empty table has no row to reach in either direction.
  if (!recordsEmpty()) {
    switch (step) {
      case Step::First:
        BookRecords->moveFirst();
        break;
      case Step::Previous:
        // Stepping back from the first row reaches bof and further presses stay there, so one Next
        // returns to the first row.
        if (!BookRecords->bof()) BookRecords->movePrevious();
        break;
      case Step::Next:
        if (!BookRecords->eof()) BookRecords->moveNext();
        break;
      case Step::Last:
        BookRecords->moveLast();
        break;
    }
  }
  // Returning here keeps the previous record's values in the panel although the set has no current
  // row.
  if (recordsEmpty() || BookRecords->bof() || BookRecords->eof()) {
    desktop::MsgBox(backwards ? u"已经到达第一条记录。"_s : u"已经到达最后一条记录。"_s, 0,
                    QString::fromUtf8(kTitle));
    return;
  }
  LoadEditValues();
  List2.setListIndex(kNamePosition);
  Rtbc.setText(EditValues.value(1));
}

}  // namespace refdata
