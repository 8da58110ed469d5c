#include "shell/msg_a.h"

#include "engine/both_providers.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace shell::msg_a_test {

const QString kDone = u"成功处理！见意保存后重新启动该文档再进行编辑。"_s;
const QString kClose = u"关闭    "_s;

// The word processor of the test's provider, running with one document that holds some text.
class MsgAFixture : public ShellTest {
 protected:
  explicit MsgAFixture(Provider provider) : ShellTest(State::Running, provider) {
    engine::shared().WordApp = wordProcessor->running();
    app().selection().typeText(u"正文不能丢"_s);
  }

  static word::Application app() { return engine::shared().WordApp; }
  static word::Document doc() { return app().activeDocument(); }
  // Squares named `name` plus their number, 1 to `count`; those numbered in `hidden` hidden.
  static void addShapes(int count, std::initializer_list<int> hidden = {}) {
    for (int i = 1; i <= count; ++i) {
      const word::Shape s = doc().shapes().addShape(1, 20 * i, 20, 10, 10);
      s.setName(u"图形%1"_s.arg(i));
      s.setVisible(std::find(hidden.begin(), hidden.end(), i) == hidden.end());
    }
  }
  static QStringList shapeNames() {
    QStringList names;
    const word::Shapes shapes = doc().shapes();
    for (int i = 1; i <= shapes.count(); ++i) names << shapes.item(i).name();
    return names;
  }
  static MsgA* showWindow() {
    MsgA* w = touch<MsgA>();
    if (w) w->Show(forms::Form::vbModeless);
    return w;
  }
  static void press(controls::ucButtH& button) { Q_EMIT button.MouseDown(1, 0, 0, 0); }
};

class MsgATest : public engine::BothWays<MsgAFixture> {};

INSTANTIATE_TEST_SUITE_P(MsgA, MsgATest, engine::kBothProviders, engine::ProviderName());

// The scan names all five by their place, leaves the two hidden ones hidden, selected and on the
// clipboard, and offers their deletion. The deletion takes those two and nothing else, even
// when the user has selected the document's text since.
TEST_P(MsgATest, TwoHiddenShapesOfFive) {
  addShapes(5, {2, 4});
  MsgA* w = showWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(desktop.windows.isTopMost(w));
  EXPECT_EQ(desktop.windows.alphaOf(w), 200);
  EXPECT_FALSE(w->Frame2.Visible());

  press(w->ucButtH2);
  EXPECT_EQ(shapeNames(),
            (QStringList{u"MYone_1"_s, u"MYone_2"_s, u"MYone_3"_s, u"MYone_4"_s, u"MYone_5"_s}));
  EXPECT_EQ(w->Label2.Caption(), u"共有2个隐藏图形，已复制到剪切板！"_s);
  EXPECT_TRUE(w->Frame2.Visible());
  EXPECT_FALSE(w->Label1.Visible());
  EXPECT_TRUE(w->Option1.Enabled());
  EXPECT_TRUE(w->Option1.Value());
  EXPECT_FALSE(doc().shapes().item(2).visible());
  EXPECT_FALSE(doc().shapes().item(4).visible());
  const word::Shape selected = app().selection().shapeRange();
  ASSERT_EQ(selected.count(), 2);
  EXPECT_EQ(selected.item(1).name(), u"MYone_2"_s);
  EXPECT_EQ(selected.item(2).name(), u"MYone_4"_s);

  doc().content().select();
  press(w->ucButtH3);
  EXPECT_EQ(w->Label2.Caption(), kDone);
  EXPECT_EQ(w->ucButtH4.Caption(), kClose);
  EXPECT_EQ(shapeNames(), (QStringList{u"MYone_1"_s, u"MYone_3"_s, u"MYone_5"_s}));
  EXPECT_EQ(doc().content().text(), u"正文不能丢\r"_s);

  app().documents().add();
  app().selection().paste();
  const word::Shapes pasted = doc().shapes();
  ASSERT_EQ(pasted.count(), 2);
  EXPECT_TRUE(pasted.item(1).visible());
  EXPECT_TRUE(pasted.item(2).visible());
}

// Without hidden shapes the window offers the name repair alone, which names every shape by its
// place under the second prefix (a document without shapes has nothing to rename); a click on
// the result brings back the first page.
TEST_P(MsgATest, NameClashRepairRenamesInCollectionOrder) {
  for (const int count : {0, 3}) {
    SCOPED_TRACE(count);
    addShapes(count);
    MsgA* w = showWindow();
    ASSERT_NE(w, nullptr);
    press(w->ucButtH2);
    EXPECT_EQ(w->Label2.Caption(), u"存在图形命名冲突，见意进行修正！"_s);
    EXPECT_FALSE(w->Frame1.Visible());
    EXPECT_TRUE(w->Frame2.Visible());
    EXPECT_FALSE(w->Option1.Enabled());
    EXPECT_TRUE(w->Option2.Value());

    press(w->ucButtH3);
    EXPECT_EQ(w->Label2.Caption(), kDone);
    EXPECT_EQ(w->ucButtH4.Caption(), kClose);
    QStringList expected;
    for (int i = 1; i <= count; ++i) expected << u"MY_%1"_s.arg(i);
    EXPECT_EQ(shapeNames(), expected);

    Q_EMIT w->Frame2.Click();
    EXPECT_FALSE(w->Frame2.Visible());
    EXPECT_TRUE(w->Frame1.Visible());
    EXPECT_TRUE(w->Label1.Visible());
    press(w->ucButtH1);
    EXPECT_EQ(find<MsgA>(), nullptr);
  }
}

// A document closed before the repair fails it: the window says so and stays.
TEST_P(MsgATest, FailedRepairIsReported) {
  addShapes(3);
  MsgA* w = showWindow();
  ASSERT_NE(w, nullptr);
  press(w->ucButtH2);
  doc().close(word::wdDoNotSaveChanges);
  press(w->ucButtH3);
  EXPECT_EQ(w->Label2.Caption(), u"处理失败！"_s);
  EXPECT_EQ(w->ucButtH4.Caption(), kClose);
  EXPECT_EQ(find<MsgA>(), w);
}

}  // namespace shell::msg_a_test
