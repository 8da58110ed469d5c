#pragma once

// XPath queries over the parts of a .docx, answered by docx_xpath.py as another program reads
// the file: what a round trip keeps is compared node by node.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <map>
#include <vector>

namespace word::xpath {

// A query: a kind of part (document, header, footer, footnotes, endnotes, comments, settings,
// numbering, styles) and an XPath.
struct Query {
  QString kind;
  QString xpath;
  QString line() const { return kind + u'\t' + xpath; }
};

// What each query finds in the package at `path`, one node a line, by query line.
inline std::map<QString, QStringList> found(const QString& path,
                                            const std::vector<Query>& queries) {
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DOCX_XPATH_SCRIPT), path});
  QStringList lines;
  for (const Query& q : queries) lines << q.line();
  python.write(lines.join(u'\n').toUtf8());
  python.closeWriteChannel();
  python.waitForFinished(60000);
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  std::map<QString, QStringList> out;
  QString query;
  for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(u'\n')) {
    if (line.isEmpty()) continue;
    if (line.startsWith(u"  ")) {
      out[query] << line.mid(2);
    } else {
      query = line;
      out[query];
    }
  }
  return out;
}

// Each query finds in `saved` what it finds in `original`, and something there.
inline void expectAsRead(const QString& original, const QString& saved,
                         const std::vector<Query>& queries) {
  const std::map<QString, QStringList> was = found(original, queries);
  const std::map<QString, QStringList> is = found(saved, queries);
  for (const Query& q : queries) {
    SCOPED_TRACE(q.line().toStdString());
    ASSERT_TRUE(was.contains(q.line()) && is.contains(q.line()));
    ASSERT_FALSE(was.at(q.line()).isEmpty());
    EXPECT_EQ(is.at(q.line()).join(u'\n').toStdString(),
              was.at(q.line()).join(u'\n').toStdString());
  }
}

}  // namespace word::xpath
