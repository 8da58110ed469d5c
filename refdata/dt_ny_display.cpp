#include "platform/db/db_error.h"
#include "refdata/dt_ny.h"

namespace refdata {

void DTny::ShowRecord() {
  RecordFields fields;
  for (int i = 0; i < BookRecords->fieldCount(); ++i) {
    const QString name = BookRecords->fieldName(i);
    if (name == QString::fromUtf8(kPictureField)) {
      fields.emplace_back(name, QVariant());
      continue;
    }
    fields.emplace_back(name, BookRecords->value(i));
  }
  // The text is built in the hidden staging box and handed to the display in one piece.
  // Each insertion leaves the caret at the end, where the next run's formats apply.
  RTB_1.setText({});
  for (const DisplayRun& run : recordRuns(fields)) {
    if (run.font) RTB_1.setSelFontName(*run.font);
    if (run.offset) RTB_1.setSelCharOffset(*run.offset);
    if (run.size) RTB_1.setSelFontSize(*run.size);
    if (!run.text.isEmpty()) RTB_1.setSelText(run.text);
  }
  showPicture(imgBox, nullptr);
  if (imgBox.PictureData().isEmpty()) {
    seePic.setVisible(false);
  } else {
    seePic.setVisible(true);
    Shape1.Move(imgBox.Left() - 5, imgBox.Top() - 5, imgBox.Width() + 5, imgBox.Height() + 5);
    Shape1.setVisible(false);
  }
  RTB.setVisible(false);
  RTB.setTextRTF(RTB_1.TextRTF());
  RTB.setVisible(true);
  RTB_1.setText({});
  lastShown_ = BookRecords->bookmark();
}

void DTny::showPicture(forms::Image& box, bool* readFailed) {
  // A row without a picture, or one whose picture cannot be read, shows none.
  try {
    db::AttachedFiles& files = BookRecords->files(QString::fromUtf8(kPictureField));
    files.moveFirst();
    if (files.eof()) {
      box.setPicture(pictures::Picture());
      return;
    }
    box.setPicture(pictures::Picture::fromBytes(files.fileData()));
  } catch (const db::DbError&) {
    if (readFailed) *readFailed = true;
    box.setPicture(pictures::Picture());
  }
}

void DTny::AddSearchHistory(const QString& text) {
  const int count = Combo2.ListCount();
  for (int i = count - 1; i >= 0; --i)
    if (Combo2.List(i) == text) Combo2.RemoveItem(i);
  Combo2.AddItem(text);
  Combo2.setText(text);
}

}  // namespace refdata
