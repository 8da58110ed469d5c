#include "platform/desktop/file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStandardPaths>
#include <QTreeView>
#include <memory>

namespace desktop {
namespace {

FolderMemory& memory() {
  static FolderMemory kept = [] {
    auto folder = std::make_shared<QString>();
    return FolderMemory{[folder] { return *folder; }, [folder](const QString& f) { *folder = f; }};
  }();
  return kept;
}

// Qt's file list writes sizes and dates in the system's locale, which may be English or "C"
// on a Chinese teacher's machine; these columns follow the programs' language instead.
class ProgramLanguageColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == 0)
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
      case 1:
        return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
      case 2: {
        // Qt's Chinese translations still hold the kinds the list names itself ("Folder",
        // "Drive") under the dialog's own name, where they stood before they moved; the kinds
        // of files come from the MIME database, already in the programs' language.
        const QByteArray kind = files->type(source).toUtf8();
        return QCoreApplication::translate("QFileDialog", kind.constData());
      }
      case 3:
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }
};

// Qt sizes the list's columns for the texts of the system's locale, which cut those written in
// the programs' language ("691…KiB"): the size, kind and date columns take the width of what
// they show.
void fitColumnsToWhatTheyShow(QFileDialog& dialog) {
  auto* list = dialog.findChild<QTreeView*>();
  if (!list) return;
  for (int column = 1; column < list->header()->count(); ++column) {
    list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

QString startFolder() {
  const QString last = memory().read();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString startPath(const QString& fileName) {
  if (QFileInfo(fileName).isAbsolute()) return fileName;
  return fileName.isEmpty() ? startFolder() : QDir(startFolder()).filePath(fileName);
}

}  // namespace

QString askFileName(QWidget* parent, const FileQuestion& question) {
  QFileDialog dialog(parent, question.title, startPath(question.fileName), question.filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new ProgramLanguageColumns(&dialog));
  fitColumnsToWhatTheyShow(dialog);
  if (question.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (!question.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(question.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().front();
  memory().write(QFileInfo(chosen).absolutePath());
  return chosen;
}

void setFolderMemory(FolderMemory kept) { memory() = std::move(kept); }

}  // namespace desktop
