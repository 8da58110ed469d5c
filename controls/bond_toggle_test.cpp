/*
 * Drives real toggles with synthetic mouse events and compares order, strNa, picture and signal
 * count with expected values. The central test runs through all variants, starting orders and
 * actions; the others cover creation, the difference between methods and presses, JianVisible,
 * double-clicks and the drawn pixels. Pixel checks render the widget into an image, so they test
 * the variant's places and the painting together.
 */
#include "controls/bond_toggle.h"

#include <gtest/gtest.h>

#include "controls/test_support.h"

namespace {

using namespace Qt::StringLiterals;
using namespace controls;
using namespace controls::test_support;

// The failure text prints the action as its number here, counted from 0, so "action 3" means Fr.
enum class Act { Left, Right, Middle, Fr, Fr1, Fr2 };

// RGB32 has no transparency, so pixel() returns opaque colours that compare directly with qRgb
// values.
QImage rendered(BondToggle& t) {
  QImage image(t.size(), QImage::Format_RGB32);
  t.render(&image);
  return image;
}

TEST(BondToggleTest, EighteenVariantsByName) {
  EXPECT_EQ(bondVariants().size(), 18);
  for (const char* name :
       {"ucLabelHXJ001", "ucLabelHXJ002", "ucLabelHXJ003", "ucLabelHXJ004", "ucLabelHXJ1",
        "ucLabelHXJ2", "ucLabelHXJ3", "ucLabelHXJ4", "ucZH1", "ucZH2", "ucZH3", "ucZH4", "ucZH5",
        "ucZH6", "ucZH7", "ucZH8", "ucZH9", "UserControl1"}) {
    ASSERT_NE(findBondVariant(QString::fromLatin1(name)), nullptr) << name;
  }
  // The lookup needs the whole name to match: ucZH1 is a variant, but a longer name that starts
  // with it is not.
  EXPECT_EQ(findBondVariant(u"ucZH10"_s), nullptr);
}

// Every variant, every starting order, every action: the new order, strNa, the visible
// picture and the events.
TEST(BondToggleTest, StateTableOfEveryVariant) {
  // Indexed by the order before the press: 0 gives 1, and 3 wraps round to 1 rather than going
  // back to 0.
  const int left[4] = {1, 2, 3, 1};
  for (const BondVariant& v : bondVariants()) {
    const bool ring = v.members & kBondFr1Fr2;
    for (int before = 0; before <= 3; ++before) {
      for (Act act : {Act::Left, Act::Right, Act::Middle, Act::Fr, Act::Fr1, Act::Fr2}) {
        BondToggle t(v);
        // The start is reached by presses alone, so strNa equals the order when the action begins.
        for (int i = 0; i < before; ++i) {
          press(&t);
        }
        // With no presses the picture depends on the variant, 0 or 1, so it is read here instead
        // of being taken from the order.
        const int shownBefore = t.shownPicture();
        int clicks = 0;
        // Connected only after the preparing presses, so that they are not counted as events of
        // the action.
        QObject::connect(&t, &BondToggle::BondClicked, &t, [&] { ++clicks; });
        int s = before, strNa = before, shown = shownBefore, events = 0;
        switch (act) {
          case Act::Left:
            press(&t);
            s = strNa = shown = left[before];
            events = 1;
            break;
          case Act::Right:
            press(&t, Qt::RightButton);
            s = strNa = shown = 0;
            events = 1;
            break;
          case Act::Middle:
            // Another button leaves order and picture as they are but still raises the event.
            press(&t, Qt::MiddleButton);
            events = 1;
            break;
          case Act::Fr:
            // strNa keeps its starting value here, and no event is expected, because methods do
            // not count as presses.
            t.Fr();
            s = shown = 0;
            break;
          case Act::Fr1:
            t.Fr1();
            // Variants without Fr1 and Fr2 must ignore the call, so the expected values stay those
            // from before.
            if (ring) {
              s = shown = 1;
            }
            break;
          case Act::Fr2:
            t.Fr2();
            if (ring) {
              s = shown = 2;
            }
            break;
        }
        const std::string where = v.name.toStdString() + " from " + std::to_string(before) +
                                  " action " + std::to_string(int(act));
        EXPECT_EQ(t.s(), s) << where;
        EXPECT_EQ(t.strNa(), strNa) << where;
        EXPECT_EQ(t.shownPicture(), shown) << where;
        EXPECT_EQ(clicks, events) << where;
      }
    }
  }
}

TEST(BondToggleTest, FreshTogglesStartAtZeroWithTheirVariantsPicture) {
  for (const BondVariant& v : bondVariants()) {
    BondToggle t(v);
    EXPECT_EQ(t.s(), 0) << v.name.toStdString();
    EXPECT_EQ(t.strNa(), 0) << v.name.toStdString();
    // The prefix with two zeros matches 001 to 004 only; ucLabelHXJ1 to ucLabelHXJ4 lack the zeros
    // and start with the single bond showing.
    const bool atomCell = v.name.startsWith(u"ucLabelHXJ00");
    EXPECT_EQ(t.shownPicture(), atomCell ? 0 : 1) << v.name.toStdString();
    EXPECT_EQ(t.size(), QSize(qRound(v.size.width() / 15.0), qRound(v.size.height() / 15.0)));
  }
  // The first left press of a toggle showing the single bond keeps the same picture.
  BondToggle ring(*findBondVariant(u"ucLabelHXJ1"_s));
  press(&ring);
  EXPECT_EQ(ring.s(), 1);
  EXPECT_EQ(ring.shownPicture(), 1);
}

TEST(BondToggleTest, MethodsLeaveStrNaUntilTheNextPress) {
  BondToggle t(*findBondVariant(u"ucZH3"_s));
  for (int i = 0; i < 3; ++i) {
    press(&t);
  }
  // After three presses order and strNa are both 3. Fr2 moves only the order to 2, and the next
  // press steps on from that 2 to 3.
  t.Fr2();
  EXPECT_EQ(t.s(), 2);
  EXPECT_EQ(t.strNa(), 3);
  press(&t);
  EXPECT_EQ(t.s(), 3);
  EXPECT_EQ(t.strNa(), 3);
}

TEST(BondToggleTest, JianVisibleShowsAPictureWithoutChangingTheOrder) {
  for (const char* name : {"ucLabelHXJ001", "UserControl1"}) {
    BondToggle t(*findBondVariant(QString::fromLatin1(name)));
    t.Fr();
    t.JianVisible(3);
    EXPECT_EQ(t.shownPicture(), 3) << name;
    EXPECT_EQ(t.s(), 0) << name;
    // Values outside 0 to 3 must leave picture 3 in place, neither clearing it nor clamping to an
    // end.
    t.JianVisible(4);
    t.JianVisible(-1);
    EXPECT_EQ(t.shownPicture(), 3) << name;
    // The press counts on from the order, which is still 0, and not from the visible picture 3, so
    // it gives 1.
    press(&t);
    EXPECT_EQ(t.s(), 1) << name;
    EXPECT_EQ(t.shownPicture(), 1) << name;
    t.JianVisible(0);
    EXPECT_EQ(t.shownPicture(), 0) << name;
    EXPECT_EQ(t.s(), 1) << name;
  }
  BondToggle ring(*findBondVariant(u"ucLabelHXJ2"_s));  // offers no JianVisible
  ring.JianVisible(3);
  // The 1 is the picture from creation, which the refused call left alone.
  EXPECT_EQ(ring.shownPicture(), 1);
  BondToggle cell(*findBondVariant(u"ucLabelHXJ002"_s));  // offers no Fr1 or Fr2
  cell.Fr2();
  EXPECT_EQ(cell.s(), 0);
  EXPECT_EQ(cell.shownPicture(), 0);
}

TEST(BondToggleTest, ADoubleClickCountsAsOnePressAnywhereOnTheControl) {
  BondToggle t(*findBondVariant(u"ucLabelHXJ1"_s));
  int clicks = 0;
  QObject::connect(&t, &BondToggle::BondClicked, &t, [&] { ++clicks; });
  sendMouse(&t, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {4, 7});  // a line
  release(&t);
  // Qt's default double-click handler would call mousePressEvent; the toggle's empty override
  // keeps the count at 1.
  doubleClick(&t);
  release(&t);
  EXPECT_EQ(t.s(), 1);
  EXPECT_EQ(clicks, 1);
  sendMouse(&t, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {0, 0});  // bare
  EXPECT_EQ(t.s(), 2);
  EXPECT_EQ(clicks, 2);
}

TEST(BondToggleTest, PicturesAreParallelBlackLinesTwoPixelsApart) {
  constexpr QRgb kBlack = qRgb(0, 0, 0);
  constexpr QRgb kGround = qRgb(224, 224, 224);
  // Horizontal ring side: 17 x 1, 3 and 5 pixel bitmaps, lines on rows 2; 1, 3; 0, 2, 4.
  BondToggle side(*findBondVariant(u"ucZH5"_s));
  // The rows that must be black for each order; the remaining rows of the 6-pixel-high control
  // must show the ground.
  const struct {
    int order;
    std::vector<int> rows;
  } rows[] = {{1, {2}}, {2, {1, 3}}, {3, {0, 2, 4}}};
  for (const auto& c : rows) {
    // Going back to order 0 first makes the number of presses equal the order wanted.
    side.Fr();
    for (int i = 0; i < c.order; ++i) {
      press(&side);
    }
    const QImage image = rendered(side);
    for (int y = 0; y < 6; ++y) {
      const bool line = std::find(c.rows.begin(), c.rows.end(), y) != c.rows.end();
      EXPECT_EQ(image.pixel(8, y), line ? kBlack : kGround) << c.order << " row " << y;
    }
  }
  // A short vertical ring side keeps its single line at the right edge, the others to its left.
  BondToggle right(*findBondVariant(u"ucZH1"_s));
  press(&right);
  press(&right);
  press(&right);
  const QImage triple = rendered(right);
  // The control is 75 twips or 5 pixels wide, so the triple bond's lines fall on columns 0, 2 and
  // 4.
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(triple.pixel(x, 8), x % 2 == 0 ? kBlack : kGround) << x;
  }
  // A falling diagonal runs from the top-left corner to the bottom-right one.
  BondToggle diagonal(*findBondVariant(u"ucLabelHXJ2"_s));
  // No press is needed, since this variant shows its single bond from creation.
  const QImage single = rendered(diagonal);
  EXPECT_EQ(single.pixel(0, 0), kBlack);
  EXPECT_EQ(single.pixel(7, 7), kBlack);
  EXPECT_EQ(single.pixel(14, 0), kGround);
  // The drop window's toggle draws black on white.
  BondToggle drop(*findBondVariant(u"UserControl1"_s));
  // The single picture's box starts at 45 twips, which is column 3, so this pixel belongs to the
  // picture's own white ground and not to the control's.
  EXPECT_EQ(rendered(drop).pixel(3, 5), qRgb(255, 255, 255));
  EXPECT_EQ(rendered(drop).pixel(4, 5), kBlack);
}

}  // namespace
