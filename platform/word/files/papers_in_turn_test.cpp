// A word processor that opens paper after paper all day keeps no paper once it is closed: opened,
// laid out and closed in turn, two hundred papers leave the process as large as it was once each
// kind of paper had been opened.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/in_child.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/chunk_paper_files.h"
#include "platform/word/testing/drawing_paper_files.h"
#include "platform/word/testing/field_paper_files.h"
#include "platform/word/testing/format_paper_files.h"
#include "platform/word/testing/list_paper_files.h"
#include "platform/word/testing/package_paper_files.h"
#include "platform/word/testing/revision_paper_test_files.h"
#include "platform/word/testing/story_markup_files.h"
#include "platform/word/testing/template_paper_files.h"
#include "platform/word/testing/vml_2007_files.h"
#include "platform/word/testing/vml_paper_files.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// AddressSanitizer holds freed blocks in quarantine: what the process holds then says nothing of
// what it keeps.
#if defined(__SANITIZE_ADDRESS__) || CORVANE_HAS_ASAN
constexpr bool kQuarantined = true;
#else
constexpr bool kQuarantined = false;
#endif

// What this process holds in memory, in kilobytes, once freed memory is given back.
qint64 residentKilobytes() {
  ::malloc_trim(0);
  QFile status(u"/proc/self/status"_s);
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (QByteArray line; !(line = status.readLine()).isEmpty();) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLongLong();
  }
  return 0;
}

// One paper of each kind the tests know, written to `dir`.
QStringList writePapers(const QTemporaryDir& dir) {
  const std::vector<std::function<void(const QString&)>> writers = {
      [](const QString& p) { revision_paper_test::writePaper(p); },
      [](const QString& p) { word_paper_test::writePaper(p); },
      [](const QString& p) { field_paper::writePaper(p); },
      [](const QString& p) { format_paper::writePaper(p); },
      [](const QString& p) { list_paper::writePaper(p); },
      [](const QString& p) { story_markup::writePaper(p); },
      [](const QString& p) { vml_paper::writePaper(p); },
      [](const QString& p) { drawing_paper::writePaper(p); },
      [](const QString& p) { chunk_paper::writeChunkPaper(p); },
      [](const QString& p) { package_paper::writePaper(p); },
      [](const QString& p) { template_paper::writePaper(p); },
      [](const QString& p) { vml_2007::writePaper(p); },
  };
  QStringList papers;
  for (const auto& write : writers) {
    papers << dir.filePath(u"paper%1.docx"_s.arg(papers.size()));
    write(papers.back());
  }
  return papers;
}

// `paper` as the `n`th teacher's copy of it would come: Word stamps each revision with the
// moment it was made and gives each 双行合一 it ever set an id of its own, which it keeps in the
// run's properties; so no two received papers share that markup.
QString distinctCopy(const QString& paper, int n, const QTemporaryDir& dir) {
  ooxml::Package package = ooxml::Package::read(paper);
  const QString date =
      QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC).addSecs(n).toString(Qt::ISODate);
  static const QRegularExpression stamp(uR"(w:date="[^"]*")"_s);
  int runs = 0;
  for (const QString& name : package.names()) {
    if (!name.startsWith(u"word/"_s) || !name.endsWith(u".xml"_s)) continue;
    QString xml = QString::fromUtf8(*package.part(name));
    xml.replace(stamp, u"w:date=\"%1\""_s.arg(date));
    for (qsizetype at = 0; (at = xml.indexOf(u"</w:rPr>"_s, at)) >= 0; at += 8) {
      const QString layout = u"<w:eastAsianLayout w:id=\"%1\"/>"_s.arg(-(n * 4096 + ++runs));
      xml.insert(at, layout);
      at += layout.size();
    }
    package.add(name, xml.toUtf8());
  }
  const QString copy = dir.filePath(u"received%1.docx"_s.arg(n));
  package.write(copy);
  return copy;
}

struct PapersInTurn {
  WordFixture f;

  void openAndClose(const QString& path) {
    Document doc = f.app.documents().open(path);
    const std::shared_ptr<model::Document> shown = f.model->activeDocument();
    EXPECT_GT(shown->layoutFor(shown->mainStory()).pageCount(), 0);
    doc.close(wdDoNotSaveChanges);
  }

