/*
 * Checks that the status bar's single panel shows the text it is given and that other panel
 * numbers are refused.
 */
#include "platform/forms/status_bar.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;

TEST(StatusBarTest, TheOnePanelShowsItsTextAndOtherPanelNumbersRaise35600) {
  desktop::FakeDesktop desk;
  forms::StatusBar bar;
  bar.Move(0, 8955, 10965, 300);
  const QString hint = u"通过该窗口您可以修改图标的别名，类别以及用于显示的资源图标。"_s;
  bar.Panels(1).setText(hint);
  EXPECT_EQ(bar.Panels(1).Text(), hint);
  const QList<QLabel*> labels = bar.findChildren<QLabel*>();
  // Stops the test before the list is indexed if the label is missing.
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0]->text(), hint) << "the panel shows the text";
  EXPECT_FALSE(bar.isSizeGripEnabled());
  for (int index : {0, 2, -1}) {
    try {
      bar.Panels(index);
      // Reached only when no error was thrown, so it fails the test.
      ADD_FAILURE() << index << " was taken";
    } catch (const forms::ControlError& e) {
      EXPECT_EQ(e.number, 35600);
    }
  }
}

}  // namespace
