#include "engine/label_box.h"

#include "assets/templates/template_source.h"
#include "engine/engine_fixture.h"
#include "engine/qstring_printer.h"
#include "platform/word/files/docx_template.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// A label entry 8 pt wide and 11 pt high, so that a height the writer sets can be told from the
// entry's own.
class LabelBoxTest : public EngineTest {
 protected:
  LabelBoxTest() {
    SharedState& s = shared();
    s.WordApp = registry.getRunning();
    s.TemplatePath = inFolder(u"labels.dot"_s);
    word::model::Template t = templates::parseTemplateSource(
        u"entry 电子式qtw\ntextbox 电子式qtw 0 0 8 11 noline nofill size=10.5 \"X\"\n"_s);
    t.fullName = s.TemplatePath;
    word::docx::writeTemplate(t, word::model::ListGalleries(), s.TemplatePath);
    s.WordApp.addIns().add(s.TemplatePath);
    s.ChemFontName = u"Times New Roman"_s;
  }
  word::Shapes shapes() const { return shared().WordApp.activeDocument().shapes(); }
  // The runs of the one label box, as the dump shows them.
  QString boxText() const {
    const QString all = dumped();
    const qsizetype at = all.indexOf(u"◇"_s);
    return at < 0 ? all : all.mid(at);
  }
};

TEST(WholePointsTest, HalvesGoToTheEvenNeighbour) {
  const struct {
    double points;
    int whole;
  } cases[] = {{49.5, 50}, {50.5, 50}, {80.5, 80}, {81.5, 82}, {-2.5, -2}, {12.49, 12}, {0.51, 1}};
  for (const auto& c : cases) EXPECT_EQ(WholePoints(c.points), c.whole) << c.points;
}

TEST(LabelHeightTest, ChainAndRingPolicies) {
  const struct {
    float size;
    std::optional<double> chain;
  } cases[] = {{9, 12.8}, {10, 13},          {10.5f, 13},        {11, 13.5},
               {12, 14},  {8, std::nullopt}, {13, std::nullopt}, {10.25f, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChainLabelHeight(c.size), c.chain) << c.size;
    EXPECT_EQ(RingLabelHeight(c.size), 12.8) << c.size;
  }
}

// Counts lowered, charges raised as full-width signs, everything else on the line; one
// character per typing call, a character outside the basic plane included.
TEST_F(LabelBoxTest, TypesCountsLoweredAndChargesRaised) {
  const struct {
    QString text;
    QString box;
  } cases[] = {
      {u"H2O"_s, uR"({size=10}"H" {size=10 sub}"2" {size=10}"O")"_s},
      {u"NH4+"_s, uR"({size=10}"NH" {size=10 sub}"4" {size=10 sup}"＋")"_s},
      {u"Fe3+"_s, uR"({size=10}"Fe" {size=10 sub}"3" {size=10 sup}"＋")"_s},
      {u"C10H22"_s, uR"({size=10}"C" {size=10 sub}"10" {size=10}"H" {size=10 sub}"22")"_s},
      {u"Cl-"_s, uR"({size=10}"Cl" {size=10 sup}"－")"_s},
      {u"CH３＋"_s, uR"({size=10}"CH３＋")"_s},
      {u"C0"_s, uR"({size=10}"C0")"_s},
      {u"R\U0001D4422"_s, u"{size=10}\"R\U0001D442\" {size=10 sub}\"2\""_s},
  };
  for (const auto& c : cases) {
    shared().ChemFontSize = 10;
    const word::Shape box = WriteLabelBox(c.text, ChainLabelHeight);
    EXPECT_EQ(box.name(), u"电子式qtw"_s);
    EXPECT_EQ(boxText(), u"◇ textbox \"电子式qtw\" 0,0 8x13 {"_s + c.box + u'}')
        << c.text.toStdString();
    box.remove();
  }
}

// Size 0 stands for 10, which is then stored; the height follows the chain policy or stays.
TEST_F(LabelBoxTest, SizeAndHeight) {
  const struct {
    float size;
    float stored;
    double height;
  } cases[] = {{0, 10, 13}, {8, 8, 11}, {10.5f, 10.5f, 13}, {13, 13, 11}, {12, 12, 14}};
  for (const auto& c : cases) {
    shared().ChemFontSize = c.size;
    const word::Shape box = WriteLabelBox(u"C"_s, ChainLabelHeight);
    EXPECT_EQ(shared().ChemFontSize, c.stored) << c.size;
    EXPECT_FLOAT_EQ(float(box.height()), float(c.height)) << c.size;
    box.remove();
  }
  shared().ChemFontSize = 8;
  const word::Shape ring = WriteLabelBox(u"N"_s, RingLabelHeight);
  EXPECT_FLOAT_EQ(float(ring.height()), 12.8f);
}

// A missing entry is the word processor's missing-member error, and nothing is left behind.
TEST_F(LabelBoxTest, MissingEntryFails) {
  shared().WordApp.addIns().item(shared().TemplatePath).remove();
  writeTemplateFile(u"empty.dot"_s);
  shared().TemplatePath = inFolder(u"empty.dot"_s);
  shared().WordApp.addIns().add(shared().TemplatePath);
  try {
    WriteLabelBox(u"C"_s, ChainLabelHeight);
    ADD_FAILURE() << "no error";
  } catch (const word::AutomationError& error) {
    EXPECT_EQ(error.number(), 5941);
  }
  EXPECT_EQ(shapes().count(), 0);
}

}  // namespace
}  // namespace engine
