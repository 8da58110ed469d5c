/*
 * Builds a Word package whose body text is overlaid with comments, for tests that need a paper
 * with a reply and a resolved comment. The body marks ranges by comment id, and one part holds the
 * comments under those ids. A second part keys their threading and done state by paragraph id, so
 * both sets of ids must agree across the strings here. Writing is left to the shared paper writer,
 * which is given the body and a function that adds the two parts.
 */
#pragma once

// A paper two reviewers commented on as Word 2013-2019 writes it: 王老师's comment on the
// weighing, 李老师's reply to it, and 李老师's comment on the filtering, marked done. The reply
// names the comment it answers in the extended comments part, by its paragraph's id.

#include <QString>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/word_paper_files.h"

namespace word::comment_paper {

// Ranges 0 and 1 open together and cover the same words, as a reply shares its parent's anchor.
// Each w:id here needs a comment of the same id in addComments.
inline const QString kBody = QStringLiteral(
    R"(<w:p><w:commentRangeStart w:id="0"/><w:commentRangeStart w:id="1"/><w:r><w:t>称取 5 g 氯化钠</w:t></w:r><w:commentRangeEnd w:id="0"/><w:r><w:commentReference w:id="0"/></w:r><w:commentRangeEnd w:id="1"/><w:r><w:commentReference w:id="1"/></w:r><w:r><w:t>，溶于水。</w:t></w:r></w:p>)"
    R"(<w:p><w:r><w:t>静置后</w:t></w:r><w:commentRangeStart w:id="2"/><w:r><w:t>过滤</w:t></w:r><w:commentRangeEnd w:id="2"/><w:r><w:commentReference w:id="2"/></w:r><w:r><w:t>。</w:t></w:r></w:p>)");

inline QString comment(int id, const QString& author, const QString& initials, const QString& date,
                       const QString& paraId, const QString& text) {
  // The id fills %1 first, then the five strings go in together, so a percent sign in the text is
  // not taken for a placeholder. Date precedes initials here, unlike in the parameters. Nothing is
  // escaped, so text must already be valid XML.
  return QStringLiteral(
             R"(<w:comment w:id="%1" w:author="%2" w:date="%3" w:initials="%4"><w:p w14:paraId="%5" w14:textId="77777777"><w:r><w:annotationRef/></w:r><w:r><w:t>%6</w:t></w:r></w:p></w:comment>)")
      .arg(id)
      .arg(author, date, initials, paraId, text);
}

inline void addComments(ooxml::PackageBuilder& b, const QString& main) {
  const QString start =
      QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
  // The root must declare w14, since comment() writes w14:paraId.
  b.add(
      QStringLiteral("word/comments.xml"),
      QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"),
      (start +
       QStringLiteral(
           R"(<w:comments xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml">)") +
       comment(0, QStringLiteral("王老师"), QStringLiteral("王"),
               QStringLiteral("2026-03-01T08:00:00Z"), QStringLiteral("1A2B3C01"),
               QStringLiteral("应写明称量仪器。")) +
       comment(1, QStringLiteral("李老师"), QStringLiteral("李"),
               QStringLiteral("2026-03-02T09:30:00Z"), QStringLiteral("1A2B3C02"),
               QStringLiteral("同意，用托盘天平。")) +
       comment(2, QStringLiteral("李老师"), QStringLiteral("李"),
               QStringLiteral("2026-03-02T09:40:00Z"), QStringLiteral("1A2B3C03"),
               QStringLiteral("过滤前先静置。")) +
       QStringLiteral("</w:comments>"))
          .toUtf8());
  b.relate(main,
           QStringLiteral(
               "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments"),
           QStringLiteral("word/comments.xml"));
  // Paragraph ids repeat those passed to comment() above: 1A2B3C02 names 1A2B3C01 as parent,
  // making comment 1 the reply to comment 0, and done="1" on 1A2B3C03 resolves comment 2.
  b.add(
      QStringLiteral("word/commentsExtended.xml"),
      QStringLiteral(
          "application/vnd.openxmlformats-officedocument.wordprocessingml.commentsExtended+xml"),
      (start +
       QStringLiteral(
           R"(<w15:commentsEx xmlns:w15="http://schemas.microsoft.com/office/word/2012/wordml"><w15:commentEx w15:paraId="1A2B3C01" w15:done="0"/><w15:commentEx w15:paraId="1A2B3C02" w15:paraIdParent="1A2B3C01" w15:done="0"/><w15:commentEx w15:paraId="1A2B3C03" w15:done="1"/></w15:commentsEx>)"))
          .toUtf8());
  // Related from the main part, not from comments.xml; only the paragraph ids tie the two parts
  // together.
  b.relate(
      main,
      QStringLiteral("http://schemas.microsoft.com/office/2011/relationships/commentsExtended"),
      QStringLiteral("word/commentsExtended.xml"));
}

inline void writePaper(const QString& path) {
  word_paper::Paper paper{kBody, 15, {}};
  paper.parts = addComments;
  word_paper::writePaper(path, paper);
}

}  // namespace word::comment_paper
