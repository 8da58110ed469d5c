#include "engine/condition_arrow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include "engine/rule_test_fixture.h"
#include "platform/word/automation/application_object.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/font_substitutes.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

namespace model = word::model;

// Shape names carry the date and the time: the dump shows them as "名".
// Names from the template show as they are, so a shape that should have
// been renamed and a bare sign that keeps its name both show.
QString withoutDates(QString dump) {
  static const QRegularExpression dated(u"(textbox|shape|line|group) \"(?!kt0|-→)[^\"]*\""_s);
  return dump.replace(dated, u"\\1 \"名\""_s);
}

// The user's condition resources, as the input window lists them.
struct FakeConditionLists : ConditionResources {
  struct Row {
    QString entry, flag, condition;
  };
  int listCount() const override { return int(rows.size()); }
  QString List1(int row) const override { return rows.at(row).entry; }
  QString List2(int) const override { return QString(); }
  QString List3(int row) const override { return rows.at(row).flag; }
  QString List4(int row) const override { return rows.at(row).condition; }
  std::vector<Row> rows;
};

class ConditionTest : public ChemRuleTest {
 protected:
  explicit ConditionTest(Templates templates = Templates::Shipped,
                         Provider provider = Provider::InProcess)
      : ChemRuleTest(templates, provider) {}

  QString line(const QString& text) { return withoutDates(writeLine(text)); }
  QString text(const QString& text) { return withoutDates(writeText(text)); }

  // The caret stands before "尾", which ends the paragraph.
  void typeTailAfterCaret() {
    const word::Selection sel = shared().WordApp.selection();
    sel.typeText(u"尾"_s);
    sel.moveLeft(word::wdCharacter, 1);
  }

  int floatingShapes() const { return shared().WordApp.activeDocument().shapes().count(); }

  FakeConditionLists lists;
  ScopedWiring withLists{[this] {
    Wiring w = wiring();
    w.conditionLists = &lists;
    return w;
  }()};
};

// The sign is drawn with the condition texts written by the chemistry rules
// ("MnO2" gets its count), set in line, and the text goes on right after it.
const QString kCatalysedDecomposition =
    u"¶{base=1} \"2KClO3\" ⟪drawing 27.75x27 [group \"名\" 0,-6.75 23.5x26.3 "
    u"[textbox \"名\" 2.5,-6.75 18.5x12.8 {{size=9}\"MnO\" {font=Times new Roman size=9 b "
    u"sub}\"2\"}] [shape \"名\" 0,3.75 23.5x6] [textbox \"名\" 6.25,6.75 11x12.8 "
    u"{{size=9}\"△\"}]]⟫ \"2KCl＋3O2↑\""_s;

// The equals sign with "A" above and "B" below it.
const QString kSignAB =
    u"⟪drawing 15.75x27 [group \"名\" 0,-6.75 11.5x26.3 [textbox \"名\" 2.5,-6.75 6.5x12.8 "
    u"{{size=9}\"A\"}] [shape \"名\" 0,3.75 11.5x6] [textbox \"名\" 2.5,6.75 6.5x12.8 "
    u"{{size=9}\"B\"}]]⟫"_s;

struct SignCase {
  const char* name;
  QString line;
  QString dump;
  int shapesNamed;
};

void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }

class ConditionSignTest : public ConditionTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(ConditionSignTest, AtTheEndOfTheDocument) {
  EXPECT_EQ(line(GetParam().line), GetParam().dump);
  EXPECT_EQ(shared().ShapeCounter, GetParam().shapesNamed);
  EXPECT_EQ(floatingShapes(), 0);
  EXPECT_TRUE(prompts().empty());
}

