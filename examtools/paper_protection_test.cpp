#include "examtools/paper_protection.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "examtools/bh_form.h"
#include "examtools/exam_fixture.h"
#include "platform/word/base/user_command.h"
#include "platform/word/document/application_model.h"
#include "platform/word/document/document_model.h"
#include "platform/word/text/font_substitutes.h"

using namespace Qt::StringLiterals;

namespace examtools {
namespace {

class PaperProtectionTest : public ExamTest {
 protected:
  // A paper of `pages` pages: numbered questions, each with a line of options.
  void writePages(int pages) {
    QStringList lines;
    int question = 0;
    while (true) {
      ++question;
      lines << QStringLiteral("%1.下列说法正确的是（  ）第%1题的题干写得长一些以便换行。")
                   .arg(question)
            << u"A.甲　　B.乙　　C.丙　　D.丁"_s;
      if (lines.size() % 20 != 0) continue;
      writePaper(lines);
      const int now = f.sel.information(word::wdNumberOfPagesInDocument).toInt();
      if (now >= pages) break;
      f.sel.typeParagraph();
      lines.clear();
    }
    // Trim back to exactly `pages`, keeping the paper ending in a full question line.
    ASSERT_EQ(f.sel.information(word::wdNumberOfPagesInDocument).toInt(), pages);
  }

  std::shared_ptr<word::model::Document> protectedCopy() const {
    // The protection leaves its copy active.
    const auto copy = f.model->activeDocument();
    return f.model->documents().size() == 2 && copy->name() != f.doc.name() ? copy : nullptr;
  }

  // The pictures of the new document, in text order, with the resolution they print at.
  struct PagePicture {
    double dpi = 0;
    qsizetype bytes = 0;
  };
  std::vector<PagePicture> pagePictures() const {
    std::vector<PagePicture> found;
    const auto copy = protectedCopy();
    if (!copy) return found;
    for (const auto& [id, object] : copy->inlineObjects) {
      if (!object.picture) continue;
      const QImage image = object.picture->image();
      found.push_back({image.width() / (object.width / 72.0), object.picture->bytes.size()});
    }
    return found;
  }
};

// A reviewed paper asks first: pictured as its final text, the copy shows none of the reviewers'
// coloured marks, and the paper shows them again afterwards; pictured with them, the copy shows
// them; cancelled, there is no copy.
TEST_F(PaperProtectionTest, AReviewedPaperAsksWhetherToPictureItsFinalText) {
  writePaper({u"1.氧气是一种无色无味的气体。"_s, u"2.下列说法正确的是（  ）"_s});
  f.app.setUserName(u"李老师"_s);
  f.doc.setTrackRevisions(true);
  f.sel.homeKey(word::wdStory);
  f.sel.find().setText(u"无色无味"_s);
  ASSERT_TRUE(f.sel.find().execute());
  f.sel.typeText(u"密度比空气略大"_s);  // the deletion and the insertion beside it
  f.doc.setTrackRevisions(false);
  const auto coloured = [this] {
    int count = 0;
    const auto copy = protectedCopy();
    if (!copy) return -1;
    for (const auto& [id, object] : copy->inlineObjects) {
      if (!object.picture) continue;
      const QImage image = object.picture->image().convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
          count += QColor(image.pixel(x, y)).hsvSaturation() > 100;
      }
    }
    return count;
  };
  const QString question = examTitle() + u": 该试卷含有修订"_s;
  for (const int answer : {desktop::vbYes, desktop::vbNo, desktop::vbCancel}) {
    SCOPED_TRACE(answer);
    desktop.messageBoxes.shown.clear();
    desktop.messageBoxes.answers = {answer};
    f.doc.activate();
    EXPECT_EQ(ProtectPaper(f.app, kMark), answer != desktop::vbCancel);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(question)) << messages().front().toStdString();
    EXPECT_TRUE(f.doc.activeWindow().view().showRevisionsAndComments());
    if (answer == desktop::vbYes) {
      EXPECT_EQ(coloured(), 0);
    } else if (answer == desktop::vbNo) {
      EXPECT_GT(coloured(), 50);
    } else {
      EXPECT_EQ(f.app.documents().count(), 1);
    }
    if (protectedCopy()) f.app.activeDocument().close(word::wdDoNotSaveChanges);
  }
}

