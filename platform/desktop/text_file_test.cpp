/*
 * Exercises readTextLines from bytes on disk to finished lines. The fixture writes exact bytes
 * into a temporary directory, and the tests compare the lines read back or expect a reason for the
 * failure, so the choice of encoding, the replacement of damaged bytes and the line splitting are
 * checked together.
 */
#include "platform/desktop/text_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

class TextFileTest : public ::testing::Test {
 protected:
  QString write(const QByteArray& bytes) const {
    // Every call reuses this one name, so truncation keeps a longer earlier case from leaving its
    // tail behind. The local QFile closes on return, which flushes the bytes before the reader
    // opens the path.
    const QString path = dir.filePath(u"text.txt"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
  }

  QTemporaryDir dir;
};

TEST_F(TextFileTest, DecodesEitherEncodingAndSplitsAtEveryLineBreak) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  };
  // The two damaged inputs take different routes: "ok" plus FF has no byte-order mark and falls
  // back to code page 936, while the marked one stays UTF-8.
  const Case cases[] = {
      {"utf-8 with CR LF",
       "A\xEF\xBC\x8E\xE6\xB0\xA2\xE6\xB0\x94\r\nb\r\n",
       {u"A．氢气"_s, u"b"_s}},
      {"utf-8 with byte-order mark and LF",
       "\xEF\xBB\xBF\xE5\x8C\x96\xE5\xAD\xA6\nx",
       {u"化学"_s, u"x"_s}},
      {"code page 936 with CR LF",
       "A\xA3\xAE\xC7\xE2\xC6\xF8\r\nC\xA1\xA2\xBB\xAF\xD1\xA7\r\n",
       {u"A．氢气"_s, u"C、化学"_s}},
      {"code page 936 with LF and no final break",
       "\xBB\xAF\xD1\xA7\n\xD1\xF5",
       {u"化学"_s, u"氧"_s}},
      {"lone CR and empty lines", "a\r\rb\n\nc", {u"a"_s, u""_s, u"b"_s, u""_s, u"c"_s}},
      {"empty file", "", {}},
      {"a byte no code page knows", "ok\xFF\r\n", {u"ok\uFFFD"_s}},
      {"byte-order mark over damaged utf-8", "\xEF\xBB\xBF\xE5\x8C\x96\xFF", {u"化\uFFFD"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const desktop::TextLines read = desktop::readTextLines(write(c.bytes));
    EXPECT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.lines, c.lines);
  }
}

TEST_F(TextFileTest, AFileThatCannotBeReadSaysWhy) {
  // The second path exists but is a directory, so opening it as a file fails.
  for (const QString& path : {dir.filePath(u"missing.txt"_s), dir.path()}) {
    SCOPED_TRACE(path.toStdString());
    const desktop::TextLines read = desktop::readTextLines(path);
    EXPECT_FALSE(read.ok());
    EXPECT_FALSE(read.error.isEmpty());
    EXPECT_TRUE(read.lines.isEmpty());
  }
}

}  // namespace
