// Hostile documents, made here rather than kept as files: a zip that unpacks a thousandfold and a
// drawing of a million members. Each is opened in a child process, whose peak memory is
// measured: it must be refused without taking the machine's memory, with a message that says
// why. The time each took is printed; one still reading after 30 s is stopped and fails. A
// teacher's large document stays inside the limits.
#include "platform/word/files/document_limits.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_unkept.h"
#include "platform/word/files/generated_package.h"
#include "platform/word/files/in_child.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/word_paper_test_files.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;
using generated::kDocumentEnd;
using generated::kDocumentStart;

// A paragraph holding a floating group; its members follow `groupStart`.
const QByteArray kGroupStart =
    R"(<w:p><w:r><w:drawing><wp:anchor behindDoc="0" relativeHeight="1"><wp:positionH relativeFrom="column"><wp:posOffset>0</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV><wp:extent cx="1270000" cy="635000"/><wp:wrapNone/><wp:docPr id="1" name="g"/><a:graphic><a:graphicData><wpg:wgp><wpg:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1270000" cy="635000"/><a:chOff x="0" y="0"/><a:chExt cx="1270000" cy="635000"/></a:xfrm></wpg:grpSpPr>)";
const QByteArray kGroupEnd =
    "</wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>";
// A member as small as it can be: a million of them stay inside the limit of a part.
const QByteArray kTinyMember =
    R"(<wps:wsp><wps:spPr><a:xfrm><a:off x="1" y="1"/><a:ext cx="1" cy="1"/></a:xfrm></wps:spPr></wps:wsp>)";
const QByteArray kMember =
    R"(<wps:wsp><wps:cNvPr id="2" name="m"/><wps:spPr><a:xfrm><a:off x="254000" y="254000"/><a:ext cx="50800" cy="50800"/></a:xfrm><a:prstGeom prst="ellipse"/></wps:spPr><wps:bodyPr/></wps:wsp>)";

// The most memory a refusal may take: 500 MB in the program as built for use, and the longest
// it may read: 30 s. Under AddressSanitizer every allocation carries shadow memory and freed
// blocks wait in quarantine, about three times as much memory, and the unoptimised build reads
// several times slower: the bounds grow with it.
#if defined(__SANITIZE_ADDRESS__) || CORVANE_HAS_ASAN
constexpr long long kMostMegabytes = 3 * 500;
constexpr qint64 kMostMilliseconds = 5 * 30000;
#else
constexpr long long kMostMegabytes = 500;
constexpr qint64 kMostMilliseconds = 30000;
#endif

// Opens the file at `path` in a child process, as the word processor would; one still reading
// after the time allowed is stopped.
child::Outcome openInChild(const QString& path) {
  return child::run(
      [&] {
        docx::openDocx(path, model::ListGalleries());
        return QString();
      },
      kMostMilliseconds, 4096);
}

// `count` copies of `piece`.
QByteArray times(const QByteArray& piece, int count) { return piece.repeated(count); }

