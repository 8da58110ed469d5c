// A paper protected so that every edit is tracked, driven across processes as the programs that
// use it drive it: what the teacher types and deletes is saved as their revisions, though the
// paper's settings do not say to track changes and the teacher turns tracking off.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/wordhost/test_wordhost_process.h"
#include "platform/word/api/application.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/testing/story_markup_files.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace {

const QString kMain = u"word/document.xml"_s;
const QByteArray kProtection =
    R"(<w:documentProtection w:edit="trackedChanges" w:enforcement="1"/>)";

// A paper of one question, protected for tracked changes as Word writes it, at `path`.
void writeProtectedPaper(const QString& path) {
  using namespace word;
  ooxml::PackageBuilder b;
  const QString settings = u"word/settings.xml"_s;
  b.add(settings, docx::kTypeSettings,
        story_markup::part(u"settings"_s, u"<w:zoom w:percent=\"100\"/>"_s +
                                              QString::fromUtf8(kProtection) +
                                              u"<w:defaultTabStop w:val=\"420\"/>"_s));
  b.relate(kMain, docx::kRelSettings, settings);
  b.add(
      kMain, docx::kTypeMain,
      story_markup::part(
          u"document"_s,
          uR"(<w:body><w:p><w:r><w:t>1．氧气是一种无色无味的气体。</w:t></w:r></w:p><w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/></w:sectPr></w:body>)"_s));
  b.relate(QString(), docx::kRelOfficeDocument, kMain);
  b.finish().write(path);
}

TEST(ProtectedRevisionsAutomationTest, TypingIntoAPaperProtectedForTrackedChangesSavesRevisions) {
  QTemporaryDir dir;
  useTestWordhost(dir);
  const QString paper = dir.filePath(u"protected.docx"_s);
  writeProtectedPaper(paper);

  word::ProcessRegistry registry;
  const word::Application app = registry.start();
  app.setUserName(u"张老师"_s);
  word::Document doc = app.documents().open(paper);
  // Tracking cannot be turned off while the paper is protected.
  EXPECT_TRUE(doc.trackRevisions());
  doc.setTrackRevisions(false);
  EXPECT_TRUE(doc.trackRevisions());
  ASSERT_TRUE(deleteThenTypeAtEnd(app, u"无色无味"_s, u"（密度比空气略大）"_s));
  doc.save();
  app.quit();

  const word::ooxml::Package saved = word::ooxml::Package::read(paper);
  using word::word_paper_test::spans;
  const QStringList inserted = spans(saved, kMain, u"ins");
  const QStringList deleted = spans(saved, kMain, u"del");
  ASSERT_EQ(inserted.size(), 1);
  ASSERT_EQ(deleted.size(), 1);
  EXPECT_TRUE(inserted[0].contains(u"author=张老师"_s)) << inserted[0].toStdString();
  EXPECT_TRUE(inserted[0].endsWith(u"\"（密度比空气略大）\""_s)) << inserted[0].toStdString();
  EXPECT_TRUE(deleted[0].contains(u"author=张老师"_s)) << deleted[0].toStdString();
  EXPECT_TRUE(deleted[0].endsWith(u"\"无色无味\""_s)) << deleted[0].toStdString();
  // The protection is written back as read; tracking was never asked for in the settings.
  const QByteArray settings = *saved.part(u"word/settings.xml"_s);
  EXPECT_TRUE(settings.contains(kProtection)) << settings.toStdString();
  EXPECT_FALSE(settings.contains("trackRevisions")) << settings.toStdString();
}

}  // namespace
