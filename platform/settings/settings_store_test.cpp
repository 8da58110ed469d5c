/*
 * Runs settings::Store against real files in a temporary folder and checks both what it returns
 * and what it leaves on disk. Most tests save through one store and then read back, inspect the
 * raw file, or look for files that must not appear. Single-process cases come first: awkward text,
 * case-insensitive names, defaults, permissions, removal, replacement and damaged files. Later
 * cases fork child processes that share one file, to show that its locking loses no writes and
 * survives a dead owner. The last test covers the free functions and the user's store, whose
 * folder comes from an environment variable.
 */
#include "platform/settings/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using settings::Store;

// googletest builds a new fixture for each test, so every test starts with an empty folder and no
// settings file.
class SettingsStoreTest : public testing::Test {
 protected:
  // Mirrors the naming the tests expect of the store: a plain application name "App" maps to
  // "App.ini" directly in the folder.
  QString iniPath(const QString& app) const { return dir_.path() + u'/' + app + u".ini"_s; }

  // A file that cannot be opened gives an empty array, the same result as an empty file.
  QByteArray fileContent(const QString& app) const {
    QFile file(iniPath(app));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Plants a file without going through the store, replacing earlier content. ASSERT_TRUE needs a
  // void function and leaves only this helper, not the calling test. The QFile destructor flushes
  // and closes, so the bytes are on disk on return.
  void writeFile(const QString& app, const QByteArray& content) const {
    QFile file(iniPath(app));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  // Must be declared before store_, which is initialised from its path. Members are destroyed in
  // reverse order, so the folder also outlives the store.
  QTemporaryDir dir_;
  Store store_{dir_.path()};
};

TEST_F(SettingsStoreTest, AwkwardNamesAndValuesRoundTrip) {
  // Each value would be changed by a naive line-based format: outer blanks trimmed, line breaks
  // splitting the entry, backslashes taken for escapes. The _s literal takes its length from the
  // array, so the last value keeps the text after its NUL.
  const QString values[] = {
      u""_s,
      u" leading"_s,
      u"trailing "_s,
      u"  "_s,
      u"\t tabbed \t"_s,
      u"a=b=c"_s,
      u"="_s,
      u"C:\\dir\\"_s,
      u"\\n is not a newline, \\s is not a space"_s,
      u"line one\nline two\n"_s,
      u"\r\nwindows\r\n"_s,
      u"中文设置值"_s,
      u"\u3000ideographic space\u3000"_s,
      u"[not a section]"_s,
      u"; not a comment"_s,
      u"nul\0inside"_s,
  };
  const QString names[] = {u"plain"_s,       u"a=b"_s,        u" padded "_s, u"[bracketed]"_s,
                           u"back\\slash"_s, u"多行\n名称"_s, u"tab\there"_s};

  // The running number makes every key unique, from "plain1" to the 112th (7 names times 16
  // values). The reading loop must restart it and nest the same way, or keys and values no longer
  // pair up.
  int n = 0;
  for (const QString& name : names) {
    for (const QString& value : values) {
      store_.save(u"App"_s, name, name + QString::number(++n), value);
    }
  }

  // Reads through a second object, so the values have to come from the file and not from anything
  // store_ holds in its members.
  const Store reopened(dir_.path());
  n = 0;
  for (const QString& name : names) {
    for (const QString& value : values) {
      const QString key = name + QString::number(++n);
      // The default "missing" tells a lost key from the saved empty string, which is the first
      // value in the list.
      EXPECT_EQ(reopened.get(u"App"_s, name, key, u"missing"_s), value)
          << "section/key " << key.toStdString();
    }
  }
  // The file stays readable: UTF-8 text, not escaped code points.
  EXPECT_TRUE(fileContent(u"App"_s).contains(u"中文设置值"_s.toUtf8()));
}

TEST_F(SettingsStoreTest, NamesMatchIgnoringCaseAndKeepTheirFirstCase) {
  // The second save differs only in case, so it overwrites Width with 2 instead of adding an
  // entry; the third adds Height to the same section.
  store_.save(u"App"_s, u"Window"_s, u"Width"_s, u"1"_s);
  store_.save(u"App"_s, u"WINDOW"_s, u"WIDTH"_s, u"2"_s);
  store_.save(u"App"_s, u"window"_s, u"Height"_s, u"3"_s);

  EXPECT_EQ(store_.get(u"App"_s, u"wInDoW"_s, u"width"_s), u"2");
  EXPECT_EQ(store_.get(u"App"_s, u"Window"_s, u"HEIGHT"_s), u"3");
  // Compares exact bytes: one section, the first spelling of each name, keys in the order they
  // were added, and no blanks around "=".
  EXPECT_EQ(fileContent(u"App"_s), "[Window]\nWidth=2\nHeight=3\n");
}

TEST_F(SettingsStoreTest, MissingValuesGiveTheDefaultWithoutCreatingFiles) {
  const Store absent(dir_.path() + u"/not/yet"_s);
  EXPECT_EQ(absent.get(u"App"_s, u"S"_s, u"k"_s, u"def"_s), u"def");
  // Checks the upper of the two missing folders, so neither the constructor nor get() may have
  // created any part of the path.
  EXPECT_FALSE(QDir(dir_.path() + u"/not"_s).exists());

  store_.save(u"App"_s, u"S"_s, u"k"_s, u"v"_s);
  // Three different misses: the key, the section, then the whole file. The last call passes no
  // default and gets an empty string.
  EXPECT_EQ(store_.get(u"App"_s, u"S"_s, u"other"_s, u"def"_s), u"def");
  EXPECT_EQ(store_.get(u"App"_s, u"Other"_s, u"k"_s, u"def"_s), u"def");
  EXPECT_EQ(store_.get(u"Other"_s, u"S"_s, u"k"_s), u"");
}

// Other users cannot read a teacher's settings: the file is its user's alone under a umask that
// lets others read, and a file another program left readable is made private when rewritten.
TEST_F(SettingsStoreTest, TheFileIsReadableByItsUserOnly) {
  // The umask belongs to the whole process, so it is put back before the final checks. Under 022
  // an ordinary new file gets mode 0644, readable by everyone.
  const mode_t before = ::umask(022);
  store_.save(u"App"_s, u"S"_s, u"k"_s, u"v"_s);
  writeFile(u"Old"_s, "[S]\nk=v\n");
  // Qt reports the owner's rights and the current user's rights as separate flags, so an exact
  // comparison has to name both pairs.
  const QFileDevice::Permissions mine = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadUser | QFileDevice::WriteUser;
  // Confirms the starting point: if the planted file were already private, the check after the
  // rewrite would prove nothing.
  EXPECT_NE(QFile::permissions(iniPath(u"Old"_s)), mine) << "a file made under the umask";
  store_.save(u"Old"_s, u"S"_s, u"k"_s, u"w"_s);
  ::umask(before);
  for (const QString& app : {u"App"_s, u"Old"_s})
    EXPECT_EQ(QFile::permissions(iniPath(app)), mine) << app.toStdString();
  EXPECT_EQ(store_.get(u"Old"_s, u"S"_s, u"k"_s), u"w");
}

TEST_F(SettingsStoreTest, SavingCreatesTheFolder) {
  Store nested(dir_.path() + u"/a/b"_s);
  nested.save(u"App"_s, u"S"_s, u"k"_s, u"v"_s);
  EXPECT_TRUE(QFile::exists(dir_.path() + u"/a/b/App.ini"_s));
  EXPECT_EQ(nested.get(u"App"_s, u"S"_s, u"k"_s), u"v");
}

TEST_F(SettingsStoreTest, TypedReadersConvertOrFallBackToTheDefault) {
  // Expected results when the default is -9, -9.5 or true. For example, 40000 exceeds the Integer
  // limit of 32767, so asInt is the default while asLong is 40000; 3000000000 is beyond both
  // integer types and only the double holds it.
  const struct {
    QString stored;  // empty: nothing saved
    int asInt;
    int asLong;
    double asDouble;
    bool asBool;
  } cases[] = {
      {u"2.5"_s, 2, 2, 2.5, true},          {u"40000"_s, -9, 40000, 40000, true},
      {u"3000000000"_s, -9, -9, 3e9, true}, {u"&HFFFF"_s, -1, -1, -1, true},
      {u" True "_s, -1, -1, -1, true},      {u"0"_s, 0, 0, 0, false},
      {u"abc"_s, -9, -9, -9.5, true},       {u""_s, -9, -9, -9.5, true},
  };
  for (const auto& c : cases) {
    if (!c.stored.isEmpty()) {
      // The text serves as its own key, which gives each row a separate entry. The empty row saves
      // nothing and so tests the missing-key path.
      store_.save(u"App"_s, u"S"_s, c.stored, c.stored);
    }
    const QString key = c.stored;
    SCOPED_TRACE(key.toStdString());
    EXPECT_EQ(store_.getInt(u"App"_s, u"S"_s, key, -9), c.asInt);
    EXPECT_EQ(store_.getLong(u"App"_s, u"S"_s, key, -9), c.asLong);
    EXPECT_EQ(store_.getDouble(u"App"_s, u"S"_s, key, -9.5), c.asDouble);
    EXPECT_EQ(store_.getBool(u"App"_s, u"S"_s, key, true), c.asBool);
  }
  // With a default of true, the "abc" row cannot tell a conversion from a fallback. Asking again
  // with false shows that the default is what comes back.
  EXPECT_FALSE(store_.getBool(u"App"_s, u"S"_s, u"abc"_s, false));
}

TEST_F(SettingsStoreTest, RemovesKeysAndSections) {
  store_.save(u"App"_s, u"One"_s, u"a"_s, u"1"_s);
  store_.save(u"App"_s, u"One"_s, u"b"_s, u"2"_s);
  store_.save(u"App"_s, u"Two"_s, u"c"_s, u"3"_s);

  // Removal ignores case as lookup does, and the return value says whether something was removed:
  // repeating it gives false.
  EXPECT_TRUE(store_.remove(u"App"_s, u"ONE"_s, u"A"_s));
  EXPECT_FALSE(store_.remove(u"App"_s, u"One"_s, u"a"_s));
  EXPECT_EQ(store_.get(u"App"_s, u"One"_s, u"a"_s, u"gone"_s), u"gone");
  EXPECT_EQ(store_.get(u"App"_s, u"One"_s, u"b"_s), u"2");

  // Without a key the whole section goes, including b, which is still in it; section Two must
  // survive.
  EXPECT_TRUE(store_.remove(u"App"_s, u"one"_s));
  EXPECT_FALSE(store_.remove(u"App"_s, u"One"_s));
  EXPECT_EQ(store_.get(u"App"_s, u"One"_s, u"b"_s, u"gone"_s), u"gone");
  EXPECT_EQ(store_.get(u"App"_s, u"Two"_s, u"c"_s), u"3");

  // Misses at each level, section, key and file, return false, and a failed removal must not
  // create the file.
  EXPECT_FALSE(store_.remove(u"App"_s, u"Three"_s));
  EXPECT_FALSE(store_.remove(u"App"_s, u"Two"_s, u"missing"_s));
  EXPECT_FALSE(store_.remove(u"NoApp"_s, u"Two"_s, u"c"_s));
  EXPECT_FALSE(QFile::exists(iniPath(u"NoApp"_s)));
}

// A replaced section holds exactly the new keys, keeps its place among the others, and lists
// under the name it was first written with.
TEST_F(SettingsStoreTest, ReplacesASectionWholeAndListsSections) {
  EXPECT_TRUE(store_.sections(u"App"_s).isEmpty());
  store_.save(u"App"_s, u"First"_s, u"a"_s, u"1"_s);
  store_.save(u"App"_s, u"Second"_s, u"old"_s, u"x"_s);
  store_.save(u"App"_s, u"Third"_s, u"c"_s, u"3"_s);

  // The different spelling must find the existing section. Replacing is not merging: "old" has to
  // disappear even though the new list does not mention it.
  ASSERT_TRUE(store_.replaceSection(u"App"_s, u"SECOND"_s, {{u"b"_s, u"2"_s}, {u"d"_s, u"4"_s}}));
  EXPECT_EQ(store_.get(u"App"_s, u"Second"_s, u"old"_s, u"gone"_s), u"gone");
  EXPECT_EQ(store_.get(u"App"_s, u"Second"_s, u"b"_s), u"2");
  EXPECT_EQ(store_.get(u"App"_s, u"Second"_s, u"d"_s), u"4");
  EXPECT_EQ(store_.get(u"App"_s, u"First"_s, u"a"_s), u"1");
  EXPECT_EQ(store_.sections(u"App"_s), (QStringList{u"First"_s, u"Second"_s, u"Third"_s}));

  // A section that does not exist yet is created and goes last.
  ASSERT_TRUE(store_.replaceSection(u"App"_s, u"New"_s, {{u"k"_s, u"v"_s}}));
  EXPECT_EQ(store_.sections(u"App"_s).last(), u"New"_s);
  EXPECT_EQ(store_.get(u"App"_s, u"New"_s, u"k"_s), u"v");
}

// A store whose folder cannot be made says so instead of pretending the section was written.
TEST_F(SettingsStoreTest, ReplacingASectionReportsAStoreThatCannotBeWritten) {
  // A regular file where a parent folder is needed makes creating the folder fail whatever rights
  // the test runs with, which permission bits would not do for root.
  QFile blocker(dir_.path() + u"/file"_s);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Store blocked(blocker.fileName() + u"/settings"_s);
  EXPECT_FALSE(blocked.replaceSection(u"App"_s, u"S"_s, {{u"k"_s, u"v"_s}}));
  EXPECT_TRUE(blocked.sections(u"App"_s).isEmpty());
}

TEST_F(SettingsStoreTest, RemovingAnApplicationIsRefusedWhileASectionRemains) {
  // There is no file yet, so there is nothing to remove and the answer is false.
  EXPECT_FALSE(store_.removeApplication(u"App"_s));

  store_.save(u"App"_s, u"S"_s, u"k"_s, u"v"_s);
  EXPECT_FALSE(store_.removeApplication(u"App"_s));
  EXPECT_EQ(store_.get(u"App"_s, u"S"_s, u"k"_s), u"v");

  // Emptying the section leaves the section itself in place.
  ASSERT_TRUE(store_.remove(u"App"_s, u"S"_s, u"k"_s));
  EXPECT_FALSE(store_.removeApplication(u"App"_s));

  // Removing the last section leaves an empty application whose file still exists; only
  // removeApplication() deletes the file.
  ASSERT_TRUE(store_.remove(u"App"_s, u"S"_s));
  EXPECT_TRUE(QFile::exists(iniPath(u"App"_s)));
  EXPECT_TRUE(store_.removeApplication(u"App"_s));
  EXPECT_FALSE(QFile::exists(iniPath(u"App"_s)));
  EXPECT_FALSE(store_.removeApplication(u"App"_s));
}

TEST_F(SettingsStoreTest, JunkLinesAreSkippedAndGoodValuesKept) {
  // Mixes a byte order mark, both line endings, a key ahead of any section, a broken header,
  // invalid UTF-8 and a repeated section. The unterminated header opens no section, so the size
  // line after it still belongs to Main.
  writeFile(u"App"_s,
            "\xEF\xBB\xBF"
            "orphan=before any section\n"
            "; comment\n"
            "[Main]\r\n"
            "  name = Alice  \r\n"
            "garbage line without equals\n"
            "[unterminated\n"
            "bad\xFF\xFEutf8=x\n"
            "\n"
            "size=10\n"
            "[main]\n"
            "SIZE=12\n"
            "[Other]\n"
            "k=\\sv\\s\n");

  EXPECT_EQ(store_.get(u"App"_s, u"Main"_s, u"name"_s), u"Alice");
  // "[main]" continues "[Main]", and within a section the later line wins: 12 replaces 10.
  EXPECT_EQ(store_.get(u"App"_s, u"Main"_s, u"size"_s), u"12");
  // In the file the value is \sv\s. The escapes stand for blanks that trimming would otherwise
  // take away.
  EXPECT_EQ(store_.get(u"App"_s, u"Other"_s, u"k"_s), u" v ");
  EXPECT_EQ(store_.get(u"App"_s, u"Main"_s, u"orphan"_s, u"def"_s), u"def");
  EXPECT_EQ(store_.get(u"App"_s, u"unterminated"_s, u"bad"_s, u"def"_s), u"def");

  // Saving rewrites the damaged file, so the values read before are checked again to show that
  // they survive the rewrite.
  store_.save(u"App"_s, u"Main"_s, u"added"_s, u"yes"_s);
  EXPECT_EQ(store_.get(u"App"_s, u"Main"_s, u"name"_s), u"Alice");
  EXPECT_EQ(store_.get(u"App"_s, u"Other"_s, u"k"_s), u" v ");
  EXPECT_EQ(store_.get(u"App"_s, u"Main"_s, u"added"_s), u"yes");
}

TEST_F(SettingsStoreTest, ApplicationNamesCannotLeaveTheFolder) {
  Store inner(dir_.path() + u"/inner"_s);
  inner.save(u"../escaped"_s, u"S"_s, u"k"_s, u"v"_s);
  EXPECT_EQ(inner.get(u"../escaped"_s, u"S"_s, u"k"_s), u"v");
  EXPECT_FALSE(QFile::exists(dir_.path() + u"/escaped.ini"_s));
  // Exactly one file may exist. Hidden files are counted too, so a name beginning with a dot
  // cannot slip past the check.
  EXPECT_EQ(QDir(dir_.path() + u"/inner"_s).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Waits for a child process and reports whether it exited normally with status 0.
bool exitedCleanly(pid_t pid) {
  int status = 0;
  // The order matters: status means something only once waitpid() has returned this child. A child
  // killed by a signal fails WIFEXITED.
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `work(writer)` in `writers` child processes that start together, each waiting until the
// parent closes the pipe; true when every child ran `work` through and it returned true.
bool runTogether(int writers, const std::function<bool(int)>& work) {
  // Nothing is ever written to this pipe. read() returns 0 only when every copy of the write end
  // is closed, which makes closing it a starting signal for all the children at once.
  int start[2];
  if (pipe(start) != 0) {
    return false;
  }
  std::vector<pid_t> children;
  for (int writer = 0; writer < writers; ++writer) {
    const pid_t pid = fork();
    if (pid == 0) {
      // The child inherits a copy of the write end; keeping it open would leave its own read(),
      // and those of the other children, waiting forever.
      close(start[1]);
      char byte;
      // _exit() skips destructors, so a child does not delete the temporary folder that the parent
      // and the other children still use. Expectations recorded in a child would not reach the
      // parent, so the exit status carries the result.
      _exit(read(start[0], &byte, 1) == 0 && work(writer) ? 0 : 2);
    }
    if (pid > 0) {
      children.push_back(pid);
    }
  }
  close(start[0]);
  close(start[1]);
  // A failed fork() adds no child, so the count falls short and the result is false even if the
  // others succeed.
  bool clean = int(children.size()) == writers;
  for (const pid_t pid : children) {
    // exitedCleanly() stands on the left of && so that every child is waited for, even after one
    // has failed.
    clean = exitedCleanly(pid) && clean;
  }
  return clean;
}

TEST_F(SettingsStoreTest, ConcurrentWritersKeepEachOthersKeys) {
  constexpr int kWriters = 6;
  constexpr int kKeysPerWriter = 40;
  auto key = [](int writer, int i) { return u"w%1k%2"_s.arg(writer).arg(i); };
  auto value = [](int writer, int i) { return u"value %1/%2"_s.arg(writer).arg(i); };

  EXPECT_TRUE(runTogether(kWriters, [&](int writer) {
    for (int i = 0; i < kKeysPerWriter; ++i) {
      store_.save(u"Shared"_s, u"Keys"_s, key(writer, i), value(writer, i));
    }
    return true;
  }));

  int missing = 0;
  for (int writer = 0; writer < kWriters; ++writer) {
    for (int i = 0; i < kKeysPerWriter; ++i) {
      // Each mismatch adds 1, so one number sums up all 240 keys (6 writers times 40) instead of
      // one failure per key.
      missing += store_.get(u"Shared"_s, u"Keys"_s, key(writer, i)) != value(writer, i);
    }
  }
  EXPECT_EQ(missing, 0);
  EXPECT_FALSE(QFile::exists(iniPath(u"Shared"_s) + u".lock"_s));
}

// Two programs counting in one shared value: a get followed by a save loses counts when the
// other program saves in between; an update never does.
TEST_F(SettingsStoreTest, ConcurrentUpdatesOfOneValueLoseNoChange) {
  constexpr int kWriters = 4;
  constexpr int kUpdatesPerWriter = 50;
  EXPECT_TRUE(runTogether(kWriters, [&](int) {
    for (int i = 0; i < kUpdatesPerWriter; ++i) {
      const auto saved = store_.update(
          u"Shared"_s, u"Marks"_s, u"Count"_s, [](const std::optional<QString>& current) {
            // A missing value counts as 0, so whichever child comes first stores 1. After 4 times
            // 50 updates the count must be 200.
            return QString::number(current.value_or(u"0"_s).toInt() + 1);
          });
      if (!saved) {
        return false;
      }
    }
    return true;
  }));
  EXPECT_EQ(store_.getLong(u"Shared"_s, u"Marks"_s, u"Count"_s, -1), kWriters * kUpdatesPerWriter);
}

TEST_F(SettingsStoreTest, UpdateSeesTheCurrentValueAndCreatesMissingOnes) {
  std::vector<std::optional<QString>> seen;
  const auto append = [&](const std::optional<QString>& current) {
    seen.push_back(current);
    return current.value_or(QString()) + u"x"_s;
  };
  // The first call sees no value and stores "x"; the second, under another spelling, sees "x" and
  // stores "xx".
  EXPECT_EQ(store_.update(u"New"_s, u"Sec"_s, u"Key"_s, append), u"x"_s);
  EXPECT_EQ(store_.update(u"New"_s, u"sec"_s, u"KEY"_s, append), u"xx"_s);
  // Two entries mean the callback ran once per update. This has to be an ASSERT because the next
  // lines index the vector.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[0].has_value());
  EXPECT_EQ(seen[1], u"x"_s);
  EXPECT_EQ(store_.get(u"New"_s, u"Sec"_s, u"Key"_s), u"xx"_s);
}

TEST_F(SettingsStoreTest, LockLeftByADeadWriterIsTakenOver) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Dies holding the lock, as a crashed writer would.
    QLockFile lock(iniPath(u"App"_s) + u".lock"_s);
    // _exit() bypasses the QLockFile destructor, which would release the lock and delete its file.
    // tryLock(0) does not wait, so a lock that is already held fails at once.
    _exit(lock.tryLock(0) ? 0 : 1);
  }
  // Waiting also reaps the child. Until then its process id would still exist and the lock's owner
  // could pass for alive.
  ASSERT_TRUE(exitedCleanly(pid));
  ASSERT_TRUE(QFile::exists(iniPath(u"App"_s) + u".lock"_s));

  QElapsedTimer timer;
  timer.start();
  store_.save(u"App"_s, u"S"_s, u"k"_s, u"v"_s);
  EXPECT_LT(timer.elapsed(), 5000);  // well below the stale-lock age, so the dead owner counted
  EXPECT_EQ(store_.get(u"App"_s, u"S"_s, u"k"_s), u"v");
}

TEST(UserStoreTest, FollowsTheConfigDirVariableAndBacksTheFreeFunctions) {
  QTemporaryDir dir;
  qputenv("CORVANE_CONFIG_DIR", dir.path().toLocal8Bit());

  settings::SaveSetting(u"App"_s, u"S"_s, u"k"_s, u"v"_s);
  EXPECT_TRUE(QFile::exists(dir.path() + u"/App.ini"_s));
  EXPECT_EQ(settings::GetSetting(u"App"_s, u"s"_s, u"K"_s), u"v");
  // Deleting the only key leaves the section in place, so the section can still be deleted once
  // below, and not a second time.
  EXPECT_TRUE(settings::DeleteSetting(u"App"_s, u"S"_s, u"k"_s));
  EXPECT_EQ(settings::GetSetting(u"App"_s, u"S"_s, u"k"_s, u"def"_s), u"def");
  EXPECT_TRUE(settings::DeleteSetting(u"App"_s, u"S"_s));
  EXPECT_FALSE(settings::DeleteSetting(u"App"_s, u"S"_s));
  // Repeated calls must return the same object, not a new store each time.
  EXPECT_EQ(&settings::userStore(), &settings::userStore());
}

}  // namespace
