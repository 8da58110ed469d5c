/*
 * Checks how the input window's stored settings are read, defaulted and handed to the window. A
 * fake desktop fixes the screen size, so the expected widths and positions can be worked out by
 * hand in twips. The tests write single keys to the user's settings store and compare the settings
 * read back, and the last one passes them through the wiring to a window that records them.
 */
#include "engine/input_window_settings.h"

#include <gtest/gtest.h>

#include "engine/program_settings.h"
#include "engine/wiring.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/settings/settings_store.h"

namespace engine {
namespace {

using namespace Qt::StringLiterals;

// The key is removed both before and after each test, so neither leftovers from an earlier run nor
// values saved here can change another result.
class InputWindowSettingsTest : public ::testing::Test {
 protected:
  InputWindowSettingsTest() { settings::userStore().remove(u"Corvane"_s, u"VOK"_s); }
  ~InputWindowSettingsTest() override { settings::userStore().remove(u"Corvane"_s, u"VOK"_s); }

  desktop::FakeDesktop desktop;  // 1024 x 768 pixels of 15 twips
};

// Keeps a copy of each settings object applied; the other calls do nothing, as no test looks at
// them.
class RecordingInputWindow : public InputWindowStyle {
 public:
  void applySettings(const InputWindowSettings& s) override { applied.push_back(s); }
  void setLineBold(bool) override {}
  void setLineForeColor(desktop::ColorRef) override {}
  void setLineBackColor(desktop::ColorRef) override {}
  void setLineAppearance(int) override {}
  void focusLine() override {}

  std::vector<InputWindowSettings> applied;
};

TEST_F(InputWindowSettingsTest, DefaultsFitTheScreen) {
  // The screen is 15360 by 11520 twips: three quarters give the width 11520, centring gives (15360
  // - 11520) / 2 = 1920, and the top is 11520 - 1888 = 9632.
  const InputWindowSettings expected{
      u"Times New Roman"_s, 11, 1, false, 0, 0xFFFFFF, 11520, 1920, 9632, true};
  EXPECT_EQ(readInputWindowSettings(), expected);
  // A stored width centres the window by itself, at the width the window gets.
  const struct {
    // 6000 is still widened and 6001 is the first width kept. The left edge uses the widened
    // width: (15360 - 6020) / 2 = 4670. Halves go to the even twip: 6019 gives 4670.5 and so 4670,
    // 6001 gives 4679.5 and so 4680.
    int stored, width, left;
  } widths[] = {{9000, 9000, 3180}, {6019, 6019, 4670}, {6001, 6001, 4680},
                {6000, 6020, 4670}, {1500, 6020, 4670}, {-5, 6020, 4670}};
  for (const auto& w : widths) {
    SCOPED_TRACE(w.stored);
    saveVok(u"WZwidth"_s, w.stored);
    EXPECT_EQ(readInputWindowSettings().width, w.width);
    EXPECT_EQ(readInputWindowSettings().left, w.left);
  }
}

TEST_F(InputWindowSettingsTest, ScreenFractionsRoundHalvesToEven) {
  desktop.screen.size = {1366, 768};  // 20490 twips wide
  const struct {
    // The default width is 20490 * 0.75 = 15367.5, rounded to 15368. Width 6003 leaves 7243.5,
    // rounded up to 7244, and 6005 leaves 7242.5, rounded down to 7242.
    int stored, width, left;
  } cases[] = {{0, 15368, 2561}, {6003, 6003, 7244}, {6005, 6005, 7242}, {6004, 6004, 7243}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Zero stands for no stored width. That row has to come first, because a width saved by a
    // later row stays in the store.
    if (c.stored) saveVok(u"WZwidth"_s, c.stored);
    EXPECT_EQ(readInputWindowSettings().width, c.width);
    EXPECT_EQ(readInputWindowSettings().left, c.left);
  }
}

TEST_F(InputWindowSettingsTest, StoredValuesWinAndUnreadableOnesGiveTheDefault) {
  // The negative colour is the signed form of 0x80000012. A width beyond the screen and a negative
  // left edge are kept as stored; only "soon", which is no number, falls back to the default top
  // of 9632.
  const struct {
    const char* key;
    QString text;
  } stored[] = {{"Tefont", u"宋体"_s},
                {"Tefontsize", u"14"_s},
                {"TeAppearance", u"0"_s},
                {"TefontCT", u"True"_s},
                {"TeforColor", u"-2147483630"_s},
                {"TeforBacColor", u"255"_s},
                {"WZwidth", u"40000"_s},
                {"WZleft", u"-300"_s},
                {"WZtop", u"soon"_s},
                {"Fcs_NY", u"False"_s}};
  for (const auto& s : stored) saveVok(QString::fromLatin1(s.key), s.text);
  const InputWindowSettings expected{u"宋体"_s, 14,    0,    true, 0x80000012,
                                     255,       40000, -300, 9632, false};
  EXPECT_EQ(readInputWindowSettings(), expected);
  // An appearance the line cannot take is the default's.
  saveVok(u"TeAppearance"_s, u"7"_s);
  EXPECT_EQ(readInputWindowSettings().appearance, 1);
}

TEST_F(InputWindowSettingsTest, AppliesOnlyToAWiredWindow) {
  Wiring none;
  {
    const ScopedWiring unwired(none);
    ApplyInputWindowSettings();  // nothing to apply to, nothing fails
  }
  // Declared before the wiring scope, so the window outlives the wiring that points to it.
  RecordingInputWindow window;
  Wiring wired;
  wired.TAVOStyle = &window;
  const ScopedWiring scope(wired);
  saveVok(u"Tefontsize"_s, 12);
  ApplyInputWindowSettings();
  // Stops the test here if nothing was applied, since the next line reads the first element.
  ASSERT_EQ(window.applied.size(), 1u);
  EXPECT_EQ(window.applied[0].fontSize, 12);
}

}  // namespace
}  // namespace engine