// Three pages become three inline pictures in a new document, each followed by a paragraph; the
// paper keeps its text and no watermark, and the clipboard is empty.
TEST_F(PaperProtectionTest, ThreePagesBecomeThreePicturesAndThePaperIsUnchanged) {
  writePages(3);
  const QString before = f.dumped();
  QGuiApplication::clipboard()->setText(u"用户的剪贴板"_s);

  EXPECT_TRUE(ProtectPaper(f.app, kMark));

  EXPECT_EQ(f.dumped(), before);
  EXPECT_EQ(f.doc.shapes().count(), 0);
  const auto copy = protectedCopy();
  ASSERT_TRUE(copy);
  const word::Document fresh = f.app.activeDocument();
  EXPECT_EQ(fresh.inlineShapes().count(), 3);
  EXPECT_EQ(fresh.shapes().count(), 0);
  EXPECT_EQ(fresh.paragraphs().count(), 4);  // a paragraph after each picture
  EXPECT_EQ(f.app.selection().start(), 0);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
  EXPECT_EQ(statusText(), u"试题处理完毕。"_s);
  EXPECT_TRUE(f.app.screenUpdating());
  for (const PagePicture& page : pagePictures()) EXPECT_GE(page.dpi, 200);
}

// Run as the user's command, the protection leaves the paper's history as it was: the marks it
// laid and took away again are no step of it, so the next undo there takes back the teacher's
// own typing. The new document's pictures come out with one undo.
TEST_F(PaperProtectionTest, ThePapersUndoHistoryIsAsItWasAndTheCopyIsOneStep) {
  writePages(2);
  const QString beforeTyping = f.dumped();
  f.sel.endKey(word::wdStory);  // the teacher comes back to the end: typing of its own
  f.sel.typeText(u"教师最后写的字"_s);
  const QString typed = f.dumped();
  {
    const word::UserCommand command;
    ASSERT_TRUE(ProtectPaper(f.app, kMark));
  }
  const word::Document copy = f.app.activeDocument();
  EXPECT_EQ(copy.inlineShapes().count(), 2);
  EXPECT_TRUE(copy.undo());
  EXPECT_EQ(copy.inlineShapes().count(), 0);
  EXPECT_FALSE(copy.undo());
  EXPECT_EQ(f.dumped(), typed);
  EXPECT_TRUE(f.doc.undo());
  EXPECT_EQ(f.dumped(), beforeTyping);
}

// The watermark starts in the last font of the list, as on a Chinese system, where that is a
// Chinese face; a Latin face there gives way to the Hei face standing for 黑体.
TEST_F(PaperProtectionTest, TheWatermarkStartsInAChineseFace) {
  word::installFontSubstitutes();
  const QString hei = QFont::substitute(u"黑体"_s);
  EXPECT_EQ(defaultWatermarkFont({u"AR PL UMing CN"_s, hei, u"Z003"_s}), hei);
  EXPECT_EQ(defaultWatermarkFont({u"Liberation Serif"_s, u"AR PL UMing CN"_s}),
            u"AR PL UMing CN"_s);
  EXPECT_EQ(defaultWatermarkFont({u"AR PL UMing CN"_s, u"Z003"_s}), u"AR PL UMing CN"_s);
  EXPECT_EQ(defaultWatermarkFont({u"Liberation Serif"_s, u"Z003"_s}), u"Z003"_s);
  EXPECT_EQ(defaultWatermarkFont({}), QString());
}

// Wherever the user left the caret, every page is pictured once with its own watermark.
TEST_F(PaperProtectionTest, CaretOnTheLastPageStillGivesOnePicturePerPage) {
  writePages(2);
  f.sel.endKey(word::wdStory);
  ASSERT_TRUE(ProtectPaper(f.app, kMark));
  EXPECT_EQ(f.app.activeDocument().inlineShapes().count(), 2);
}

