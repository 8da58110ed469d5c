#include "platform/office/command_bars.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/word/api/test_fixture.h"

namespace office {
namespace {

using namespace Qt::StringLiterals;
using word::errorOf;
using word::err::kInvalidCall;

TEST(CommandBarsTest, AddedFoundByExactNameAndDeletedTwiceSilently) {
  word::WordFixture f;
  const CommandBars bars(f.app);
  EXPECT_EQ(bars.count(), 0);
  const CommandBar formula = bars.add(u"Lumo公式"_s, true);
  bars.add(u"专用工具"_s, true);
  EXPECT_EQ(bars.count(), 2);
  EXPECT_EQ(bars.item(1).name(), u"Lumo公式"_s);  // enumerated in the order added
  EXPECT_EQ(bars.item(2).name(), u"专用工具"_s);
  EXPECT_EQ(bars.item(u"专用工具"_s).name(), u"专用工具"_s);
  // Found by its exact name only; a name taken is refused, so each bar can be found to delete.
  for (const QString& wrong : {u"lumo公式"_s, u"Lumo公式 "_s, u""_s}) {
    EXPECT_EQ(errorOf([&] { bars.item(wrong); }), kInvalidCall) << wrong.toStdString();
  }
  EXPECT_EQ(errorOf([&] { bars.add(u"Lumo公式"_s, true); }), kInvalidCall);
  EXPECT_EQ(errorOf([&] { bars.item(3); }), kInvalidCall);

  // A new bar starts floating, enabled and hidden.
  EXPECT_EQ(formula.position(), msoBarFloating);
  EXPECT_TRUE(formula.enabled());
  EXPECT_FALSE(formula.visible());
  formula.setProtection(msoBarNoCustomize);
  formula.setPosition(msoBarTop);
  formula.setVisible(true);
  EXPECT_EQ(formula.protection(), msoBarNoCustomize);
  EXPECT_EQ(formula.position(), msoBarTop);
  EXPECT_TRUE(formula.visible());
  EXPECT_EQ(errorOf([&] { formula.setPosition(6); }), kInvalidCall);  // no menu bars

  formula.remove();
  formula.remove();  // again: nothing more happens
  EXPECT_EQ(bars.count(), 1);
  EXPECT_EQ(errorOf([&] { bars.item(u"Lumo公式"_s); }), kInvalidCall);
  EXPECT_EQ(errorOf([&] { formula.controls(); }), word::err::kUnspecified);
  // Its name is free again.
  EXPECT_EQ(bars.add(u"Lumo公式"_s, true).controls().count(), 0);
}

TEST(CommandBarsTest, ButtonsTakeTheirPropertiesAndTheFaceOnTheClipboard) {
  word::WordFixture f;
  const CommandBar bar = CommandBars(f.app).add(u"测试"_s, true);
  const CommandBarButton first = bar.controls().add(true);
  const CommandBarButton second = bar.controls().add(true);
  EXPECT_EQ(bar.controls().count(), 2);
  first.setStyle(msoButtonIcon);
  first.setTooltipText(u"标记答案"_s);
  first.setWidth(24);
  EXPECT_EQ(bar.controls().item(1).style(), msoButtonIcon);
  EXPECT_EQ(bar.controls().item(1).tooltipText(), u"标记答案"_s);
  EXPECT_EQ(bar.controls().item(1).width(), 24);
  EXPECT_EQ(second.width(), 23);
  EXPECT_EQ(errorOf([&] { first.setStyle(9); }), kInvalidCall);
  EXPECT_EQ(errorOf([&] { bar.controls().item(3); }), kInvalidCall);
  // Only plain buttons can be added.
  EXPECT_EQ(errorOf([&] { bar.controls().call(u"Add"_s, {10}); }), kInvalidCall);

  QImage picture(32, 32, QImage::Format_RGB888);
  picture.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(picture);
  first.pasteFace();
  const auto& face = f.model->commandBars.find(u"测试"_s)->controls[0]->face;
  EXPECT_EQ(face.size(), QSize(16, 16));
  EXPECT_EQ(face.pixelColor(8, 8), QColor(Qt::red));
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(errorOf([&] { second.pasteFace(); }), word::err::kUnspecified);
  EXPECT_TRUE(f.model->commandBars.find(u"测试"_s)->controls[1]->face.isNull());

  bar.remove();
  EXPECT_EQ(errorOf([&] { first.execute(); }), word::err::kUnspecified);
}

// A holder is subscribed to one button at a time, however often it is bound.
TEST(CommandBarsTest, AClickReachesExactlyOneHandlerAfterRebinding) {
  word::WordFixture f;
  const CommandBar bar = CommandBars(f.app).add(u"测试"_s, true);
  const CommandBarButton a = bar.controls().add(true);
  const CommandBarButton b = bar.controls().add(true);
  int clicks = 0;
  CommandBarButtonEvents holder;
  holder.click = [&](const CommandBarButton& ctrl, bool&) {
    ++clicks;
    EXPECT_EQ(ctrl.tooltipText(), u"A"_s);
  };
  a.setTooltipText(u"A"_s);
  for (int i = 0; i < 5; ++i) holder.bind(bar.controls().item(1));
  a.execute();
  EXPECT_EQ(clicks, 1);

  holder.bind(b);
  a.execute();
  EXPECT_EQ(clicks, 1);  // the earlier button no longer reaches it

  // A handler that fails does not fail the click.
  CommandBarButtonEvents failing;
  failing.click = [&](const CommandBarButton&, bool&) { f.app.documents().item(9); };
  failing.bind(a);
  EXPECT_EQ(errorOf([&] { a.execute(); }), 0);

  holder.bind(a);
  holder.release();
  a.execute();
  {
    CommandBarButtonEvents gone;
    gone.click = [&](const CommandBarButton&, bool&) { ++clicks; };
    gone.bind(a);
  }
  a.execute();
  EXPECT_EQ(clicks, 1);

  // A holder may still let go of a button whose bar was deleted.
  holder.bind(a);
  bar.remove();
  holder.release();
}

}  // namespace
}  // namespace office
