#include "palettes/dhuaxue.h"

#include "engine/shared_state.h"
#include "palettes/palettes_fixture.h"
#include "platform/word/base/constants.h"
#include "shell/hlp.h"
#include "shell/tools.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using engine::shared;

class DhuaxueTest : public PaletteTest {
 protected:
  Dhuaxue& cell() {
    auto* w = shell::touch<Dhuaxue>();
    EXPECT_NE(w, nullptr);
    w->Show();
    return *w;
  }
  static void press(controls::ucButtH& button) { Q_EMIT button.MouseDown(1, 0, 1, 1); }
  // The indexes of the previews shown.
  static QList<int> previewsShown(Dhuaxue& w) {
    QList<int> shown;
    for (int i = 0; i < Dhuaxue::kButtons; ++i) {
      if (w.YDCvok(i).isVisibleTo(&w)) shown << i;
    }
    return shown;
  }
  // The document's one group and its members' names, in the order they came in.
  word::Shape onlyGroup() const {
    EXPECT_EQ(document().shapes().count(), 1) << dumped().toStdString();
    return document().shapes().item(1);
  }
  void write(Dhuaxue& w, const QString& t1, const QString& t2, const QString& t3) {
    w.DCx_Lt1.setText(t1);
    w.DCx_Lt2.setText(t2);
    w.DCx_Lt3.setText(t3);
    press(w.ucButtH2);
  }
};

TEST_F(DhuaxueTest, ToolBarAndMenuShowTheWindow) {
  expectShownByBarAndMenu<Dhuaxue>(&shell::Tools::ucButtH12, &shell::hlp::Dhxc);
}

TEST_F(DhuaxueTest, OpensFoldedWithTheBeakerAndTheSourceAndSwitch) {
  Dhuaxue& w = cell();
  EXPECT_EQ(w.Width(), 5730);
  EXPECT_EQ(w.ContainerIndex, 3);
  EXPECT_EQ(w.CircuitIndex, 9);
  EXPECT_EQ(previewsShown(w), QList<int>({3, 9}));
  EXPECT_EQ(w.NameTable[0], u"DCx_L0"_s);
  EXPECT_EQ(w.NameTable[18], u"DCx_L18"_s);
  EXPECT_EQ(w.NameTable[19], u"DCx_L"_s);
  EXPECT_EQ(w.DCx_Lt1.Text(), u"Zn"_s);
  EXPECT_EQ(w.DCx_Lt3.Text(), u"电解质溶液"_s);
  EXPECT_EQ(w.ucButtH4.Caption(), u"》"_s);
  // Every picture but the last button's shows its entry.
  for (int i = 0; i < 19; ++i) EXPECT_FALSE(w.YDCvok(i).Picture().isNull()) << i;
  EXPECT_TRUE(w.YDCvok(19).Picture().isNull());
  for (int i = 0; i < Dhuaxue::kParts; ++i) EXPECT_FALSE(w.Dci(i).Picture().isNull()) << i;
  EXPECT_EQ(w.Dci(11).ToolTipText(), u"盐桥"_s);
  EXPECT_EQ(w.Dci(5).cursor().shape(), Qt::PointingHandCursor);
}

// A press chooses a container or a circuit and swaps its preview; the chosen one again changes
// nothing; the last button's circuit is the electrodes' entry.
TEST_F(DhuaxueTest, ChoosingSwapsThePreviews) {
  Dhuaxue& w = cell();
  press(w.ucButtH1(0));
  EXPECT_EQ(previewsShown(w), QList<int>({0, 9}));
  press(w.ucButtH1(0));
  EXPECT_EQ(previewsShown(w), QList<int>({0, 9}));
  press(w.ucButtH1(15));
  EXPECT_EQ(previewsShown(w), QList<int>({0, 15}));
  EXPECT_EQ(w.ContainerIndex, 0);
  EXPECT_EQ(w.CircuitIndex, 15);
  press(w.ucButtH1(19));
  EXPECT_EQ(w.NameTable[w.CircuitIndex], u"DCx_L"_s);
}

TEST_F(DhuaxueTest, FoldButtonWidensAndNarrows) {
  Dhuaxue& w = cell();
  press(w.ucButtH4);
  EXPECT_EQ(w.Width(), 11505);
  EXPECT_EQ(w.ucButtH4.Caption(), u"《 "_s);
  EXPECT_EQ(w.ucButtH4.toolTip(), u"折叠"_s);
  press(w.ucButtH4);
  EXPECT_EQ(w.Width(), 5730);
  EXPECT_EQ(w.ucButtH4.Caption(), u"》 "_s);
  EXPECT_EQ(w.ucButtH4.toolTip(), u"展开"_s);
}

// The cell is one group of the electrodes, the container, the circuit and the labels that
// have a text; the caret goes to the end of the line.
TEST_F(DhuaxueTest, TheCellIsOneGroupOfWhatHasAText) {
  const struct {
    const char16_t *t1, *t2, *t3;
    int members;
  } rows[] = {{u"Zn", u"Cu", u"稀硫酸", 6}, {u"", u"", u"", 3}, {u"", u"Cu", u"CuSO4", 5}};
  for (const auto& row : rows) {
    Dhuaxue& w = cell();
    const int counter = shared().ShapeCounter;
    write(w, QString::fromUtf16(row.t1), QString::fromUtf16(row.t2), QString::fromUtf16(row.t3));
    const word::Shape group = onlyGroup();
    EXPECT_EQ(group.groupItems().count(), row.members) << dumped().toStdString();
    EXPECT_EQ(shared().ShapeCounter, counter + row.members);
    EXPECT_TRUE(desktop.messageBoxes.shown.empty());
    group.remove();
  }
}

