/*
 * Drives a real box as program code and a user do, through its Sel* members, simulated keys,
 * input-method events and painting, and checks what it then reads back or draws. The text and key
 * tests start from RichBoxFixture, which counts Change; the format tests write one shared record
 * with writeSubstanceRecord and compare stretches of it through shownFormat. Their positions
 * depend on that record's exact characters, so editing its text means shifting the table in
 * substanceRecordFormats too. The painting test measures pixels instead, since an offset can read
 * back right and still be drawn in the wrong place.
 */
#include "platform/forms/rich_text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <functional>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

// A box as the windows set theirs up: 宋体 9 pt.
struct RichBoxFixture {
  // Declared before the box, so that it is constructed first and destroyed last.
  desktop::FakeDesktop desk;
  RichTextBox box;
  int changes = 0;

  RichBoxFixture() {
    box.setFontName(u"宋体"_s);
    box.setFontSize(9);
    // Connected after the font is set, so the count starts with what the test itself does.
    QObject::connect(&box, &RichTextBox::Change, [this] { ++changes; });
  }
};

// The format of a stretch of text, as the Sel* members read it.
struct ShownFormat {
  QString font;
  double size;
  int offset;
  bool operator==(const ShownFormat&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ShownFormat& f) {
  return os << f.font.toStdString() << ' ' << f.size << " pt offset " << f.offset;
}

// Selects the stretch and leaves it selected, so a caller that goes on typing must place the caret
// again. A mixed value reads as "(mixed)", -1 or -9999, which no real format here uses; with
// length 0 the result is the format at the caret.
ShownFormat shownFormat(RichTextBox& box, int start, int length) {
  box.setSelStart(start);
  box.setSelLength(length);
  return {box.SelFontName().value_or(u"(mixed)"_s), box.SelFontSize().value_or(-1),
          box.SelCharOffset().value_or(-9999)};
}

const QString kTimesFont = u"Times New Roman"_s;

// A record written the way the reference window writes one: captions in the format at the
// caret, the formula character by character with its counts lowered.
void writeSubstanceRecord(RichTextBox& box) {
  box.setSelStart(box.Text().size());
  box.setSelText(u"【中文名称】硫酸铜\r\n"_s);
  box.setSelStart(box.Text().size());
  box.setSelText(u"【 化学式 】"_s);
  const QString formula = u"CuSO4·5H2O"_s;
  for (qsizetype i = 0; i < formula.size(); ++i) {
    QString piece = formula[i];
    const bool count = formula[i].isDigit();
    // "·5" goes in as one piece at full size, which is why the 5 is not treated as a count.
    if (formula[i] == u'·')
      while (i + 1 < formula.size() && formula[i + 1].isDigit()) piece += formula[++i];
    box.setSelFontName(kTimesFont);
    box.setSelCharOffset(count ? -42 : 0);
    box.setSelFontSize(count ? 7 : 10);
    box.setSelText(piece);
  }
  // The offset is cleared before the line break and the size set back after it, but the font is
  // left alone: the density line is therefore expected in Times New Roman 9 pt, not in 宋体.
  box.setSelCharOffset(0);
  box.setSelText(u"\r\n"_s);
  box.setSelFontSize(9);
  box.setSelStart(box.Text().size());  // where the caret is: the format chosen stays
  box.setSelText(u"【  密度  】"_s);
  box.setSelText(u"2.28\r\n"_s);
}

const QString kSubstanceRecordText =
    u"【中文名称】硫酸铜\r\n【 化学式 】CuSO4·5H2O\r\n【  密度  】2.28\r\n"_s;

struct ShownFormatCase {
  int start, length;
  ShownFormat format;
};

// The record's formats, its lowered counts at `lowered` twips.
std::vector<ShownFormatCase> substanceRecordFormats(int lowered) {
  // Positions count CR LF as two. The first line fills 0 to 8 and its break 9 and 10; the caption
  // starts at 11 and the formula at 18, which puts the lowered 4 at 22, "·5" at 23 and 24, and the
  // lowered 2 at 26. The density line starts at 30, after the break at 28 and 29. The last entry
  // spans the whole text of 44 characters, where font, size and offset are all mixed.
  return {
      {0, 9, {u"宋体"_s, 9, 0}},         {11, 7, {u"宋体"_s, 9, 0}},
      {18, 4, {kTimesFont, 10, 0}},      {22, 1, {kTimesFont, 7, lowered}},
      {23, 2, {kTimesFont, 10, 0}},      {25, 1, {kTimesFont, 10, 0}},
      {26, 1, {kTimesFont, 7, lowered}}, {27, 1, {kTimesFont, 10, 0}},
      {30, 12, {kTimesFont, 9, 0}},      {0, 44, {u"(mixed)"_s, -1, -9999}},
  };
}

TEST(RichTextBoxTest, TextReadsCrLfBetweenParagraphsAndPositionsCountItAsTwo) {
  struct Case {
    QString set;
    QString read;
    int selStart, selLength;
    int readStart;
    QString selText;
  };
  // In the first case, start 1 and length 4 in "ab\r\ncd" cover b, CR, LF and c, so the break uses
  // up two of the four. The second mixes a lone LF and a lone CR, and both read back as CR LF.
  const Case cases[] = {
      {u"ab\r\ncd"_s, u"ab\r\ncd"_s, 1, 4, 1, u"b\r\nc"_s},
      {u"ab\ncd\rx"_s, u"ab\r\ncd\r\nx"_s, 2, 2, 2, u"\r\n"_s},
      {u"ab\r\ncd"_s, u"ab\r\ncd"_s, 5, 9, 5, u"d"_s},  // a length past the end stops there
      {u"ab\r\ncd"_s, u"ab\r\ncd"_s, 3, 0, 2, u""_s},   // between CR and LF: before the CR
      {u"硫酸\r\n"_s, u"硫酸\r\n"_s, 99, 0, 4, u""_s},  // past the end: at the end
      {u"a\vb"_s, u"a\vb"_s, 0, 3, 0, u"a\vb"_s},       // a line break inside a paragraph
  };
  for (const Case& c : cases) {
    RichBoxFixture b;
    b.box.setText(c.set);
    EXPECT_EQ(b.box.Text(), c.read);
    EXPECT_EQ(b.box.SelStart(), 0) << "setting the text puts the caret at the start";
    b.box.setSelStart(c.selStart);
    b.box.setSelLength(c.selLength);
    EXPECT_EQ(b.box.SelStart(), c.readStart) << c.set.toStdString();
    EXPECT_EQ(b.box.SelText(), c.selText) << c.set.toStdString();
    // The length read back is that of the selected text, not the one asked for: 9 from position 5
    // gives 1.
    EXPECT_EQ(b.box.SelLength(), c.selText.size()) << c.set.toStdString();
  }
}

TEST(RichTextBoxTest, BadPositionsLengthsAndSizesRaise380) {
  RichBoxFixture b;
  b.box.setText(u"abc"_s);
  const std::function<void()> calls[] = {
      [&] { b.box.setSelStart(-1); },
      [&] { b.box.setSelLength(-1); },
      [&] { b.box.setSelFontSize(0); },
      [&] { b.box.setSelFontSize(-9); },
  };
  // A call that returns normally reaches ADD_FAILURE, so each of the four has to throw by itself.
  for (const auto& call : calls) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const ControlError& e) {
      EXPECT_EQ(e.number, 380);
      EXPECT_STREQ(e.what(), "无效属性值");
    }
  }
}

