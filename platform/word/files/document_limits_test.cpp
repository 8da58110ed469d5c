// Hostile documents, made here rather than kept as files: a zip that unpacks a thousandfold and a
// drawing of a million members. Each is opened in a child process, whose peak memory is
// measured: it must be refused without taking the machine's memory, with a message that says
// why. The time each took is printed; one still reading after 30 s is stopped and fails. A
// teacher's large document stays inside the limits.
#include "platform/word/files/document_limits.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

#include "platform/word/files/docx_reader.h"
#include "platform/word/files/ooxml_package.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

// One part of a generated package: `head`, then `body` `repeat` times, then `tail`.
struct GeneratedPart {
  QByteArray name, head, body;
  qint64 repeat = 1;
  QByteArray tail;
  qint64 claimed = -1;  // the unpacked size the zip's directory gives; -1: the true one
};

// The raw deflate of `bytes` as blocks that refer to nothing before them and, unless `last`,
// do not end the stream: such runs put one after the other make one stream.
QByteArray deflateRun(const QByteArray& bytes, bool last) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
  QByteArray out(qsizetype(deflateBound(&z, uLong(bytes.size()))) + 64, Qt::Uninitialized);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  z.avail_in = uInt(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  EXPECT_EQ(deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH), last ? Z_STREAM_END : Z_OK);
  out.truncate(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

uLong crcOf(const QByteArray& bytes) {
  return crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
}

void put16(QByteArray& out, quint32 v) {
  out.append(char(v & 0xff));
  out.append(char((v >> 8) & 0xff));
}
void put32(QByteArray& out, quint32 v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// A zip of the parts, each part's repeated middle deflated once and its run repeated: a small
// file that unpacks to all the parts say.
QByteArray zipOf(const std::vector<GeneratedPart>& parts) {
  QByteArray zip, directory;
  for (const GeneratedPart& p : parts) {
    const QByteArray head = deflateRun(p.head, false);
    const QByteArray body = deflateRun(p.body, false);
    const QByteArray tail = deflateRun(p.tail, true);
    uLong crc = crcOf(p.head);
    const uLong bodyCrc = crcOf(p.body);
    for (qint64 i = 0; i < p.repeat; ++i) crc = crc32_combine(crc, bodyCrc, p.body.size());
    crc = crc32_combine(crc, crcOf(p.tail), p.tail.size());
    const quint64 size = p.head.size() + p.body.size() * p.repeat + p.tail.size();
    const quint64 packed = head.size() + body.size() * p.repeat + tail.size();
    EXPECT_LT(size, 1ull << 32);
    const auto header = [&](QByteArray& out, bool central) {
      put32(out, central ? 0x02014b50 : 0x04034b50);
      if (central) put16(out, 20);  // made by
      put16(out, 20);               // needed
      put16(out, 0);                // flags
      put16(out, 8);                // deflated
      put16(out, 0);                // time
      put16(out, 0x21);             // date: 1980-01-01
      put32(out, quint32(crc));
      put32(out, quint32(packed));
      put32(out, quint32(p.claimed < 0 ? size : quint64(p.claimed)));
      put16(out, quint32(p.name.size()));
      put16(out, 0);  // extra field
      if (central) {
        put16(out, 0);  // comment
        put16(out, 0);  // disk
        put16(out, 0);  // internal attributes
        put32(out, 0);  // external attributes
        put32(out, quint32(zip.size()));
      }
      out += p.name;
    };
    header(directory, true);
    header(zip, false);
    zip += head;
    for (qint64 i = 0; i < p.repeat; ++i) zip += body;
    zip += tail;
  }
  const quint32 at = quint32(zip.size());
  zip += directory;
  put32(zip, 0x06054b50);
  put16(zip, 0);
  put16(zip, 0);
  put16(zip, quint32(parts.size()));
  put16(zip, quint32(parts.size()));
  put32(zip, quint32(directory.size()));
  put32(zip, at);
  put16(zip, 0);
  return zip;
}

const QByteArray kDocumentStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" xmlns:wpg="http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"><w:body>)";
const QByteArray kDocumentEnd = "</w:body></w:document>";
const QByteArray kTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)";
const QByteArray kRels =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";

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

// The package holding document part `document`.
std::vector<GeneratedPart> docx(GeneratedPart document) {
  document.name = "word/document.xml";
  return {{"[Content_Types].xml", kTypes, {}, 0, {}},
          {"_rels/.rels", kRels, {}, 0, {}},
          std::move(document)};
}

struct Outcome {
  bool refused = false;
  QString message;
  qint64 milliseconds = 0;
  qint64 peakMegabytes = 0;
};

// Opens the file at `path` in a child process, as the word processor would.
Outcome openInChild(const QString& path) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  QElapsedTimer timer;
  timer.start();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    int status = 1;  // opened
    QByteArray message;
    try {
      docx::openDocx(path, model::ListGalleries());
    } catch (const ooxml::PackageError& e) {
      status = e.kind() == ooxml::PackageError::Kind::TooLarge ? 0 : 2;
      message = e.message().toUtf8();
    }
    (void)!::write(pipeFds[1], message.constData(), message.size());
    ::_exit(status);
  }
  ::close(pipeFds[1]);
  Outcome outcome;
  int status = 0;
  rusage usage{};
  // A file that holds the reader for long is as bad as one that is read: it is not waited out.
  while (::wait4(child, &status, WNOHANG, &usage) == 0) {
    if (timer.elapsed() > 30000) {
      ::kill(child, SIGKILL);
      ::wait4(child, &status, 0, &usage);
      ADD_FAILURE() << "still reading after 30 s";
      break;
    }
    QThread::msleep(10);
  }
  outcome.milliseconds = timer.elapsed();
  outcome.peakMegabytes = usage.ru_maxrss / 1024;
  QByteArray message;
  char buffer[4096];
  for (qint64 n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  ::close(pipeFds[0]);
  outcome.message = QString::fromUtf8(message);
  outcome.refused = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return outcome;
}

