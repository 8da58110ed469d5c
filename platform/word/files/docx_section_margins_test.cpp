// Papers of three sections, each with headers and footers of its own, as Word and the other word
// processor write them: kept part for part and element for element through a save, with and
// without typing, and each page showing the header and footer the other word processor prints
// on it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/page_margins.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/kept_test_files.h"
#include "platform/word/testing/section_paper_test_files.h"
#include "platform/word/testing/word_paper_test_files.h"
#include "platform/word/text/font_substitutes.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using section_paper::kSections;

// The parts a save may write otherwise than as read: the main part, and the properties that
// record the save.
const QStringList kRewritten = {u"word/document.xml"_s, u"docProps/core.xml"_s};

// Where two packages differ, one line each.
std::string changedParts(const ooxml::Package& original, const ooxml::Package& saved,
                         const QStringList& changed) {
  return word_paper_test::differences(original, saved, changed).join(u'\n').toStdString();
}

// The part of `package` whose text holds `text`.
QString partHolding(const ooxml::Package& package, const QString& text) {
  for (const QString& name : package.names()) {
    if (QString::fromUtf8(*package.part(name)).contains(text)) return name;
  }
  return {};
}

class DocxSectionMarginsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
      GTEST_SKIP() << "soffice is not installed: the pages are compared with its PDF";
    installFontSubstitutes();
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  // Opens `paper`, has `change` change it, saves it as `name`; the saved package.
  ooxml::Package saved(const QString& paper, const QString& name,
                       const std::function<void(Document&)>& change = {}) {
    Document doc = f.app.documents().open(paper);
    if (change) change(doc);
    doc.saveAs(path(name));
    doc.close(wdDoNotSaveChanges);
    return ooxml::Package::read(path(name));
  }

  // Each section of `saved` states every element its properties stated in `original`.
  static void keepsSections(const ooxml::Package& original, const ooxml::Package& saved) {
    const std::vector<QStringList> read = section_paper::sectionElements(original);
    const std::vector<QStringList> written = section_paper::sectionElements(saved);
    ASSERT_EQ(read.size(), 3u);
    ASSERT_EQ(written.size(), read.size());
    for (size_t s = 0; s < read.size(); ++s) {
      EXPECT_EQ(section_paper::missing(read[s], written[s]).toStdString(), "") << "section " << s;
    }
  }

  // The pages of `file` as the other word processor prints them and as the word processor shows
  // them: as many, each with the header and footer of the section and kind the other prints.
  void showsLikeThePeer(const QString& file, int pages) {
    SCOPED_TRACE(file.toStdString());
    const QString folder = path(QFileInfo(file).completeBaseName() + u"-pdf"_s);
    QDir().mkpath(folder);
    const QString pdf = peer::convertToPdf(file, folder);
    const QStringList printed = section_paper::pdfPageTexts(pdf);
    const auto doc = docx::openDocx(file, model::ListGalleries());
    ASSERT_TRUE(doc);
    doc->measurer = std::make_shared<model::QtMeasurer>();
    model::DocumentRenderer renderer(doc);
    ASSERT_EQ(renderer.pageCount(), pages);
    ASSERT_EQ(printed.size(), pages) << printed.join(u'\n').toStdString();
    QStringList headers;
    for (const QString& s : kSections) {
      for (const QString& kind : {u"first"_s, u"even"_s, u"default"_s})
        headers << s + kind + u"header"_s;
    }
    const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
    for (int n = 1; n <= pages; ++n) {
      SCOPED_TRACE(n);
      const model::PageMargins m = model::pageMargins(*doc, n);
      ASSERT_TRUE(m.header);
      const QString header = section_paper::shownText(*m.header, m.numbers);
      const QString footer = m.footer ? section_paper::shownText(*m.footer, m.numbers) : QString();
      const QString& page = printed[n - 1];
      EXPECT_TRUE(page.contains(header)) << page.toStdString() << " / " << header.toStdString();
      for (const QString& other : headers) {
        if (!header.contains(other)) {
          EXPECT_FALSE(page.contains(other)) << other.toStdString();
        }
      }
      if (m.footer) {
        EXPECT_TRUE(page.contains(footer)) << page.toStdString() << " / " << footer.toStdString();
      } else {
        EXPECT_FALSE(page.contains(u"footer"_s)) << page.toStdString();
      }
      if (!look.isEmpty()) {
        renderer.renderPage(n, 50).save(
            QDir(look).filePath(QFileInfo(file).completeBaseName() + u"-%1.png"_s.arg(n)));
      }
    }
    if (!look.isEmpty()) {
      QFile::copy(pdf, QDir(look).filePath(QFileInfo(pdf).fileName()));
      QFile::copy(file, QDir(look).filePath(QFileInfo(file).fileName()));
    }
  }

  // Saved unchanged, the paper keeps every part as it was (but `restated` ones, which state what
  // they held again) and every element of its sections' properties; saved after a sentence is
  // typed in the second section and words after its default header, only the main part, the
  // properties and that header's part change. Both files and the paper show the pages as the
  // other word processor prints them.
  void comesBackAndShowsLikeThePeer(const QString& paper, const QStringList& restated) {
    const ooxml::Package original = ooxml::Package::read(paper);
    const QString betaHeader = partHolding(original, u"Beta default header"_s);
    ASSERT_FALSE(betaHeader.isEmpty());

    const QString name = QFileInfo(paper).completeBaseName();
    const ooxml::Package unchanged = saved(paper, name + u"-unchanged.docx"_s);
    EXPECT_EQ(changedParts(original, unchanged, QStringList{kRewritten.front()} + restated), "");
    keepsSections(original, unchanged);

    const ooxml::Package typed = saved(paper, name + u"-typed.docx"_s, [&](Document& doc) {
      doc.paragraphs().item(5).range().insertBefore(u"A sentence typed. "_s);
      doc.headerRange(2, model::kPrimaryMargin).insertBefore(u"Edited "_s);
    });
    EXPECT_EQ(changedParts(original, typed, kRewritten + QStringList{betaHeader} + restated), "");
    keepsSections(original, typed);
    EXPECT_TRUE(QString::fromUtf8(*typed.part(betaHeader)).contains(u"Edited Beta"_s));

    showsLikeThePeer(paper, 9);
    showsLikeThePeer(path(name + u"-typed.docx"_s), 9);
  }

  QTemporaryDir dir_;
  WordFixture f;
};

TEST_F(DocxSectionMarginsTest, AWordPaperKeepsEachSectionsHeadersAndShowsThemAsThePeerPrints) {
  const QString paper = path(u"word.docx"_s);
  section_paper::writeWordPaper(paper);
  comesBackAndShowsLikeThePeer(paper, {});
}

// The page numbers in the footers are shown in the format of the page's section, a footer shown
// from the section before included: Roman numerals, Chinese counting and Arabic digits, as the
// other word processor prints them. The count of pages stays in Arabic digits, as Word shows it
// (the other word processor writes it in the page number's format).
TEST_F(DocxSectionMarginsTest, PageNumbersAreShownInTheFormatOfThePagesSection) {
  const QString paper = path(u"formats.docx"_s);
  section_paper::writeWordPaper(paper, {u"upperRoman"_s, u"chineseCounting"_s, u"decimal"_s});
  const auto doc = docx::openDocx(paper, model::ListGalleries());
  ASSERT_TRUE(doc);
  doc->measurer = std::make_shared<model::QtMeasurer>();
  QStringList footers;
  for (int n = 1; n <= 9; ++n) {
    const model::PageMargins m = model::pageMargins(*doc, n);
    footers << (m.footer ? section_paper::shownText(*m.footer, m.numbers) : u"-"_s);
  }
  EXPECT_EQ(footers.join(u' ').toStdString(),
            "AlphafirstfooterpI AlphaevenfooterpII/9 AlphadefaultfooterpIII/9 "
            "Alphafirstfooterp二 Alphadefaultfooterp三/9 Alphaevenfooterp四/9 "
            "Alphafirstfooterp5 Alphaevenfooterp6/9 Gammadefaultfooterp7");

  const QString folder = path(u"formats-pdf"_s);
  QDir().mkpath(folder);
  const QStringList printed = section_paper::pdfPageTexts(peer::convertToPdf(paper, folder));
  ASSERT_EQ(printed.size(), footers.size());
  for (qsizetype n = 0; n < footers.size(); ++n) {
    const QString page = footers[n].section(u'/', 0, 0);
    EXPECT_TRUE(printed[n].contains(page))
        << printed[n].toStdString() << " / " << page.toStdString();
  }
}

TEST_F(DocxSectionMarginsTest, AnotherProgramsPaperKeepsEachSectionsHeadersAndShowsThemAlike) {
  QFile fodt(path(u"other.fodt"_s));
  ASSERT_TRUE(fodt.open(QIODevice::WriteOnly));
  fodt.write(section_paper::otherPaper());
  fodt.close();
  const QString paper =
      table_test::convertToDocx(fodt.fileName(), dir_.path(), path(u"profile"_s), false);
  comesBackAndShowsLikeThePeer(paper, {});
}

}  // namespace
}  // namespace word