TEST_P(ConditionSignTest, InTheMiddleOfAParagraph) {
  typeTailAfterCaret();
  QString expected = GetParam().dump;
  expected.insert(expected.lastIndexOf(u'"'), u"尾"_s);
  EXPECT_EQ(line(GetParam().line), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ConditionSignTest,
    ::testing::Values(
        SignCase{"TwoTexts", u"2KClO3[MnO2＝＝△]2KCl+3O2↑"_s, kCatalysedDecomposition, 3},
        SignCase{"UpperTextOnly", u"C[高温＝＞]x"_s,
                 u"¶{base=1} \"C\" ⟪drawing 29.25x15 [group \"名\" 0,-4 25x12.8 [textbox \"名\" "
                 u"2.5,-4 20x12.8 {{size=9}\"高温\"}] [line \"名\" 0,8.5 25x0]]⟫ \"x\""_s,
                 2},
        SignCase{"Reversible", u"N2[催化剂＜＞加热]2NH3"_s,
                 u"¶{base=1} \"N2\" ⟪drawing 38.25x27 [group \"名\" 0,-6.75 34x26.3 [textbox "
                 u"\"名\" 2.5,-6.75 29x12.8 {{size=9}\"催化剂\"}] [shape \"名\" 0,3.25 34x7] "
                 u"[textbox \"名\" 7,6.75 20x12.8 {{size=9}\"加热\"}]]⟫ \"2NH3\""_s,
                 3},
        // Only a lower text: the two-text sign with an empty upper box.
        SignCase{"LowerTextOnly", u"C[＝＝点燃]CO2"_s,
                 u"¶{base=1} \"C\" ⟪drawing 29.25x27 [group \"名\" 0,-6.75 25x26.3 [textbox "
                 u"\"名\" 11.5,-6.75 2x12.8 {}] [shape \"名\" 0,3.75 25x6] [textbox \"名\" "
                 u"2.5,6.75 20x12.8 {{size=9}\"点燃\"}]]⟫ \"CO2\""_s,
                 3},
        SignCase{"BareEquals", u"A[＝＝]B"_s,
                 u"\"A\" ⟪drawing 40.5x12 [shape \"名\" 0,0 36x8]⟫ \"B\""_s, 0},
        // The bare arrow comes floating and is set in line like the others.
        SignCase{"BareArrow", u"A[＝＞]B"_s,
                 u"¶{base=1} \"A\" ⟪drawing 40.5x4.5 [line \"-→\" 0,4 36x0]⟫ \"B\""_s, 0}));

// The engine writes a line in many calls, and the line is one command: one
// undo gives back the document as it was, one redo the line.
TEST_F(ConditionTest, UndoingTheStepsOfASignTakesItBackExactly) {
  typeTailAfterCaret();
  const word::Document doc = shared().WordApp.activeDocument();
  const QString before = dumped();
  const QString after = line(u"2KClO3[MnO2＝＝△]2KCl"_s);
  int steps = 0;
  while (dumped() != before && doc.undo()) ++steps;
  EXPECT_EQ(dumped(), before);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(doc.redo(steps));
  EXPECT_EQ(withoutDates(dumped()), after);
  EXPECT_FALSE(doc.redo());
}

// Through the whole chain: the count of "MnO2" in the upper box is a count,
// while the "2" after the "]" is a coefficient and stays plain.
const QString kWholeChainDecomposition =
    u"¶{base=1} \"2KClO\" {font=Times new Roman b sub}\"3\" ⟪drawing 27.75x27 [group \"名\" "
    u"0,-6.75 23.5x26.3 [textbox \"名\" 2.5,-6.75 18.5x12.8 {{size=9}\"MnO\" {font=Times new "
    u"Roman size=9 b sub}\"2\"}] [shape \"名\" 0,3.75 23.5x6] [textbox \"名\" 6.25,6.75 "
    u"11x12.8 {{size=9}\"△\"}]]⟫ {font=Times new Roman}\"2KCl＋3O\" {font=Times new Roman b "
    u"sub}\"2\" "
    u"{font=Times new Roman}\"↑\""_s;

TEST_F(ConditionTest, WholeChainKeepsTheCoefficientAfterTheSignPlain) {
  chain.assign(ChemRules().begin(), ChemRules().end());
  EXPECT_EQ(line(u"2KClO3[MnO2＝＝△]2KCl+3O2↑"_s), kWholeChainDecomposition);
}

TEST_F(ConditionTest, WholeChainInTheMiddleOfAParagraph) {
  chain.assign(ChemRules().begin(), ChemRules().end());
  typeTailAfterCaret();
  EXPECT_EQ(line(u"2KClO3[MnO2＝＝△]2KCl+3O2↑"_s), kWholeChainDecomposition + u" \"尾\""_s);
}

// The caret is found again by page, line and column: a field before the
// sign on its line and a paragraph before it do not move the sign.
TEST_F(ConditionTest, SignGoesWhereTheCaretStoodAfterAFieldAndAParagraph) {
  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(u"第一段"_s);
  sel.typeParagraph();
  typeTailAfterCaret();
  EXPECT_EQ(text(u"[1/2]x[A＝＝B]y"_s),
            u"\"第一段\"\n¶{base=1} ⟨\"EQ \\\\F(1,2)\"⟩ \"x\" "_s + kSignAB + u" \"y尾\""_s);
}

// Pictures are asked for: one inline picture, and what the user had on the
// system clipboard is still there.
TEST_F(ConditionTest, AsPictureOneInlinePictureAndTheClipboardKept) {
  shared().ConditionAsPicture = true;
  QGuiApplication::clipboard()->setText(u"用户的"_s);
  EXPECT_EQ(line(u"2KClO3[MnO2＝＝△]2KCl"_s),
            u"¶{base=1} \"2KClO3\" ⟪picture 27.75x27⟫ \"2KCl\""_s);
  EXPECT_EQ(floatingShapes(), 0);
  EXPECT_EQ(shared().ShapeCounter, 3);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"用户的"_s);
}

