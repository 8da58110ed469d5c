// Linked into test binaries that need widgets: one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

namespace {

class QtAppEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// QTest remembers which mouse buttons its events left pressed, and stamps that
// state on every later event, also a later test's; a double click leaves the
// button down. Each test starts with the buttons up, whatever ran before it.
class MouseButtonsUp : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    QWidget target;
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
      QTest::mouseRelease(&target, b);
  }
};

const bool kListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new MouseButtonsUp);
  return true;
}();

const testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace
