/*
 * Checks the picture tiles on two levels: the fit arithmetic called directly with three rules, and
 * whole tiles built on a host widget over a fake desktop. The widget tests set properties or send
 * mouse events straight to a tile, then read back its box, badge, saved values or the events it
 * raised. Boxes are in twips, 15 to the pixel, so a 120 x 30 picture counts as 1800 x 450. The
 * moment of a fit depends on the tile, so the order of setPicture, show and setCaption2 decides
 * the expected boxes.
 */
#include <gtest/gtest.h>

#include "controls/pic_user.h"
#include "controls/test_support.h"
#include "controls/tile_fit.h"
#include "controls/tile_pictures.h"
#include "platform/desktop/fake_desktop.h"

namespace {

using namespace Qt::StringLiterals;
using namespace controls;
using namespace controls::test_support;

// One flat colour makes two pictures of the same size compare equal, which the saved-properties
// test relies on.
QImage pictureOf(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(200, 30, 30));
  return image;
}

// The 0.05 margin covers expected values written to two decimals, such as 1300.83 for 1300.8333.
void expectBox(const QRectF& box, QRectF expected, const char* name) {
  EXPECT_NEAR(box.left(), expected.left(), 0.05) << name;
  EXPECT_NEAR(box.top(), expected.top(), 0.05) << name;
  EXPECT_NEAR(box.width(), expected.width(), 0.05) << name;
  EXPECT_NEAR(box.height(), expected.height(), 0.05) << name;
}

// The boxes can be worked out by hand. On the large rule a 240 x 240 icon passes the width test
// and becomes 2000 x 2000, then the height step brings it to 1800 x 1800; its top is (2715 - 1800)
// / 2 + 10 = 467.5.
TEST(TileFitTest, FitRulesOfTheThreeTiles) {
  const TileFitRule user{1500, 1500, 1200, 1200, 0};
  const TileFitRule small{800, 800, 400, 400, 10};
  const TileFitRule large{200, 2000, 200, 1800, 10};
  const QSizeF userField(1695, 1215), smallField(915, 480), largeField(2745, 2715);
  const struct {
    const char* name;
    TileFitRule rule;
    QSizeF field;
    QSizeF picture;
    QRectF box;
    bool stretched;
  } cases[] = {
      {"standard, small icon stays", user, userField, {240, 240}, {727.5, 487.5, 240, 240}, false},
      {"standard, wide", user, userField, {3000, 1500}, {97.5, 232.5, 1500, 750}, true},
      {"standard, tall", user, userField, {1000, 2400}, {597.5, 7.5, 500, 1200}, true},
      {"small, wide", small, smallField, {1600, 400}, {57.5, 150, 800, 200}, true},
      {"large, icon enlarged", large, largeField, {240, 240}, {472.5, 467.5, 1800, 1800}, true},
      {"large, tiny stays", large, largeField, {150, 150}, {1297.5, 1292.5, 150, 150}, false},
      {"large, very flat ends 2000 wide",
       large,
       largeField,
       {3000, 200},
       {372.5, 1300.83, 2000, 133.33},
       true},
      // Enlarged to 5400 x 1800 it would be clipped on both sides; it is fitted to the field.
      {"large, wide fitted to the field",
       large,
       largeField,
       {3600, 1200},
       {0, 910, 2745, 915},
       true},
  };
  for (const auto& c : cases) {
    const TileFit fit = fitTilePicture(c.picture, c.field, c.rule);
    expectBox(fit.box, c.box, c.name);
    EXPECT_EQ(fit.stretched, c.stretched) << c.name;
  }
}

class PictureTileTest : public ::testing::Test {
 protected:
  desktop::FakeDesktop fake;
  // Declared after fake, so it is destroyed first. Tiles a test builds on the stack go before both
  // and detach from host, which then has nothing of theirs to delete.
  QWidget host;
};

TEST_F(PictureTileTest, TilesFitWhenShownOrWhenTheBadgeNumberChanges) {
  picUser user(&host);
  picUserSmall small(&host);
  picUserLarge large(&host);
  small.setPicture(pictureOf(120, 30));  // 1800 x 450 twips
  large.setPicture(pictureOf(240, 80));  // 3600 x 1200 twips
  user.setPicture(pictureOf(200, 100));  // 3000 x 1500 twips
  expectBox(user.pictureBox(), {195, 90, 3000, 1500}, "before any fit");
  host.show();
  expectBox(small.pictureBox(), {57.5, 150, 800, 200}, "small");
  // The height step alone would end at 5400 x 1800, so the box is scaled to the field's width of
  // 2475 and is 825 high, with its top at (2715 - 825) / 2 + 10 = 955.
  expectBox(large.pictureBox(), {0, 955, 2475, 825}, "large");
  expectBox(user.pictureBox(), {195, 90, 3000, 1500}, "standard, not on showing");
  // Setting the number is what fits the standard tile: 3000 x 1500 is halved to 1500 x 750.
  user.setCaption2(u"7"_s);
  expectBox(user.pictureBox(), {97.5, 232.5, 1500, 750}, "standard");

  // Stretched, a later picture is drawn into the same box until the next fit.
  user.setPicture(pictureOf(16, 16));
  EXPECT_TRUE(user.stretched());
  expectBox(user.pictureBox(), {97.5, 232.5, 1500, 750}, "kept box");

  // The default icon on the large tile is enlarged to 1800 twips.
  picUserLarge fresh(&host);
  // The host is already showing, and a child added later stays hidden until it is shown itself.
  fresh.show();
  expectBox(fresh.pictureBox(), {337.5, 467.5, 1800, 1800}, "default icon");
  fresh.hide();
  fresh.show();  // fitting again leaves a fitted picture as it is
  // A second fit takes 1800 up to 2000 by the width step and back to 1800 by the height step, so
  // the box does not drift.
  expectBox(fresh.pictureBox(), {337.5, 467.5, 1800, 1800}, "fitted again");
}

