#pragma once

// Where the paragraphs of a paper stand, as this word processor lays them out and as the other
// word processor prints them: each paragraph is known by its key, the word it begins with, and
// found on the pages by the first characters of it. A test suite over papers of its own has them
// printed once (PrintedPaperTest).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/word/files/docx_reader.h"
#include "platform/word/layout/layout.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/text/font_substitutes.h"

namespace word::printed_papers {

// Where a paragraph's first word stands: its page, column (0-based, of its section's columns as
// the file gives them), its left edge and its baseline, points from the page's corner.
struct Spot {
  int page = 0;
  int column = 0;
  double x = 0;
  double baseline = 0;
};

// How many characters of a key find its paragraph.
constexpr int kTag = 6;

// The column of `section` that `x` stands in, or nearest to.
inline int columnAt(const model::LayoutFrame& section, double x) {
  int best = 0;
  double nearest = 1e9;
  for (int c = 0; c < model::columnCount(section); ++c) {
    const model::Span at = model::columnPlace(section, c);
    const double away = std::max({section.left + at.left - x, x - section.left - at.right, 0.0});
    if (away < nearest) {
      nearest = away;
      best = c;
    }
  }
  return best;
}

// Where our layout puts each key's paragraph, and the frame of its section.
inline std::map<QString, std::pair<Spot, model::LayoutFrame>> laidOut(
    const std::shared_ptr<model::Document>& doc, const QStringList& keys) {
  std::map<QString, std::pair<Spot, model::LayoutFrame>> out;
  const model::Story& story = *doc->mainStory();
  model::Layout& layout = doc->layoutFor(doc->mainStory());
  int p = 0;
  for (const QString& key : keys) {
    for (; p < story.paragraphCount(); ++p) {
      const int start = story.paragraphStartByIndex(p);
      // A drawing, a section's end or a column break may stand before the text.
      int first = start;
      while (first < story.markPosition(p) && story.charAt(first) < u' ') ++first;
      if (story.text(first, std::min(story.markPosition(p), first + int(key.size()))) != key)
        continue;
      const model::Place place = layout.place(first);
      double baseline = place.y;
      for (const model::LineBox& l : layout.linesOfPage(place.page, place.y, place.y)) {
        if (l.start <= first && first < l.end) baseline = l.baseline;
      }
      model::LayoutFrame section = model::sectionFrame(doc->pageSetup, 0);
      for (int q = p; q < story.paragraphCount() - 1; ++q) {
        if (const model::InlineObject* end = doc->sectionEnd(q)) {
          section = model::sectionFrame(*end->section, 0);
          break;
        }
      }
      out[key] = {{place.page, columnAt(section, place.x), place.x, baseline}, section};
      ++p;
      break;
    }
  }
  return out;
}

// Where the other program prints each key's paragraph in `pdf`: its first word beginning as the
// key does. The column is left for the caller to find from the section.
inline std::map<QString, Spot> printed(const QString& pdf, const QStringList& keys) {
  std::map<QString, Spot> out;
  const column_paper::PrintedFaces faces = column_paper::printedFaces(pdf);
  const auto pages = peer::wordsOfPages(pdf);
  for (const QString& key : keys) {
    const QString tag = key.left(kTag);
    for (size_t page = 0; page < pages.size() && !out.count(key); ++page) {
      for (const peer::PdfWord& w : pages[page]) {
        if (w.text.startsWith(tag) || (tag.startsWith(w.text) && w.text.size() >= 2 &&
                                       tag.size() <= int(w.text.size()) + 1)) {
          double above = 0;
          for (const QChar c : w.text)
            above = std::max(above, c.unicode() < 0x2000 ? faces.latin : faces.song);
          out[key] = {int(page) + 1, 0, w.box.left(), w.box.top() + above};
          break;
        }
      }
    }
  }
  return out;
}

// How many pages `pdf` has; -1 when it cannot be read.
inline int printedPages(const QString& pdf) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                        .match(peer::run(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A test suite over the papers `Papers::all()` gives by name (a map to column_paper::Paper),
// written and printed by the other program once for the suite, in the faces this word processor
// puts in for the fonts they name. Its tests skip where that program is not installed.
template <class Papers>
class PrintedPaperTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) return;
    dir_ = new QTemporaryDir;
    QStringList args{
        QStringLiteral("-env:UserInstallation=file://") + dir_->filePath(QStringLiteral("profile")),
        QStringLiteral("--headless"),
        QStringLiteral("--convert-to"),
        QStringLiteral("pdf"),
        QStringLiteral("--outdir"),
        dir_->path()};
    for (const auto& [name, paper] : Papers::all()) {
      column_paper::writePaper(path(name), paper.body, paper.picture, paper.styles);
      args << path(name);
    }
    {
      const column_paper::PeerFontSubstitutes fonts;
      peer::run(QStringLiteral("soffice"), args);
    }
    // Set WORDHOST_SCREENSHOT_DIR to keep the papers and their print.
    if (const QString shots = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !shots.isEmpty()) {
      for (const auto& [name, paper] : Papers::all()) {
        for (const QString& extension : {QStringLiteral("docx"), QStringLiteral("pdf")}) {
          QFile::remove(QDir(shots).filePath(name + u'.' + extension));
          QFile::copy(path(name, extension), QDir(shots).filePath(name + u'.' + extension));
        }
      }
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!dir_) GTEST_SKIP() << "soffice is not installed: it prints the papers";
  }

  static QString path(const QString& name, const QString& extension = QStringLiteral("docx")) {
    return dir_->filePath(name + u'.' + extension);
  }
  static std::shared_ptr<model::Document> opened(const QString& name) {
    installFontSubstitutes();
    auto doc = docx::openDocx(path(name), model::ListGalleries());
    doc->measurer = std::make_shared<model::QtMeasurer>();
    return doc;
  }

  // Each page of paper `name` painted as the window and the page pictures paint it has the ink
  // the other program prints, both ways. Set WORDHOST_SCREENSHOT_DIR to keep the pictures.
  static void expectInkOfPrint(const QString& name) {
    constexpr int kDpi = 96;
    const QString shots = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
    model::DocumentRenderer renderer(opened(name));
    const QString stem = dir_->filePath(name + QStringLiteral("-page"));
    peer::run(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
               path(name, QStringLiteral("pdf")), stem});
    for (int page = 1; page <= renderer.pageCount(); ++page) {
      SCOPED_TRACE(page);
      // pdftoppm numbers the pages with as many digits as the last one has.
      const int digits = int(QString::number(renderer.pageCount()).size());
      const QImage printed(stem + QStringLiteral("-%1.pgm").arg(page, digits, 10, QChar(u'0')));
      ASSERT_FALSE(printed.isNull());
      const QImage painted = renderer.pagePicture(page, kDpi / 72.0, false);
      if (!shots.isEmpty()) {
        painted.save(QDir(shots).filePath(QStringLiteral("%1-%2-ours.png").arg(name).arg(page)));
        printed.save(QDir(shots).filePath(QStringLiteral("%1-%2-printed.png").arg(name).arg(page)));
      }
      EXPECT_GE(model::inkCoveredBy(painted, printed), 0.85);
      EXPECT_GE(model::inkCoveredBy(printed, painted), 0.85);
    }
  }

  static inline QTemporaryDir* dir_ = nullptr;
};

}  // namespace word::printed_papers