TEST(RichTextBoxTest, ChangeFollowsEveryChangeOfTextByCodeOrByTyping) {
  RichBoxFixture b;
  b.box.setText(u"a"_s);
  b.box.setText(u"a"_s);  // the same text is set all the same
  b.box.setSelText(u"x"_s);
  b.box.setTextRTF(b.box.TextRTF());
  // Two setText, one setSelText and one setTextRTF make four, although the second and the last
  // leave the text as it was.
  EXPECT_EQ(b.changes, 4);
  b.box.setSelStart(0);
  b.box.setSelLength(1);
  b.box.setSelBold(true);
  b.box.setSelFontSize(20);
  EXPECT_EQ(b.changes, 4) << "formats and selections are no change";
  // The text is "xa" here, because setText had put the caret before the "a" when "x" was inserted.
  // Moving to the end also drops the selection, which the typed keys would otherwise replace.
  b.box.setSelStart(b.box.Text().size());
  QTest::keyClicks(&b.box, u"yz"_s);
  EXPECT_EQ(b.box.Text(), u"xayz"_s);
  // One Change for each of the two keys typed.
  EXPECT_EQ(b.changes, 6);

  // A handler that sets the text gets no Change of its own.
  QStringList seen;
  QObject::connect(&b.box, &RichTextBox::Change, [&] {
    seen << b.box.Text();
    b.box.setText(b.box.Text().toUpper());
  });
  QTest::keyClick(&b.box, Qt::Key_Q);
  // The single entry shows that setText inside the handler did not call it again; a nested Change
  // would have added "XAYZQ", or gone on without end.
  EXPECT_EQ(seen.join(u", "_s).toStdString(), "xayzq");
  EXPECT_EQ(b.box.Text(), u"XAYZQ"_s);
}

