// Linked into test binaries whose code reads or writes settings: the user's store lives in a
// folder of the test process's own for the whole run (and of the programs it starts), never in
// the real user's settings, and test processes running side by side never see each other's
// values.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "platform/settings/settings_store.h"

namespace {

class TestSettingsFolder : public testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<QTemporaryDir>();
    qputenv("CORVANE_CONFIG_DIR", folder_->path().toUtf8());
    // The store may have been used already, by a constant of some test made before any test
    // ran.
    settings::relocateUserStore(folder_->path());
  }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

const testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new TestSettingsFolder);

}  // namespace
