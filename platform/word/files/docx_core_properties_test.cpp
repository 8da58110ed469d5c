/*
 * Checks what stampedCoreProperties makes of a part whose properties are filled, unreadable or
 * missing, and of one that is not well-formed. Each case puts its children between kStart and
 * kEnd, stamps the result with one fixed SaveStamp and compares the root's children, as
 * rootChildren writes them out, with the expected lines.
 */
#include "platform/word/files/docx_core_properties.h"

#include <gtest/gtest.h>

#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word::docx {
namespace {

// Declares the prefixes the cases use. The end tag is kept apart so that the last check can leave
// it out.
const QByteArray kStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)";
const QByteArray kEnd = "</cp:coreProperties>";

// A save restates when, by whom and the how-manieth the document was saved, and keeps the rest
// (title, author, when it was made) as the file gave it.
TEST(DocxCoreProperties, ASaveRecordsItsTimeUserAndRevision) {
  // A fixed time in UTC lets the expected date be written out exactly, whatever the zone of the
  // machine.
  const SaveStamp stamp{QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC), u"王老师"_s};
  // Expected lines have the form {namespace}name[attributes]"text", so they name a property by its
  // namespace and not by its prefix.
  const QString cp = u"{http://schemas.openxmlformats.org/package/2006/metadata/core-properties}"_s;
  const QString dc = u"{http://purl.org/dc/elements/1.1/}"_s;
  const QString terms = u"{http://purl.org/dc/terms/}"_s;
  const QString type = u"{http://www.w3.org/2001/XMLSchema-instance}type=dcterms:W3CDTF"_s;
  // The user and the date come from the stamp alone, so these two lines are the same in each case.
  const QString by = cp + u"lastModifiedBy[]\"王老师\""_s;
  const QString modified = terms + u"modified["_s + type + u"]\"2026-03-01T08:30:00Z\""_s;
  struct Case {
    const char* name;
    QByteArray children;
    QStringList expected;
  };
  // Properties that exist are restated in place, as revision 7 to 8 between its neighbours.
  // Missing ones follow the kept title in the order user, revision, date.
  const Case cases[] = {
      {"as Word writes them",
       R"(<dc:title>化学试卷</dc:title><dc:creator>Li</dc:creator><cp:lastModifiedBy>Li</cp:lastModifiedBy><cp:revision>7</cp:revision><dcterms:created xsi:type="dcterms:W3CDTF">2013-12-23T23:15:00Z</dcterms:created><dcterms:modified xsi:type="dcterms:W3CDTF">2013-12-23T23:15:00Z</dcterms:modified>)",
       {dc + u"title[]\"化学试卷\""_s, dc + u"creator[]\"Li\""_s, by, cp + u"revision[]\"8\""_s,
        terms + u"created["_s + type + u"]\"2013-12-23T23:15:00Z\""_s, modified}},
      {"empty and unreadable",
       R"(<cp:lastModifiedBy/><cp:revision>draft</cp:revision><dcterms:modified xsi:type="dcterms:W3CDTF"/>)",
       {by, cp + u"revision[]\"1\""_s, modified}},
      {"missing",
       R"(<dc:title>T</dc:title>)",
       {dc + u"title[]\"T\""_s, by, cp + u"revision[]\"1\""_s, modified}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray stamped = stampedCoreProperties(kStart + c.children + kEnd, stamp);
    // Joined into one text, so a child too many, too few or out of order fails as well.
    EXPECT_EQ(word_paper_test::rootChildren(stamped).join(u'\n').toStdString(),
              c.expected.join(u'\n').toStdString());
  }
  // The root is never closed, so the part must come back byte for byte, with its revision still 1.
  const QByteArray broken = kStart + "<cp:revision>1</cp:revision>";
  EXPECT_EQ(stampedCoreProperties(broken, stamp), broken);
}

}  // namespace
}  // namespace word::docx
