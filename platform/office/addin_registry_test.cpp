/*
 * Exercises the registry against a real settings store and real files in temporary folders. The
 * tests register libraries, read the list back and compare whole records, so a lost field or a
 * changed order fails. Refusals are checked by their exact message and by the list staying as it
 * was.
 */
#include "platform/office/addin_registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/settings/settings_store.h"

namespace office {
namespace {

using namespace Qt::StringLiterals;
using word::model::ComAddIn;

class AddInRegistryTest : public testing::Test {
 protected:
  // An empty file standing for a library.
  QString library(const QString& name) const {
    const QString path = libraries.filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }

  QTemporaryDir folder;
  // Below the build folder: a library in the system's shared temporary folder is refused.
  QTemporaryDir libraries{QStringLiteral(TRUSTED_FOLDER "/libraries-XXXXXX")};
  // Declared after the folder, so the store is destroyed before its folder is removed.
  settings::Store store{folder.path()};
};

TEST_F(AddInRegistryTest, RegistersListsAndUnregisters) {
  // The space and the apostrophe, like the Chinese ProgID below, must come back from the store
  // unchanged.
  const QString quillet = library(u"lib Quillet's.so"_s);
  const QString other = library(u"libOther.so"_s);
  // The word processor's own settings share the file and are no add-in.
  store.save(u"wordhost"_s, u"RecentFiles"_s, u"Maximum"_s, u"9"_s);

  const ComAddIn first{u"Lumo公式.Connect"_s, quillet, u"Lumo教学9.0.0"_s, u"Lumo教学"_s, 3};
  const ComAddIn second{u"Other.Connect"_s, other, u"Other"_s, u""_s, 0};
  EXPECT_EQ(registerAddIn(store, first), u""_s);
  EXPECT_EQ(registerAddIn(store, second), u""_s);
  EXPECT_EQ(store.get(u"wordhost"_s, u"Addins\\Lumo公式.Connect"_s, u"Path"_s), quillet);
  EXPECT_EQ(registeredAddIns(store), (std::vector<ComAddIn>{first, second}));

  // Registering again replaces the entry where it stands.
  ComAddIn again = first;
  again.description = u"新的说明"_s;
  // Only the description and load behaviour differ, so an entry that was appended or moved to the
  // end would fail the comparison.
  again.loadBehavior = 2;
  EXPECT_EQ(registerAddIn(store, again), u""_s);
  EXPECT_EQ(registeredAddIns(store), (std::vector<ComAddIn>{again, second}));

  // The ProgID is given in lower case: letter case does not matter when finding a registration.
  EXPECT_EQ(unregisterAddIn(store, quillet, u"lumo公式.connect"_s), u""_s);
  EXPECT_EQ(registeredAddIns(store), (std::vector<ComAddIn>{second}));
  EXPECT_EQ(store.get(u"wordhost"_s, u"RecentFiles"_s, u"Maximum"_s), u"9");
}

// The registry records the library by its full path, wherever the tool was started.
TEST_F(AddInRegistryTest, RecordsTheLibrarysFullPath) {
  const QString quillet = library(u"libQuillet.so"_s);
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(libraries.path()));
  // The result is kept and checked only after the current folder is restored, so a failure here
  // cannot leave later tests running in a folder about to be deleted.
  const QString error =
      registerAddIn(store, {u"Lumo公式.Connect"_s, u"./libQuillet.so"_s, u"F"_s, u"D"_s, 3});
  QDir::setCurrent(previous);
  EXPECT_EQ(error, u""_s);
  // Fatal, because the next line reads element 0.
  ASSERT_EQ(registeredAddIns(store).size(), 1u);
  EXPECT_EQ(registeredAddIns(store)[0].path, quillet);
}

TEST_F(AddInRegistryTest, RefusalsSayWhyAndChangeNothing) {
  const QString quillet = library(u"libQuillet.so"_s);
  const QString other = library(u"libOther.so"_s);
  const QString missing = libraries.filePath(u"libMissing.so"_s);
  ASSERT_EQ(registerAddIn(store, {u"Lumo公式.Connect"_s, quillet, u"F"_s, u"D"_s, 3}), u""_s);
  // Taken after one successful registration, so the final comparison would notice that entry being
  // lost or altered as well as a new one appearing.
  const auto before = registeredAddIns(store);

  // A library in a folder anyone may write to.
  QTemporaryDir shared;
  const QString open = shared.filePath(u"libOpen.so"_s);
  ASSERT_TRUE(QFile::copy(quillet, open));
  // The copy's folder becomes writable by everyone, and the expected message names that folder
  // rather than the library.
  ASSERT_TRUE(QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)));

  // A plain file stands where the store's parent folder would be, so nothing can be created below
  // it, whatever the user's rights.
  QFile blocker(folder.filePath(u"file"_s));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  settings::Store unwritable(blocker.fileName() + u"/settings"_s);

  struct Case {
    const char* what;
    QString error;
    QString expected;
  };
  // The calls run here, in the order listed, while the array is being filled; the loop only
  // compares their results.
  const Case cases[] = {
      {"missing library", registerAddIn(store, {u"X.Connect"_s, missing, u""_s, u""_s, 3}),
       u"找不到加载项库："_s + missing},
      {"library others may change", registerAddIn(store, {u"X.Connect"_s, open, u""_s, u""_s, 3}),
       u"加载项库不能使用：它的库所在的文件夹 "_s + shared.path() + u" 允许其他用户写入。"_s},
      {"no ProgID", registerAddIn(store, {u""_s, quillet, u""_s, u""_s, 3}),
       u"没有给出加载项的 ProgID。"_s},
      {"not registered", unregisterAddIn(store, quillet, u"X.Connect"_s),
       u"加载项 X.Connect 没有注册。"_s},
      {"another library's", unregisterAddIn(store, other, u"Lumo公式.Connect"_s),
       u"加载项 Lumo公式.Connect 注册的是另一个库："_s + quillet},
      {"store not writable",
       registerAddIn(unwritable, {u"Lumo公式.Connect"_s, quillet, u""_s, u""_s, 3}),
       u"无法写入 wordhost 的加载项注册表。"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.error, c.expected);
  }
  EXPECT_EQ(registeredAddIns(store), before);
}

}  // namespace
}  // namespace office
