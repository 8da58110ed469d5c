#pragma once

// What the print tests compare of two PDFs of one paper, page by page: their sizes, their ink at
// 100 dots per inch both ways, and the text each page holds.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/test_document.h"

namespace wordhost::printed {

using namespace Qt::StringLiterals;

// The size of each page of `pdf`, in points.
inline std::vector<QSizeF> pageSizes(const QString& pdf) {
  const QString info = peer::run(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"9999"_s, pdf});
  static const QRegularExpression size(uR"(Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+) pts)"_s);
  std::vector<QSizeF> sizes;
  for (const QRegularExpressionMatch& m : size.globalMatch(info))
    sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
  return sizes;
}

// The text of page `page` of `pdf`, without blanks and line ends.
inline QString pageText(const QString& pdf, int page) {
  QString text = peer::run(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s,
                                            QString::number(page), pdf, u"-"_s});
  text.remove(QRegularExpression(u"\\s"_s));
  return text;
}

// Page `page` of `pdf` in grey at `dpi`, kept in `folder` as `stem`.
inline QImage pagePicture(const QString& pdf, int page, int dpi, const QString& folder,
                          const QString& stem) {
  const QString file = QDir(folder).filePath(u"%1-%2"_s.arg(stem).arg(page));
  peer::run(u"pdftoppm"_s,
            {u"-r"_s, QString::number(dpi), u"-gray"_s, u"-f"_s, QString::number(page), u"-l"_s,
             QString::number(page), u"-singlefile"_s, pdf, file});
  return QImage(file + u".pgm"_s);
}

// The first characters of `key` that name it on a page: enough to tell it from the others.
inline QString keyText(const QString& key) {
  QString text = key;
  text.remove(QRegularExpression(u"\\s"_s));
  return text.left(8);
}

// `ours` prints the paper as the other program's `theirs` does: as many pages, each of the same
// size, each with most of the ink of the other's within a pixel at 100 dots per inch (both ways,
// as the other peer tests compare pages), and
// each holding the text of the paragraphs (`keys`) the other's page holds and `pageTexts`' own
// (its header and footer, the first page's first); no page holds `hidden`. The pictures are
// kept in `folder`.
inline void expectPrintedAlike(const QString& ours, const QString& theirs, const QStringList& keys,
                               const std::vector<QStringList>& pageTexts, const QString& hidden,
                               const QString& folder) {
  constexpr int kDpi = 100;
  const std::vector<QSizeF> sizes = pageSizes(ours);
  const std::vector<QSizeF> theirSizes = pageSizes(theirs);
  ASSERT_EQ(sizes.size(), theirSizes.size());
  ASSERT_EQ(sizes.size(), pageTexts.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int page = int(i) + 1;
    SCOPED_TRACE(page);
    EXPECT_NEAR(sizes[i].width(), theirSizes[i].width(), 0.5);
    EXPECT_NEAR(sizes[i].height(), theirSizes[i].height(), 0.5);
    const QImage mine = pagePicture(ours, page, kDpi, folder, QFileInfo(ours).completeBaseName());
    const QImage printed =
        pagePicture(theirs, page, kDpi, folder, QFileInfo(theirs).completeBaseName());
    ASSERT_FALSE(mine.isNull());
    ASSERT_FALSE(printed.isNull());
    EXPECT_GE(word::model::inkCoveredBy(mine, printed), 0.9);
    EXPECT_GE(word::model::inkCoveredBy(printed, mine), 0.9);
    const QString text = pageText(ours, page);
    const QString theirText = pageText(theirs, page);
    for (const QString& key : keys) {
      const QString shown = keyText(key);
      if (shown.size() < 2 || !theirText.contains(shown)) continue;
      EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    }
    for (const QString& own : pageTexts[i]) {
      EXPECT_TRUE(text.contains(own)) << own.toStdString();
      EXPECT_TRUE(theirText.contains(own)) << own.toStdString();
    }
    EXPECT_FALSE(text.contains(hidden));
  }
}

}  // namespace wordhost::printed