TEST(DocumentLimitsTest, HostileDocumentsAreRefusedAtOnceWithoutTakingMemory) {
  QTemporaryDir dir;
  const QByteArray spaces(1 << 20, ' ');
  const QByteArray letters(1 << 20, 'a');
  const QByteArray members = times(kTinyMember, 1000);
  struct Case {
    const char* what;
    std::vector<generated::Part> parts;
    QString why;
  };
  std::vector<generated::Part> understated = generated::docx(
      {{}, kDocumentStart + "<w:p><w:r><w:t>", spaces, 930, "</w:t></w:r></w:p>" + kDocumentEnd});
  understated.back().claimed = 1 << 20;
  const QByteArray paragraph10k = "<w:p><w:r><w:t>" + QByteArray(10000, 'a') + "</w:t></w:r></w:p>";
  const QByteArray runs = "<w:p>" + times("<w:r><w:t>a</w:t></w:r>", 1000) + "</w:p>";
  const QByteArray row100 = "<w:tr>" + times("<w:tc/>", 100) + "</w:tr>";
  const QByteArray table90k = "<w:tbl>" + times(row100, 900) + "</w:tbl>";
  const Case cases[] = {
      {"a megabyte unpacking to 0.93 GB",
       generated::docx({{},
                        kDocumentStart + "<w:p><w:r><w:t>",
                        spaces,
                        930,
                        "</w:t></w:r></w:p>" + kDocumentEnd}),
       u"其中的部件 word/document.xml 解压后超过 128 MB"_s},
      {"the same, its zip's directory claiming a megabyte", understated,
       u"其中的部件 word/document.xml 解压后超过 128 MB"_s},
      {"a drawing of a million members",
       generated::docx({{}, kDocumentStart + kGroupStart, members, 1000, kGroupEnd + kDocumentEnd}),
       u"其中一个图形含有超过 20000 个成员"_s},
      {"a paragraph of 120 million characters",
       generated::docx({{},
                        kDocumentStart + "<w:p><w:r><w:t>",
                        letters,
                        120,
                        "</w:t></w:r></w:p>" + kDocumentEnd}),
       limits::paragraphTooLong()},
      {"paragraphs of 10,000 characters past the text's limit",
       generated::docx(
           {{}, kDocumentStart, paragraph10k, limits::kMaxCharacters / 10000 + 1, kDocumentEnd}),
       limits::textTooLong()},
      {"runs of a character past the runs' limit",
       generated::docx({{}, kDocumentStart, runs, limits::kMaxRuns / 1000 + 1, kDocumentEnd}),
       limits::tooManyRuns()},
      {"500,000 empty cells in a row",
       generated::docx({{},
                        kDocumentStart + "<w:tbl><w:tr>",
                        times("<w:tc/>", 1000),
                        500,
                        "</w:tr></w:tbl>" + kDocumentEnd}),
       limits::rowTooWide()},
      {"200,000 empty cells in rows of 100",
       generated::docx({{}, kDocumentStart + "<w:tbl>", row100, 2000, "</w:tbl>" + kDocumentEnd}),
       limits::tableTooLarge()},
      {"tables of 90,000 cells past the document's cells",
       generated::docx({{}, kDocumentStart, table90k, limits::kMaxCells / 90000 + 1, kDocumentEnd}),
       limits::tooManyCells()},
      {"16 million empty tables",
       generated::docx({{}, kDocumentStart, times("<w:tbl/>", 1000), 16000, kDocumentEnd}),
       limits::tooManyCells()},
      {"styles past the styles' limit",
       generated::docxWithStyles(
           {{}, kDocumentStart, {}, 0, kDocumentEnd},
           {{}, {}, R"(<w:style w:type="paragraph" w:styleId="S"/>)", limits::kMaxStyles + 1, {}}),
       limits::tooManyStyles()},
      {"16 million empty rows",
       generated::docx({{},
                        kDocumentStart + "<w:tbl>",
                        times("<w:tr/>", 1000),
                        16000,
                        "</w:tbl>" + kDocumentEnd}),
       limits::tableTooLarge()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(u"hostile.docx"_s);
    const qint64 size = generated::write(path, c.parts);
    EXPECT_LT(size, 8 << 20);
    const child::Outcome outcome = openInChild(path);
    EXPECT_EQ(outcome.end, child::Outcome::End::Refused)
        << child::endName(outcome.end) << ": " << outcome.text.toStdString();
    EXPECT_EQ(outcome.text, limits::refused(path, c.why)) << outcome.text.toStdString();
    EXPECT_LT(outcome.peakMegabytes, kMostMegabytes);
    std::printf("%s (%lld bytes): %s in %lld ms, at most %lld MB\n", c.what,
                static_cast<long long>(size), child::endName(outcome.end),
                static_cast<long long>(outcome.milliseconds),
                static_cast<long long>(outcome.peakMegabytes));
  }
}

// Parts within the limit each but beyond it together are refused too, before any is unpacked
// when the zip's directory admits to their sizes.
TEST(DocumentLimitsTest, TheLimitsHoldWhateverTheZipClaims) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"many.docx"_s);
  // Parts within the limit each, beyond it together.
  std::vector<generated::Part> parts = generated::docx({{}, kDocumentStart, {}, 0, kDocumentEnd});
  const QByteArray spaces(1 << 20, ' ');
  for (int i = 0; i < 3; ++i) {
    parts.push_back({"word/media/filler" + QByteArray::number(i), {}, spaces, 100, {}});
  }
  generated::write(path, parts);
  EXPECT_THROW(
      try { ooxml::Package::read(path); } catch (const ooxml::PackageError& e) {
        EXPECT_EQ(e.kind(), ooxml::PackageError::Kind::TooLarge);
        EXPECT_EQ(e.message(), limits::refused(path, u"其内容解压后超过 256 MB"_s));
        throw;
      },
      ooxml::PackageError);
}

// A teacher's large document: 300 pages of text and 500 drawings of 40 members each.
TEST(DocumentLimitsTest, ALargeTeachersDocumentIsRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"large.docx"_s);
  QByteArray page;
  for (int i = 0; i < 30; ++i) {
    page += "<w:p><w:r><w:t>氯化钠溶液与硝酸银溶液反应生成白色沉淀，过滤后称量。</w:t></w:r></w:p>";
  }
  QByteArray drawing = kGroupStart;
  for (int i = 0; i < 40; ++i) drawing += kMember;
  drawing += kGroupEnd;
  QByteArray body;
  for (int i = 0; i < 300; ++i) body += page;
  for (int i = 0; i < 500; ++i) body += drawing;
  ooxml::Package package;
  package.add(u"word/document.xml"_s, kDocumentStart + body + kDocumentEnd);
  package.write(path);
  const auto doc = docx::openDocx(path, model::ListGalleries());
  EXPECT_EQ(doc->shapes.all().size(), 500u);
}

