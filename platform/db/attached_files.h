#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace db {

// One attached file: its name and its bytes, exactly as loaded.
struct AttachedFile {
  QString name;
  QByteArray data;
  bool operator==(const AttachedFile&) const = default;
};

// The files of one attachment field of a row, as a child record set: the
// first file is current after opening. Changes are made while the row is
// being added or edited, and written with the row's Update.
class AttachedFiles {
 public:
  AttachedFiles() = default;
  AttachedFiles(std::vector<AttachedFile> files, bool writable)
      : files_(std::move(files)), writable_(writable) {}

  int recordCount() const { return int(files_.size()); }
  bool eof() const { return at_ >= files_.size(); }
  void moveFirst() { at_ = 0; }
  void moveNext();

  // A new file, or a change to the current one, written into the row's
  // files by Update; Delete removes the current file. Each raises 3020 while
  // the row is neither being added nor edited.
  void addNew();
  void edit();
  void update();
  void cancelUpdate();
  void remove();

  // The current file's name; its bytes put into a disk file (written whole
  // or not at all), or, while adding or editing, taken from one.
  QString fileName() const;
  void saveToFile(const QString& path) const;
  void loadFromFile(const QString& path);
  // The same without a disk file: the current file's bytes, and, while adding or editing,
  // bytes taken as the file `name`. A picture goes in and out of a row this way.
  QByteArray fileData() const;
  void loadFromData(const QByteArray& data, const QString& name);

  const std::vector<AttachedFile>& files() const { return files_; }

 private:
  enum class Editing { None, New, Current };
  const AttachedFile& current() const;

  std::vector<AttachedFile> files_;
  std::size_t at_ = 0;
  bool writable_ = false;
  Editing editing_ = Editing::None;
  AttachedFile buffer_;
};

}  // namespace db
