#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/settings/settings_store.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/document/recent_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// The error a call raises: its number and description; {0, ""} when none.
std::pair<int, QString> errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const AutomationError& e) {
    return {e.number(), e.description()};
  }
  return {0, {}};
}

class DocumentFilesTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Types into the active document, saves it as `name` and changes it after.
  void saveThenChange(const QString& name) {
    f.app.selection().typeText(u"saved"_s);
    f.app.activeDocument().saveAs(path(name));
    f.app.selection().typeText(u" changed"_s);
  }
  QTemporaryDir dir_;
  WordFixture f;
};

TEST_F(DocumentFilesTest, SaveAsNamesTheDocumentAndOpenBringsItBack) {
  f.sel.typeText(u"H"_s);
  f.sel.font().setSubscript(true);
  f.sel.typeText(u"2"_s);
  const QString before = f.dumped();
  EXPECT_EQ(f.doc.path(), QString());
  EXPECT_FALSE(f.doc.saved());

  f.doc.saveAs(path(u"水"_s));  // no extension: .docx is added
  EXPECT_TRUE(f.doc.saved());
  EXPECT_EQ(f.doc.name(), u"水.docx"_s);
  EXPECT_EQ(f.doc.fullName(), path(u"水.docx"_s));
  EXPECT_EQ(f.doc.path(), dir_.path());
  EXPECT_EQ(f.app.activeWindow().get(u"Caption"_s).toString(), u"水.docx"_s);
  EXPECT_EQ(f.app.documents().item(u"水.docx"_s).fullName(), path(u"水.docx"_s));

  f.sel.typeText(u"O"_s);
  EXPECT_FALSE(f.doc.saved());
  f.doc.save();
  EXPECT_TRUE(f.doc.saved());
  const QString saved = f.dumped();
  f.doc.close();
  EXPECT_EQ(f.app.documents().count(), 0);

  const Document opened = f.app.documents().open(path(u"水.docx"_s));
  EXPECT_EQ(dump(opened), saved);
  EXPECT_NE(saved, before);
  EXPECT_TRUE(opened.saved());
  EXPECT_EQ(f.app.activeDocument().name(), u"水.docx"_s);
  // Opening the open file again gives the same document.
  f.app.documents().add();
  f.app.documents().open(path(u"水.docx"_s));
  EXPECT_EQ(f.app.documents().count(), 2);
  EXPECT_EQ(f.app.activeDocument().name(), u"水.docx"_s);
}

// A name no file can have is refused whole: written as it stands, a NUL would cut it short and
// save under another name, without even the .docx.
TEST_F(DocumentFilesTest, SaveAsRefusesANameNoFileCanHaveAndWritesNothing) {
  f.sel.typeText(u"work"_s);
  const QString names[] = {path(u"a"_s) + QChar(0) + u"b"_s, path(u"a"_s) + QChar(0),
                           path(u"a\nb.docx"_s), path(u"a\tb"_s), dir_.path() + u"/"_s};
  for (const QString& name : names) {
    EXPECT_EQ(errorOf([&] { f.doc.saveAs(name); }).first, err::kBadFileName)
        << QString(name).replace(QChar(0), u"\\0"_s).toStdString();
  }
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
  EXPECT_FALSE(f.doc.saved());
  EXPECT_EQ(f.doc.path(), QString());
  EXPECT_EQ(f.app.recentFiles().count(), 0);
}

TEST_F(DocumentFilesTest, AFileThatCannotBeReadLeavesTheOpenDocumentsAlone) {
  f.sel.typeText(u"unsaved work"_s);
  QFile bad(path(u"bad.docx"_s));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("PK\x03\x04 not really a zip");
  bad.close();
  const auto [missing, missingText] =
      errorOf([&] { f.app.documents().open(path(u"missing.docx"_s)); });
  EXPECT_EQ(missing, err::kFileNotFound);
  EXPECT_TRUE(missingText.contains(path(u"missing.docx"_s))) << missingText.toStdString();
  const auto [corrupt, corruptText] = errorOf([&] { f.app.documents().open(path(u"bad.docx"_s)); });
  EXPECT_EQ(corrupt, err::kFileCorrupt);
  EXPECT_TRUE(corruptText.contains(path(u"bad.docx"_s))) << corruptText.toStdString();

  EXPECT_EQ(f.app.documents().count(), 1);
  EXPECT_EQ(f.app.activeDocument().name(), f.doc.name());
  EXPECT_EQ(f.dumped(), u"\"unsaved work\""_s);
  EXPECT_EQ(f.app.recentFiles().count(), 0);
}