TEST(RichTextBoxTest, FormatsChosenAtTheCaretGoToTheTextTypedThere) {
  RichBoxFixture b;
  writeSubstanceRecord(b.box);
  EXPECT_EQ(b.box.Text(), kSubstanceRecordText);
  for (const ShownFormatCase& c : substanceRecordFormats(-42))
    EXPECT_EQ(shownFormat(b.box, c.start, c.length), c.format) << c.start << "+" << c.length;
}

TEST(RichTextBoxTest, TheFormatAtTheCaretComesFromTheTextBeforeItOrFromTheBox) {
  RichBoxFixture b;
  writeSubstanceRecord(b.box);
  // Position 22 holds the lowered 4, so a caret at 23 has it as the character before and the "9"
  // becomes small and lowered too.
  b.box.setSelStart(23);  // after the lowered 4
  b.box.setSelText(u"9"_s);
  EXPECT_EQ(shownFormat(b.box, 23, 1), (ShownFormat{kTimesFont, 7, -42}));
  // Replacing a selection takes the format of its first character.
  b.box.setSelStart(21);
  // The selection covers the O at 21, full size on the base line, and the lowered 4 at 22. Both
  // new letters take the format of the O.
  b.box.setSelLength(2);
  b.box.setSelText(u"ab"_s);
  EXPECT_EQ(shownFormat(b.box, 21, 2), (ShownFormat{kTimesFont, 10, 0}));
  b.box.setSelStart(0);
  EXPECT_EQ(shownFormat(b.box, 0, 0), (ShownFormat{u"宋体"_s, 9, 0})) << "the first character's";

  b.box.setText(u""_s);  // an emptied box starts again from its own font
  b.box.setSelText(u"新"_s);
  EXPECT_EQ(shownFormat(b.box, 0, 1), (ShownFormat{u"宋体"_s, 9, 0}));
  b.box.setSelStart(1);
  // Nothing is selected, so bold waits at the caret for the next insertion and 新 before it stays
  // as it was.
  b.box.setSelBold(true);
  EXPECT_EQ(b.box.SelBold(), true);
  b.box.setSelText(u"粗"_s);
  b.box.setSelStart(0);
  b.box.setSelLength(2);
  EXPECT_EQ(b.box.SelBold(), std::nullopt);
  // Shortens the selection from the same start, leaving just 新, which is not bold.
  b.box.setSelLength(1);
  EXPECT_EQ(b.box.SelBold(), false);
}

