#include "engine/condition_sign.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>

#include "engine/rule_test_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace condition_sign_test {

// Shape names carry the date and the time: the dump shows them as "名".
QString namesHidden(QString dump) {
  static const QRegularExpression dated(u"(textbox|shape|line|group) \"[^\"]*\""_s);
  return dump.replace(dated, u"\\1 \"名\""_s);
}

// A text box or the sign of a written group, from the dump: its left and its width.
struct Part {
  QString kind;
  double left = 0;
  double width = 0;
};

std::vector<Part> partsOf(const QString& dump) {
  static const QRegularExpression part(
      u"\\[(textbox|shape|line) \"[^\"]*\" (-?[\\d.]+),-?[\\d.]+ ([\\d.]+)x"_s);
  std::vector<Part> parts;
  for (auto it = part.globalMatch(dump); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    parts.push_back({m.captured(1), m.captured(2).toDouble(), m.captured(3).toDouble()});
  }
  return parts;
}

class SignWriterTest : public ChemRuleTest {
 protected:
  explicit SignWriterTest(Provider provider = Provider::InProcess)
      : ChemRuleTest(Templates::Shipped, provider) {
    shared().ConditionAsPicture = false;
  }

  QString write(const QString& upper, const QString& lower,
                ConditionSignKind kind = ConditionSignKind::Equals) {
    WriteConditionSign(upper, lower, kind);
    return namesHidden(dumped());
  }

  // The caret stands before "尾", which ends the paragraph.
  void typeTailAfterCaret() {
    const word::Selection sel = shared().WordApp.selection();
    sel.typeText(u"头尾"_s);
    sel.moveLeft(word::wdCharacter, 1);
  }

  // Types a mark where the caret is, to show where it stood.
  QString markedAtCaret() {
    shared().WordApp.selection().typeText(u"|"_s);
    return namesHidden(dumped());
  }

  int floatingShapes() const { return shared().WordApp.activeDocument().shapes().count(); }
};

// Both texts: the two-text entry, "MnO2" written by the chemistry rules at 9
// points, the boxes centred on a sign 15 points wider than the wider box.
TEST_F(SignWriterTest, TwoTextsOnTheSignInLine) {
  typeTailAfterCaret();
  EXPECT_EQ(write(u"MnO2"_s, u"△"_s),
            u"¶{base=1} \"头\" ⟪drawing 37.5x27 [group \"名\" 0,-6.75 33.5x26.3 [textbox \"名\" "
            u"7.5,-6.75 18.5x12.8 {{size=9}\"MnO\" {font=Times new Roman size=9 b sub}\"2\"}] "
            u"[shape \"名\" 0,3.75 33.5x6] [textbox \"名\" 11.25,6.75 11x12.8 {{size=9}\"△\"}]]⟫ "
            u"\"尾\""_s);
  EXPECT_EQ(shared().ShapeCounter, 3);
  EXPECT_EQ(floatingShapes(), 0);
  EXPECT_TRUE(prompts().empty());
}

// Only an upper text: the upper-only entry, its box 4 points above the line.
TEST_F(SignWriterTest, UpperTextAloneOnTheArrow) {
  EXPECT_EQ(write(u"高温"_s, u"  "_s, ConditionSignKind::Arrow),
            u"¶{base=1} ⟪drawing 39x15 [group \"名\" 0,-4 35x12.8 [textbox \"名\" 7.5,-4 "
            u"20x12.8 {{size=9}\"高温\"}] [line \"名\" 0,8.5 35x0]]⟫"_s);
  EXPECT_EQ(shared().ShapeCounter, 2);
  EXPECT_EQ(floatingShapes(), 0);
}