// The dialog's box shows the watermark text whole, every line of it, in the face chosen and as
// large as the box allows; the size chosen is the watermark's own and a small one is shown as is.
TEST_F(PaperProtectionTest, TheDialogShowsTheWatermarkTextWhole) {
  bhForm dialog;
  dialog.Show();
  for (const QString& size : {u"40"_s, u"96"_s, u"10"_s}) {
    SCOPED_TRACE(size.toStdString());
    dialog.Combo2.setText(size);
    dialog.Combo2_Click();
    const QFontMetricsF metrics(dialog.Text1.font());
    const QRect room = dialog.Text1.viewport()->contentsRect();
    const QStringList lines = dialog.Text1.Text().split(u"\r\n"_s);
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), room.width());
    EXPECT_LE(metrics.lineSpacing() * double(lines.size()), room.height());
    EXPECT_EQ(dialog.Text1.FontName(), dialog.Combo1.Text());
    if (size == u"10"_s) {
      EXPECT_EQ(dialog.Text1.FontSize(), 10);
    }
  }
}

// The font box shows every name whole, the longest too, with nothing beside it covered and the
// dialog still on the screen.
TEST_F(PaperProtectionTest, TheFontBoxShowsTheLongestNameWhole) {
  const QString longest = u"WenQuanYi Zen Hei Sharp Extra Condensed"_s;
  const auto shown = [&] {
    showProtectionDialog(f.app);
    return dynamic_cast<bhForm*>(windows.registry().find(QString::fromLatin1(bhForm::kFormName)));
  };
  desktop.screen.fonts = {u"AR PL UMing CN"_s, longest, u"WenQuanYi Zen Hei"_s};
  bhForm* dialog = shown();
  ASSERT_NE(dialog, nullptr);
  QStyleOptionComboBox option;
  option.initFrom(&dialog->Combo1);
  const QRect field = dialog->Combo1.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField);
  EXPECT_GE(field.width(), dialog->Combo1.fontMetrics().horizontalAdvance(longest));
  EXPECT_LT(dialog->Combo1.geometry().right(), dialog->Combo2.x());
  EXPECT_LT(dialog->Combo2.geometry().right(), dialog->Image1.x());
  EXPECT_LE(dialog->Image1.geometry().right(), dialog->Text1.geometry().right());
  EXPECT_LE(dialog->Command1.geometry().right(), dialog->Text1.geometry().right());
  EXPECT_LT(dialog->Text1.geometry().right(), dialog->width());
  dialog->Unload();

  // On a screen too narrow for it the dialog keeps to the screen.
  desktop.screen.fonts = {longest + longest + longest};
  desktop.screen.size = {400, 300};
  dialog = shown();
  ASSERT_NE(dialog, nullptr);
  EXPECT_LE(dialog->width(), 400);
  dialog->Unload();
}

// A step that fails midway leaves no watermark in the paper and no step in its history,
// switches the screen back on and ends quietly.
TEST_F(PaperProtectionTest, AFailureLeavesNoWatermarkInThePaper) {
  for (const QString& member : {u"CopyAsPicture"_s, u"PasteSpecial"_s, u"IncrementLeft"_s}) {
    SCOPED_TRACE(member.toStdString());
    word::WordFixture g;
    writePaper(g.sel, {u"1.题"_s, u"A.甲 B.乙"_s});
    const QString beforeTyping = word::dump(g.doc);
    g.sel.endKey(word::wdStory);  // the teacher comes back to the end: typing of its own
    g.sel.typeText(u"教师最后写的字"_s);
    const QString before = word::dump(g.doc);
    const word::Application failing(
        std::make_shared<FailsOnce>(g.app.dispatch(), member, std::make_shared<bool>(false)));
    {
      const word::UserCommand command;
      EXPECT_FALSE(ProtectPaper(failing, kMark));
    }
    EXPECT_EQ(word::dump(g.doc), before);
    // No step of the failed command is left in the paper's history, seen or not.
    EXPECT_TRUE(g.doc.undo());
    EXPECT_EQ(word::dump(g.doc), beforeTyping);
    EXPECT_EQ(g.doc.shapes().count(), 0);
    EXPECT_TRUE(g.app.screenUpdating());
    EXPECT_TRUE(messages().isEmpty());
  }
}

// A printed paper of ten pages stays a file a teacher can mail.
TEST_F(PaperProtectionTest, TenPagesStayUnderTenMegabytes) {
  writePages(10);
  ASSERT_TRUE(ProtectPaper(f.app, kMark));
  qsizetype total = 0;
  for (const PagePicture& page : pagePictures()) {
    EXPECT_GE(page.dpi, 200);
    total += page.bytes;
  }
  EXPECT_EQ(pagePictures().size(), 10u);
  EXPECT_LT(total, 10 * 1024 * 1024);
}

}  // namespace
}  // namespace examtools