  // Opens 200 papers in turn, `paper(n)` the nth; the resident sizes after the first of each
  // kind (which loads what the process keeps for every paper after it) and after the last.
  std::pair<qint64, qint64> residentSizes(int kinds, const std::function<QString(int)>& paper) {
    for (int n = 0; n < kinds; ++n) openAndClose(paper(n));
    const qint64 settled = residentKilobytes();
    for (int n = kinds; n < 200; ++n) openAndClose(paper(n));
    const qint64 after = residentKilobytes();
    std::printf("after the first of each paper %lld kB, after 200 papers %lld kB\n",
                static_cast<long long>(settled), static_cast<long long>(after));
    return {settled, after};
  }
};

TEST(PapersInTurnTest, ClosedPapersGiveTheirMemoryBack) {
  QTemporaryDir dir;
  const QStringList papers = writePapers(dir);
  PapersInTurn turn;
  const auto [settled, after] =
      turn.residentSizes(int(papers.size()), [&](int n) { return papers[n % papers.size()]; });
  if (kQuarantined) GTEST_SKIP() << "freed memory is held in quarantine";
  EXPECT_LT(after, settled * 11 / 10);
}

// Papers that share no kept markup leave nothing of it behind either.
TEST(PapersInTurnTest, DistinctPapersGiveTheirMemoryBack) {
  QTemporaryDir dir;
  const QStringList papers = writePapers(dir);
  PapersInTurn turn;
  const auto [settled, after] = turn.residentSizes(
      int(papers.size()), [&](int n) { return distinctCopy(papers[n % papers.size()], n, dir); });
  if (kQuarantined) GTEST_SKIP() << "freed memory is held in quarantine";
  EXPECT_LT(after, settled * 11 / 10);
}

// Text copied out of a paper keeps the markup it was read with once the paper is closed and the
// clipboard holds other text, while the papers after it take what the process freed.
TEST(PapersInTurnTest, PastedTextKeepsItsMarkupAfterItsPaperCloses) {
  QTemporaryDir dir;
  const QString source = dir.filePath(u"source.docx"_s);
  word_paper_test::writePaper(
      source,
      R"(<w:body><w:p><w:r><w:rPr><w:shd w:val="clear" w:color="auto" w:fill="FFFF00"/><w:rPrChange w:id="3" w:author="王老师" w:date="2025-03-01T08:00:00Z"><w:rPr><w:b/></w:rPr></w:rPrChange></w:rPr><w:t>氧化还原</w:t></w:r></w:p></w:body>)");
  const QStringList papers = writePapers(dir);
  PapersInTurn turn;
  WordFixture& f = turn.f;
  Document doc = f.app.documents().open(source);
  ASSERT_TRUE(f.selectFirst(u"氧化还原"_s));
  f.app.selection().copy();
  Document pasted = f.app.documents().add();
  f.app.selection().paste();
  doc.close(wdDoNotSaveChanges);
  Document other = f.app.documents().open(papers[1]);
  ASSERT_TRUE(f.selectFirst(u"Which gas is made?"_s));
  f.app.selection().copy();
  other.close(wdDoNotSaveChanges);
  for (int n = 0; n < int(papers.size()); ++n) turn.openAndClose(distinctCopy(papers[n], n, dir));

  pasted.saveAs(dir.filePath(u"pasted.docx"_s));
  const QByteArray main =
      *ooxml::Package::read(dir.filePath(u"pasted.docx"_s)).part(u"word/document.xml"_s);
  // Each element of that name in the saved text, and whether it says `what`.
  const auto says = [&](QStringView name, const QString& what) {
    const QStringList found = word_paper_test::elements(main, name);
    return found.size() == 1 && found.front().contains(what) ? "yes"
                                                             : found.join(u'|').toStdString();
  };
  EXPECT_EQ(says(u"shd", u"}fill=FFFF00"_s), "yes");
  EXPECT_EQ(says(u"rPrChange", u"}author=王老师"_s), "yes");
}

}  // namespace
}  // namespace word
