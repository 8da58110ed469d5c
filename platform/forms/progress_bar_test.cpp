/*
 * Checks the progress bar's float properties against the steps that the Qt bar shows, the refusal
 * of numbers that break the range, and the way Value follows an end moved past it. Value() is the
 * float property, while value() is the Qt bar's step count.
 */
#include "platform/forms/progress_bar.h"

#include <gtest/gtest.h>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

TEST(ProgressBarTest, MembersReadBackAndTheBarShowsTheShareCovered) {
  desktop::FakeDesktop desk;
  const struct {
    float min, max, value;
    double shownShare;
  } cases[] = {
      {0, 3, 0, 0.0},     {0, 7, 5, 5.0 / 7},    {0, 25, 25, 1.0},
      {-10, 10, 5, 0.75}, {0, 0.5f, 0.25f, 0.5},
  };
  for (const auto& c : cases) {
    forms::ProgressBar bar;
    bar.setMin(c.min);
    bar.setMax(c.max);
    bar.setValue(c.value);
    EXPECT_FLOAT_EQ(bar.Min(), c.min);
    EXPECT_FLOAT_EQ(bar.Max(), c.max);
    EXPECT_FLOAT_EQ(bar.Value(), c.value);
    // Value 5 of 7 is step 7143 of 10000, so 0.7143 is compared with 0.714286; the tolerance is
    // one step.
    EXPECT_NEAR(double(bar.value() - bar.minimum()) / (bar.maximum() - bar.minimum()), c.shownShare,
                1e-4)
        << c.min << ".." << c.max << " at " << c.value;
  }
  forms::ProgressBar defaults;
  EXPECT_FLOAT_EQ(defaults.Min(), 0);
  EXPECT_FLOAT_EQ(defaults.Max(), 100);
  EXPECT_FLOAT_EQ(defaults.Value(), 0);
  EXPECT_FALSE(defaults.isTextVisible());
}

TEST(ProgressBarTest, AValueOutsideTheRangeOrAnEmptyRangeRaises380) {
  desktop::FakeDesktop desk;
  const struct {
    const char* name;
    std::function<void(forms::ProgressBar&)> act;
  } refused[] = {
      {"Value above Max", [](forms::ProgressBar& b) { b.setValue(3.5f); }},
      {"Value below Min", [](forms::ProgressBar& b) { b.setValue(-0.5f); }},
      {"Max at Min", [](forms::ProgressBar& b) { b.setMax(0); }},
      {"Max below Min", [](forms::ProgressBar& b) { b.setMax(-1); }},
      {"Min at Max", [](forms::ProgressBar& b) { b.setMin(3); }},
  };
  for (const auto& c : refused) {
    forms::ProgressBar bar;
    bar.setMax(3);
    bar.setValue(2);
    try {
      c.act(bar);
      // Reached when the call did not throw.
      ADD_FAILURE() << c.name << " was taken";
    } catch (const forms::ControlError& e) {
      EXPECT_EQ(e.number, 380) << c.name;
    }
    // The setters check before they store, so a refused call leaves all three numbers as they
    // were.
    EXPECT_FLOAT_EQ(bar.Min(), 0) << c.name;
    EXPECT_FLOAT_EQ(bar.Max(), 3) << c.name;
    EXPECT_FLOAT_EQ(bar.Value(), 2) << c.name;
  }
}

TEST(ProgressBarTest, MovingAnEndPastValuePullsValueAlong) {
  desktop::FakeDesktop desk;
  forms::ProgressBar bar;
  bar.setValue(60);
  bar.setMax(35);  // a second run with fewer steps than the first reached
  EXPECT_FLOAT_EQ(bar.Value(), 35);
  EXPECT_EQ(bar.value(), bar.maximum());
  bar.setMin(10);
  bar.setValue(10);
  // Value sits at the old Min, 10, so raising Min to 20 has to carry it up and leave the bar
  // empty.
  bar.setMin(20);
  EXPECT_FLOAT_EQ(bar.Value(), 20);
  EXPECT_EQ(bar.value(), bar.minimum());
}

}  // namespace
