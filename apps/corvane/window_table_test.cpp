#include "apps/corvane/window_table.h"

#include <gtest/gtest.h>

#include "engine/shared_state.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "shell/msg_b.h"
#include "shell/start_d.h"
#include "shell/tools.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

// A window not built yet is known by name, and showing it creates nothing; the built ones come
// up as their own class.
TEST(WindowTableTest, BuiltWindowsComeUpAndTheOthersAreNamesOnly) {
  desktop::FakeDesktop desktop;
  forms::ScopedFormRegistry scoped;
  forms::FormRegistry& windows = scoped.registry();
  defineProgramWindows(windows, false);
  for (const QString& name : namesNotBuilt()) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(windows.known(name));
    EXPECT_EQ(windows.touch(name), nullptr);
  }
  EXPECT_TRUE(windows.loadedNames().isEmpty());
  // The ring and building-block windows are built: the bar's hover panel, the menu and the
  // chain window reach them.
  EXPECT_TRUE(windows.isBuilt(u"frmYJjg1"_s));
  EXPECT_TRUE(windows.isBuilt(u"frmYJjg2"_s));
  EXPECT_NE(windows.touch<shell::MsgB>(u"MsgB"_s), nullptr);
  EXPECT_NE(windows.touch<shell::Tools>(u"Tools"_s), nullptr);
  EXPECT_NE(windows.touch<shell::startD>(u"startD"_s), nullptr);
  EXPECT_EQ(windows.loadedNames(), (QStringList{u"MsgB"_s, u"Tools"_s, u"startD"_s}));
  windows.End();
  engine::shared() = engine::SharedState{};
}

}  // namespace
}  // namespace corvane
