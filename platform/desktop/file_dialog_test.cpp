#include "platform/desktop/file_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <functional>

#include "platform/desktop/qt_translations.h"

using namespace Qt::StringLiterals;

namespace desktop {
namespace {

// The dialog `ask` opens, handed to `look` and then accepted with `choose` (or cancelled when
// that is empty); what `ask` returned.
QString answer(const std::function<QString()>& ask, const std::function<void(QFileDialog&)>& look,
               const QString& choose = {}) {
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no file dialog";
      return;
    }
    look(*dialog);
    if (choose.isEmpty()) {
      dialog->reject();
    } else {
      dialog->selectFile(choose);
      QMetaObject::invokeMethod(dialog, "accept");
    }
  });
  return ask();
}

class FileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    oldHome_ = qgetenv("HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    // A home of its own, without a list of the user's folders: documents are ~/Documents.
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(u".config"_s).toUtf8());
    setFolderMemory({[this] { return kept_; }, [this](const QString& f) { kept_ = f; }});
  }
  void TearDown() override {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    setFolderMemory({[] { return QString(); }, [](const QString&) {}});
  }

  QString startedIn(const FileQuestion& question) {
    QString folder;
    answer([&] { return askFileName(nullptr, question); },
           [&](QFileDialog& d) { folder = d.directory().absolutePath(); });
    return folder;
  }

  QTemporaryDir home_;
  QByteArray oldHome_, oldConfig_;
  QString kept_;
};

// Never in the program's own folder: the documents folder (the home where there is none), then
// wherever the last file was chosen; a save of a file that has a folder starts there.
TEST_F(FileDialogTest, StartsInTheDocumentsFolderThenWhereTheLastFileWasChosen) {
  const FileQuestion open{.title = u"打开"_s, .filter = u"所有文件 (*)"_s};
  EXPECT_EQ(startedIn(open), home_.path());
  ASSERT_TRUE(QDir(home_.path()).mkdir(u"Documents"_s));
  EXPECT_EQ(startedIn(open), home_.filePath(u"Documents"_s));

  QTemporaryDir papers;
  const QString paper = papers.filePath(u"试卷.docx"_s);
  QFile file(paper);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(answer([&] { return askFileName(nullptr, open); }, [](QFileDialog&) {}, paper), paper);
  EXPECT_EQ(kept_, papers.path());
  EXPECT_EQ(startedIn(open), papers.path());
  EXPECT_EQ(startedIn({.title = u"另存为"_s, .fileName = u"文档1"_s, .save = true}), papers.path());

  QTemporaryDir other;
  EXPECT_EQ(
      startedIn({.title = u"另存为"_s, .fileName = other.filePath(u"练习.docx"_s), .save = true}),
      other.path());
  // A cancelled dialog keeps the folder it started in.
  EXPECT_EQ(kept_, papers.path());
  // A remembered folder that is gone starts in the documents folder again.
  kept_ = home_.filePath(u"gone"_s);
  EXPECT_EQ(startedIn(open), home_.filePath(u"Documents"_s));
}

// On a machine whose locale is not Chinese the list reads Chinese: its kinds, sizes and dates,
// each column wide enough for what it shows.
TEST_F(FileDialogTest, ItsListReadsChineseWhateverTheSystemsLocale) {
  auto& app = *QCoreApplication::instance();
  ASSERT_TRUE(installQtTranslations(app));
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"资料"_s));
  QFile file(dir.filePath(u"a.txt"_s));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("twelve bytes");
  file.close();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)),
                               QFileDevice::FileModificationTime));
  file.close();
  QFile paper(dir.filePath(u"期中测试卷.docx"_s));
  ASSERT_TRUE(paper.open(QIODevice::WriteOnly));
  paper.write(QByteArray(691 * 1024 + 300, 'x'));
  paper.close();

  const auto shown = [](QFileDialog& d, const QString& path, int column) {
    auto* proxy = d.proxyModel();
    const auto* files =
        qobject_cast<const QFileSystemModel*>(proxy ? proxy->sourceModel() : nullptr);
    if (!files) return QString();
    const QModelIndex source = files->index(path, column);
    return proxy->mapFromSource(source).data().toString();
  };
  QString folderKind, fileKind, size, date;
  answer(
      [&] {
        return askFileName(nullptr, {.title = u"打开"_s, .fileName = dir.filePath(u"a.txt"_s)});
      },
      [&](QFileDialog& d) {
        const QString txt = dir.filePath(u"a.txt"_s);
        // The list is read in the background.
        const QDeadlineTimer deadline(5000);
        while ((shown(d, txt, 3).isEmpty() || shown(d, paper.fileName(), 3).isEmpty()) &&
               !deadline.hasExpired())
          QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        folderKind = shown(d, dir.filePath(u"资料"_s), 2);
        fileKind = shown(d, txt, 2);
        size = shown(d, txt, 1);
        date = shown(d, txt, 3);
        auto* list = d.findChild<QTreeView*>();
        ASSERT_TRUE(list);
        QCoreApplication::processEvents();
        for (const QString& path : {txt, paper.fileName()}) {
          for (int column = 1; column <= 3; ++column) {
            const QString text = shown(d, path, column);
            SCOPED_TRACE(text.toStdString());
            EXPECT_GE(list->columnWidth(column), list->fontMetrics().horizontalAdvance(text));
          }
        }
        if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty()) {
          d.resize(760, 420);
          QCoreApplication::processEvents();
          d.grab().save(QDir(look).filePath(u"file_dialog.png"_s));
        }
      });
  EXPECT_EQ(folderKind, u"文件夹"_s);
  EXPECT_EQ(fileKind, u"纯文本文档"_s);
  EXPECT_EQ(size, u"12 字节"_s);
  EXPECT_EQ(date, u"2024/3/5 14:07"_s);
  for (QTranslator* t : app.findChildren<QTranslator*>()) QCoreApplication::removeTranslator(t);
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace desktop