// Written with the caret at the end of a question of several lines, the cell goes on a line of its
// own below it: its top a point below that line's top, measured from its paragraph's top, wrapped
// top and bottom, so that the question stays above it and what is typed after it flows below it.
// The caret stays on the cell's line.
TEST_F(DhuaxueTest, TheCellStandsBelowTheQuestionBeforeTheCaret) {
  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(u"题目"_s);
  sel.typeParagraph();
  // A paragraph of three lines and more, the caret at its end.
  for (int i = 0; i < 12; ++i) sel.typeText(u"如图所示的原电池中，"_s);
  const int caret = sel.start();
  const double lineTop = sel.information(word::wdVerticalPositionRelativeToPage).toDouble();
  write(cell(), u"Zn"_s, u"Cu"_s, u"稀硫酸"_s);
  const word::Shape group = onlyGroup();
  EXPECT_EQ(group.get(u"RelativeVerticalPosition"_s).toInt(), 2);
  EXPECT_DOUBLE_EQ(group.top(), 1);  // a point below the top of its own line
  EXPECT_EQ(word::Object(group.object(u"WrapFormat"_s)).get(u"Type"_s).toInt(), 4);
  EXPECT_EQ(sel.start(), caret + 1);  // past the end of the question, on the cell's line
  EXPECT_EQ(word::Range(group.object(u"Anchor"_s)).text(), u"\r"_s);
  EXPECT_GT(sel.information(word::wdVerticalPositionRelativeToPage).toDouble(), lineTop);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

// The electrolyte's counts are set low and its charges high, at 9 pt, and the label stands
// centred under the container, just below it.
TEST_F(DhuaxueTest, TheElectrolyteLabelIsFormattedAndPlacedUnderTheContainer) {
  const struct {
    const char16_t* text;
    const char* runs;
  } rows[] = {{u"H2O", "H|2_|O"}, {u"10", "1_|0"}, {u"Cu2+", "Cu|2_|+^"}};
  for (const auto& row : rows) {
    Dhuaxue& w = cell();
    write(w, {}, {}, QString::fromUtf16(row.text));
    const word::Shape group = onlyGroup();
    const word::Shape container = group.groupItems().item(2);
    const word::Shape label = group.groupItems().item(4);
    const word::Range text = label.textFrame().textRange();
    QStringList runs;
    QString run;
    int kind = -1;
    for (int i = 1; i <= text.characters().count(); ++i) {
      const word::Range ch = text.characters().item(i);
      if (ch.text() == u"\r"_s) continue;
      const int now = ch.font().subscript() ? 1 : ch.font().superscript() ? 2 : 0;
      EXPECT_EQ(ch.font().size(), 9);
      if (now != kind && !run.isEmpty()) {
        runs << run;
        run.clear();
      }
      run += ch.text() + (now == 1 ? u"_"_s : now == 2 ? u"^"_s : QString());
      if (now != 0) {
        runs << run;
        run.clear();
      }
      kind = now;
    }
    if (!run.isEmpty()) runs << run;
    EXPECT_EQ(runs.join(u'|'), QString::fromLatin1(row.runs));
    group.remove();
  }
  for (int container = 0; container < 5; ++container) {
    Dhuaxue& w = cell();
    Q_EMIT w.ucButtH1(container).MouseDown(1, 0, 1, 1);
    write(w, {}, {}, u"NaCl溶液"_s);
    const word::Shape group = onlyGroup();
    const word::Shape box = group.groupItems().item(2);
    const word::Shape label = group.groupItems().item(4);
    EXPECT_NEAR(label.left() + label.width() / 2, box.left() + box.width() / 2, 0.5) << container;
    EXPECT_NEAR(label.top(), box.top() + box.height(), 0.01) << container;
    group.remove();
  }
}

TEST_F(DhuaxueTest, APartGoesToTheDropWindowAndTheWindowHides) {
  Dhuaxue& w = cell();
  shared().DropOffsetX = 3;
  shared().DropOffsetY = 4;
  shared().DropUseUserTemplate = -1;
  shared().DropThinLine = -1;
  Q_EMIT w.Dci(0).Click();
  EXPECT_EQ(shared().DropAutoTextName, u"烧杯(l)"_s);
  EXPECT_EQ(shared().DropOffsetX, 0);
  EXPECT_EQ(shared().DropOffsetY, 0);
  EXPECT_EQ(shared().DropUseUserTemplate, 0);
  EXPECT_EQ(shared().DropThinLine, -1);
  EXPECT_EQ(shared().DropCallerName, u"Dhuaxue"_s);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(dropWindow().isVisible());
  // A left click drops the part; the right one ends the drop and shows the window again.
  putWindowAt(dropWindow(), kPageCorner + QPoint(40, 40));
  click(1);
  EXPECT_EQ(document().shapes().count(), 1);
  click(2);
  EXPECT_TRUE(w.isVisible());
}

// A failure while composing unloads the window and goes to the shared recovery, which names the
// missing entry; what came in before stays.
TEST_F(DhuaxueTest, AFailedCompositionUnloadsTheWindow) {
  Dhuaxue& w = cell();
  w.NameTable[w.ContainerIndex] = u"没有这个"_s;
  press(w.ucButtH2);
  EXPECT_FALSE(forms.registry().isLoaded(QString::fromLatin1(Dhuaxue::kFormName)));
  EXPECT_EQ(document().shapes().count(), 1);
  EXPECT_FALSE(prompts().isEmpty());
}

}  // namespace
}  // namespace palettes
