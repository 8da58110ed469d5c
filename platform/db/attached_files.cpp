/*
 * Keeps a row's attached files in a vector with a position and one edit buffer. addNew() or edit()
 * opens the buffer, a load fills it, and update() puts it into the vector; cancelUpdate() leaves
 * the vector as it was. While the buffer is open, the reading methods answer from it instead of
 * the current file.
 */
#include "platform/db/attached_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/db/db_error.h"
#include "platform/db/error_texts.h"

namespace db {
namespace {

[[noreturn]] void noCurrent() { raiseError(err::kNoCurrentRecord); }

[[noreturn]] void notEditing() { raiseError(err::kUpdateWithoutEdit); }

}  // namespace

void AttachedFiles::moveNext() {
  if (eof()) noCurrent();
  ++at_;
}

const AttachedFile& AttachedFiles::current() const {
  if (eof()) noCurrent();
  return files_[at_];
}

void AttachedFiles::addNew() {
  if (!writable_) notEditing();
  editing_ = Editing::New;
  buffer_ = {};
}

void AttachedFiles::edit() {
  if (!writable_) notEditing();
  // Copied before the state changes, so a raise at the end of the files starts no edit.
  buffer_ = current();
  editing_ = Editing::Current;
}

void AttachedFiles::update() {
  if (editing_ == Editing::None) notEditing();
  if (editing_ == Editing::New) {
    // The position stays put: a file added to an empty set becomes current, otherwise the old one
    // remains so.
    files_.push_back(buffer_);
  } else {
    files_[at_] = buffer_;
  }
  editing_ = Editing::None;
}

void AttachedFiles::cancelUpdate() {
  if (editing_ == Editing::None) notEditing();
  editing_ = Editing::None;
}

void AttachedFiles::remove() {
  if (!writable_) notEditing();
  // Called only for its raise at the end, where erase would have no element to take. Afterwards
  // the position names the following file, or the end.
  current();
  files_.erase(files_.begin() + qsizetype(at_));
}

QString AttachedFiles::fileName() const {
  return editing_ != Editing::None ? buffer_.name : current().name;
}

void AttachedFiles::saveToFile(const QString& path) const {
  const AttachedFile& file = editing_ != Editing::None ? buffer_ : current();
  QSaveFile out(path);
  // Without the commit, QSaveFile leaves an existing target untouched.
  if (!out.open(QIODevice::WriteOnly) || out.write(file.data) != file.data.size() ||
      !out.commit()) {
    throw DbError(err::kFileNotFound, QStringLiteral("不能写入文件“%1”。").arg(path));
  }
}

QByteArray AttachedFiles::fileData() const {
  return editing_ != Editing::None ? buffer_.data : current().data;
}

void AttachedFiles::loadFromData(const QByteArray& data, const QString& name) {
  if (editing_ == Editing::None) notEditing();
  buffer_ = {name, data};
}

void AttachedFiles::loadFromFile(const QString& path) {
  if (editing_ == Editing::None) notEditing();
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    throw DbError(err::kFileNotFound, QStringLiteral("找不到文件“%1”。").arg(path));
  }
  // Only the last part of the path is kept as the name.
  buffer_ = {QFileInfo(path).fileName(), in.readAll()};
}

}  // namespace db
