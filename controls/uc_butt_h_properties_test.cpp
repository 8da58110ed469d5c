/*
 * Checks the property setters of ucButtH: which values they refuse, which other properties a
 * change pulls along, and which keys they report through PropertyChanged. It also writes buttons
 * to a PropertyBag and reads them back, both with everything changed and with nothing stored. The
 * host is not shown, so drawing is judged by the pixels of the back buffer.
 */
#include <gtest/gtest.h>

#include "controls/test_support.h"
#include "controls/uc_butt_h.h"
#include "platform/desktop/fake_desktop.h"

namespace {

using namespace Qt::StringLiterals;
using namespace controls;

// An opaque picture of one colour. Its Bitmap kind is what the picture shapes ask for.
ButtonPicture bitmap(int w = 64, int h = 32) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 255));
  return {image, ButtonPicture::Bitmap};
}

// Half transparent (alpha 128) and of the Icon kind, which the picture shapes refuse.
ButtonPicture icon() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 255, 128));
  return {image, ButtonPicture::Icon};
}

// Collects the reported keys in the order they arrive, so a test can check both that a change was
// reported and what came first. Tests clear the list to look at a single step.
class ButtonPropertiesTest : public ::testing::Test {
 protected:
  ButtonPropertiesTest() {
    button.resize(75, 23);
    QObject::connect(&button, &ucButtH::PropertyChanged, &button,
                     [this](const QString& key) { reported << key; });
  }

  desktop::FakeDesktop fake;
  QWidget host;
  ucButtH button{&host};
  QStringList reported;
};

TEST_F(ButtonPropertiesTest, PictureSizeIndexesArePixelSizes) {
  const struct {
    int index;
    // Indexes outside 0 to 4 read back as 4, on either side: both 5 and -1 do.
    int readBack;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {-1, 4}};
  for (const auto& c : cases) {
    button.setPictureSize(c.index);
    EXPECT_EQ(button.PictureSize(), c.readBack) << c.index;
  }
  PropertyBag bag;
  // Index 3 stands for 40 pixels, and the pixels are what the bag receives.
  button.setPictureSize(3);
  button.WriteProperties(bag);
  EXPECT_EQ(bag.ReadProperty(u"ImgSize"_s).toInt(), 40);  // stored in pixels
}

TEST_F(ButtonPropertiesTest, ValueIsRefusedOnPushButtonsAndClearedWhenBecomingOne) {
  button.setValue(true);
  EXPECT_FALSE(button.Value());
  button.setMode(1);
  button.setValue(true);
  EXPECT_TRUE(button.Value());
  // Turning into a push button clears the value, because mode 0 does not hold one.
  button.setMode(0);
  EXPECT_FALSE(button.Value());
}

TEST_F(ButtonPropertiesTest, PictureShapesNeedABitmap) {
  // Moves the alignment off its default of 2, so that the reset made by the picture shape further
  // down can be seen.
  button.setCaptionAlign(0);
  button.setButtonShape(7);  // no picture
  EXPECT_EQ(button.ButtonShape(), 0);
  button.setPicture(icon());
  button.setButtonShape(8);
  EXPECT_EQ(button.ButtonShape(), 0);

  button.setPicture(bitmap());
  button.setPictureSize(1);
  // Accepting a picture shape also overrides two earlier settings: the picture size goes from 1 to
  // 4 and the caption alignment from 0 to 2.
  button.setButtonShape(7);
  EXPECT_EQ(button.ButtonShape(), 7);
  EXPECT_EQ(button.PictureSize(), 4);
  EXPECT_EQ(button.CaptionAlign(), 2);
  button.setPictureSize(0);  // refused on picture shapes
  EXPECT_EQ(button.PictureSize(), 4);

  button.setPicture({});  // losing the bitmap gives the rectangle back
  EXPECT_EQ(button.ButtonShape(), 0);
}

TEST_F(ButtonPropertiesTest, CaptionAlignIsRefusedBesideAPictureAboveOrBelow) {
  button.setPicture(bitmap());
  button.setCaptionAlign(0);
  EXPECT_EQ(button.CaptionAlign(), 0);
  // Picture alignments 4 and 5 force caption alignment 2 and hold it there; the 0 set before is
  // lost at once.
  button.setPictureAlign(4);
  EXPECT_EQ(button.CaptionAlign(), 2);
  button.setCaptionAlign(1);
  EXPECT_EQ(button.CaptionAlign(), 2);
  button.setPictureAlign(5);
  button.setCaptionAlign(0);
  EXPECT_EQ(button.CaptionAlign(), 2);
  // Removing the picture lifts the restriction, although the picture alignment was not set back.
  button.setPicture({});
  button.setCaptionAlign(0);
  EXPECT_EQ(button.CaptionAlign(), 0);
}

