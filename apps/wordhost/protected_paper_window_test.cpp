// What the user does in the window to a protected paper: keys outside what its author left open
// do nothing and the status bar says why; inside an editable range they type; in a forms paper a
// click or Space ticks a check box and clears it. A click on a check box content control ticks it
// on any paper that lets it be edited.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>

#include "apps/wordhost/main_window.h"
#include "platform/word/testing/bound_control_files.h"
#include "platform/word/testing/protected_paper_files.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/text/computed_fields.h"
#include "platform/word/text/form_check_box.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

namespace paper = word::protected_paper;

class ProtectedPaperWindowTest : public testing::Test {
 protected:
  ProtectedPaperWindowTest() : window(f.model) {
    f.model->visible = true;
    window.resize(800, 600);
    f.app.setUserName(u"张老师"_s);
  }

  word::Document open(const QString& settings, const QString& body) {
    const QString path = dir.filePath(u"paper.docx"_s);
    paper::write(path, settings, body);
    const word::Document doc = f.app.documents().open(path);
    window.syncFromModel();
    return doc;
  }
  word::model::Document& shown() const { return *f.model->activeDocument(); }
  void type(int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(window.view(), &event);
  }
  void clickAt(int pos) {
    const auto at = shown().layoutFor(shown().mainStory()).place(pos);
    const QPoint global = window.view()->globalPixelOf({at.page, QPointF(at.x + 2, at.y + 6)});
    QWidget* viewport = window.view()->viewport();
    QMouseEvent event(QEvent::MouseButtonPress, viewport->mapFromGlobal(QPointF(global)),
                      QPointF(global), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  QString said() const {
    QStatusBar* bar = window.findChild<QStatusBar*>();
    return bar ? bar->currentMessage() : QString();
  }

  QTemporaryDir dir;
  word::model::HostFixture f;
  MainWindow window;
};

TEST_F(ProtectedPaperWindowTest, KeysTypeOnlyInTheOpenRangeAndTheStatusBarSaysWhyNot) {
  const word::Document doc = open(paper::protection(u"readOnly"_s), paper::kRangesBody);
  const QString before = doc.content().text();
  EXPECT_TRUE(said().isEmpty());
  // At the paper's start, a letter, Delete and Backspace change nothing.
  for (const auto& [key, text] : {std::pair{0, u"甲"_s}, std::pair{int(Qt::Key_Delete), QString()},
                                  std::pair{int(Qt::Key_Backspace), QString()}}) {
    type(key, text);
    EXPECT_EQ(doc.content().text().toStdString(), before.toStdString());
  }
  EXPECT_TRUE(said().contains(u"限制编辑"_s)) << said().toStdString();
  window.view()->paste();
  EXPECT_EQ(doc.content().text().toStdString(), before.toStdString());
  // Clicked into the range open to everyone, the keys type.
  const word::model::Story& story = *shown().mainStory();
  clickAt(story.text(0, story.length()).indexOf(u"这里"_s));
  type(0, u"乙"_s);
  EXPECT_TRUE(doc.content().text().contains(u"答：填乙这里\r"_s))
      << doc.content().text().toStdString();
}

TEST_F(ProtectedPaperWindowTest, AClickOrSpaceTicksAFormsCheckBoxAndNothingElseChanges) {
  const word::Document doc = open(paper::protection(u"forms"_s), paper::kFormsBody);
  const word::model::Story& story = *shown().mainStory();
  const int box = story.text(0, story.length()).indexOf(u"\x13 FORMCHECKBOX"_s);
  ASSERT_GE(box, 0);
  const auto ticked = [&] {
    return word::model::computedFieldText(story, *word::model::checkBoxAt(story, box)) == u"☒"_s;
  };
  EXPECT_FALSE(ticked());
  clickAt(box);
  EXPECT_TRUE(ticked());
  type(Qt::Key_Space, u" "_s);
  EXPECT_FALSE(ticked());
  const QString before = doc.content().text();
  type(Qt::Key_End);
  type(0, u"丙"_s);
  EXPECT_EQ(doc.content().text().toStdString(), before.toStdString());
  EXPECT_TRUE(said().contains(u"限制编辑"_s)) << said().toStdString();
}

// A click on a check box content control's symbol ticks it or clears it, each click one step to
// undo, and a bound one's element holds the state once saved; a paper protected for reading
// refuses the click, changes nothing and says why.
TEST_F(ProtectedPaperWindowTest, AClickTicksACheckBoxContentControlWhereThePaperAllowsIt) {
  const QString path = dir.filePath(u"controls.docx"_s);
  word::bound_control::writePaper(path);
  word::Document doc = f.app.documents().open(path);
  window.syncFromModel();
  const word::Object marked(word::Object(doc.object(u"ContentControls"_s)).object(u"Item"_s, {9}));
  const auto box = [&] { return word::Range(marked.object(u"Range"_s)); };
  EXPECT_FALSE(marked.get(u"Checked"_s).toBool());
  clickAt(box().start());
  EXPECT_TRUE(marked.get(u"Checked"_s).toBool());
  EXPECT_EQ(box().text(), u"☒"_s);
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
    window.grab().save(QDir(look).filePath(u"check_box_control_ticked.png"_s));
  clickAt(box().start());
  EXPECT_EQ(box().text(), u"☐"_s);
  EXPECT_TRUE(doc.undo());
  EXPECT_EQ(box().text(), u"☒"_s);
  EXPECT_TRUE(marked.get(u"Checked"_s).toBool());
  doc.save();
  doc.close(word::wdDoNotSaveChanges);
  QByteArray expected = word::bound_control::itemData();
  expected.replace("<marked>false</marked>", "<marked>true</marked>");
  EXPECT_EQ(*word::ooxml::Package::read(path).part(word::bound_control::kItem), expected);

  const word::Document locked =
      open(paper::protection(u"readOnly"_s),
           u"<w:p><w:sdt><w:sdtPr"_s + word::bound_control::kW14 + u">"_s +
               word::bound_control::checkBoxType(false) +
               u"</w:sdtPr><w:sdtContent><w:r><w:t>☐</w:t></w:r></w:sdtContent></w:sdt></w:p>"_s);
  const word::Object shut(word::Object(locked.object(u"ContentControls"_s)).object(u"Item"_s, {1}));
  clickAt(word::Range(shut.object(u"Range"_s)).start());
  EXPECT_FALSE(shut.get(u"Checked"_s).toBool());
  EXPECT_EQ(word::Range(shut.object(u"Range"_s)).text(), u"☐"_s);
  EXPECT_TRUE(said().contains(u"限制编辑"_s)) << said().toStdString();
}

}  // namespace
}  // namespace wordhost