// `s` `n` times over.
QString times(const QString& s, int n) { return s.repeated(n); }

// What the reader cuts past the limits it reads to is named in the notice the paper opens with,
// with the limit; the paragraph after it is read whole. A paper within them tells nothing.
TEST(DocumentLimitsTest, WhatIsCutPastALimitIsToldAsThePaperOpens) {
  const QString term = u"<m:r><m:t>x</m:t></m:r>"_s;
  const auto box = [](const QString& inner) {
    return uR"(<w:r><w:drawing><wp:inline><wp:extent cx="635000" cy="635000"/><wp:docPr id="1" name="框"/><a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:wsp><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="635000" cy="635000"/></a:xfrm><a:prstGeom prst="rect"/></wps:spPr><wps:txbx><w:txbxContent><w:p>%1<w:r><w:t>框中</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)"_s
        .arg(inner);
  };
  const auto nestedBoxes = [&](int depth) {
    QString inner;
    for (int i = 0; i < depth; ++i) inner = box(inner);
    return inner;
  };
  const auto dropDown = [](int entries) {
    return uR"(<w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="答案"/><w:enabled/><w:ddList>%1</w:ddList></w:ffData></w:fldChar></w:r><w:r><w:instrText xml:space="preserve"> FORMDROPDOWN </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>甲</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)"_s
        .arg(times(uR"(<w:listEntry w:val="选项"/>)"_s, entries));
  };
  const auto fields = [](int depth) {
    return times(
               uR"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> IF 1 = 1 </w:instrText></w:r>)"_s,
               depth) +
           times(uR"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)"_s, depth);
  };
  const QString ruby =
      uR"(<w:r><w:ruby><w:rubyPr/><w:rt><w:r><w:t>yǎng</w:t></w:r></w:rt><w:rubyBase><w:r><w:t>氧</w:t></w:r></w:rubyBase></w:ruby></w:r>)"_s;
  const QString rubyInBase =
      uR"(<w:r><w:ruby><w:rubyPr/><w:rt><w:r><w:t>yǎng</w:t></w:r></w:rt><w:rubyBase>)"_s + ruby +
      u"</w:rubyBase></w:ruby></w:r>"_s;
  const struct {
    const char* name;
    QString paragraph;  // the runs of the paragraph before the one after it
    QString told;       // "": nothing
  } cases[] = {
      {"within every limit",
       u"<m:oMath>"_s + times(term, 10) + u"</m:oMath>"_s + nestedBoxes(4) + dropDown(25) +
           fields(20) + ruby,
       {}},
      {"an equation too deep",
       u"<m:oMath>"_s + times(u"<m:d><m:e>"_s, 60) + term + times(u"</m:e></m:d>"_s, 60) +
           u"</m:oMath>"_s,
       u"公式中嵌套超过 96 层或同一层超过 4096 项的部分"_s},
      {"an equation too wide", u"<m:oMath>"_s + times(term, 4100) + u"</m:oMath>"_s,
       u"公式中嵌套超过 96 层或同一层超过 4096 项的部分"_s},
      {"text boxes nested too deep", nestedBoxes(6), u"嵌套超过 4 层的文本框中的文字"_s},
      {"a phonetic guide on another's base", rubyInBase, u"拼音指南的基准文字中的拼音指南"_s},
      {"a drop-down list too long", dropDown(70),
       u"窗体域数据（如下拉列表的选项）中超过 64 项的部分"_s},
      {"fields nested too deep", fields(25), u"嵌套超过 20 层的域（已按文字读取）"_s},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(u"paper.docx"_s);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    word_paper_test::writePaper(path, "<w:body><w:p>" + c.paragraph.toUtf8() +
                                          "</w:p><w:p><w:r><w:t>后文</w:t></w:r></w:p></w:body>");
    const auto doc = docx::openDocx(path, model::ListGalleries());
    const QString notice = docx::openingMessage(u"paper.docx"_s, doc->unkept, doc->undrawn);
    if (c.told.isEmpty()) {
      EXPECT_EQ(notice.toStdString(), "");
    } else {
      EXPECT_TRUE(notice.contains(c.told)) << notice.toStdString();
    }
    const model::Story& story = *doc->mainStory();
    const int last = story.paragraphStartByIndex(story.paragraphCount() - 1);
    EXPECT_EQ(story.text(last, story.length()).toStdString(), "后文\r");
  }
}

}  // namespace
}  // namespace word
