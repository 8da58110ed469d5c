#include "atoms/electron_dot_writer.h"

#include <QFile>

#include "assets/templates/template_source.h"
#include "atoms/atoms_fixture.h"
#include "atoms/electron_dot_model.h"
#include "engine/qstring_printer.h"
#include "platform/word/files/docx_template.h"

using namespace Qt::StringLiterals;

namespace atoms {
namespace {

constexpr int kLeftClick = 1;

// Entries of fixed sizes, so that every place the writer computes can be told: symbols 10 pt
// wide, electrons 2 pt, brackets 3 pt wide with their tops at 1.2, charge characters 4 pt wide
// with their tops at -2.
const char16_t kFixture[] =
    uR"(
entry 电子式qtw
textbox 电子式qtw 0 0 10 13 noline nofill size=10.5 "X"
entry DZSd1
shape DZSd1 0 0 2 2 kind=oval
entry DZSd2
shape DZSd2 0 0 2 2 kind=oval
entry DZSc1
shape DZSc1 0 0 2 2
entry DZSc2
shape DZSc2 0 0 2 2
entry Y[[
shape Y[[ 0 1.2 3 15
entry Y]]
shape Y]] 0 1.2 3 15
entry Y2
textbox Y2 0 -2 4 6 "2"
entry Y＋
textbox Y＋ 0 -2 4 6 "＋"
entry Y－
textbox Y－ 0 -2 4 6 "－"
)";

// Records the members called on an automation object and everything reached through it.
class CallLog : public word::Dispatch {
 public:
  CallLog(word::DispatchPtr inner, std::shared_ptr<QStringList> log)
      : inner_(std::move(inner)), log_(std::move(log)) {}
  word::Variant invoke(const QString& member, word::CallKind kind,
                       const word::Args& args) override {
    log_->append(member);
    const word::Variant result = inner_->invoke(member, kind, args);
    if (result.type() != word::Variant::Type::Object) return result;
    return word::Variant(word::DispatchPtr(std::make_shared<CallLog>(result.toObject(), log_)));
  }

 private:
  word::DispatchPtr inner_;
  std::shared_ptr<QStringList> log_;
};

class ElectronDotWriterTest : public AtomsTest {
 protected:
  ElectronDotWriterTest() {
    useTemplate(QString::fromUtf16(kFixture));
    engine::shared().ShapeCounter = 5;
  }

  // Makes the template of that source the shared one.
  void useTemplate(const QString& source) {
    engine::SharedState& s = engine::shared();
    s.WordApp.addIns().item(s.TemplatePath).remove();
    word::model::Template t = templates::parseTemplateSource(source);
    s.TemplatePath = inFolder(u"fixture%1.dot"_s.arg(++templates_));
    t.fullName = s.TemplatePath;
    word::docx::writeTemplate(t, word::model::ListGalleries(), s.TemplatePath);
    s.WordApp.addIns().add(s.TemplatePath);
  }

  word::Document document() const { return engine::shared().WordApp.activeDocument(); }

  void write() { WriteElectronDotFormula(m); }

  // The shapes of the one group the formula became, in the order they were drawn:
  // "name left,top".
  QStringList grouped() {
    const word::Shapes shapes = drawnShapes();
    EXPECT_EQ(shapes.count(), 1);
    if (shapes.count() != 1) return {};
    const word::Shape group = shapes.item(1);
    EXPECT_EQ(group.type(), 6);
    QStringList placed;
    const word::Shape items = group.groupItems();
    for (int i = 1, n = items.get(u"Count"_s).toInt(); i <= n; ++i) {
      const word::Shape s(items.object(u"Item"_s, {i}));
      placed << s.name() + u' ' + QString::number(s.left()) + u',' + QString::number(s.top());
    }
    return placed;
  }

  // The place of the grouped shape of that name.
  QString at(const QString& name) {
    for (const QString& shape : grouped()) {
      if (shape.section(u' ', 0, 0) == name) return shape.section(u' ', 1);
    }
    return u"missing"_s;
  }