TEST_F(PictureTileTest, BadgeShowsTheWrappingTypeAndTheStripTellsTheCaption) {
  picUser user(&host);
  EXPECT_EQ(user.Caption(), u"图片一");
  EXPECT_EQ(user.Caption2(), u"10");
  // Caption2 already reads 10 here, but wrapBadge has no picture for that number.
  EXPECT_TRUE(user.badge().isNull());
  user.setCaption(u"烧杯"_s);
  const struct {
    const char* number;
    int badge;  // -1: none
  } cases[] = {{"7", 7}, {"0", 0}, {"4", 4}, {"5", -1}, {"8", -1}, {"-1", -1}, {"x", -1}};
  // The numbers with a badge run first, so 5 also shows that the badge left by 4 is cleared.
  for (const auto& c : cases) {
    user.setCaption2(QString::fromLatin1(c.number));
    if (c.badge < 0) {
      EXPECT_TRUE(user.badge().isNull()) << c.number;
    } else {
      EXPECT_EQ(user.badge(), wrapBadge(c.badge)) << c.number;
    }
  }
  EXPECT_EQ(user.captionStrip()->toolTip(), u"烧杯");
  EXPECT_NE(wrapBadge(0), wrapBadge(7));
  EXPECT_EQ(wrapBadge(1).size(), QSize(16, 15));
}

TEST_F(PictureTileTest, PressesOnTheTileAreItsEventsButNotOnTheCaptionStrip) {
  host.resize(300, 300);
  picUser user(&host);
  host.show();
  QStringList events;
  QObject::connect(&user, &PictureTile::MouseDown, &user, [&](int b, int, float x, float y) {
    events << u"MouseDown(%1,%2,%3)"_s.arg(b).arg(x).arg(y);
  });
  QObject::connect(&user, &PictureTile::MouseUp, &user,
                   [&](int b, int, float, float) { events << u"MouseUp(%1)"_s.arg(b); });
  QObject::connect(&user, &PictureTile::Click, &user, [&] { events << u"Click"_s; });
  QObject::connect(&user, &PictureTile::DblClick, &user, [&] { events << u"DblClick"_s; });

  for (QPoint at : {QPoint(10, 20), QPoint(100, 70), QPoint(2, 2)}) {  // picture, badge, panel
    sendMouse(&user, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
    sendMouse(&user, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
  }
  // Pixels arrive as twips: (10, 20) becomes 150,300.
  EXPECT_EQ(events.join(u' '),
            u"MouseDown(1,150,300) MouseUp(1) Click MouseDown(1,1500,1050) MouseUp(1) Click "
            u"MouseDown(1,30,30) MouseUp(1) Click");
  events.clear();

  QWidget* strip = user.childAt(60, 100);
  ASSERT_EQ(strip, user.captionStrip());
  // Qt hands a mouse event that a child ignores to its parent, so an empty list means the strip
  // keeps its presses from the tile.
  press(strip);
  release(strip);
  EXPECT_TRUE(events.isEmpty());

  press(&user);
  release(&user);
  doubleClick(&user);
  release(&user);
  // The double-click raises no MouseDown, and the release after it gives MouseUp without a second
  // Click.
  EXPECT_EQ(events.join(u' '), u"MouseDown(1,75,75) MouseUp(1) Click DblClick MouseUp(1)");
}

TEST_F(PictureTileTest, SavedPropertiesSurvive) {
  picUser user(&host);
  PropertyBag empty;
  user.WriteProperties(empty);
  // Values equal to their defaults are left out of the bag, but the picture is written even when
  // nobody has set one.
  EXPECT_EQ(empty.names(), QStringList{u"Picture"_s});  // the default icon

  user.setBackColor(0x123456);
  user.setForeColor(0x0000FF);
  user.setCaption(u"试管"_s);
  user.setPicture(pictureOf(8, 4));
  user.setCaption2(u"3"_s);
  PropertyBag bag;
  user.WriteProperties(bag);
  picUser copy(&host);
  copy.ReadProperties(bag);
  EXPECT_EQ(copy.BackColor(), 0x123456u);
  EXPECT_EQ(copy.ForeColor(), 0x0000FFu);
  EXPECT_EQ(copy.Caption(), u"试管");
  EXPECT_EQ(copy.Picture(), pictureOf(8, 4));
  EXPECT_EQ(copy.Caption2(), u"10");  // not saved

  picUserSmall small(&host);
  // With no stored names, reading falls back to the defaults: the system button face and no
  // picture.
  small.ReadProperties(PropertyBag());
  EXPECT_EQ(small.BackColor(), desktop::kSysButtonFace);
  EXPECT_TRUE(small.Picture().isNull());
}

}  // namespace