// The sign's cut and paste borrow the clipboard: in either mode, what the
// user had put there, in another program or by copying in a document, is
// there again afterwards, for other programs and for the next paste.
class ClipboardKeptTest : public ConditionTest, public ::testing::WithParamInterface<bool> {
 protected:
  ClipboardKeptTest() { shared().ConditionAsPicture = GetParam(); }

  QString pastedAfterTheLine() {
    const word::Selection sel = shared().WordApp.selection();
    sel.endKey(word::wdStory);
    sel.paste();
    return dumped();
  }
};

TEST_P(ClipboardKeptTest, TextFromAnotherProgram) {
  QGuiApplication::clipboard()->setText(u"用户的"_s);
  line(u"2KClO3[MnO2＝＝△]2KCl"_s);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"用户的"_s);
  EXPECT_TRUE(pastedAfterTheLine().endsWith(u"\"2KCl用户的\""_s)) << dumped().toStdString();
}

TEST_P(ClipboardKeptTest, CopyFromAnotherDocument) {
  const word::Document written = shared().WordApp.activeDocument();
  shared().WordApp.documents().add();
  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(u"H"_s);
  sel.font().setSubscript(true);
  sel.typeText(u"2"_s);
  sel.moveLeft(word::wdCharacter, 2, word::wdExtend);
  sel.copy();
  written.activate();
  line(u"2KClO3[MnO2＝＝△]2KCl"_s);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"H2"_s);
  EXPECT_TRUE(pastedAfterTheLine().endsWith(u"\"2KClH\" {sub}\"2\""_s)) << dumped().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, ClipboardKeptTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AsPicture" : "InLine"; });

TEST_F(ConditionTest, AsPictureInTheMiddleOfAParagraph) {
  shared().ConditionAsPicture = true;
  typeTailAfterCaret();
  EXPECT_EQ(line(u"C[高温＝＞]x"_s), u"¶{base=1} \"C\" ⟪picture 29.25x15⟫ \"x尾\""_s);
  EXPECT_EQ(floatingShapes(), 0);
}

