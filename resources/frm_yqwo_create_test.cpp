#include <QTest>

#include "engine/shared_state.h"
#include "platform/desktop/clipboard_service.h"
#include "platform/desktop/message_box.h"
#include "resources/frm_yqwo.h"
#include "resources/resources_fixture.h"

using namespace Qt::StringLiterals;

namespace resources {
namespace {

using engine::shared;

// The capture reads the copy the word processor puts on the system clipboard.
class LibraryCreateTest : public LibraryTest {
 protected:
  LibraryCreateTest() { shared().WordApp.documents().add(); }

  // A rectangle of `width` x `height` points, floating, selected.
  word::Shape drawRectangle(double width, double height) {
    const word::Shape shape =
        shared().WordApp.activeDocument().shapes().addShape(1, 100, 120, width, height);
    shape.select();
    return shape;
  }
  void capture(frmYQWo& w) { Q_EMIT w.ucButtons_H5.MouseDown(1, 0, 1, 1); }
  void save(frmYQWo& w, const QString& name, const QString& category = u"化学仪器篇"_s) {
    w.Text2.setText(name);
    w.Text3.setText(u"李老师"_s);
    w.Combo1.setText(category);
    Q_EMIT w.ucButtH6.MouseDown(1, 0, 1, 1);
  }

  desktop::QtClipboardService clipboard_;
  desktop::ScopedServices realClipboard{desktop::Services{.clipboard = &clipboard_}};
};

// A drawing wider than 75 points is copied 72 points wide for its icon, then given back its
// size, anchored at its character and line.
TEST_F(LibraryCreateTest, CaptureTakesASmallerIconAndLeavesTheDrawingAsItWas) {
  frmYQWo& w = shownLibrary();
  const word::Shape shape = drawRectangle(100, 40);
  capture(w);
  ASSERT_TRUE(w.Frame5.isVisible());
  EXPECT_TRUE(w.Frame4.isVisible());
  EXPECT_FALSE(w.Frame2.isVisible());
  // Both copies carry the outline's width round the drawing: the picture 100 points wide and
  // the icon 72 points wide, each with that margin.
  const int picture = w.Image3.PictureData().naturalSize().width();
  const int margin = picture - 2000;
  EXPECT_GE(margin, 0);
  EXPECT_LT(margin, 120);
  EXPECT_NEAR(w.Image2.PictureData().naturalSize().width() - margin, 1440, 15);
  EXPECT_LE(w.Image2.Width(), 1500);  // the preview fits its frame
  EXPECT_DOUBLE_EQ(shape.width(), 100);
  EXPECT_DOUBLE_EQ(shape.height(), 40);
  EXPECT_DOUBLE_EQ(shape.left(), 0);
  EXPECT_DOUBLE_EQ(shape.top(), 0);
  EXPECT_EQ(shape.get(u"RelativeHorizontalPosition"_s).toInt(), 3);
  EXPECT_EQ(shape.get(u"RelativeVerticalPosition"_s).toInt(), 3);
  EXPECT_NE(shared().ResourceWrapType, 7);
  EXPECT_FALSE(w.Check1.isVisible());
  EXPECT_FALSE(w.Text4.isEnabled());
  EXPECT_TRUE(desktop::clipboard().picture().isEmpty());
}

TEST_F(LibraryCreateTest, CaptureWantsOneDrawing) {
  frmYQWo& w = shownLibrary();
  shared().WordApp.selection().typeText(u"文字"_s);
  capture(w);
  EXPECT_TRUE(prompts().last().startsWith(u"请首先选定Word文档中的图形内容"_s));
  EXPECT_FALSE(w.Frame5.isVisible());
}

// The row, its pictures, the count and the entry, all of them; then the tile is there.
TEST_F(LibraryCreateTest, SaveWritesEverythingAndTheNameIsNotTakenTwice) {
  frmYQWo& w = shownLibrary();
  drawRectangle(100, 40);
  capture(w);
  save(w, u" 方框 "_s);
  EXPECT_EQ(prompts().last(),
            u"已有成功添加了如下资源:\r资源名称:[方框]\r资源类别:[化学仪器篇]\r创建人:[李老师]"_s);
  EXPECT_TRUE(resourceNames().contains(u"方框"_s));
  EXPECT_EQ(categoryCount(u"化学仪器篇"_s), 1);
  EXPECT_TRUE(savedUserEntries().contains(u"方框"_s));
  EXPECT_TRUE(savedUserEntries().contains(u"点燃"_s));
  EXPECT_EQ(shared().WordApp.selection().shapeRange().name(), u"方框"_s);
  EXPECT_FALSE(w.Frame5.isVisible());

  capture(w);
  save(w, u"方框  "_s);
  EXPECT_EQ(prompts().last(), u"该图文资源的名称已存在，请输入一个新的名称后再操作！"_s);
  EXPECT_EQ(resourceNames().count(u"方框"_s), 1);
  EXPECT_EQ(categoryCount(u"化学仪器篇"_s), 1);

  const struct {
    QString name, creator, message;
  } missing[] = {{u" "_s, u"x"_s, u"请输入图文资源的名称！"_s},
                 {u"新"_s, u"  "_s, u"请输入您的姓名或您的别名！"_s}};
  for (const auto& m : missing) {
    w.Text2.setText(m.name);
    w.Text3.setText(m.creator);
    Q_EMIT w.ucButtH6.MouseDown(1, 0, 1, 1);
    EXPECT_EQ(prompts().last(), m.message);
  }
}

// Without the user template the save writes nothing at all.
TEST_F(LibraryCreateTest, ASaveWhoseTemplateStepFailsLeavesNoRow) {
  frmYQWo& w = shownLibrary();
  drawRectangle(100, 40);
  capture(w);
  shared().UserTemplatePath = inFolder(u"elsewhere.dot"_s);
  save(w, u"方框"_s);
  EXPECT_EQ(prompts().last(), u"用户资源模板:user.dot 没有加载,资源添加失败！"_s);
  EXPECT_FALSE(resourceNames().contains(u"方框"_s));
  EXPECT_EQ(categoryCount(u"化学仪器篇"_s), 0);
  EXPECT_TRUE(w.Frame5.isVisible());
  // The library goes on working on the tables as they are.
  w.Combo2.setText(u"反应条件篇"_s);
  EXPECT_EQ(w.tileCount(), 14);
}

}  // namespace
}  // namespace resources