TEST_F(DocumentFilesTest, RecentFilesAreNewestFirstOnceEachUpToTheMaximum) {
  const RecentFiles recent = f.app.recentFiles();
  for (const auto* name : {u"a.docx", u"b.docx", u"c.docx"}) {
    f.app.documents().add().saveAs(path(QString::fromUtf16(name)));
  }
  f.app.documents().open(path(u"a.docx"_s));  // already open: not listed again
  f.app.documents().item(u"a.docx"_s).saveAs(path(u"a.docx"_s));
  ASSERT_EQ(recent.count(), 3);
  EXPECT_EQ(recent.item(1).name(), u"a.docx"_s);
  EXPECT_EQ(recent.item(1).path(), dir_.path());
  EXPECT_EQ(recent.item(2).name(), u"c.docx"_s);
  EXPECT_EQ(recent.item(3).name(), u"b.docx"_s);
  EXPECT_EQ(errorOf([&] { recent.item(4); }).first, err::kNoSuchMember);

  recent.setMaximum(2);
  EXPECT_EQ(recent.maximum(), 2);
  EXPECT_EQ(recent.count(), 2);
  EXPECT_EQ(errorOf([&] { recent.setMaximum(51); }).first, err::kValueOutOfRange);
  EXPECT_EQ(errorOf([&] { recent.setMaximum(-1); }).first, err::kValueOutOfRange);
  EXPECT_EQ(recent.maximum(), 2);

  // Open from the list: the closed file comes back.
  f.app.documents().item(u"c.docx"_s).close();
  const Document c = recent.item(2).open();
  EXPECT_EQ(c.name(), u"c.docx"_s);
  EXPECT_EQ(recent.item(1).name(), u"c.docx"_s);
}

// The list outlives the word processor: a later run starts with it.
TEST_F(DocumentFilesTest, RecentFilesAreKeptBetweenRuns) {
  settings::Store store(dir_.filePath(u"config"_s));
  int saves = 0;
  f.model->recentFiles.changed = [&] {
    ++saves;
    model::saveRecentFiles(f.model->recentFiles, store);
  };
  f.app.recentFiles().setMaximum(3);
  for (const auto* name : {u"a.docx", u"b.docx", u"c.docx", u"d.docx"}) {
    f.app.documents().add().saveAs(path(QString::fromUtf16(name)));
  }
  EXPECT_EQ(saves, 5);

  WordFixture later;
  model::loadRecentFiles(later.model->recentFiles, store);
  const RecentFiles recent = later.app.recentFiles();
  EXPECT_EQ(recent.maximum(), 3);
  ASSERT_EQ(recent.count(), 3);
  EXPECT_EQ(recent.item(1).name(), u"d.docx"_s);
  EXPECT_EQ(recent.item(3).name(), u"b.docx"_s);
  EXPECT_EQ(recent.item(1).open().name(), u"d.docx"_s);

  // What does not read leaves the list as it was.
  store.save(u"wordhost"_s, u"RecentFiles"_s, u"Maximum"_s, u"many"_s);
  store.remove(u"wordhost"_s, u"RecentFiles"_s, u"File1"_s);
  model::RecentFiles fresh;
  model::loadRecentFiles(fresh, store);
  EXPECT_EQ(fresh.maximum(), 9);
  EXPECT_TRUE(fresh.paths().empty());
}

