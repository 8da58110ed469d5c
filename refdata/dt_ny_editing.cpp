/*
 * Runs the editing panel, which works on a copy of the current record: one string per text column
 * in EditValues, called a slot, and the picture in Image1. The list picks which slot the edit box
 * shows, and changes in the box go straight back into that slot. Nothing reaches the database
 * until saving or adding, which both check the slots, switch to the user's own book file and write
 * through writePanel. Saving also compares the stored row with shownValues_, the values read when
 * the panel was filled, so that a change made in another window is noticed.
 */
#include "engine/user_files.h"
#include "platform/db/db_error.h"
#include "platform/db/error_texts.h"
#include "platform/desktop/desktop.h"
#include "refdata/book_password.h"
#include "refdata/button_faces.h"
#include "refdata/catalogue.h"
#include "refdata/dt_ny.h"
#include "refdata/edit_fields.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace refdata {
namespace {

constexpr forms::ColorRef kPanelGrey = 0xE0E0E0;

// The file name a stored picture goes under: its kind's own extension.
QString attachedName(const pictures::Picture& picture) {
  switch (picture.kind()) {
    case pictures::PictureKind::Wmf:
      return u"DY1.wmf"_s;
    case pictures::PictureKind::Emf:
      return u"DY1.emf"_s;
    case pictures::PictureKind::Bmp:
      return u"DY1.bmp"_s;
    case pictures::PictureKind::Ico:
      return u"DY1.ico"_s;
    case pictures::PictureKind::Jpeg:
      return u"DY1.jpg"_s;
    case pictures::PictureKind::Gif:
      return u"DY1.gif"_s;
    // PNG and any kind not named above are stored with the .png extension.
    default:
      return u"DY1.png"_s;
  }
}

}  // namespace

void DTny::placeEditingPanel() {
  // The panel covers RTB with a margin of 30 on each side. RTB stands at 2595, 825 inside Frame1,
  // which is 2595, 735 in the window, and this panel starts at 2625, 765.
  Frame5.Move(2625, 765, 8310, 3675);
  Frame5.setBorderStyle(forms::Frame::kNoBorder);
  Frame5.setBackColor(kPanelGrey);
  Frame5.setVisible(false);
  Frame6.Move(0, 0, 420, 3675);
  Frame6.setBorderStyle(forms::Frame::kNoBorder);
  Frame6.setBackColor(kPanelGrey);
  const struct {
    controls::ucButtH* button;
    Face face;
    const char* tip;
  } commands[] = {{&ucButtH8, Face::Save, "保存对当前记录的更改"},
                  {&ucButtH10, Face::Add, "将当前内容新增一条记录并保存"},
                  {&ucButtH11, Face::ClearAll, "清空所有项内容,以备输入新内容"},
                  {&ucButtH16, Face::ClearField, "清空当前选定项内容,以备输入新内容"},
                  {&ucButtH2, Face::Paste, "粘贴剪切板的内容于相应项目"},
                  {&ucButtH15, Face::Open, "加载外部图片"}};
  // The six buttons start at 45, 465 and so on to 2145; the last ends at 2520, well above the
  // close button at 3330.
  int top = 45;
  for (const auto& c : commands) {
    shell::moveTwips(*c.button, 30, top, 360, 375);
    c.button->setPicture(buttonFace(c.face));
    c.button->setBackColor(kPanelGrey);
    c.button->setToolTip(QString::fromUtf8(c.tip));
    top += 420;
  }
  shell::moveTwips(ucButtH9, 67, 3330, 285, 285);
  styleCloseButton(ucButtH9);
  ucButtH9.setToolTip(u"关闭资料修改及添加窗口"_s);

  modiField.Move(450, 45, 2250, 3585);
  modiField.setBorderStyle(forms::Frame::kNoBorder);
  List2.Move(0, 0, 2250, 3585);
  Picture2.Move(2760, 45, 5505, 2505);
  Picture2.setBorderStyle(forms::Frame::kNoBorder);
  Picture2.setBackColor(forms::kSysButtonFace);
  Rtbc.Move(0, 0, 5505, 2505);
  Rtbc.setFontName(u"宋体"_s);
  Rtbc.setFontSize(10.5);
  Image1.Move(60, 60, 2670, 1530);
  // Image1 and Rtbc share Picture2, and selectField shows one of them at a time.
  Image1.setVisible(false);
  Frame7.Move(2760, 2610, 5505, 1020);
  Frame7.setBackColor(forms::kSysButtonFace);
  Frame7.setCaption(u"信息提示"_s);
  Text1.Move(120, 270, 5265, 660);
  Text1.setBackColor(forms::kSysButtonFace);
  Text1.setReadOnly(true);
  Text1.setFrameShape(QFrame::NoFrame);
}

