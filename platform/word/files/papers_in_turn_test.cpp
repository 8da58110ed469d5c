// A word processor that opens paper after paper all day keeps no paper once it is closed: opened,
// laid out and closed in turn, two hundred papers leave the process as large as it was once each
// kind of paper had been opened.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/in_child.h"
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

TEST(PapersInTurnTest, ClosedPapersGiveTheirMemoryBack) {
  QTemporaryDir dir;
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
  WordFixture f;
  const auto openAndClose = [&](const QString& path) {
    Document doc = f.app.documents().open(path);
    const std::shared_ptr<model::Document> shown = f.model->activeDocument();
    EXPECT_GT(shown->layoutFor(shown->mainStory()).pageCount(), 0);
    doc.close(wdDoNotSaveChanges);
  };
  // The first of each kind loads what the process keeps for every paper after it.
  for (const QString& path : papers) openAndClose(path);
  const qint64 settled = residentKilobytes();
  for (int opened = int(papers.size()); opened < 200; ++opened)
    openAndClose(papers[opened % papers.size()]);
  if (kQuarantined) GTEST_SKIP() << "freed memory is held in quarantine";
  const qint64 after = residentKilobytes();
  std::printf("after the first of each paper %lld kB, after 200 papers %lld kB\n",
              static_cast<long long>(settled), static_cast<long long>(after));
  EXPECT_LT(after, settled * 11 / 10);
}

}  // namespace
}  // namespace word