TEST_F(DocumentFilesTest, ClosingAChangedDocumentNeverDropsChangesUnasked) {
  f.sel.typeText(u"draft"_s);
  // Nobody to ask: the close is cancelled and says so.
  EXPECT_EQ(errorOf([&] { f.doc.close(); }).first, err::kCommandFailed);
  EXPECT_EQ(f.app.documents().count(), 1);
  EXPECT_EQ(errorOf([&] { f.doc.close(7); }).first, err::kBadParameter);

  // Asked, the user saves: a document without a file asks for one.
  int asked = 0;
  f.model->prompts.saveChanges = [&](const model::Document&) {
    ++asked;
    return wdSaveChanges;
  };
  f.model->prompts.saveAsPath = [&](const model::Document&) { return path(u"draft.docx"_s); };
  f.doc.close();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(f.app.documents().count(), 0);
  EXPECT_EQ(dump(f.app.documents().open(path(u"draft.docx"_s))), u"\"draft\""_s);

  // Told not to save, it closes without asking.
  f.app.selection().typeText(u"more"_s);
  f.app.activeDocument().close(wdDoNotSaveChanges);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(dump(f.app.documents().open(path(u"draft.docx"_s))), u"\"draft\""_s);
}

TEST_F(DocumentFilesTest, SavingWithoutAFileAsksForOneAndAFailedSaveKeepsTheOldFile) {
  f.sel.typeText(u"first"_s);
  EXPECT_EQ(errorOf([&] { f.doc.save(); }).first, err::kCommandFailed);  // nobody gives a name
  EXPECT_FALSE(f.doc.saved());

  f.model->prompts.saveAsPath = [&](const model::Document&) { return path(u"new.docx"_s); };
  f.doc.save();
  EXPECT_TRUE(f.doc.saved());
  EXPECT_EQ(f.doc.name(), u"new.docx"_s);

  // A save that cannot write reports it and leaves the document unsaved.
  f.sel.typeText(u" second"_s);
  const auto [number, text] = errorOf([&] { f.doc.saveAs(path(u"no/such/folder/x.docx"_s)); });
  EXPECT_EQ(number, err::kCommandFailed);
  EXPECT_TRUE(text.contains(u"x.docx"_s)) << text.toStdString();
  // In words the teacher reads: what went wrong and that the old file is kept.
  EXPECT_TRUE(text.contains(u"文件夹不存在"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"原来的文件保持不变"_s)) << text.toStdString();
  EXPECT_FALSE(f.doc.saved());
  EXPECT_EQ(f.doc.name(), u"new.docx"_s);

  // Another open document's file cannot be taken over.
  const Document other = f.app.documents().add();
  EXPECT_EQ(errorOf([&] { other.saveAs(path(u"new.docx"_s)); }).first, err::kCommandFailed);
  EXPECT_EQ(errorOf([&] {
              other.call(u"SaveAs"_s, {path(u"y.doc"_s), 1});
            }).first,
            err::kBadParameter);  // a template format is not written here
}

TEST_F(DocumentFilesTest, SaveAllAndTheOpenDialog) {
  f.sel.typeText(u"one"_s);
  f.doc.saveAs(path(u"one.docx"_s));
  f.sel.typeText(u" changed"_s);
  const Document two = f.app.documents().add();
  two.saveAs(path(u"two.docx"_s));  // unchanged: left alone
  f.app.documents().save(true);
  EXPECT_TRUE(f.doc.saved());

  // The open dialog opens the file the user picks; cancelled, it shows 0.
  f.doc.close();
  EXPECT_EQ(f.app.dialogs(wdDialogFileOpen).show(), 0);
  f.model->prompts.openPath = [&] { return path(u"one.docx"_s); };
  EXPECT_EQ(f.app.dialogs(wdDialogFileOpen).show(), -1);
  EXPECT_EQ(dump(f.app.activeDocument()), u"\"one changed\""_s);
  EXPECT_EQ(errorOf([&] { f.app.dialogs(81); }).first, err::kBadParameter);
}

