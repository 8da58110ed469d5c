// Kept lists and property changes are shared by the documents of the process and freed when the
// last holder lets them go.
#include "platform/word/text/kept_lists.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/word/text/revision_marks.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

std::vector<KeptXml> shading(const QString& fill) {
  KeptXml shd = newKept(KeptKind::Other);
  shd.name = u"shd"_s;
  shd.attributes = {{shd.ns, u"fill"_s, fill}};
  return {shd};
}

QString fillOf(const KeptId& id) {
  const KeptXml* e = keptElement(id);
  return e ? e->attribute(u"fill"_s) : QString();
}

TEST(KeptListsTest, AListLivesWhileHeldAndItsNumberGoesToTheNextOnce) {
  KeptId first = keepList(shading(u"FF0000"_s));
  KeptId again = keepList(shading(u"FF0000"_s));
  EXPECT_EQ(first, again);  // equal lists share one id
  const std::uint32_t index = first.index();
  first = 0;
  // Still held by `again`: keeping it once more finds it, whole.
  KeptId found = keepList(shading(u"FF0000"_s));
  EXPECT_EQ(found.index(), index);
  EXPECT_EQ(fillOf(found), u"FF0000"_s);

  KeptId other = keepList(shading(u"00FF00"_s));
  EXPECT_NE(other.index(), index);
  found = 0;
  again = 0;
  // No one holds the red list now: it is gone, and its number is the next list's.
  const KeptId blue = keepList(shading(u"0000FF"_s));
  EXPECT_EQ(blue.index(), index);
  EXPECT_EQ(fillOf(blue), u"0000FF"_s);
  EXPECT_EQ(fillOf(other), u"00FF00"_s);
  const KeptId red = keepList(shading(u"FF0000"_s));
  EXPECT_NE(red, blue);
  EXPECT_EQ(fillOf(red), u"FF0000"_s);
  EXPECT_FALSE(keepList({}));
  EXPECT_TRUE(keptList(KeptId()).empty());
}

// Threads keep and let go of the same lists at once: a list found as its last holder lets it go
// stays whole for the one that found it.
TEST(KeptListsTest, ThreadsKeepingAndDroppingTheSameListsEachReadTheirOwn) {
  constexpr int kThreads = 4;
  std::vector<std::thread> threads;
  std::atomic<int> wrong = 0;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&wrong] {
      for (int i = 0; i < 20000; ++i) {
        const QString fill = QString::number(i % 3);
        const KeptId id = keepList(shading(fill));
        const KeptId copy = id;
        if (fillOf(copy) != fill) ++wrong;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong, 0);
}

TEST(KeptListsTest, AlikeReadChangesAreOneAndMadeOnesEachTheirOwnWhileHeld) {
  PropertyChange read;
  read.read = true;
  read.element = revisionRecord(KeptKind::RunPropertiesChange, u"王老师"_s, 7);
  const ChangeId a = keepChange(read);
  const ChangeId b = keepChange(read);
  EXPECT_EQ(a, b);
  PropertyChange made = read;
  made.read = false;
  const ChangeId c = keepChange(made);
  const ChangeId d = keepChange(made);
  EXPECT_NE(c, d);
  EXPECT_NE(a, c);
  EXPECT_EQ(revisionAuthor(keptChange(c).element), u"王老师"_s);

  ChangeId gone = keepChange(made);
  const std::uint32_t index = gone.index();
  gone = 0;
  PropertyChange next = made;
  next.element = revisionRecord(KeptKind::RunPropertiesChange, u"李老师"_s, 8);
  const ChangeId taken = keepChange(next);
  EXPECT_EQ(taken.index(), index);
  EXPECT_EQ(revisionAuthor(keptChange(taken).element), u"李老师"_s);
}

}  // namespace
}  // namespace word::model