TEST_F(ButtonPropertiesTest, OutOfRangeValuesChangeNothing) {
  // Each setter gets a value just outside its range, and the property must keep the value it had
  // at construction.
  button.setButtonStyle(8);
  button.setMode(3);
  button.setCaptionAlign(-1);
  button.setGradientMode(5);
  button.setButtonShape(9);
  button.setCustomClick(9);
  button.setPictureAlign(6);
  EXPECT_EQ(button.ButtonStyle(), 0);
  EXPECT_EQ(button.Mode(), 0);
  EXPECT_EQ(button.CaptionAlign(), 2);
  EXPECT_EQ(button.GradientMode(), 0);
  EXPECT_EQ(button.ButtonShape(), 0);
  EXPECT_EQ(button.CustomClick(), 0);
  EXPECT_EQ(button.PictureAlign(), 0);
  // A refused value must not be reported as a change either.
  EXPECT_TRUE(reported.isEmpty());
}

TEST_F(ButtonPropertiesTest, HoverColoursFollowUntilTheUserSetsTheirOwn) {
  // Unlocked, the hover colours follow the fore and back colours.
  button.setForeColor(0x0000FF);
  button.setBackColor(0x00FF00);
  EXPECT_EQ(button.HoverForeColor(), 0x0000FFu);
  EXPECT_EQ(button.HoverBackColor(), 0x00FF00u);
  EXPECT_EQ(button.HoverColorLocks(), 0);

  // With a gradient the hover back colour becomes the gradient colour, which locks it when
  // it differs from the back colour.
  PropertyBag bag;
  // ReadProperties stores these without running the setters, so the gradient does not touch the
  // hover colour yet. With no cBHover in the bag it equals cBack, 0x777777.
  bag.WriteProperty(u"Gradient"_s, 2);
  bag.WriteProperty(u"cGradient"_s, 0x123456);
  bag.WriteProperty(u"cBack"_s, 0x777777);
  button.ReadProperties(bag);
  EXPECT_EQ(button.HoverBackColor(), 0x777777u);
  reported.clear();
  // The setter applies the gradient rule: the hover back colour becomes 0x123456, which differs
  // from 0xABCDEF, so lock bit 1 is set. The dependent key is reported before cBack itself.
  button.setBackColor(0xABCDEF);
  EXPECT_EQ(button.HoverBackColor(), 0x123456u);
  EXPECT_EQ(button.HoverColorLocks(), 1);
  EXPECT_EQ(reported, (QStringList{u"cBHover"_s, u"cBack"_s}));
  button.setForeColor(0x0000FF);

  // A locked back colour no longer follows; the fore colour still does.
  button.setBackColor(0x111111);
  button.setForeColor(0x222222);
  EXPECT_EQ(button.HoverBackColor(), 0x123456u);
  EXPECT_EQ(button.HoverForeColor(), 0x222222u);

  // A hover fore colour of the user's own adds the fore lock.
  button.setHoverForeColor(0x333333);
  // Bit 1 locks the back colour and bit 2 the fore colour; both together give 3.
  EXPECT_EQ(button.HoverColorLocks(), 3);
  button.setForeColor(0x444444);
  EXPECT_EQ(button.HoverForeColor(), 0x333333u);

  // Clearing the locks puts both hover colours back in step.
  reported.clear();
  button.setHoverColorLocks(0);
  EXPECT_EQ(button.HoverBackColor(), 0x123456u);  // the gradient colour, mode 2
  EXPECT_EQ(button.HoverForeColor(), 0x444444u);
  EXPECT_EQ(reported, (QStringList{u"cBHover"_s, u"cFHover"_s, u"LockHover"_s}));
  // Without a gradient the hover back colour falls back to the last back colour set, 0x111111.
  button.setGradientMode(0);
  EXPECT_EQ(button.HoverBackColor(), 0x111111u);
}

// Bit 2 is bold, 4 italic and 8 underline, so 10 = 2 + 8 gives bold and underline. Bit 1 has no
// effect and is dropped when read back: 15 returns as 14.
TEST_F(ButtonPropertiesTest, FontStyleBits) {
  const struct {
    int style;
    bool bold, italic, underline;
    int readBack;
  } cases[] = {{10, true, false, true, 10},
               {1, false, false, false, 0},
               {4, false, true, false, 4},
               {15, true, true, true, 14}};
  for (const auto& c : cases) {
    button.setFontStyle(c.style);
    EXPECT_EQ(button.Font().bold(), c.bold) << c.style;
    EXPECT_EQ(button.Font().italic(), c.italic) << c.style;
    EXPECT_EQ(button.Font().underline(), c.underline) << c.style;
    EXPECT_EQ(button.FontStyle(), c.readBack) << c.style;
  }
  EXPECT_TRUE(reported.contains(u"Font"_s));
}

TEST_F(ButtonPropertiesTest, DelayedDrawingDrawsOnceWhenResumed) {
  // Colours keep red in the lowest byte, so 0x0000FF is red and appears as qRgb(255, 0, 0).
  button.setBackColor(0x0000FF);
  button.Refresh();
  EXPECT_EQ(button.backBuffer().pixel(10, 10), qRgb(255, 0, 0));
  // The buffer stays red through the next colour change until Refresh. A paint event would also
  // end the delay, but none comes to a host that is not shown.
  button.DelayDrawing(true);
  button.setBackColor(0x00FF00);
  EXPECT_EQ(button.backBuffer().pixel(10, 10), qRgb(255, 0, 0));
  button.Refresh();
  EXPECT_EQ(button.backBuffer().pixel(10, 10), qRgb(0, 255, 0));
}

