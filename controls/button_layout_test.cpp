/*
 * Checks the layout arithmetic with a stub measurer, so that the expected boxes do not depend on
 * installed fonts. A table covers caption alignment and small pictures, a second test the large
 * pictures and the request for a new copy, and a third the scaling on its own. Expected boxes are
 * given as left, top, right, bottom.
 */
#include "controls/button_layout.h"

#include <gtest/gtest.h>

#include "controls/test_support.h"

namespace {

using namespace Qt::StringLiterals;
using namespace controls;

// bodyRight must equal the width here, because a plain shape takes its usable width from it. The
// picture size stays at its default of 16, but nothing is reserved until a picture is set.
LayoutInput button75x23(const QString& caption) {
  LayoutInput in;
  in.width = 75;
  in.height = 23;
  in.bodyRight = 75;
  in.caption = caption;
  return in;
}

TEST(ButtonLayoutTest, CaptionAndPicturePlacement) {
  const test_support::StubMeasurer stub;  // "Okay" measures 24 x 12
  struct Case {
    const char* name;
    LayoutInput in;
    Rect caption;
    Rect picture;
  };
  std::vector<Case> cases;

  // (75 - 24) / 2 = 25 and (23 - 12) / 2 = 5.
  cases.push_back({"centred, no picture", button75x23(u"Okay"_s), {25, 5, 49, 17}, {}});

  LayoutInput picLeft = button75x23(u"Okay"_s);
  picLeft.picture = {16, 16};
  // The picture takes 16 from the left, so the text starts at 16 + (75 - 16 - 24) / 2 = 33. The
  // picture's own 3 to 19 is cut to 4 to 18 by the margins.
  cases.push_back({"16-pixel picture at the left edge", picLeft, {33, 5, 57, 17}, {4, 4, 20, 18}});

  LayoutInput left = button75x23(u"Okay"_s);
  left.captionAlign = 0;
  cases.push_back({"left aligned", left, {4, 5, 28, 17}, {}});

  LayoutInput right = button75x23(u"Okay"_s);
  right.captionAlign = 1;
  cases.push_back({"right aligned", right, {47, 5, 71, 17}, {}});

  LayoutInput group = button75x23(u"Okay"_s);
  group.picture = {16, 16};
  group.pictureAlign = 1;
  cases.push_back({"picture left of a centred caption", group, {35, 5, 59, 17}, {15, 4, 31, 18}});

  LayoutInput below;
  below.width = 60;
  below.height = 60;
  below.bodyRight = 60;
  below.picture = {32, 32};
  below.pictureAlign = 5;
  below.pictureSize = 32;
  // The empty caption has height 0, so the stack starts at (60 - 32) / 2 = 14 and the picture 4
  // lower, at 18.
  cases.push_back({"picture below an empty caption", below, {}, {14, 18, 46, 50}});

  LayoutInput embossed = button75x23(u"Okay"_s);
  embossed.captionStyle = 1;
  cases.push_back({"embossed captions take 2 more each way", embossed, {24, 4, 50, 18}, {}});

  for (Case& c : cases) {
    const LayoutResult r = LayoutButton(c.in, stub);
    if (!c.in.caption.isEmpty()) {
      EXPECT_EQ(r.caption, c.caption)
          << c.name << " caption " << r.caption.left << "," << r.caption.top << ","
          << r.caption.right << "," << r.caption.bottom;
    }
    // Margins are applied even to a box with nothing in it, so only boxes of existing parts are
    // compared.
    if (!c.in.picture.isEmpty()) {
      EXPECT_EQ(r.picture, c.picture)
          << c.name << " picture " << r.picture.left << "," << r.picture.top << ","
          << r.picture.right << "," << r.picture.bottom;
    }
  }
}

TEST(ButtonLayoutTest, LargePicturesFillOrFitAndAskForANewCopy) {
  const test_support::StubMeasurer stub;
  LayoutInput in = button75x23(u""_s);
  in.width = 80;
  in.height = 60;
  in.bodyRight = 80;
  in.picture = {64, 32};

  in.pictureSize = 40;
  LayoutResult r = LayoutButton(in, stub);
  EXPECT_EQ(r.picture, (Rect{3, 3, 77, 57}));
  EXPECT_TRUE(r.reprepare);
  in.shape = 6;
  EXPECT_EQ(LayoutButton(in, stub).picture, (Rect{1, 1, 79, 59}));

  in.shape = 0;
  in.pictureSize = 48;  // fitted into 68 x 48 keeping 2:1
  r = LayoutButton(in, stub);
  // The smaller ratio is 68 / 64 = 1.0625, which gives 68 x 34, centred at 6 and 13.
  EXPECT_EQ(r.picture, (Rect{6, 13, 74, 47}));
  EXPECT_TRUE(r.reprepare);

  in.pictureSize = 16;
  EXPECT_FALSE(LayoutButton(in, stub).reprepare);
}

TEST(ButtonLayoutTest, FitPictureSizeScalesBothWaysAndRoundsHalfToEven) {
  EXPECT_EQ(FitPictureSize({64, 32}, 100, 100), QSize(100, 50));
  EXPECT_EQ(FitPictureSize({10, 10}, 25, 40), QSize(25, 25));
  EXPECT_EQ(FitPictureSize({4, 5}, 10, 10), QSize(8, 10));
  EXPECT_EQ(FitPictureSize({5, 4}, 2, 100), QSize(2, 2));  // 1.6 rounds to 2
  EXPECT_EQ(FitPictureSize({8, 5}, 4, 100), QSize(4, 2));  // 2.5 rounds to 2
  EXPECT_EQ(FitPictureSize({0, 0}, 10, 10), QSize(0, 0));
  // LayoutButton passes the body's width less 12, which goes negative on very narrow buttons.
  EXPECT_EQ(FitPictureSize({10, 10}, -2, 10), QSize(0, 0));
}

}  // namespace
