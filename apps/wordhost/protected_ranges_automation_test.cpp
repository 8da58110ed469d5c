// A read-only paper with an editable range, driven across processes as our add-ins drive it:
// Text set on the locked question fails with the protected-area error and leaves it as it was,
// so that the add-in can say so; in the range open to everyone it is set, and saved.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/wordhost/test_wordhost_process.h"
#include "platform/word/api/application.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/testing/protected_paper_files.h"

using namespace Qt::StringLiterals;

namespace {

// The range over the first `text` of the active document.
word::Range rangeOver(const word::Application& app, const QString& text) {
  const word::Selection sel = app.selection();
  sel.homeKey(word::wdStory);
  sel.find().setText(text);
  EXPECT_TRUE(sel.find().execute()) << text.toStdString();
  return sel.range();
}

TEST(ProtectedRangesAutomationTest, LockedTextRefusesTextAndTheOpenRangeTakesIt) {
  QTemporaryDir dir;
  useTestWordhost(dir);
  const QString path = dir.filePath(u"readonly.docx"_s);
  namespace paper = word::protected_paper;
  paper::write(path, paper::protection(u"readOnly"_s), paper::kRangesBody);

  word::ProcessRegistry registry;
  const word::Application app = registry.start();
  app.setUserName(u"张老师"_s);
  const word::Document doc = app.documents().open(path);
  EXPECT_EQ(doc.protectionType(), word::wdAllowOnlyReading);
  const QString before = doc.content().text();
  try {
    rangeOver(app, u"无色无味"_s).setText(u"有色"_s);
    ADD_FAILURE() << "locked text was set";
  } catch (const word::AutomationError& e) {
    EXPECT_EQ(e.number(), word::err::kProtectedArea);
    EXPECT_EQ(e.description(), word::errorDescription(word::err::kProtectedArea));
  }
  EXPECT_EQ(doc.content().text(), before);
  rangeOver(app, u"填这里"_s).setText(u"助燃性"_s);
  EXPECT_TRUE(doc.content().text().contains(u"答：助燃性\r"_s))
      << doc.content().text().toStdString();
  doc.save();
  app.quit();

  const word::ooxml::Package saved = word::ooxml::Package::read(path);
  const QByteArray settings = *saved.part(u"word/settings.xml"_s);
  EXPECT_TRUE(settings.contains(paper::protection(u"readOnly"_s).toUtf8()))
      << settings.toStdString();
  const QString main = QString::fromUtf8(*saved.part(paper::kMain));
  EXPECT_TRUE(main.contains(uR"(<w:permStart w:id="7" w:edGrp="everyone"/>)"_s))
      << main.toStdString();
}

}  // namespace