TEST(RichTextBoxTest, TextRtfCarriesTheTextAndItsFormatsIntoAnotherBox) {
  RichBoxFixture staging, display;
  writeSubstanceRecord(staging.box);
  display.box.setTextRTF(staging.box.TextRTF());
  EXPECT_EQ(display.box.Text(), kSubstanceRecordText);
  // Loading a whole record counts as one change, however many runs and paragraphs it puts in.
  EXPECT_EQ(display.changes, 1);
  EXPECT_EQ(display.box.SelStart(), 0);
  // RTF keeps offsets in half-points: 42 twips arrive as 40.
  for (const ShownFormatCase& c : substanceRecordFormats(-40))
    EXPECT_EQ(shownFormat(display.box, c.start, c.length), c.format) << c.start << "+" << c.length;

  display.box.setTextRTF(u"plain {text}"_s);
  EXPECT_EQ(display.box.Text(), u"plain {text}"_s) << "what is not RTF is plain text";
}

TEST(RichTextBoxTest, KeyHandlersSeeWindowsCodesAndMayDiscardOrReplaceWhatIsTyped) {
  RichBoxFixture b;
  b.box.setText(u"12"_s);
  b.box.setSelStart(2);
  QStringList events;
  QObject::connect(&b.box, &RichTextBox::KeyDown, [&](int& keyCode, int shift) {
    events << u"down %1/%2"_s.arg(keyCode).arg(shift);
    // Zeroing the code here stops the key before KeyPress, which is why "down 81/0" has no press
    // after it in the expected list.
    if (keyCode == 'Q') keyCode = 0;
  });
  QObject::connect(&b.box, &RichTextBox::KeyPress, [&](int& keyAscii) {
    events << u"press %1"_s.arg(keyAscii);
    // Code 46 is "." in KeyPress but Delete in KeyDown, where "." is 190. Delete raises no
    // KeyPress, so this filter does not hold it back. Discarding 22 does not stop Ctrl+V either:
    // the paste is still expected in the text.
    if (keyAscii == '.' || keyAscii == 8 || keyAscii == 22) keyAscii = 0;
    if (keyAscii == 'a') keyAscii = 'A';
  });
  struct Step {
    std::function<void()> press;
    QString text;
  };
  QApplication::clipboard()->setText(u"-5"_s);
  // The steps share one box and build on each other's text and caret, so they depend on their
  // order. Home moves the caret to the front, where Delete then removes the "1".
  const Step steps[] = {
      {[&] { QTest::keyClick(&b.box, 'x'); }, u"12x"_s},
      {[&] { QTest::keyClick(&b.box, '.'); }, u"12x"_s},
      {[&] { QTest::keyClick(&b.box, 'a'); }, u"12xA"_s},
      {[&] { QTest::keyClick(&b.box, Qt::Key_Backspace); }, u"12xA"_s},
      {[&] { QTest::keyClick(&b.box, 'q'); }, u"12xA"_s},
      {[&] { QTest::keyClick(&b.box, Qt::Key_V, Qt::ControlModifier); }, u"12xA-5"_s},
      {[&] { QTest::keyClick(&b.box, Qt::Key_Home); }, u"12xA-5"_s},
      {[&] { QTest::keyClick(&b.box, Qt::Key_Delete); }, u"2xA-5"_s},
  };
  for (const Step& step : steps) {
    step.press();
    EXPECT_EQ(b.box.Text(), step.text) << events.join(u", "_s).toStdString();
  }
  EXPECT_EQ(events.join(u", "_s).toStdString(),
            "down 88/0, press 120, down 190/0, press 46, down 65/0, press 97, down 8/0, press 8, "
            "down 81/0, down 17/2, down 86/2, press 22, down 36/0, down 46/0");

  // An input method's characters pass the same handler one by one.
  events.clear();
  // The caret is still at the front after the Delete step, so the committed characters land before
  // "2xA-5". The "." is discarded and "a" becomes "A", as when typed. 中 arrives as 54992, which is
  // 0xD6D0, its two bytes in code page 936.
  QInputMethodEvent commit;
  commit.setCommitString(u"中.a"_s);
  QApplication::sendEvent(&b.box, &commit);
  EXPECT_EQ(b.box.Text(), u"中A2xA-5"_s);
  EXPECT_EQ(events.join(u", "_s).toStdString(), "press 54992, press 46, press 97");
}