TEST_F(ButtonPropertiesTest, PropertiesSurviveWritingAndReading) {
  host.setPalette(QPalette(QColor(1, 2, 3)));
  button.setCaption(u"确定(&O)||第二行"_s);
  button.setButtonStyle(7);
  button.setMode(1);
  // Must follow setMode(1), as a push button refuses the value.
  button.setValue(true);
  button.setCaptionStyle(2);
  button.setCustomClick(4);
  button.setPicture(bitmap(20, 10));
  button.setPictureAlign(3);
  button.setPictureSize(2);
  button.setShowFocusRect(false);
  button.setForeColor(0x0000FF);
  // A system colour has to come back as the same system colour, not as the RGB it currently
  // resolves to.
  button.setBackColor(desktop::kSysButtonFace);
  button.setGradientColor(0x00FF00);
  button.setGradientMode(3);
  button.setHoverForeColor(0x112233);
  button.setMousePointer(2);
  QFont font(u"Liberation Serif"_s, 11);
  font.setItalic(true);
  button.setFont(font);
  button.setEnabled(false);

  PropertyBag bag;
  button.WriteProperties(bag);
  // Starts from construction defaults that differ from most of the values set above, so a property
  // lost on the way shows up as a mismatch.
  ucButtH copy(&host);
  copy.ReadProperties(bag);

  EXPECT_EQ(copy.Caption(), button.Caption());
  EXPECT_EQ(copy.ButtonStyle(), 7);
  EXPECT_EQ(copy.Mode(), 1);
  EXPECT_TRUE(copy.Value());
  EXPECT_EQ(copy.CaptionStyle(), 2);
  EXPECT_EQ(copy.CustomClick(), 4);
  EXPECT_EQ(copy.Picture(), button.Picture());
  EXPECT_EQ(copy.PictureAlign(), 3);
  EXPECT_EQ(copy.PictureSize(), 2);
  EXPECT_FALSE(copy.ShowFocusRect());
  EXPECT_EQ(copy.ForeColor(), 0x0000FFu);
  EXPECT_EQ(copy.BackColor(), desktop::kSysButtonFace);
  EXPECT_EQ(copy.GradientColor(), 0x00FF00u);
  EXPECT_EQ(copy.GradientMode(), 3);
  EXPECT_EQ(copy.HoverForeColor(), 0x112233u);
  EXPECT_EQ(copy.HoverBackColor(), button.HoverBackColor());
  EXPECT_EQ(copy.HoverColorLocks(), button.HoverColorLocks());
  EXPECT_EQ(copy.MousePointer(), 2);
  EXPECT_EQ(copy.Font().family(), u"Liberation Serif");
  EXPECT_TRUE(copy.Font().italic());
  EXPECT_FALSE(copy.Enabled());

  // System colours are stored as negative numbers; the names match without regard to case.
  EXPECT_EQ(bag.ReadProperty(u"CBACK"_s).toInt(), -2147483633);
}

TEST_F(ButtonPropertiesTest, DefaultsAreLeftOutExceptTheAlwaysWrittenValues) {
  PropertyBag bag;
  button.WriteProperties(bag);
  // A new control's gradient colour is black, not the default button face, and its picture
  // size not yet chosen.
  EXPECT_EQ(bag.names(), (QStringList{u"Font"_s, u"cGradient"_s, u"Mode"_s, u"Value"_s,
                                      u"ImgSize"_s, u"cBack"_s}));

  PropertyBag stored;
  // A stored 0 must be kept apart from a missing entry, which reads as 2.
  stored.WriteProperty(u"CapAlign"_s, 0);
  ucButtH fromStored(&host);
  fromStored.ReadProperties(stored);
  EXPECT_EQ(fromStored.CaptionAlign(), 0);
  ucButtH fromEmpty(&host);
  fromEmpty.ReadProperties(PropertyBag());
  EXPECT_EQ(fromEmpty.CaptionAlign(), 2);
  EXPECT_EQ(fromEmpty.PictureSize(), 0);  // 16 pixels
  EXPECT_EQ(fromEmpty.GradientColor(), desktop::kSysButtonFace);
  // A missing back colour is the hosting window's, and the hover back colour follows it.
  host.setPalette(QPalette(QColor(10, 20, 30)));
  // The host colour is looked up while reading, so this button picks up the palette set just
  // before.
  ucButtH onHost(&host);
  onHost.ReadProperties(PropertyBag());
  EXPECT_EQ(onHost.BackColor(), desktop::rgb(10, 20, 30));
  EXPECT_EQ(onHost.HoverBackColor(), desktop::rgb(10, 20, 30));
}

}  // namespace