// Values come in field order with attachments left out by type, so the results of two calls for
// the same row can be compared directly.
std::vector<QVariant> DTny::storedValues() const {
  std::vector<QVariant> values;
  for (int i = 0; i < BookRecords->fieldCount(); ++i)
    if (BookRecords->fieldType(i) != db::FieldType::Attachment)
      values.push_back(BookRecords->value(i));
  return values;
}

void DTny::LoadEditValues(bool listFields) {
  // Taken together with the slots, so that SavePanel compares against exactly the state the panel
  // was filled from.
  shownValues_ = storedValues();
  int slot = 0;
  for (int i = 0; i < BookRecords->fieldCount(); ++i) {
    const QString name = BookRecords->fieldName(i);
    // The ID gets neither a list entry nor a slot, so it cannot be edited here.
    if (name == QLatin1String(kIdField)) continue;
    if (listFields) List2.AddItem(name);
    // The picture takes a list entry but no slot, so a field after it has a slot one lower than
    // its list position. slotOf converts between the two.
    if (name == QString::fromUtf8(kPictureField)) {
      showPicture(Image1, &PictureReadFailed);
      continue;
    }
    if (slot < EditValues.size()) EditValues[slot] = BookRecords->text(name);
    ++slot;
  }
}

void DTny::OpenPanel() {
  if (!BookRecords) return;
  // An empty table has no record to edit, nor one whose fields could fill the panel.
  if (recordsEmpty()) {
    desktop::MsgBox(u"资料库中还没有任何记录。"_s, 0, QString::fromUtf8(kTitle));
    return;
  }
  Frame5.setVisible(true);
  Frame8.setVisible(true);
  Frame5.raise();
  ucButtH7.raise();
  List2.Clear();
  // Sized by all fields, including the ID and the picture, which use no slot, so there is room for
  // every slot.
  EditValues = QStringList(BookRecords->fieldCount(), QString());
  try {
    if (!Combo2.Text().isEmpty()) {
      BookRecords->moveFirst();
      // The search box decides which record is edited: the first whose chosen field equals its
      // text. With an empty box the current record is kept, unless the set stands before the first
      // or after the last row.
      BookRecords->findFirst(equalsCriterion(Combo1.Text(), Combo2.Text()));
      // When the box names no record, the panel opens on the one shown last.
      if (BookRecords->noMatch() && lastShown_) BookRecords->setBookmark(*lastShown_);
    } else if (BookRecords->bof() || BookRecords->eof()) {
      if (lastShown_)
        BookRecords->setBookmark(*lastShown_);
      else
        BookRecords->moveFirst();
    }
  } catch (const db::DbError&) {
    BookRecords->moveFirst();  // the record shown last is gone
  }
  // The slots are filled before an entry is selected, because selectField reads them to fill the
  // edit box.
  LoadEditValues(true);
  List2.setListIndex(kNamePosition);
  // The tree, the result list and the search are locked while the panel is open, since using them
  // would move the record set off the row being edited. ClosePanel unlocks the same five controls.
  Tab_1.setEnabled(false);
  Tab_2.setEnabled(false);
  Picture1Results.setEnabled(false);
  Picture1Catalogue.setEnabled(false);
  Frame2.setEnabled(false);
}

void DTny::selectField() {
  const int position = List2.ListIndex();
  if (position < 0) return;
  const bool picture = position == kPicturePosition;
  const forms::ColorRef back = picture ? forms::kSysWindow : forms::kSysButtonFace;
  Picture2.setBackColor(back);
  Frame7.setBackColor(back);
  Text1.setBackColor(back);
  Rtbc.setVisible(!picture);
  Image1.setVisible(picture);
  // The list already stands on the new position, so if this raises Change, storeEditBox writes the
  // text back into the slot it came from. The picture has no slot and leaves the hidden box alone.
  if (const std::optional<int> slot = slotOf(position)) Rtbc.setText(EditValues.value(*slot));
  if (const std::optional<QString> hint = hintOf(position)) Text1.setText(*hint);
  if (position == kCataloguePosition) Rtbc.setFocus();
  Frame7.setCaption(hintCaption(EditValues.value(kNameSlot), position, List2.List(position)));
}

