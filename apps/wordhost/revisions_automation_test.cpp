// A reviewed paper in the word processor's own process, driven across processes as the programs
// that use it drive it: its revisions listed, accepted and rejected, and the teacher's edits
// recorded as revisions, which the other word processor prints as revisions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "apps/wordhost/test_wordhost_process.h"
#include "platform/word/api/application.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/revision_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace {

using word::revision_paper_test::shown;

const QString kRevisedMain = u"word/document.xml"_s;

// The text of a saved paper as the word processor reads it.
QString savedText(const QString& path) {
  const auto doc = word::docx::openDocx(path, word::model::ListGalleries());
  return shown(doc->text(*doc->mainStory(), 0, doc->mainStory()->length()));
}

// How many pixels of a picture of a page are of a strong colour, not black, white or grey.
int colouredPixels(const QImage& page) {
  int n = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      n += c.hsvSaturation() > 120 && c.value() > 60;
    }
  }
  return n;
}

TEST(RevisionsAutomationTest, ReadAcceptedRejectedAndRecordedAcrossProcesses) {
  QTemporaryDir dir;
  useTestWordhost(dir);
  const QString paper = dir.filePath(u"reviewed.docx"_s);
  word::revision_paper_test::writePaper(paper);
  for (const QString& copy : {u"accept.docx"_s, u"reject.docx"_s, u"edit.docx"_s})
    QFile::copy(paper, dir.filePath(copy));

  word::ProcessRegistry registry;
  const word::Application app = registry.start();
  app.setUserName(u"张老师"_s);
  EXPECT_EQ(app.userName(), u"张老师"_s);

  // Listed as written: reviewer, what it records and its text.
  word::Document doc = app.documents().open(dir.filePath(u"accept.docx"_s));
  const word::Revisions all = doc.revisions();
  ASSERT_EQ(all.count(), 25);
  const struct {
    int item;
    const char16_t* author;
    int type;
    const char16_t* text;
  } listed[] = {{1, u"李老师", word::wdRevisionDelete, u"常温常压下"},
                {2, u"李老师", word::wdRevisionInsert, u"通常状况下"},
                {4, u"李老师", word::wdRevisionProperty, u"实验一 氧气的制取"},
                {5, u"王老师", word::wdRevisionMovedTo, u"先检查装置的气密性，"},
                {6, u"王老师", word::wdRevisionMovedFrom, u"先检查装置的气密性，"},
                {16, u"李老师", word::wdRevisionInsert, u"（KMnO4）"},
                {25, u"王老师", word::wdRevisionSectionProperty, u"¶"}};
  for (const auto& l : listed) {
    SCOPED_TRACE(l.item);
    const word::Revision r = all.item(l.item);
    EXPECT_EQ(r.author(), QString::fromUtf16(l.author));
    EXPECT_EQ(r.type(), l.type);
    EXPECT_EQ(shown(r.range().text()), QString::fromUtf16(l.text));
  }

  // Accepted, saved, the paper reads as Word's accepted paper; rejected, as it was before.
  all.acceptAll();
  EXPECT_EQ(all.count(), 0);
  doc.save();
  EXPECT_EQ(savedText(dir.filePath(u"accept.docx"_s)), word::revision_paper_test::kAcceptedText);
  word::Document rejected = app.documents().open(dir.filePath(u"reject.docx"_s));
  rejected.revisions().rejectAll();
  rejected.save();
  EXPECT_EQ(savedText(dir.filePath(u"reject.docx"_s)), word::revision_paper_test::kRejectedText);

  // Tracked, what the teacher types and deletes is theirs.
  word::Document edited = app.documents().open(dir.filePath(u"edit.docx"_s));
  edited.setTrackRevisions(false);
  edited.setTrackRevisions(true);
  EXPECT_TRUE(edited.trackRevisions());
  ASSERT_TRUE(deleteThenTypeAtEnd(app, u"无色无味"_s, u"实验结束后先撤导管。"_s));
  edited.save();
  const word::ooxml::Package saved = word::ooxml::Package::read(dir.filePath(u"edit.docx"_s));
  const QStringList deleted = word::word_paper_test::spans(saved, kRevisedMain, u"del");
  const QStringList inserted = word::word_paper_test::spans(saved, kRevisedMain, u"ins");
  EXPECT_EQ(deleted.filter(u"author=张老师"_s).join(u'\n').section(u'"', 1, 1), u"无色无味"_s);
  EXPECT_EQ(inserted.filter(u"author=张老师"_s).join(u'\n').section(u'"', 1, 1),
            u"实验结束后先撤导管。"_s);
  app.quit();

  // The other word processor prints the teacher's changes as revisions: the deleted words still
  // there, struck through, and both in its reviewers' colours.
  QDir().mkpath(dir.filePath(u"pdf"_s));
  const QString pdf = peer::convertToPdf(dir.filePath(u"edit.docx"_s), dir.filePath(u"pdf"_s));
  const QString words = peer::run(u"pdftotext"_s, {pdf, u"-"_s});
  EXPECT_TRUE(words.contains(u"是无色无味的气体"_s)) << words.toStdString();
  EXPECT_TRUE(words.contains(u"实验结束后先撤导管。"_s)) << words.toStdString();
  peer::run(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"72"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf,
                            dir.filePath(u"pdf/page"_s)});
  const QImage page(dir.filePath(u"pdf/page-1.png"_s));
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(colouredPixels(page), 500);
  const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
  if (!look.isEmpty()) {
    QFile::copy(dir.filePath(u"edit.docx"_s), QDir(look).filePath(u"revisions_tracked.docx"_s));
    page.save(QDir(look).filePath(u"revisions_tracked_peer.png"_s));
  }
}

}  // namespace
