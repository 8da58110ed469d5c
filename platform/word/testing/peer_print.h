#pragma once

// A paper a test suite writes once and has the other word processor print once, kept with the
// pictures of its pages where a developer looks at them (WORDHOST_SCREENSHOT_DIR), else in a
// temporary folder; and the paper as this word processor opens it, measured as its window does.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/word/files/docx_reader.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/text/font_substitutes.h"

namespace word {

// Drawings are found on pictures of the page at this resolution; the pictures' ink is compared at
// the other, where a pixel either way is a point.
inline constexpr int kDrawingDpi = 144;
inline constexpr int kInkDpi = 72;

class PeerPrint {
 public:
  // Writes the paper `name` (a stem: "vml_2007") with `write` and prints it, unless soffice is
  // not installed.
  PeerPrint(const QString& name, const std::function<void(const QString&)>& write) : name_(name) {
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) return;
    const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
    out_ = look.isEmpty() ? dir_.path() : look;
    QDir().mkpath(out_);
    write(paper());
    pdf_ = peer::convertToPdf(paper(), dir_.path());
  }

  bool printed() const { return !pdf_.isEmpty(); }
  QString paper() const { return out_ + u'/' + name_ + QStringLiteral(".docx"); }
  const QString& pdf() const { return pdf_; }
  // Where pictures are kept: `stem` there, as a PNG.
  QString picture(const QString& stem) const { return out_ + u'/' + stem + QStringLiteral(".png"); }

  // The other program's page `page` at `dpi`.
  QImage theirPage(int page, int dpi) const {
    const QString stem = out_ + QStringLiteral("/%1_peer%2-%3").arg(name_).arg(page).arg(dpi);
    peer::run(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
               QString::number(page), QStringLiteral("-l"), QString::number(page),
               QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf_, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
  }

  // How many pages the other program printed; -1 when it printed none.
  int theirPages() const {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(peer::run(QStringLiteral("pdfinfo"), {pdf_}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }

  // The paper as this word processor opens it.
  std::shared_ptr<model::Document> opened() const {
    installFontSubstitutes();
    auto doc = docx::openDocx(paper(), model::ListGalleries());
    doc->measurer = std::make_shared<model::QtMeasurer>();
    return doc;
  }

 private:
  QTemporaryDir dir_;
  QString name_;
  QString out_;
  QString pdf_;
};

// A test suite over one paper, written and printed once for the whole suite: `Paper` names it
// (`Paper::kName`, a stem) and writes it (`Paper::write(path)`). Its tests skip where the other
// program is not installed.
template <class Paper>
class PeerPrintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    print_ = new PeerPrint(QString::fromUtf8(Paper::kName), Paper::write);
  }
  static void TearDownTestSuite() {
    delete print_;
    print_ = nullptr;
  }
  void SetUp() override {
    if (!print_->printed()) GTEST_SKIP() << "soffice is not installed: it prints the paper";
  }

  static inline PeerPrint* print_ = nullptr;
};

}  // namespace word
