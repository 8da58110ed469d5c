#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace peer {

// Runs `program` to its end; its standard output, or a failure.
inline QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(180000)) {
    ADD_FAILURE() << program.toStdString() << " did not run: " << p.errorString().toStdString();
    p.kill();
    p.waitForFinished();
    return {};
  }
  EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": "
                             << p.readAllStandardError().toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Converts `docx` with another word processor, under its own profile in
// `folder`, into a PDF there; the PDF's path.
inline QString convertToPdf(const QString& docx, const QString& folder) {
  run(QStringLiteral("soffice"),
      {QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("/profile"),
       QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
       QStringLiteral("--outdir"), folder, docx});
  return folder + u'/' + QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf");
}

// A word of a PDF's page and its box, in points from the page's top left.
struct PdfWord {
  QString text;
  QRectF box;
};

// The words of pages `first` to `last` of a PDF (all its pages when both are 0), a list a
// page.
inline std::vector<std::vector<PdfWord>> wordsOfPages(const QString& pdf, int first = 0,
                                                      int last = 0) {
  QStringList args = {QStringLiteral("-bbox")};
  if (first > 0) args << QStringLiteral("-f") << QString::number(first);
  if (last > 0) args << QStringLiteral("-l") << QString::number(last);
  const QString html = run(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
  static const QRegularExpression item(QStringLiteral(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<std::vector<PdfWord>> pages;
  for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
    if (m.captured(5).isNull()) {
      pages.emplace_back();
      continue;
    }
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    QString text = m.captured(5);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    if (!pages.empty()) pages.back().push_back({text, QRectF(topLeft, bottomRight)});
  }
  return pages;
}

// The words of a PDF's first page.
inline std::vector<PdfWord> wordsOfFirstPage(const QString& pdf) {
  std::vector<std::vector<PdfWord>> pages = wordsOfPages(pdf, 1, 1);
  return pages.empty() ? std::vector<PdfWord>{} : std::move(pages.front());
}

// The PDF's first page in grey at `dpi`.
inline QImage firstPage(const QString& pdf, const QString& folder, int dpi) {
  const QString stem = folder + QStringLiteral("/page");
  run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
       QStringLiteral("-singlefile"), pdf, stem});
  return QImage(stem + QStringLiteral(".pgm"));
}

// The box (points) of the ink on a page pictured at `dpi` that lies outside every box of
// `spared` (points): a drawing, once the words round it are spared.
inline QRectF inkOutside(const QImage& page, int dpi, const std::vector<QRectF>& spared) {
  const double scale = dpi / 72.0;
  QRectF box;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) >= 128) continue;
      const QPointF at((x + 0.5) / scale, (y + 0.5) / scale);
      if (std::any_of(spared.begin(), spared.end(),
                      [&](const QRectF& b) { return b.contains(at); }))
        continue;
      box |= QRectF(x / scale, y / scale, 1 / scale, 1 / scale);
    }
  }
  return box;
}

}  // namespace peer