// A condition the user saved comes from the user template; only the
// paragraph it goes into is aligned, and the caret is not moved on.
TEST_F(ConditionTest, SavedConditionComesFromTheUserTemplate) {
  lists.rows = {{u"没有"_s, u"1"_s, u"[mno2＝＝△]"_s}, {u"等号"_s, u"0"_s, u"[MnO2＝＝△]"_s}};
  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(u"第一段"_s);
  sel.typeParagraph();
  typeTailAfterCaret();
  const QString dump = line(u"[MnO2＝＝△]2KCl"_s);
  EXPECT_TRUE(dump.startsWith(u"\"第一段\"\n¶{base=3} "_s)) << dump.toStdString();
  EXPECT_TRUE(dump.endsWith(u"\"2KCl尾\""_s)) << dump.toStdString();
  EXPECT_EQ(shared().ShapeCounter, 0);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(ConditionTest, SavedCentredConditionCentresItsParagraph) {
  lists.rows = {{u"等号"_s, u"-1"_s, u"[MnO2＝＝△]"_s}};
  const QString dump = line(u"[MnO2＝＝△]2KCl"_s);
  EXPECT_TRUE(dump.startsWith(u"¶{base=1} "_s)) << dump.toStdString();
  EXPECT_EQ(shared().ShapeCounter, 0);
}

// Each group is measured to its own "]": nothing between them is lost or
// written twice.
TEST_F(ConditionTest, TwoGroupsInOneLine) {
  EXPECT_EQ(line(u"[A＝＝B]C[A＝＝B]D"_s),
            u"¶{base=1} "_s + kSignAB + u" \"C\" "_s + kSignAB + u" \"D\""_s);
  EXPECT_EQ(shared().ShapeCounter, 6);
}

// How the rows of a drawn sign look in the middle of its width, where the
// condition texts stand and the arrowheads do not reach: '#' a row of the
// sign itself (inked all across), 't' a row of text, '.' an empty row.
QString rowsOfTheSign(const model::Shape& group) {
  constexpr double kScale = 8;  // pixels to a point: thin bars stay visible
  QImage image(int(group.width * kScale) + 1, int(group.height * kScale) + 1,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.scale(kScale, kScale);
  p.translate(-group.left, -group.top);
  model::paintShape(p, group);
  p.end();
  const int from = image.width() * 3 / 10;
  const int to = image.width() * 7 / 10;
  QString rows;
  for (int y = 0; y < image.height(); ++y) {
    int inked = 0;
    for (int x = from; x < to; ++x) inked += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
    rows += inked == to - from ? u'#' : inked > 0 ? u't' : u'.';
  }
  return rows;
}

// Each sign, with texts above and below or above only: the texts never touch
// or cross the sign, drawn with the program's own fonts.
TEST_F(ConditionTest, SignStandsClearOfItsTexts) {
  word::installFontSubstitutes();
  for (const QString& condition :
       {u"[甲乙丙＝＝丁戊]"_s, u"[甲乙丙＜＞丁戊]"_s, u"[甲乙丙＝＞丁戊]"_s, u"[甲乙丙＝＝]"_s,
        u"[甲乙丙＜＞]"_s, u"[甲乙丙＝＞]"_s}) {
    SCOPED_TRACE(condition.toStdString());
    const word::Document doc = shared().WordApp.documents().add();
    line(u"A"_s + condition + u"B"_s);
    const auto object = std::dynamic_pointer_cast<word::DocumentObject>(doc.dispatch());
    ASSERT_TRUE(object);
    const auto& objects = object->document()->inlineObjects;
    ASSERT_EQ(objects.size(), 1u);
    const auto& drawing = objects.begin()->second.drawing;
    ASSERT_EQ(drawing.size(), 1u);
    const QString rows = rowsOfTheSign(*drawing.front());
    EXPECT_TRUE(rows.contains(u'#')) << rows.toStdString();
    EXPECT_TRUE(rows.contains(u't')) << rows.toStdString();
    EXPECT_FALSE(rows.contains(u"t#") || rows.contains(u"#t")) << rows.toStdString();
  }
}

// A sign written inside a condition text stands in that text box as an
// inline drawing: it stays when the finished sign is cut and set in line,
// and when the document is saved and opened again.
TEST_F(ConditionTest, SignInsideAConditionTextIsKept) {
  const struct {
    QString line;
    QString dump;
  } cases[] = {
      {u"[A＝＝B＝＞C]"_s,
       u"¶{base=1} ⟪drawing 26.25x27 [group \"名\" 0,-6.75 22x26.3 [textbox \"名\" "
       u"7.75,-6.75 6.5x12.8 {{size=9}\"A\"}] [shape \"名\" 0,3.75 22x6] [textbox \"名\" "
       u"2.5,6.75 17x12.8 {¶{base=1} {size=9}\"B\" ⟪drawing 40.5x4.5 [line \"名\" 0,4 36x0]⟫ "
       u"\"C\"}]]⟫"_s},
      {u"[A(JR)＝＝B]"_s,
       u"¶{base=1} ⟪drawing 21x27 [group \"名\" 0,-6.75 16.75x26.3 [textbox \"名\" "
       u"2.5,-6.75 11.75x12.8 {{size=9}\"A\" ⟪drawing 40.5x16.5 [textbox \"名\" 13.5,0 12x9 "
       u"{{size=7}\"△\"}] [shape \"名\" 0,6 36x8]⟫}] [shape \"名\" 0,3.75 16.75x6] [textbox "
       u"\"名\" 5.125,6.75 6.5x12.8 {{size=9}\"B\"}]]⟫"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    shared().WordApp.documents().add();
    EXPECT_EQ(line(c.line), c.dump);
    EXPECT_EQ(floatingShapes(), 0);

    const QString path = inFolder(u"nested.docx"_s);
    const word::Document doc = shared().WordApp.activeDocument();
    doc.saveAs(path);
    doc.close();
    const word::Document read = shared().WordApp.documents().open(path);
    EXPECT_EQ(withoutDates(dumped()), c.dump);
    read.close();
  }
}

TEST_F(ConditionTest, TextModeWritesTheSameSign) {
  EXPECT_EQ(text(u"[A＝＝B]C"_s), u"¶{base=1} "_s + kSignAB + u" \"C\""_s);
}

class MissingEntryFixture : public ConditionTest {
 protected:
  explicit MissingEntryFixture(Provider provider = Provider::InProcess)
      : ConditionTest(Templates::Empty, provider) {}
};

// Whether the engine reaches the word processor in this process or in another.
class MissingEntryTest : public BothWays<MissingEntryFixture> {};

INSTANTIATE_TEST_SUITE_P(Condition, MissingEntryTest, kBothProviders, ProviderName());

// Without a lower text a failure is the line's own: the marker stands where
// the sign would.
TEST_P(MissingEntryTest, UpperTextOnlyGivesTheMarker) {
  EXPECT_EQ(line(u"C[高温＝＞]CO"_s), u"\"C  （┉）  CO\""_s);
  EXPECT_EQ(prompts().size(), 1u);
  EXPECT_EQ(floatingShapes(), 0);
}

TEST_P(MissingEntryTest, BareSignGivesTheMarker) {
  EXPECT_EQ(line(u"A[＜＞]B"_s), u"\"A  （┉）  B\""_s);
}

struct MarkerCase {
  const char* name;
  QString line;
  QString dump;  // written at the end of an empty document
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class MissingEntryMarkerTest : public MissingEntryFixture,
                               public ::testing::WithParamInterface<MarkerCase> {};

// The marker stands where the sign would, before a coefficient that follows
// it, and the text after the caret is left alone.
TEST_P(MissingEntryMarkerTest, AtTheEndOfTheDocument) {
  EXPECT_EQ(line(GetParam().line), GetParam().dump);
  EXPECT_EQ(prompts().size(), 1u);
}

TEST_P(MissingEntryMarkerTest, InTheMiddleOfAParagraph) {
  typeTailAfterCaret();
  QString expected = GetParam().dump;
  expected.insert(expected.size() - 1, u"尾"_s);
  EXPECT_EQ(line(GetParam().line), expected);
  EXPECT_EQ(floatingShapes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, MissingEntryMarkerTest,
    ::testing::Values(MarkerCase{"UpperTextOnly", u"C[高温＝＞]CO"_s, u"\"C  （┉）  CO\""_s},
                      MarkerCase{"BeforeACoefficient", u"C[高温＝＞]2CO"_s, u"\"C  （┉）  2CO\""_s},
                      MarkerCase{"BareSign", u"A[＜＞]B"_s, u"\"A  （┉）  B\""_s}));

// A sign with a lower text reports through the shared recovery and the line
// goes on.
TEST_P(MissingEntryTest, TwoTextSignIsReportedAndTheLineGoesOn) {
  EXPECT_EQ(line(u"A[B＝＝C]D"_s), u"\"AD\""_s);
  ASSERT_EQ(prompts().size(), 1u);
  EXPECT_FALSE(prompts()[0].contains(u"（┉）"_s));
  EXPECT_TRUE(wordProcessor->running().screenUpdating());
}

// An entry that lacks a text box fails half-way: what it put into the
// document is taken out again before the error is reported.
class BrokenEntryFixture : public ConditionTest {
 protected:
  explicit BrokenEntryFixture(Provider provider = Provider::InProcess)
      : ConditionTest(Templates::Shipped, provider) {}

  // Makes the shared template, the only one loaded, hold only `entry`, with
  // text boxes of the given names.
  void onlyEntry(const QString& entry, const QStringList& shapeNames) {
    auto content = std::make_shared<model::Document>(QString());
    for (const QString& name : shapeNames) {
      auto box = std::make_shared<model::Shape>();
      box->type = model::kTextBox;
      box->name = name;
      box->width = 30;
      box->height = 12.8;
      box->text = content->newStory();
      content->addShape(box, model::TextAnchor(content->mainStory(), 0, 0));
    }
    const word::AddIns addIns = shared().WordApp.addIns();
    for (const QString& path : {shared().UserTemplatePath, shared().TemplatePath}) {
      addIns.item(path).call(u"Delete"_s);
    }
    const model::Template broken{shared().TemplatePath, {model::AutoTextEntry{entry, content}}};
    word::docx::writeTemplate(broken, model::ListGalleries(), broken.fullName);
    addIns.add(broken.fullName);
  }
};

// Whether the engine reaches the word processor in this process or in another.
class BrokenEntryTest : public BothWays<BrokenEntryFixture> {};

INSTANTIATE_TEST_SUITE_P(Condition, BrokenEntryTest, kBothProviders, ProviderName());

TEST_P(BrokenEntryTest, FailedSignLeavesNoShapesBehind) {
  onlyEntry(u"myjcD"_s, {u"kt001"_s, u"kt003"_s});
  EXPECT_EQ(line(u"A[B＝＝C]D"_s), u"\"AD\""_s);
  EXPECT_EQ(floatingShapes(), 0);
  EXPECT_EQ(prompts().size(), 1u);
}

// Without a lower text the failure is the line's: the shapes go, then the
// marker takes the sign's place.
TEST_P(BrokenEntryTest, FailedUpperOnlySignLeavesNoShapesBehind) {
  onlyEntry(u"myjcSY"_s, {u"kt001"_s});
  typeTailAfterCaret();
  EXPECT_EQ(line(u"A[B＝＞]D"_s), u"\"A  （┉）  D尾\""_s);
  EXPECT_EQ(floatingShapes(), 0);
  EXPECT_EQ(prompts().size(), 1u);
}

}  // namespace
}  // namespace engine