// Each change is stored at once, so moving to another field needs no separate step to keep what
// was typed.
void DTny::storeEditBox() {
  const std::optional<int> slot = slotOf(List2.ListIndex());
  if (slot && *slot < EditValues.size()) EditValues[*slot] = Rtbc.Text();
}

void DTny::filterEditKey(int& keyAscii) {
  const KeyOutcome outcome = filterKey(List2.ListIndex(), keyAscii,
                                       EditBox{Rtbc.Text(), Rtbc.SelStart(), Rtbc.SelLength()});
  // The replacement goes in before the selection, so that selecting all covers the length of the
  // new text.
  if (outcome.replaceText) Rtbc.setText(*outcome.replaceText);
  keyAscii = outcome.key;
  if (outcome.selectAll) {
    Rtbc.setSelStart(0);
    Rtbc.setSelLength(int(Rtbc.Text().size()));
  }
}

// Clears only the panel; the stored row changes when the user saves. The edit box is emptied
// separately, since it does not follow the slots by itself.
void DTny::ClearAll() {
  for (int i = 0; i < kSlotCount && i < EditValues.size(); ++i) EditValues[i].clear();
  Image1.setPicture(pictures::Picture());
  Rtbc.setText({});
}

void DTny::ClearField() {
  if (List2.ListIndex() == kPicturePosition)
    Image1.setPicture(pictures::Picture());
  else
    Rtbc.setText({});
}

// The text goes into the edit box only; its Change handler carries it into the slot.
void DTny::PasteIntoField() {
  if (List2.ListIndex() == kPicturePosition)
    Image1.setPicture(desktop::clipboard().picture());
  else
    Rtbc.setText(desktop::clipboard().text());
}

// Both writing commands call this before ownBook, so rejected input neither switches files nor
// starts an edit.
bool DTny::panelWritable(const QString& title) {
  if (!hasRequiredFields(EditValues)) {
    desktop::MsgBox(u"中文名称、目录是必须输入项，不能为空或空格！"_s, 0, title);
    return false;
  }
  // A row under any other catalogue text would be listed nowhere in the tree.
  if (!isCatalogueEntry(EditValues.value(kCatalogueSlot))) {
    desktop::MsgBox(u"目录只能是一个大写字母A～Z，或“中学常见物质”！"_s, 0, title);
    return false;
  }
  return true;
}

// The caller must have started edit() or addNew() on the row and must call update() afterwards;
// until then nothing here is stored.
void DTny::writePanel(bool adding) {
  const QStringList& columns = slotColumns();
  for (int slot = 0; slot < kSlotCount; ++slot)
    BookRecords->setValue(columns[slot], EditValues.value(slot));
  // One picture a row: a new one takes the place of the first entry, and without one the row
  // keeps none. A stored picture that could not be read is not known to be unwanted: an empty
  // panel then leaves it as it is.
  db::AttachedFiles& files = BookRecords->files(QString::fromUtf8(kPictureField));
  const pictures::Picture picture = Image1.PictureData();
  files.moveFirst();
  if (picture.isEmpty()) {
    while (!PictureReadFailed && !files.eof()) files.remove();
    return;
  }
  // A new row has no attachment yet, so an entry is added; an existing row has its first entry
  // overwritten.
  if (adding || files.eof())
    files.addNew();
  else
    files.edit();
  // The name follows the new picture's kind, so a bitmap replaced by a JPEG becomes DY1.jpg.
  files.loadFromData(picture.bytes(), attachedName(picture));
  files.update();
}