// The most memory a refusal may take: 500 MB in the program as built for use. Under
// AddressSanitizer every allocation carries shadow memory and freed blocks wait in quarantine,
// about three times as much, and the bound grows with it.
#if defined(__SANITIZE_ADDRESS__)
constexpr long long kMostMegabytes = 3 * 500;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long long kMostMegabytes = 3 * 500;
#else
constexpr long long kMostMegabytes = 500;
#endif
#else
constexpr long long kMostMegabytes = 500;
#endif

TEST(DocumentLimitsTest, HostileDocumentsAreRefusedAtOnceWithoutTakingMemory) {
  QTemporaryDir dir;
  const QByteArray spaces(1 << 20, ' ');
  QByteArray members;
  for (int i = 0; i < 1000; ++i) members += kTinyMember;
  struct Case {
    const char* what;
    std::vector<GeneratedPart> parts;
    QString why;
  };
  std::vector<GeneratedPart> understated = docx(
      {{}, kDocumentStart + "<w:p><w:r><w:t>", spaces, 930, "</w:t></w:r></w:p>" + kDocumentEnd});
  understated.back().claimed = 1 << 20;
  const Case cases[] = {
      {"a megabyte unpacking to 0.93 GB",
       docx({{},
             kDocumentStart + "<w:p><w:r><w:t>",
             spaces,
             930,
             "</w:t></w:r></w:p>" + kDocumentEnd}),
       u"其中的部件 word/document.xml 解压后超过 128 MB"_s},
      {"the same, its zip's directory claiming a megabyte", understated,
       u"其中的部件 word/document.xml 解压后超过 128 MB"_s},
      {"a drawing of a million members",
       docx({{}, kDocumentStart + kGroupStart, members, 1000, kGroupEnd + kDocumentEnd}),
       u"其中一个图形含有超过 20000 个成员"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(u"hostile.docx"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(zipOf(c.parts));
    file.close();
    EXPECT_LT(file.size(), 8 << 20);
    const Outcome outcome = openInChild(path);
    EXPECT_TRUE(outcome.refused) << outcome.message.toStdString();
    EXPECT_EQ(outcome.message, limits::refused(path, c.why)) << outcome.message.toStdString();
    EXPECT_LT(outcome.peakMegabytes, kMostMegabytes);
    std::printf("%s: refused in %lld ms, at most %lld MB\n", c.what,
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
  std::vector<GeneratedPart> parts = docx({{}, kDocumentStart, {}, 0, kDocumentEnd});
  const QByteArray spaces(1 << 20, ' ');
  for (int i = 0; i < 3; ++i) {
    parts.push_back({"word/media/filler" + QByteArray::number(i), {}, spaces, 100, {}});
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(zipOf(parts));
  file.close();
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

}  // namespace
}  // namespace word