// Quit asks about each changed document before it saves or closes any:
// a cancelled answer keeps every document open and the word processor
// running, and the next Quit asks again. Answered, the saves happen and
// everything closes.
TEST_F(DocumentFilesTest, QuitAsksAboutEachChangedDocumentAndCancelKeepsEverything) {
  saveThenChange(u"one.docx"_s);
  const Document unchanged = f.app.documents().add();
  unchanged.saveAs(path(u"unchanged.docx"_s));
  const Document fresh = f.app.documents().add();
  f.app.selection().typeText(u"new"_s);

  QStringList asked;
  int cancelAt = 2;  // the second question is cancelled
  f.model->prompts.saveChanges = [&](const model::Document& d) {
    asked << f.model->documentName(d);
    return asked.size() == cancelAt ? 1 : wdSaveChanges;
  };
  f.model->prompts.saveAsPath = [&](const model::Document&) { return path(u"new.docx"_s); };
  EXPECT_EQ(errorOf([&] { f.app.quit(); }).first, err::kCommandFailed);
  EXPECT_EQ(asked.size(), 2);
  EXPECT_EQ(f.app.documents().count(), 3);
  EXPECT_TRUE(f.model->alive());
  EXPECT_FALSE(f.doc.saved());  // the first answer, "save", was not acted on
  EXPECT_FALSE(QFile::exists(path(u"new.docx"_s)));

  // Asked again, both answered "save": the changed documents are saved
  // (the new one where the user says), and the word processor ends.
  asked.clear();
  cancelAt = 0;
  f.app.quit();
  EXPECT_EQ(asked.size(), 2);
  EXPECT_FALSE(asked.contains(u"unchanged.docx"_s));
  EXPECT_TRUE(QFile::exists(path(u"new.docx"_s)));
  EXPECT_TRUE(f.model->documents().empty());
  EXPECT_FALSE(f.model->alive());
}

// Documents.Save with no arguments asks about each changed document and
// saves those the user says to; a cancelled question stops there.
TEST_F(DocumentFilesTest, SavingAllAsksAboutEachChangedDocument) {
  saveThenChange(u"one.docx"_s);
  const Document two = f.app.documents().add();
  saveThenChange(u"two.docx"_s);
  QStringList asked;
  f.model->prompts.saveChanges = [&](const model::Document& d) {
    asked << f.model->documentName(d);
    return f.model->documentName(d) == u"two.docx"_s ? wdDoNotSaveChanges : wdSaveChanges;
  };
  f.app.documents().call(u"Save"_s);
  EXPECT_EQ(asked.size(), 2);
  EXPECT_TRUE(f.doc.saved());
  EXPECT_FALSE(two.saved());

  f.model->prompts.saveChanges = [](const model::Document&) { return 1; };  // cancel
  EXPECT_EQ(errorOf([&] { f.app.documents().call(u"Save"_s); }).first, err::kCommandFailed);
  EXPECT_FALSE(two.saved());
}

// Told not to save, or to save, Quit asks nothing.
TEST_F(DocumentFilesTest, QuitToldWhatToDoAsksNothing) {
  for (const int saveChanges : {wdDoNotSaveChanges, wdSaveChanges}) {
    SCOPED_TRACE(saveChanges);
    WordFixture g;
    g.sel.typeText(u"text"_s);
    g.doc.saveAs(path(u"told.docx"_s));
    g.sel.typeText(u" more"_s);
    int asked = 0;
    g.model->prompts.saveChanges = [&](const model::Document&) { return ++asked, 1; };
    g.app.call(u"Quit"_s, {saveChanges});
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(g.model->alive());
    WordFixture h;
    EXPECT_EQ(dump(h.app.documents().open(path(u"told.docx"_s))),
              saveChanges == wdSaveChanges ? u"\"text more\""_s : u"\"text\""_s);
  }
  EXPECT_EQ(errorOf([&] { f.app.call(u"Quit"_s, {7}); }).first, err::kBadParameter);
}

}  // namespace
}  // namespace word
