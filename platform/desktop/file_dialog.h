#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace desktop {

// What a program asks of a file dialog. `filter` is in Qt's form ("Word 文档 (*.docx);;所有文件
// (*)").
struct FileQuestion {
  QString title = {};
  QString filter = {};
  // Where it starts: a bare name starts in the start folder, a path in its own folder.
  QString fileName = {};
  bool save = false;  // a save dialog asks before it replaces a file
  // Given to a name typed without an extension, when not empty.
  QString defaultSuffix = {};
};

// Asks for a file with Qt's own dialog, never the desktop's, which speaks the system's
// language: the programs speak Chinese whatever the locale, and so does the dialog, its kinds,
// sizes and dates included. It starts in the folder of the last file chosen, or else in the
// user's documents folder. The chosen path, or empty when the user cancels.
QString askFileName(QWidget* parent, const FileQuestion& question);

// Where the last folder chosen is kept. Until a program gives its own store the folder is kept
// for the process's life.
struct FolderMemory {
  std::function<QString()> read;
  std::function<void(const QString&)> write;
};
void setFolderMemory(FolderMemory memory);

}  // namespace desktop