  // The atom with that symbol and `electron` at `places` only; the other marks are emptied.
  void fill(int atom, const QString& symbol, std::initializer_list<int> places,
            const QString& electron = kDotElectron) {
    m.SetElement(atom, symbol);
    for (int place = 1; place <= kMarkPlaces; ++place) m.ToggleMark(2, atom, place);
    for (int place : places) {
      m.ToggleMark(kLeftClick, atom, place);
      if (m.Mark(atom, place) != electron) m.ToggleMark(kLeftClick, atom, place);
    }
  }
  // More electrons for an atom already filled.
  void add(int atom, std::initializer_list<int> places, const QString& electron) {
    for (int place : places) {
      m.ToggleMark(kLeftClick, atom, place);
      if (m.Mark(atom, place) != electron) m.ToggleMark(kLeftClick, atom, place);
    }
  }

  MarkPhases phases{};
  ElectronDotModel m{phases};
  int templates_ = 0;
};

// Chlorine alone: its symbol 3.5 right of its left electrons, the others round it, and the
// names running on from the counter.
TEST_F(ElectronDotWriterTest, ChlorineWithEightDots) {
  m.SetElement(1, u"Cl"_s);
  write();
  EXPECT_EQ(grouped(), (QStringList{
                           u"电子对5 4,9.1"_s,
                           u"电子对6 4,5.1"_s,
                           u"元素称号7 7.5,0.5"_s,
                           u"电子对8 8.8,0.5"_s,
                           u"电子对9 12.8,0.5"_s,
                           u"电子对10 12.8,13.05"_s,
                           u"电子对11 8.8,13.05"_s,
                           u"电子对12 18,5.1"_s,
                           u"电子对13 18,9.1"_s,
                       }));
  EXPECT_EQ(engine::shared().ShapeCounter, 14);
  const word::Shape symbol(drawnShapes().item(1).groupItems().object(u"Item"_s, {3}));
  EXPECT_EQ(symbol.textFrame().textRange().text().trimmed(), u"Cl"_s);
  EXPECT_EQ(symbol.textFrame().textRange().font().name(), u"Times New Roman"_s);
  EXPECT_EQ(symbol.height(), 13);
  EXPECT_TRUE(prompts().isEmpty());
}

// An electron without its partner stands in the middle: a side one at the symbol's middle
// height, a top or bottom one 2 pt in from the symbol's left; crosses and dots alike.
TEST_F(ElectronDotWriterTest, LoneElectrons) {
  fill(1, u"H"_s, {1, 6});
  add(1, {7, 3}, kCrossElectron);
  write();
  EXPECT_EQ(grouped(),
            (QStringList{u"电子对5 4,6.9"_s, u"元素称号6 7.5,0.5"_s, u"电子对7 9.5,0.5"_s,
                         u"电子对8 9.5,13.05"_s, u"电子对9 18,6.9"_s}));
}

// Atom 2's left electrons by its own bracket and its neighbour, a nitrogen with or without a
// pair of right electrons.
TEST_F(ElectronDotWriterTest, LeftElectronsOfTheSecondAtom) {
  const struct {
    const char* name;
    bool ownBracket;
    QString neighbour;
    std::initializer_list<int> neighbourRight;
    bool neighbourBracket;
    QString mark5, mark6;
  } cases[] = {
      // A: from the own bracket, which stands 2 right of the neighbour's last electron (at 14,
      // 2 wide) and has its top at 1.2.
      {"A", true, u"N"_s, {1, 2}, false, u"22,9.1"_s, u"22,5.1"_s},
      // B: level with the neighbour's last right electron, 4 pt on.
      {"B", false, u"N"_s, {1, 2}, false, u"18,9.1"_s, u"18,5.1"_s},
      // C: in the places of the neighbour's missing right electrons, right of its symbol.
      {"C", false, u"N"_s, {}, false, u"14,9.1"_s, u"14,5.1"_s},
      // D: no neighbour: as the first atom without a bracket.
      {"D", false, QString(), {}, false, u"4,9.1"_s, u"4,5.1"_s},
      // After the neighbour's closing bracket (at 15.5, 3 wide): 2 clear of it, at the row's
      // heights.
      {"]", false, u"N"_s, {1, 2}, true, u"20.5,9.1"_s, u"20.5,5.1"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m.ClearAll();
    if (!c.neighbour.isEmpty()) fill(1, c.neighbour, c.neighbourRight);
    if (c.neighbourBracket) m.PressRightBracket(kLeftClick, 1);
    if (c.ownBracket) m.PressLeftBracket(kLeftClick, 2);
    fill(2, u"O"_s, {5, 6});
    engine::shared().ShapeCounter = 100;
    write();
    const QStringList shapes = grouped();
    ASSERT_GE(shapes.size(), 3);
    // The atom's left electrons are the two shapes before its symbol, the last one drawn.
    EXPECT_EQ(shapes.at(shapes.size() - 3).section(u' ', 1), c.mark5);
    EXPECT_EQ(shapes.at(shapes.size() - 2).section(u' ', 1), c.mark6);
    EXPECT_TRUE(shapes.last().startsWith(u"元素称号"_s));
    drawnShapes().item(1).remove();
  }
}

// Case B lifts a cross 0.2 lower than a dot, as the cross sign sits higher in its box.
TEST_F(ElectronDotWriterTest, CrossesAfterANeighbourSitLower) {
  fill(1, u"H"_s, {1});
  fill(2, u"Cl"_s, {5, 6}, kCrossElectron);
  write();
  EXPECT_EQ(at(u"电子对6"_s), u"14,6.9"_s);
  EXPECT_EQ(at(u"电子对7"_s), u"18,7.1"_s);
  EXPECT_EQ(at(u"电子对8"_s), u"18,3.1"_s);
}

// The right bracket follows the last right electron by 1.5, or stands 5.5 right of the
// symbol's left without one; the charge follows it character by character, "－" lower and
// further right than a digit, "＋" lower by 1.2.
TEST_F(ElectronDotWriterTest, RightBracketAndCharge) {
  fill(1, u"O"_s, {1, 2});
  m.PressRightBracket(kLeftClick, 1);
  m.SetCharge(1, u"2－"_s);
  m.SetElement(2, u"Mg"_s);
  m.PressRightBracket(kLeftClick, 2);
  m.SetCharge(2, u"2＋"_s);
  write();
  EXPECT_EQ(grouped(), (QStringList{
                           u"元素称号5 3.5,0.5"_s,
                           u"电子对6 14,5.1"_s,
                           u"电子对7 14,9.1"_s,
                           u"右括号8 15.5,1.2"_s,
                           u"电荷数9 18.25,-2"_s,
                           u"电荷数10 20.5,0.2"_s,
                           // clear of the first atom's charge, which ends at 24.5
                           u"元素称号11 25.5,0.5"_s,
                           u"右括号12 31,1.2"_s,
                           u"电荷数13 33.75,-2"_s,
                           u"电荷数14 35.5,-0.8"_s,
                       }));
}

// Extra atoms stand on their host's symbol; the pair they share with it is stacked on the
// host's own electrons on that side, and the symbol moves one layer out for it.
TEST_F(ElectronDotWriterTest, UpperAndLowerExtraAtoms) {
  fill(1, u"H"_s, {1});
  fill(2, u"C"_s, {5, 6, 7, 8, 1, 2, 3, 4});
  fill(3, u"H"_s, {});
  m.PressArrow(6);
  fill(6, u"Cl"_s, {3, 4, 5, 6, 7, 8, 1, 2});
  m.PressArrow(9);
  fill(9, u"H"_s, {7, 8});
  write();
  EXPECT_EQ(grouped(), (QStringList{
                           u"元素称号5 3.5,0.5"_s,
                           u"电子对6 14,6.9"_s,
                           u"电子对7 18,6.9"_s,
                           u"电子对8 18,2.9"_s,
                           u"元素称号9 21.5,0.5"_s,
                           u"电子对10 21.8,0.5"_s,
                           u"电子对11 25.8,0.5"_s,
                           u"电子对12 25.8,13.05"_s,
                           u"电子对13 21.8,13.05"_s,
                           u"电子对14 32,5.1"_s,
                           u"电子对15 32,9.1"_s,
                           u"元素称号16 35.5,0.5"_s,
                           // chlorine above: the shared pair over C's top electrons, its
                           // symbol a layer higher and 1.25 left, as it is the longer
                           u"电子对17 25.8,-2.6"_s,
                           u"电子对18 21.8,-2.6"_s,
                           u"元素称号19 20.25,-15.3"_s,
                           u"电子对20 16.75,-6.7"_s,
                           u"电子对21 16.75,-10.7"_s,
                           u"电子对22 21.55,-15.8"_s,
                           u"电子对23 25.55,-15.8"_s,
                           u"电子对24 30.75,-10.7"_s,
                           u"电子对25 30.75,-6.7"_s,
                           // hydrogen below, under C's bottom electrons
                           u"电子对26 25.8,16.15"_s,
                           u"电子对27 21.8,16.15"_s,
                           u"元素称号28 21.5,16.3"_s,
                       }));
}

// Without the host's electrons on the shared side, or without the pair, the extra symbol
// stands one layer in; a one-character extra atom over a two-character host is moved right.
TEST_F(ElectronDotWriterTest, ExtraAtomsWithoutAStackedPair) {
  fill(2, u"Cl"_s, {});
  m.PressArrow(7);
  fill(3, u"Na"_s, {});
  m.PressArrow(6);
  fill(6, u"O"_s, {3, 4});
  m.PressArrow(10);
  fill(10, u"H"_s, {});
  write();
  const QStringList shapes = grouped();
  // Sodium's symbol keeps clear of chlorine's (3.5 to 13.5).
  EXPECT_EQ(shapes.mid(1),
            (QStringList{u"元素称号6 14.5,0.5"_s, u"电子对7 8.55,1"_s, u"电子对8 4.55,1"_s,
                         u"元素称号9 4.75,-12.15"_s, u"元素称号10 15.75,13.15"_s}));
}

TEST_F(ElectronDotWriterTest, AnEmptyComposerCallsNothing) {
  // Marks, brackets and charges without a symbol are not drawn either.
  m.ToggleMark(kLeftClick, 1, 1);
  m.PressLeftBracket(kLeftClick, 2);
  m.PressRightBracket(kLeftClick, 3);
  m.SetCharge(3, u"2"_s);
  m.PressArrow(6);
  m.SetElement(6, u"O"_s);
  engine::SharedState& s = engine::shared();
  const word::Application real = s.WordApp;
  auto log = std::make_shared<QStringList>();
  s.WordApp = word::Application(std::make_shared<CallLog>(real.dispatch(), log));
  write();
  s.WordApp = real;
  EXPECT_EQ(*log, QStringList());
  EXPECT_EQ(s.ShapeCounter, 5);
  EXPECT_TRUE(prompts().isEmpty());
}

// One shape is not grouped, and the caret still goes to the end of the line.
TEST_F(ElectronDotWriterTest, OneShapeIsNotGrouped) {
  const word::Selection sel = engine::shared().WordApp.selection();
  sel.typeText(u"NaCl"_s);
  sel.homeKey();
  m.SetElement(1, u"Na"_s);
  write();
  EXPECT_EQ(sel.start(), 5);  // the formula took its place in the line
  const word::Shapes shapes = drawnShapes();
  ASSERT_EQ(shapes.count(), 1);
  EXPECT_EQ(shapes.item(1).name(), u"元素称号5"_s);
  EXPECT_TRUE(engine::shared().WordApp.screenUpdating());
}

// Overlap of two boxes with some area, not where they merely touch.
bool overlap(const QRectF& a, const QRectF& b) {
  const QRectF both = a.intersected(b);
  return both.width() > 0.1 && both.height() > 0.1;
}

// A formula stands where the caret was: the text before it and after it, and a second formula
// written after it on the line, all stand beside it, none under it.
TEST_F(ElectronDotWriterTest, FormulasStandInTheLineBesideTheTextAndEachOther) {
  const word::Selection sel = engine::shared().WordApp.selection();
  sel.typeText(u"2"_s);
  fill(1, u"Na"_s, {1});
  write();
  fill(1, u"Cl"_s, {1, 2, 3, 4, 5, 6, 7});
  write();
  sel.typeText(u"AB"_s);

  const PageBoxes boxes = pageBoxes();
  ASSERT_EQ(boxes.drawings.size(), 2u);
  const QRectF& first = boxes.drawings[0];
  const QRectF& second = boxes.drawings[1];
  EXPECT_FALSE(overlap(first, second)) << "formulas overlap";
  EXPECT_GE(second.left(), first.right() - 0.1);
  EXPECT_NEAR(first.center().y(), second.center().y(), 4);  // on one line
  ASSERT_EQ(boxes.characters.size(), 3u);
  for (const auto& [ch, box] : boxes.characters) {
    for (const QRectF& drawing : boxes.drawings)
      EXPECT_FALSE(overlap(box, drawing)) << QString(ch).toStdString() << " lies under a formula";
  }
  EXPECT_LT(boxes.characters[0].second.right(), first.left() + 0.1);   // "2" before it
  EXPECT_GT(boxes.characters[1].second.left(), second.right() - 0.1);  // "AB" after them
}

// A shape whose entry is missing is reported and left out; the others still make one group
// and take the counter's values one after another.
TEST_F(ElectronDotWriterTest, AMissingEntrySpoilsOnlyItsShape) {
  useTemplate(QString::fromUtf16(kFixture).remove(u"entry DZSc1\nshape DZSc1 0 0 2 2\n"_s));
  fill(1, u"Cl"_s, {3, 4, 7, 8});
  add(1, {1, 2, 5}, kCrossElectron);
  m.PressRightBracket(kLeftClick, 1);
  m.SetCharge(1, u"3－"_s);
  write();
  EXPECT_EQ(grouped(), (QStringList{
                           u"元素称号5 3.5,0.5"_s,
                           u"电子对6 4.8,0.5"_s,
                           u"电子对7 8.8,0.5"_s,
                           u"电子对8 8.8,13.05"_s,
                           u"电子对9 4.8,13.05"_s,
                           // after the last electron drawn, as the right ones are missing
                           u"右括号10 6.3,1.2"_s,
                           u"电荷数11 9.55,0.2"_s,
                       }));
  // The three crosses and the "3" each said so.
  EXPECT_EQ(prompts().size(), 4);
  EXPECT_TRUE(prompts().at(0).contains(u"DZSc1"_s));
  EXPECT_TRUE(prompts().at(3).contains(u"Y3"_s));
  EXPECT_EQ(engine::shared().ShapeCounter, 12);
}

// A shape that came in but could not be placed keeps no entry name: it is named and grouped
// with the rest.
TEST_F(ElectronDotWriterTest, AShapeThatFailsAfterItCameInIsNamed) {
  // A symbol box that is not a text box cannot take the symbol.
  useTemplate(u"entry 电子式qtw\nshape 电子式qtw 0 0 10 13\n"_s);
  m.SetElement(1, u"H"_s);
  m.SetElement(2, u"H"_s);
  write();
  EXPECT_EQ(prompts().size(), 2);
  QStringList names;
  for (const QString& shape : grouped()) names << shape.section(u' ', 0, 0);
  EXPECT_EQ(names, (QStringList{u"元素称号5"_s, u"元素称号6"_s}));
}

// A failure outside a shape's own step (here the left bracket's entry is missing) ends the
// drawing: the shared recovery explains it and the screen is updated again.
TEST_F(ElectronDotWriterTest, AMissingBracketEndsTheDrawing) {
  engine::SharedState& s = engine::shared();
  m.SetElement(1, u"Na"_s);
  m.SetElement(2, u"Cl"_s);
  m.PressLeftBracket(kLeftClick, 2);
  useTemplate(QString::fromUtf16(kFixture).remove(u"entry Y[[\nshape Y[[ 0 1.2 3 15\n"_s));
  write();
  EXPECT_EQ(prompts().size(), 1);
  // Sodium stays as drawn, ungrouped.
  EXPECT_EQ(drawnShapes().count(), 1);
  EXPECT_EQ(drawnShapes().item(1).name(), u"元素称号5"_s);
  EXPECT_TRUE(s.WordApp.screenUpdating());
}

}  // namespace
}  // namespace atoms
