// The exam paper Word 2007 wrote, drawn here and printed by another word processor from the same
// file: each drawing stands where that one prints it, and the pages' ink agrees either way.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/pdf_pages.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/vml_2007_files.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/render/test_document.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDrawingDpi = 144;
constexpr int kInkDpi = 72;

class Vml2007PeerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) return;
    dir_ = new QTemporaryDir;
    const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
    out_ = new QString(look.isEmpty() ? dir_->path() : look);
    QDir().mkpath(*out_);
    vml_2007::writePaper(paper());
    pdf_ = new QString(engine::convertToPdf(paper(), dir_->path()));
  }
  static void TearDownTestSuite() {
    delete pdf_;
    pdf_ = nullptr;
    delete out_;
    out_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!dir_) GTEST_SKIP() << "soffice is not installed: it prints the paper";
  }

  static QString paper() { return *out_ + u"/vml_2007.docx"_s; }
  static QImage theirPage(int dpi) {
    const QString stem = *out_ + u"/vml_2007_peer-%1"_s.arg(dpi);
    engine::run(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                                u"-singlefile"_s, u"-png"_s, *pdf_, stem});
    return QImage(stem + u".png"_s).convertToFormat(QImage::Format_RGB32);
  }

  static QTemporaryDir* dir_;
  static QString* out_;
  static QString* pdf_;
};

QTemporaryDir* Vml2007PeerTest::dir_ = nullptr;
QString* Vml2007PeerTest::out_ = nullptr;
QString* Vml2007PeerTest::pdf_ = nullptr;

// Each drawing within 2 points of where the other program prints it (the binding line's box by
// its dashed frame and text together), and the page's ink where the other's is, either way.
TEST_F(Vml2007PeerTest, EachDrawingStandsWhereThePeerPrintsIt) {
  installFontSubstitutes();
  auto doc = docx::openDocx(paper(), model::ListGalleries());
  doc->measurer = std::make_shared<model::QtMeasurer>();
  model::DocumentRenderer renderer(doc);
  const QImage ours =
      renderer.pagePicture(1, kDrawingDpi / 72.0, false).convertToFormat(QImage::Format_RGB32);
  ours.save(*out_ + u"/vml_2007_ours-%1.png"_s.arg(kDrawingDpi));
  const QImage theirs = theirPage(kDrawingDpi);
  ASSERT_FALSE(theirs.isNull());
  for (const vml_2007::PaperDrawing& d : vml_2007::drawings()) {
    SCOPED_TRACE(d.what);
    const QRectF mine = vml_paper::hueBox(ours, d.hue, kDrawingDpi);
    const QRectF printed = vml_paper::hueBox(theirs, d.hue, kDrawingDpi);
    ASSERT_FALSE(mine.isEmpty());
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_NEAR(mine.left(), printed.left(), 2);
    EXPECT_NEAR(mine.top(), printed.top(), 2);
    EXPECT_NEAR(mine.right(), printed.right(), 2);
    EXPECT_NEAR(mine.bottom(), printed.bottom(), 2);
  }
  const QImage ourInk = renderer.pagePicture(1, kInkDpi / 72.0, false);
  ourInk.save(*out_ + u"/vml_2007_ours-%1.png"_s.arg(kInkDpi));
  const QImage theirInk = theirPage(kInkDpi);
  EXPECT_GE(model::inkCoveredBy(ourInk, theirInk), 0.85);
  EXPECT_GE(model::inkCoveredBy(theirInk, ourInk), 0.85);
}

}  // namespace
}  // namespace word
