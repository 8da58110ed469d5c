// Opening a paper of many sections, each with a header of its own: opening must grow with the
// sections, not with their square (a bound exam collection runs to thousands of sections).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/word/files/docx_reader.h"
#include "platform/word/files/ooxml_package.h"

namespace {

// Builds a .docx package in a temporary folder and times how long the reader takes to open it. The
// writer runs once per size before the timed loop, so the figures cover opening and not
// generation. One number per section ties together its reference in the body, its relationship,
// its content type and its header part.
const QByteArray kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const QByteArray kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray kHeaderType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";

// A paper of `sections` sections, one paragraph each, each section with its own header part.
void writePaper(const QString& path, int sections) {
  QByteArray body, rels, types;
  // Counts from 1 because the last section is told apart by `i == sections` and the header parts
  // below are numbered over the same range.
  for (int i = 1; i <= sections; ++i) {
    const QByteArray n = QByteArray::number(i);
    const QByteArray sectPr = "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdH" + n +
                              "\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>";
    body += "<w:p>";
    // WordprocessingML keeps a section's properties in its last paragraph, except the final
    // section's, which stand directly in the body after it. With 3 sections, paragraphs 1 and 2
    // carry theirs inside and the third's follows the paragraph.
    if (i < sections) body += "<w:pPr>" + sectPr + "</w:pPr>";
    body += "<w:r><w:t>第" + n + "节</w:t></w:r></w:p>";
    if (i == sections) body += sectPr;
    // The id must equal the `r:id` written above. The target is relative to the word folder, so
    // "header7.xml" leads to word/header7.xml, while the content type below needs the absolute
    // part name.
    rels += "<Relationship Id=\"rIdH" + n + "\" Type=\"" + kHeaderType + "\" Target=\"header" + n +
            ".xml\"/>";
    types += "<Override PartName=\"/word/header" + n +
             ".xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>";
  }
  word::ooxml::Package package;
  for (int i = 1; i <= sections; ++i) {
    package.add(QStringLiteral("word/header%1.xml").arg(i),
                "<w:hdr xmlns:w=\"" + kWordNs + "\"><w:p><w:r><w:t>试卷 " + QByteArray::number(i) +
                    "</w:t></w:r></w:p></w:hdr>");
  }
  package.add(QStringLiteral("word/document.xml"), "<w:document xmlns:w=\"" + kWordNs +
                                                       "\" xmlns:r=\"" + kRelNs + "\"><w:body>" +
                                                       body + "</w:body></w:document>");
  package.add(QStringLiteral("word/_rels/document.xml.rels"),
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
              "relationships\">" +
                  rels + "</Relationships>");
  package.add(QStringLiteral("_rels/.rels"),
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
              "relationships\"><Relationship Id=\"rId1\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
              "officeDocument\" Target=\"word/document.xml\"/></Relationships>");
  package.add(QStringLiteral("[Content_Types].xml"),
              "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" "
              "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
              "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
              "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>" +
                  types + "</Types>");
  package.write(path);
}

void BM_OpenSectionsWithHeaders(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sections.docx"));
  writePaper(path, int(state.range(0)));
  const word::model::ListGalleries galleries;
  for (auto _ : state) {
    // The document lives for one pass of the loop, so releasing it is timed along with opening it.
    const auto doc = word::docx::openDocx(path, galleries);
    benchmark::DoNotOptimize(doc->mainStory()->length());
  }
  state.counters["sections"] = double(state.range(0));
}
// Linear growth shows as about 4 times and then 10 times the time from one size to the next;
// quadratic growth would show as 16 and 100. A single iteration keeps the largest size affordable.
BENCHMARK(BM_OpenSectionsWithHeaders)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
