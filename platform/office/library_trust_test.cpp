#include "platform/office/library_trust.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace office {
namespace {

using namespace Qt::StringLiterals;

// Libraries in folders of their own below the build folder, which only its owner may change.
class LibraryTrustTest : public testing::Test {
 protected:
  // An empty file standing for a library, in folder `folder` (made with mode `folderMode`),
  // with mode `mode`.
  QString library(const QString& folder, mode_t folderMode, mode_t mode) {
    const QString dir = base.filePath(folder);
    EXPECT_TRUE(QDir().mkpath(dir));
    EXPECT_EQ(::chmod(QFile::encodeName(dir).constData(), folderMode), 0);
    const QString path = dir + u"/libAddIn.so"_s;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
  }

  QTemporaryDir base{QStringLiteral(TRUSTED_FOLDER "/library-trust-XXXXXX")};
};

TEST_F(LibraryTrustTest, OnlyLibrariesNobodyElseCanChangeAreTrusted) {
  ASSERT_TRUE(base.isValid());
  const QString good = library(u"good"_s, 0755, 0755);
  const QString writable = library(u"writable"_s, 0755, 0666);
  const QString groupWritable = library(u"group"_s, 0755, 0620);
  const QString openFolder = library(u"open"_s, 0777, 0644);
  const QString stickyFolder = library(u"sticky"_s, 01777, 0644);
  const QString below = library(u"open2/inner"_s, 0700, 0644);
  ASSERT_EQ(::chmod(QFile::encodeName(base.filePath(u"open2"_s)).constData(), 0777), 0);
  const QString belowSticky = library(u"shared/mine"_s, 0755, 0644);
  ASSERT_EQ(::chmod(QFile::encodeName(base.filePath(u"shared"_s)).constData(), 01777), 0);
  // A link from a trusted folder to a library in a folder anyone may change.
  const QString link = base.filePath(u"good/libLink.so"_s);
  ASSERT_TRUE(QFile::link(openFolder, link));

  struct Case {
    const char* what;
    QString path;
    QString why;  // a part of the answer; empty: trusted
  };
  const Case cases[] = {
      {"trusted", good, u""_s},
      {"relative path", u"good/libAddIn.so"_s, u"没有以绝对路径给出"_s},
      {"missing", base.filePath(u"good/libMissing.so"_s), u"找不到它的库文件"_s},
      {"a folder", base.filePath(u"good"_s), u"不是文件"_s},
      {"file writable by others", writable, u"它的库文件 "_s + writable + u" 允许其他用户写入"_s},
      {"file writable by its group", groupWritable, u"允许其他用户写入"_s},
      {"folder writable by others", openFolder,
       u"它的库所在的文件夹 "_s + base.filePath(u"open"_s) + u" 允许其他用户写入"_s},
      {"sticky shared folder", stickyFolder, u"允许其他用户写入"_s},
      {"a folder further up", below, base.filePath(u"open2"_s) + u" 允许其他用户写入"_s},
      {"a closed folder in a sticky shared one", belowSticky, u""_s},
      {"a link to an open folder", link, base.filePath(u"open"_s) + u" 允许其他用户写入"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString why = whyUntrusted(c.path);
    if (c.why.isEmpty()) {
      EXPECT_EQ(why, u""_s);
    } else {
      EXPECT_TRUE(why.contains(c.why)) << why.toStdString();
    }
  }
}

// A library owned by another user is refused; one owned by root is not (the system's own
// libraries are). Run as root, the file is given away; otherwise it is judged for another user.
TEST_F(LibraryTrustTest, ALibraryOfAnotherUserIsRefused) {
  ASSERT_TRUE(base.isValid());
  const QString path = library(u"theirs"_s, 0755, 0644);
  uid_t user = ::geteuid();
  if (user == 0) {
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4242, gid_t(-1)), 0);
  } else {
    user += 1;
  }
  const QString why = whyUntrusted(path, user);
  EXPECT_TRUE(why.contains(u"它的库文件 "_s + path + u" 属于另一个用户"_s)) << why.toStdString();
  EXPECT_EQ(whyUntrusted(u"/etc/passwd"_s, user), u""_s);
}

}  // namespace
}  // namespace office
