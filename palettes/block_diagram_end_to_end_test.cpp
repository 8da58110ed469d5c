// A worksheet made with the block-diagram tool and the electrochemistry window, saved and
// opened again.

#include "drop/shape_dr_ll.h"
#include "drop/text_box_drop_hooks.h"
#include "engine/shared_state.h"
#include "palettes/dhuaxue.h"
#include "palettes/ktt.h"
#include "palettes/ktt_options.h"
#include "palettes/palettes_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

using engine::shared;

class WorksheetTest : public PaletteTest {
 protected:
  WorksheetTest() { drop::setBlockDiagramOptions(&options); }
  ~WorksheetTest() override { drop::setBlockDiagramOptions(nullptr); }

  // The screen pixel of page point (x, y) at 100 %.
  static QPoint pixel(double x, double y) {
    return kPageCorner + QPoint(int(x * 96 / 72), int(y * 96 / 72));
  }
  // The texts of the document's text boxes, in their order.
  static QStringList boxTexts(const word::Document& doc) {
    QStringList texts;
    const word::Shapes shapes = doc.shapes();
    for (int i = 1; i <= shapes.count(); ++i) {
      if (shapes.item(i).name().startsWith(u"Txtsme_VOK"_s))
        texts << shapes.item(i).textFrame().textRange().text().trimmed();
    }
    return texts;
  }

  KttOptions options;
};

TEST_F(WorksheetTest, NumberedBoxesJoinedByLinesAndACell) {
  // Three boxes numbered from ①, placed in a row.
  Ktt& ktt = *shell::touch<Ktt>();
  ktt.Show();
  ktt.Combo2.setListIndex(6);
  Q_EMIT ktt.ucButtH2.MouseDown(1, 0, 1, 1);
  auto* cursor = shell::find<drop::shapeDrLL>();
  ASSERT_NE(cursor, nullptr);
  for (const double x : {60.0, 160.0, 260.0}) {
    cursor->move(pixel(x, 200));
    cursor->Form_MouseDown(1, 0, 0, 0);
  }
  cursor->Form_MouseDown(2, 0, 0, 0);
  EXPECT_TRUE(ktt.isVisible());
  EXPECT_EQ(boxTexts(document()), QStringList({u"①"_s, u"②"_s, u"③"_s}));
  // Each box is as wide as one item and its margins.
  for (int i = 1; i <= 3; ++i)
    EXPECT_GT(document().shapes().item(i).width(), 3.12 + 10.5) << dumped().toStdString();

  // Two arrows between them.
  for (const double x : {105.0, 205.0}) {
    Q_EMIT ktt.Image2(0).MouseDown(1, 0, 1, 1);
    putWindowAt(dropWindow(), pixel(x, 204));
    click(1);
    click(2);
  }

  // A zinc-copper cell over dilute sulphuric acid, at the caret.
  Dhuaxue& cell = *shell::touch<Dhuaxue>();
  cell.Show();
  cell.DCx_Lt3.setText(u"稀硫酸"_s);
  Q_EMIT cell.ucButtH2.MouseDown(1, 0, 1, 1);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  const int shapes = document().shapes().count();
  EXPECT_EQ(shapes, 3 + 2 + 1);

  const QString file = inFolder(u"worksheet.docx"_s);
  document().saveAs(file);
  document().close();
  const word::Document opened = shared().WordApp.documents().open(file);
  EXPECT_EQ(opened.shapes().count(), shapes);
  EXPECT_EQ(boxTexts(opened), QStringList({u"①"_s, u"②"_s, u"③"_s}));
  EXPECT_TRUE(dumped().contains(u"稀硫酸"_s)) << dumped().toStdString();
}

}  // namespace
}  // namespace palettes