// Whichever text is wider, and with either path, the sign is 15 points wider
// than the wider box and every box is centred on it. The texts go in with
// the blanks the user typed.
TEST_F(SignWriterTest, SignIsTheWiderTextAndFifteenWithTheTextsCentred) {
  const struct Case {
    const char* name;
    QString upper, lower;
    ConditionSignKind kind;
    int boxes;
  } cases[] = {
      {"upper wider", u"催化剂"_s, u"△"_s, ConditionSignKind::Equals, 2},
      {"lower wider", u"A"_s, u"高温、高压"_s, ConditionSignKind::Reversible, 2},
      {"equal widths", u"Pt"_s, u"Pt"_s, ConditionSignKind::Arrow, 2},
      {"blanks kept", u" 高温 "_s, u"H2O"_s, ConditionSignKind::Equals, 2},
      {"upper only", u"一定条件"_s, QString(), ConditionSignKind::Reversible, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shared().WordApp.selection().endKey(word::wdStory);
    shared().WordApp.selection().typeParagraph();
    WriteConditionSign(c.upper, c.lower, c.kind);
    const QString dump = dumped();
    const QString last = dump.mid(dump.lastIndexOf(u"⟪drawing"_s));
    std::vector<Part> parts = partsOf(last);
    ASSERT_EQ(parts.size(), size_t(c.boxes + 1)) << last.toStdString();
    // The sign: the one part that is no text box, wherever it is stacked.
    const auto signAt = std::find_if(parts.begin(), parts.end(),
                                     [](const Part& p) { return p.kind != u"textbox"_s; });
    ASSERT_NE(signAt, parts.end()) << last.toStdString();
    const Part sign = *signAt;
    parts.erase(signAt);
    double wider = 0;
    for (const Part& box : parts) wider = std::max(wider, box.width);
    EXPECT_DOUBLE_EQ(sign.width, wider + 15);
    for (const Part& box : parts)
      EXPECT_DOUBLE_EQ(box.left, sign.left + (sign.width - box.width) / 2);
    EXPECT_TRUE(last.contains(u'"' + c.upper + u'"')) << last.toStdString();
  }
  EXPECT_EQ(floatingShapes(), 0);
}

// As a picture: one inline picture where the caret stood, the caret right
// after it, and what the user had on the clipboard still there.
TEST_F(SignWriterTest, AsPictureOneInlinePictureWithTheCaretAfterIt) {
  shared().ConditionAsPicture = true;
  QGuiApplication::clipboard()->setText(u"用户的"_s);
  typeTailAfterCaret();
  EXPECT_EQ(write(u"MnO2"_s, u"△"_s), u"¶{base=1} \"头\" ⟪picture 37.5x27⟫ \"尾\""_s);
  EXPECT_EQ(markedAtCaret(), u"¶{base=1} \"头\" ⟪picture 37.5x27⟫ \"|尾\""_s);
  EXPECT_EQ(floatingShapes(), 0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"用户的"_s);
}

// As a drawing: the group stays a drawing, in line, with the caret after it.
TEST_F(SignWriterTest, AsDrawingOneInlineGroupWithTheCaretAfterIt) {
  typeTailAfterCaret();
  write(u"高温"_s, QString(), ConditionSignKind::Reversible);
  const QString marked = markedAtCaret();
  EXPECT_TRUE(marked.startsWith(u"¶{base=1} \"头\" ⟪drawing 39x19.5 [group"_s))
      << marked.toStdString();
  EXPECT_TRUE(marked.endsWith(u"]]⟫ \"|尾\""_s)) << marked.toStdString();
  EXPECT_EQ(floatingShapes(), 0);
}

// Without an upper text (blanks count as none) nothing is written and the
// caret stays where it was.
TEST_F(SignWriterTest, NoUpperTextWritesNothingAndMovesNothing) {
  for (const auto& [upper, lower] : {std::pair{QString(), QString()}, std::pair{u"   "_s, u" "_s},
                                     std::pair{QString(), u"△"_s}, std::pair{u" "_s, u"点燃"_s}}) {
    SCOPED_TRACE(lower.toStdString());
    shared().WordApp.selection().endKey(word::wdStory);
    shared().WordApp.selection().typeParagraph();
    typeTailAfterCaret();
    write(upper, lower);
    EXPECT_TRUE(markedAtCaret().endsWith(u"\"头|尾\""_s)) << dumped().toStdString();
    EXPECT_EQ(shared().ShapeCounter, 0);
  }
}

// A failed Word call ends the write: the screen is drawn again and the
// error goes to the shared recovery, which here makes a document.
TEST_F(SignWriterTest, FailureTurnsTheScreenBackOnAndIsRecovered) {
  shared().WordApp.setScreenUpdating(false);
  shared().WordApp.activeDocument().close(word::wdDoNotSaveChanges);
  WriteConditionSign(u"MnO2"_s, u"△"_s, ConditionSignKind::Equals);
  EXPECT_TRUE(shared().WordApp.screenUpdating());
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_TRUE(prompts()[0].contains(u"文档"_s));
  EXPECT_EQ(shared().WordApp.documents().count(), 1);
}

// The same sign through a word processor in another process.
class SignWriterBothWays : public BothWays<SignWriterTest> {};

INSTANTIATE_TEST_SUITE_P(ConditionSign, SignWriterBothWays, kBothProviders, ProviderName());

TEST_P(SignWriterBothWays, PictureAndDrawingOfTheSameWidth) {
  write(u"催化剂"_s, u"加热"_s, ConditionSignKind::Reversible);
  shared().ConditionAsPicture = true;
  shared().WordApp.selection().typeText(u" "_s);
  EXPECT_EQ(write(u"催化剂"_s, u"加热"_s, ConditionSignKind::Reversible).section(u"⟫"_s, 1),
            u" \" \" ⟪picture 48x27⟫"_s);
  EXPECT_TRUE(namesHidden(dumped()).startsWith(u"¶{base=1} ⟪drawing 48x27 [group"_s));
  EXPECT_EQ(floatingShapes(), 0);
}

}  // namespace condition_sign_test
}  // namespace engine