TEST(RichTextBoxTest, LockedTextTakesNoTypingButCodeAndSelectionStillWork) {
  RichBoxFixture b;
  b.box.setLocked(true);
  b.box.setText(u"结构"_s);
  int presses = 0;
  QObject::connect(&b.box, &RichTextBox::KeyPress, [&](int&) { ++presses; });
  QTest::keyClick(&b.box, 'x');
  QTest::keyClick(&b.box, Qt::Key_Delete);
  EXPECT_EQ(b.box.Text(), u"结构"_s);
  // The one press comes from "x"; Delete raises KeyDown alone.
  EXPECT_EQ(presses, 1) << "the events still come";
  // The caret is at the start after setText, so Shift+End selects both characters.
  QTest::keyClick(&b.box, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(b.box.SelText(), u"结构"_s);
  b.box.setSelText(u"简式"_s);
  EXPECT_EQ(b.box.Text(), u"简式"_s);
  EXPECT_TRUE(b.box.Locked());
  b.box.setLocked(false);
  // The caret stands after the text that setSelText inserted, so the typed "x" is appended.
  QTest::keyClick(&b.box, 'x');
  EXPECT_EQ(b.box.Text(), u"简式x"_s);
}

// The top row of dark pixels of what the box draws.
int topInkRow(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return y;
  // No dark pixel at all. The caller asserts that its base row is not negative, so that an empty
  // picture is not taken for a position.
  return -1;
}

TEST(RichTextBoxTest, OffsetsMoveCharactersByTheirTwipsWhateverTheSizeSetAfterThem) {
  desktop::FakeDesktop desk;
  enum class Way { SizeAtCaret, SizeOfSelection, ThroughRtf };
  // Draws a "4" with the given offset and returns its top row. The three ways differ in when the
  // size is set and in which box is drawn, and each sets the size after the offset, so an offset
  // that depended on the earlier size would show up as a wrong distance.
  const auto drawnTop = [](int offset, Way way) {
    RichTextBox box;
    box.setFontName(kTimesFont);
    box.setSelText(u"\r\n\r\n"_s);  // room above for raised text
    box.setSelCharOffset(offset);
    if (way == Way::SizeAtCaret) box.setSelFontSize(20);
    box.setSelText(u"4"_s);
    if (way != Way::SizeAtCaret) {
      // The two line breaks take positions 0 to 3, so the "4" is at 4.
      box.setSelStart(4);
      box.setSelLength(1);
      box.setSelFontSize(20);
      box.setSelStart(0);  // no selection drawn over it
    }
    RichTextBox shown;
    shown.resize(240, 240);
    shown.setTextRTF(box.TextRTF());
    shown.show();
    if (way != Way::ThroughRtf) {
      box.resize(240, 240);
      box.show();
    }
    const RichTextBox& drawn = way == Way::ThroughRtf ? shown : box;
    return topInkRow(drawn.viewport()->grab().toImage());
  };
  // At 15 twips to a pixel, for example, this is 20 pixels. 300 twips are exactly 30 half-points,
  // so the way through RTF loses nothing to rounding.
  const int pixels = 300 / desk.screen.twipsY;
  for (const Way way : {Way::SizeAtCaret, Way::SizeOfSelection, Way::ThroughRtf}) {
    const int base = drawnTop(0, way);
    ASSERT_GE(base, 0);
    // Rows count downwards, so lowered text has the larger row and raised text the smaller one;
    // hence the swapped subtraction below. One pixel is allowed for rounding.
    EXPECT_NEAR(drawnTop(-300, way) - base, pixels, 1) << int(way);
    EXPECT_NEAR(base - drawnTop(300, way), pixels, 1) << int(way);
  }
}

}  // namespace
