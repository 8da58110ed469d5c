// A styled paper another word processor made from a web page: its styles name font lists
// ("Times New Roman;宋体"), its body is spaced one and a half lines with room after each
// paragraph. Laid out here, it takes the pages the other program prints it on.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <random>

#include "platform/word/files/docx_reader.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/table_test_files.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

// Eight parts of three questions, each with three paragraphs of a formula and 120 characters
// of Chinese, and a table; then the same again, about 23 pages in all.
QByteArray paperHtml() {
  const QString zh =
      u"化学反应中能量的变化与化学键的断裂和形成有关，下列说法正确的是在一定条件下可逆反应达到平衡状态时各物质的浓度保持不变溶液中离子浓度大小关系"_s;
  std::minstd_rand random(3);
  const auto text = [&](int n) {
    QString out;
    for (int i = 0; i < n; ++i) out += zh[int(random() % zh.size())];
    return out;
  };
  QString body;
  for (int s = 1; s <= 8; ++s) {
    body += u"<h1>第%1部分 化学反应原理</h1>\n"_s.arg(s);
    for (int q = 1; q <= 3; ++q) {
      body += u"<h2>%1.%2 题目</h2>\n"_s.arg(s).arg(q);
      for (int k = 0; k < 3; ++k) {
        body += u"<p>%1．<span style=\"font-family:Arial\">Fe + CuSO4</span> %2</p>\n"_s.arg(q).arg(
            text(120));
      }
    }
    body += u"<table border=\"1\"><tr><th>物质</th><th>质量/g</th><th>体积/mL</th></tr>"_s;
    for (int i = 0; i < 5; ++i)
      body += u"<tr><td>%1</td><td>%2</td><td>%3</td></tr>"_s.arg(text(4)).arg(i * 3).arg(i * 7);
    body += u"</table>\n"_s;
  }
  QString again = body;
  again.replace(u"第"_s, u"续第"_s);
  return (uR"(<html><head><meta charset="utf-8"><style>body{font-family:"Times New Roman","宋体";font-size:12pt} h1{font-family:Arial,"黑体";font-size:18pt} h2{font-family:Arial,"黑体";font-size:14pt} p{margin-bottom:0.5cm;line-height:150%}</style></head><body>
)"_s + body +
          again + u"</body></html>"_s)
      .toUtf8();
}

TEST(DocxFontListPaperTest, TakesThePagesTheOtherProgramPrintsItOn) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: the paper is made by it";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile html(dir.filePath(u"paper.html"_s));
  ASSERT_TRUE(html.open(QIODevice::WriteOnly));
  html.write(paperHtml());
  html.close();
  const QString docx =
      table_test::convertToDocx(html.fileName(), dir.path(), dir.filePath(u"profile"_s), true);

  const QString pdf = peer::convertToPdf(docx, dir.filePath(u"printed"_s));
  const QRegularExpressionMatch printed =
      QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(peer::run(u"pdfinfo"_s, {pdf}));
  ASSERT_TRUE(printed.hasMatch());
  const int theirs = printed.captured(1).toInt();
  ASSERT_GE(theirs, 15) << "the paper is meant to be long enough for spacing to add up";

  installFontSubstitutes();  // as the word processor does when it starts
  const auto doc = docx::openDocx(docx, model::ListGalleries());
  ASSERT_TRUE(doc);
  doc->measurer = std::make_shared<model::QtMeasurer>();
  const int ours = model::DocumentRenderer(doc).pageCount();
  EXPECT_LE(std::abs(ours - theirs), 1) << "ours " << ours << ", theirs " << theirs;
}

}  // namespace
}  // namespace word
