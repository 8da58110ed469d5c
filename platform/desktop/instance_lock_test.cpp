/*
 * Checks who gets the lock when copies overlap in one process, when the holder is another process
 * that gets killed, and when the lock file cannot be created. Each test with a real file uses its
 * own temporary folder.
 */
#include "platform/desktop/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <memory>

namespace {

using desktop::InstanceLock;

TEST(InstanceLockTest, OnlyTheFirstCopyHoldsTheLockUntilItEnds) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("corvane.lock"));
  auto first = std::make_unique<InstanceLock>(path);
  EXPECT_TRUE(first->first());
  // flock belongs to each separate open of the file, so a second open conflicts even within one
  // process.
  EXPECT_FALSE(InstanceLock(path).first()) << "a second copy while the first runs";
  first.reset();
  EXPECT_TRUE(InstanceLock(path).first()) << "the first copy ended";
}

// A copy in another process, running and then killed without a chance to clean up.
TEST(InstanceLockTest, ACrashedCopyLeavesNoLockBehind) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("corvane.lock"));
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock held(path);
    const char c = held.first() ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  // Blocks until the child has tried for the lock, so the check below cannot run too early.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  EXPECT_FALSE(InstanceLock(path).first()) << "the other process runs";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(InstanceLock(path).first()) << "killed, it holds nothing";
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(InstanceLockTest, AFolderThatCannotHoldTheLockLetsTheCopyRun) {
  // The open fails here, and first() keeps its initial true.
  EXPECT_TRUE(InstanceLock(QStringLiteral("/nonexistent-folder/corvane.lock")).first());
  EXPECT_TRUE(InstanceLock::defaultPath(QStringLiteral("corvane")).endsWith(u"/corvane.lock"));
}

}  // namespace
