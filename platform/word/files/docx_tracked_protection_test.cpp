// A paper protected for tracked changes records every edit as a revision, whatever its settings
// say of tracking; other protections and one not enforced leave tracking as the settings say (a
// comments paper refuses the typing outright). A protected paper's revisions cannot be accepted or
// rejected.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/testing/story_markup_files.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

TEST(TrackedProtectionTest, OnlyEnforcedTrackedChangesProtectionRecordsEveryEdit) {
  const struct {
    const char* settings;
    bool records;
    bool refused = false;
  } cases[] = {
      {R"(<w:documentProtection w:edit="trackedChanges" w:enforcement="1"/>)", true},
      {R"(<w:documentProtection w:edit="trackedChanges" w:enforcement="true"/>)", true},
      {R"(<w:documentProtection w:edit="trackedChanges" w:enforcement="0"/>)", false},
      {R"(<w:documentProtection w:edit="trackedChanges"/>)", false},
      {R"(<w:documentProtection w:edit="comments" w:enforcement="1"/>)", false, true},
      {R"(<w:trackRevisions/>)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"paper.docx"_s);
    ooxml::PackageBuilder b;
    const QString main = u"word/document.xml"_s;
    b.add(u"word/settings.xml"_s, docx::kTypeSettings,
          story_markup::part(u"settings"_s, QString::fromUtf8(c.settings)));
    b.relate(main, docx::kRelSettings, u"word/settings.xml"_s);
    b.add(main, docx::kTypeMain,
          story_markup::part(u"document"_s,
                             u"<w:body><w:p><w:r><w:t>氧气</w:t></w:r></w:p></w:body>"_s));
    b.relate(QString(), docx::kRelOfficeDocument, main);
    b.finish().write(path);

    WordFixture f;
    f.app.setUserName(u"张老师"_s);
    Document doc = f.app.documents().open(path);
    EXPECT_EQ(doc.trackRevisions(), c.records);
    Selection sel = f.app.selection();
    sel.endKey(wdStory);
    if (c.refused) {
      EXPECT_THROW(sel.typeText(u"（助燃）"_s), AutomationError);
    } else {
      sel.typeText(u"（助燃）"_s);
    }
    doc.saveAs(dir.filePath(u"typed.docx"_s));
    const QStringList inserted =
        word_paper_test::spans(ooxml::Package::read(dir.filePath(u"typed.docx"_s)), main, u"ins");
    EXPECT_EQ(inserted.join(u'\n').contains(u"author=张老师"_s), c.records)
        << inserted.join(u'\n').toStdString();
    // A protected paper's revisions, the typist's among them, are not the typist's to settle;
    // tracked without protection, they are.
    if (!c.records) continue;
    if (QByteArray(c.settings).contains("documentProtection")) {
      EXPECT_THROW(doc.revisions().acceptAll(), AutomationError);
      EXPECT_THROW(doc.revisions().item(1).reject(), AutomationError);
      EXPECT_EQ(doc.revisions().count(), 1);
    } else {
      doc.revisions().acceptAll();
      EXPECT_EQ(doc.revisions().count(), 0);
    }
  }
}

}  // namespace
}  // namespace word
