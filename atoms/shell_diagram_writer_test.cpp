#include "atoms/shell_diagram_writer.h"

#include <cmath>

#include "assets/templates/template_source.h"
#include "atoms/atoms_fixture.h"
#include "engine/both_providers.h"
#include "engine/qstring_printer.h"
#include "platform/word/files/docx_template.h"

using namespace Qt::StringLiterals;

namespace atoms {
namespace {

const char* const kShellTextNames[] = {"第一层N", "第二层N", "第三层N", "第四层N",
                                       "第五层N", "第六层N", "第七层N"};

class ShellDiagramWriterTest : public AtomsTest {
 protected:
  using AtomsTest::AtomsTest;

  word::Document document() const { return engine::shared().WordApp.activeDocument(); }

  // The one group the diagram became: the names of its shapes.
  QStringList groupedNames() {
    const word::Shapes shapes = drawnShapes();
    EXPECT_EQ(shapes.count(), 1);
    QStringList names;
    const word::Shape items = shapes.item(1).groupItems();
    for (int i = 1, n = items.get(u"Count"_s).toInt(); i <= n; ++i) {
      names << word::Shape(items.object(u"Item"_s, {i})).name();
    }
    names.sort();
    return names;
  }

  // The text of a shape of the group, and its font size.
  QString textOf(const QString& name) {
    const word::Shape items = drawnShapes().item(1).groupItems();
    const word::Range text = word::Shape(items.object(u"Item"_s, {name})).textFrame().textRange();
    return text.text().trimmed() + u'@' + QString::number(text.font().size());
  }

