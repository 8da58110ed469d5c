/*
 * Works the library window, the equation editor and the input window by raising their button
 * events, then reads the outcome from the message boxes, the tiles and the document. The first
 * test carries a drawing through the library from one document into another. The second saves an
 * equation in one window and looks for it in the list of another.
 */
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "input/input_windows.h"
#include "input/tavo.h"
#include "input/tavo_hooks.h"
#include "platform/desktop/clipboard_service.h"
#include "platform/desktop/message_box.h"
#include "resources/fcs_edit.h"
#include "resources/frm_yqwo.h"
#include "resources/resources_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace resources {
namespace {

using engine::shared;

// A teacher's own drawing made a resource and used again, and an equation saved for the input
// line, with a word processor in its own process and the clipboard of a real X server between
// the two.
class LibraryOnScreenTest : public LibraryTest {
 protected:
  LibraryOnScreenTest() : LibraryTest(engine::Provider::Wordhost) {}

  // The skip stands in SetUp, so a machine on which xdotool cannot be used reports the tests as
  // skipped and runs none of their bodies.
  void SetUp() override {
    if (const QString why = desktop::xdotoolUnavailable(); !why.isEmpty())
      GTEST_SKIP() << why.toStdString();
  }

  // Declared before `realClipboard`, which keeps a pointer to it; members are destroyed in reverse
  // order, so the services go before the clipboard they point to.
  desktop::QtClipboardService clipboard_;
  desktop::ScopedServices realClipboard{desktop::Services{.clipboard = &clipboard_}};
};

TEST_F(LibraryOnScreenTest, ADrawingMadeAResourceGoesIntoAnotherDocument) {
  const word::Application& app = shared().WordApp;
  const word::Shape drawn = document().shapes().addShape(1, 100, 120, 100, 40);
  drawn.select();
  frmYQWo& w = shownLibrary();
  Q_EMIT w.ucButtons_H5.MouseDown(1, 0, 1, 1);
  ASSERT_TRUE(w.Frame5.isVisible()) << prompts().join(u"|"_s).toStdString();
  ASSERT_FALSE(w.Image2.PictureData().isEmpty());
  w.Text2.setText(u"方框"_s);
  w.Text3.setText(u"李老师"_s);
  w.Combo1.setText(u"化学仪器篇"_s);
  Q_EMIT w.ucButtH6.MouseDown(1, 0, 1, 1);
  ASSERT_TRUE(prompts().last().startsWith(u"已有成功添加了如下资源"_s))
      << prompts().last().toStdString();

  // Another document: the resource pressed and dropped there.
  app.documents().add();
  // The resource was stored under this same category, so choosing it must give exactly one tile,
  // number 1.
  w.Combo2.setText(u"化学仪器篇"_s);
  ASSERT_EQ(w.tileCount(), 1);
  w.picUser1_MouseDown(1, 1);
  ASSERT_TRUE(dropWindow().isVisible());
  click(1);
  EXPECT_EQ(document().shapes().count(), 1);
  EXPECT_TRUE(dumped().contains(u"Shapes-"_s)) << dumped().toStdString();
  // The left press above dropped the shape; this right press is followed by the library being
  // visible again.
  click(2);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(LibraryOnScreenTest, AnEquationSavedInTheEditorIsOfferedAtTheInputWindowsNextLoad) {
  input::defineInputWindows(forms.registry());
  input::TavoHooks hooks;
  engine::Wiring& wiring = engine::wiring();
  wiring.TAVO = &hooks;
  wiring.conditionLists = &hooks;
  wiring.TAVOPlace = &hooks;
  wiring.TAVOStyle = &hooks;
  const QString equation = u"2Na+Cl2[点燃＝＝]2NaCl"_s;
  fcs_edit* editor = shell::touch<fcs_edit>();
  ASSERT_NE(editor, nullptr);
  editor->Show();
  editor->Text1.setText(equation);
  Q_EMIT editor->ucButtH1(2).MouseDown(1, 0, 1, 1);
  ASSERT_EQ(prompts().last(), u"OK!"_s);

  // Touched only now, after the save, so that the list read below comes from a load that follows
  // it.
  input::TAVO* line = shell::touch<input::TAVO>();
  ASSERT_NE(line, nullptr);
  QStringList offered;
  for (int i = 0; i < line->lt.ListCount(); ++i) offered << line->lt.List(i);
  EXPECT_TRUE(offered.contains(equation));
}

}  // namespace
}  // namespace resources