bool DTny::ownBook() {
  QString error;
  const QString path = engine::writableFile(u"book.VOK"_s, &error);
  if (path.isEmpty()) {
    desktop::MsgBox(u"无法保存资料：%1"_s.arg(error), 0, QString::fromUtf8(kTitle));
    return false;
  }
  // Once the window has switched, later writes end here.
  if (path == bookPath_) return true;
  // The first write goes to the user's own copy: the window goes on there, on the same record.
  std::optional<qint64> current;
  if (!recordsEmpty() && !BookRecords->bof() && !BookRecords->eof())
    current = BookRecords->bookmark();
  try {
    // The new database and record set are opened in local variables and placed on the record
    // before the old ones are closed, so a failure up to there leaves the window on its old book.
    db::Database database = db::Database::open(path, u";Pwd ="_s + BuildBookPassword());
    db::RecordSet records = db::RecordSet::open(database, u"SELECT * FROM books"_s);
    if (current) records.setBookmark(*current);
    BookRecords->close();
    BookDatabase->close();
    BookDatabase = std::move(database);
    BookRecords = std::move(records);
    bookPath_ = path;
  } catch (const db::DbError& e) {
    desktop::MsgBox(u"无法保存资料：%1"_s.arg(e.description()), 0, QString::fromUtf8(kTitle));
    return false;
  }
  return true;
}

void DTny::SavePanel() {
  if (!BookRecords || !panelWritable(QString::fromUtf8(kTitle))) return;
  if (recordsEmpty() || BookRecords->bof() || BookRecords->eof()) {
    desktop::MsgBox(u"没有当前记录，不能保存修改。"_s, 0, QString::fromUtf8(kTitle));
    return;
  }
  // Must come before edit(), because switching books replaces the record set and an edit begun on
  // the old one would be lost.
  if (!ownBook()) return;
  try {
    BookRecords->edit();
    // What the panel showed must still be what is stored: a save made meanwhile in another
    // window is not overwritten by fields it never saw. The update checks the same again for
    // a save in between.
    if (storedValues() != shownValues_) db::raiseError(db::err::kWriteConflict);
    writePanel(false);
    BookRecords->update();
  } catch (const db::DbError& error) {
    try {
      // Ends the edit, so that the record set is not left in the middle of one.
      BookRecords->cancelUpdate();
    } catch (const db::DbError&) {
      // The failed update ended the edit already.
    }
    if (error.number() == db::err::kWriteConflict) {
      showChangedRecord();
      return;
    }
    desktop::MsgBox(error.description(), 0, QString::fromUtf8(kTitle));
    return;
  }
  // The row now holds this window's own changes; without a new snapshot the next save would take
  // them for another window's.
  shownValues_ = storedValues();
  desktop::MsgBox(u"资料已成功更新！"_s, 0, QString::fromUtf8(kTitle));
}

void DTny::showChangedRecord() {
  desktop::MsgBox(u"此记录已在其他窗口中被修改，您的更改没有保存。现在显示的是该记录的最新内容。"_s,
                  0, QString::fromUtf8(kTitle));
  // Called without listFields, so the names already in the list are not added twice. It also
  // renews shownValues_, and the next save is compared with what is shown now.
  LoadEditValues();
  selectField();
}

// Needs no current record, so it also works on an empty table, and no conflict check, since it
// overwrites no stored row.
void DTny::AddFromPanel() {
  if (!BookRecords || !panelWritable(u"Corvane"_s)) return;
  if (!ownBook()) return;
  // Read after ownBook, which may have replaced the record set.
  std::optional<qint64> current;
  if (!recordsEmpty() && !BookRecords->bof() && !BookRecords->eof())
    current = BookRecords->bookmark();
  try {
    BookRecords->addNew();
    writePanel(true);
    BookRecords->update();
  } catch (const db::DbError& error) {
    try {
      BookRecords->cancelUpdate();
    } catch (const db::DbError&) {
      // The failed update ended the edit already.
    }
    desktop::MsgBox(error.description(), 0, QString::fromUtf8(kTitle));
    return;
  }
  // The new row is stored; the panel goes on with the record it showed.
  if (current) BookRecords->setBookmark(*current);
  desktop::MsgBox(u"新增资料已成功保存！"_s, 0, QString::fromUtf8(kTitle));
}

// Asks nothing and saves nothing: unsaved slots are dropped, as the next OpenPanel builds them
// anew.
void DTny::ClosePanel() {
  Frame5.setVisible(false);
  Tab_1.setEnabled(true);
  Tab_2.setEnabled(true);
  Picture1Results.setEnabled(true);
  Picture1Catalogue.setEnabled(true);
  Frame2.setEnabled(true);
  Frame8.setVisible(false);
}

}  // namespace refdata