  static QStringList expectedNames(int n) {
    QStringList names = {u"核电荷数"_s, u"荷电核数"_s};
    for (int k = 1; k <= n; ++k) {
      names << u"N%1N"_s.arg(k) << QString::fromUtf8(kShellTextNames[k - 1]);
    }
    names.sort();
    return names;
  }
};

TEST_F(ShellDiagramWriterTest, AFreshWindowDrawsHydrogen) {
  insert();
  EXPECT_EQ(groupedNames(), expectedNames(1));
  EXPECT_EQ(textOf(u"核电荷数"_s), u"+1@9"_s);
  EXPECT_EQ(textOf(u"第一层N"_s), u"1@9"_s);
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(ShellDiagramWriterTest, EveryShellCountHasItsDiagram) {
  const struct {
    QString charge;
    QStringList counts;
  } cases[] = {
      {u"2"_s, {u"2"_s}},
      {u"11"_s, {u"2"_s, u"8"_s, u"1"_s}},
      {u"26"_s, {u"2"_s, u"8"_s, u"14"_s, u"2"_s}},
      {u"54"_s, {u"2"_s, u"8"_s, u"18"_s, u"18"_s, u"8"_s}},
      {u"79"_s, {u"2"_s, u"8"_s, u"18"_s, u"32"_s, u"18"_s, u"1"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charge.toStdString());
    window().Txz.setText(c.charge);
    insert();
    const int n = int(c.counts.size());
    EXPECT_EQ(groupedNames(), expectedNames(n));
    EXPECT_EQ(textOf(u"核电荷数"_s), u"+"_s + c.charge + u"@9"_s);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(textOf(QString::fromUtf8(kShellTextNames[k])), c.counts[k] + u"@9"_s);
    }
    drawnShapes().item(1).remove();
  }
}

// A second diagram is written into its own shapes: the first keeps its texts.
TEST_F(ShellDiagramWriterTest, ASecondDiagramLeavesTheFirstAlone) {
  window().Txz.setText(u"17"_s);
  insert();
  window().Txz.setText(u"11"_s);
  insert();
  const word::Shapes shapes = drawnShapes();
  ASSERT_EQ(shapes.count(), 2);
  const auto textIn = [&](int group, const QString& name) {
    const word::Shape items = shapes.item(group).groupItems();
    return word::Shape(items.object(u"Item"_s, {name})).textFrame().textRange().text().trimmed();
  };
  EXPECT_EQ(textIn(1, u"核电荷数"_s), u"+17"_s);
  EXPECT_EQ(textIn(1, u"第三层N"_s), u"7"_s);
  EXPECT_EQ(textIn(2, u"核电荷数"_s), u"+11"_s);
  EXPECT_EQ(textIn(2, u"第三层N"_s), u"1"_s);
}

// The diagram stands where the caret was and takes its room: neither the text before it on its
// line nor the text written after it, on its line and the next, lies under it.
TEST_F(ShellDiagramWriterTest, TheDiagramCoversNoTextBeforeOrAfterIt) {
  const word::Selection sel = engine::shared().WordApp.selection();
  sel.typeText(u"钠原子："_s);
  window().Txz.setText(u"11"_s);
  insert();
  sel.typeText(u"最外层1个电子"_s);
  sel.typeParagraph();
  sel.typeText(u"易失去电子"_s);

  const PageBoxes boxes = pageBoxes();
  ASSERT_EQ(boxes.drawings.size(), 1u);
  const QRectF& diagram = boxes.drawings.front();
  ASSERT_EQ(boxes.characters.size(), 16u);
  for (const auto& [ch, box] : boxes.characters) {
    const QRectF both = box.intersected(diagram);
    EXPECT_FALSE(both.width() > 0.1 && both.height() > 0.1)
        << QString(ch).toStdString() << " lies under the diagram";
  }
  EXPECT_LT(boxes.characters[3].second.right(), diagram.left() + 0.1);  // "：" before it
  EXPECT_GT(boxes.characters[4].second.left(), diagram.right() - 0.1);  // "最" after it
}

// Seven shells crowd the diagram: all its texts are set smaller.
TEST_F(ShellDiagramWriterTest, SevenShellsAreWrittenAt8Points) {
  window().Txz.setText(u"88"_s);
  insert();
  EXPECT_EQ(groupedNames(), expectedNames(7));
  EXPECT_EQ(textOf(u"核电荷数"_s), u"+88@8"_s);
  const QStringList counts = {u"2"_s, u"8"_s, u"18"_s, u"32"_s, u"18"_s, u"8"_s, u"2"_s};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(textOf(QString::fromUtf8(kShellTextNames[k])), counts[k] + u"@8"_s);
  }
}

// The diagram has as many shells as there are boxes before the first empty one, whatever they
// hold; blanks count as filled.
TEST_F(ShellDiagramWriterTest, ShellsEndAtTheFirstEmptyBox) {
  tavoYZ& w = window();
  w.Tx1.setText(u"2"_s);
  w.Tx2.setText(QString());
  w.Tx3.setText(u"8"_s);
  insert();
  EXPECT_EQ(groupedNames(), expectedNames(1));
  EXPECT_EQ(textOf(u"第一层N"_s), u"2@9"_s);
  drawnShapes().item(1).remove();

  w.Tx2.setText(u" "_s);
  w.Tx3.setText(u"x"_s);
  insert();
  EXPECT_EQ(groupedNames(), expectedNames(3));
  EXPECT_EQ(textOf(u"第三层N"_s), u"x@9"_s);
  EXPECT_EQ(ShellCount({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s}), 7);
}

TEST_F(ShellDiagramWriterTest, NoShellsNoDiagram) {
  window().Tx1.setText(QString());
  insert();
  EXPECT_EQ(drawnShapes().count(), 0);
  EXPECT_EQ(dumped(), QString());
}

// Chlorine drawn as a textbook draws it: each shell an arc of one weight,
// clear of the nucleus, the arcs evenly spaced and growing outward, each
// count on the middle of its arc over a white ground that breaks the arc,
// and stacked over the arcs in the group.
TEST_F(ShellDiagramWriterTest, TheDiagramIsDrawnAsATextbookDrawsIt) {
  window().Txz.setText(u"17"_s);
  insert();
  const word::Shape items = drawnShapes().item(1).groupItems();
  const auto item = [&](const QString& name) {
    return word::Shape(items.object(u"Item"_s, {name}));
  };
  QStringList stacking;
  for (int i = 1, n = items.get(u"Count"_s).toInt(); i <= n; ++i)
    stacking << word::Shape(items.object(u"Item"_s, {i})).name();

  const word::Shape nucleus = item(u"荷电核数"_s);
  const double radius = nucleus.width() / 2;
  const QPointF centre(nucleus.left() + radius, nucleus.top() + nucleus.height() / 2);
  EXPECT_DOUBLE_EQ(nucleus.line().weight(), 0.75);
  const word::Shape charge = item(u"核电荷数"_s);
  EXPECT_NEAR(charge.left() + charge.width() / 2, centre.x(), 0.01);

  std::vector<double> apexes, reaches;
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const word::Shape arc = item(u"N%1N"_s.arg(k));
    EXPECT_EQ(arc.type(), 5);  // a freeform, not a glyph
    EXPECT_DOUBLE_EQ(arc.line().weight(), 0.75);
    EXPECT_FALSE(arc.fill().visible());
    const word::ShapeNodes nodes = arc.nodes();
    double apex = -1e9, top = 1e9, bottom = -1e9;
    for (int i = 1; i <= nodes.count(); ++i) {
      const QPointF p = nodes.point(i);
      EXPECT_GT(std::hypot(p.x() - centre.x(), p.y() - centre.y()), radius + 3) << i;
      apex = std::max(apex, p.x());
      top = std::min(top, p.y());
      bottom = std::max(bottom, p.y());
    }
    EXPECT_NEAR(top + bottom, 2 * centre.y(), 0.01);  // even above and below
    apexes.push_back(apex);
    reaches.push_back(bottom - top);

    const word::Shape count = item(QString::fromUtf8(kShellTextNames[k - 1]));
    EXPECT_NEAR(count.left() + count.width() / 2, apex, 0.01);
    EXPECT_NEAR(count.top() + count.height() / 2, centre.y(), 0.6);
    EXPECT_TRUE(count.fill().visible());
    EXPECT_EQ(count.fill().foreColor().rgb(), 0xFFFFFF);
    EXPECT_GT(stacking.indexOf(count.name()), stacking.indexOf(arc.name()));
  }
  EXPECT_NEAR(apexes[1] - apexes[0], apexes[2] - apexes[1], 0.01);
  EXPECT_LT(reaches[0], reaches[1]);
  EXPECT_LT(reaches[1], reaches[2]);
}

// Without the template the failure is reported, and the window stays for another try.
TEST_F(ShellDiagramWriterTest, AMissingTemplateIsReported) {
  engine::shared().WordApp.addIns().item(engine::shared().TemplatePath).remove();
  tavoYZ& w = window();
  insert();
  EXPECT_EQ(prompts().size(), 1);
  EXPECT_EQ(drawnShapes().count(), 0);
  EXPECT_EQ(shell::find<tavoYZ>(), &w);
}

// A diagram whose entry lacks a shape stops at that shape: the failure is reported, and what
// was inserted and written so far stays, ungrouped, with the caret where it was.
TEST_F(ShellDiagramWriterTest, AFailureHalfWayLeavesWhatWasWritten) {
  engine::SharedState& s = engine::shared();
  s.WordApp.addIns().item(s.TemplatePath).remove();
  word::model::Template t = templates::parseTemplateSource(
      u"entry 原子结构3\n"
      u"shape 荷电核数 0 20 26 26 kind=oval nofill\n"
      u"textbox 核电荷数 3 27.5 23 11 \"+1\"\n"
      u"textbox N1N 34 15 12 31 \")\"\n"
      u"textbox N2N 53 13 13 35 \")\"\n"
      u"textbox N3N 72 11 14 38 \")\"\n"
      u"textbox 第一层N 26.7 27.5 12 11 \"0\"\n"
      u"textbox 第二层N 46.3 27.5 12 11 \"0\"\n"_s);
  t.fullName = inFolder(u"short.dot"_s);
  word::docx::writeTemplate(t, word::model::ListGalleries(), t.fullName);
  s.TemplatePath = t.fullName;
  s.WordApp.addIns().add(s.TemplatePath);
  const word::Selection sel = s.WordApp.selection();
  sel.typeText(u"Na "_s);
  window().Txz.setText(u"11"_s);
  insert();
  EXPECT_EQ(prompts().size(), 1);
  const word::Shapes shapes = drawnShapes();
  ASSERT_EQ(shapes.count(), 7);
  for (int i = 1; i <= 7; ++i) EXPECT_NE(shapes.item(i).type(), 6) << i;
  const auto text = [&](const QString& name) {
    return shapes.item(name).textFrame().textRange().text().trimmed();
  };
  EXPECT_EQ(text(u"核电荷数"_s), u"+11"_s);
  EXPECT_EQ(text(u"第一层N"_s), u"2"_s);
  EXPECT_EQ(text(u"第二层N"_s), u"8"_s);
  EXPECT_EQ(sel.start(), 3);
}

// Both writers work the same across processes: sodium's diagram, then its configuration typed
// after it.
using WritersBothWays = engine::BothWays<ShellDiagramWriterTest>;

TEST_P(WritersBothWays, SodiumIsDrawnAndTyped) {
  tavoYZ& w = window();
  w.Txz.setText(u"11"_s);
  insert();
  EXPECT_EQ(groupedNames(), expectedNames(3));
  EXPECT_EQ(textOf(u"核电荷数"_s), u"+11@9"_s);
  EXPECT_EQ(textOf(u"第三层N"_s), u"1@9"_s);
  w.Option4(1).setValue(true);
  w.Option1(1).setValue(true);
  w.Txz1.setText(u"11"_s);
  insert();
  // The diagram, taken out of the line above, had its line's characters centred on it.
  EXPECT_EQ(dumped().section(u'\n', 0, 0), u"¶{base=1} \" Na [Ne]3s\" {sup}\"1\""_s);
  EXPECT_TRUE(prompts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Providers, WritersBothWays, engine::kBothProviders,
                         engine::ProviderName());

}  // namespace
}  // namespace atoms
