// Word's equations drawn on a paper's pages as another word processor draws them from the same
// file: each equation's ink as wide and as tall as there, its characters in the same order.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/equation_test_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/text/font_substitutes.h"
#include "platform/word/text/math_text.h"

namespace word::model {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDpi = 144;
// How far above its question's first line an equation's ink may reach: half the room between
// questions.
constexpr double kAbove = 9;

// A page's picture, and where on it each question begins (its marker's top, in points).
struct Page {
  QImage image;
  std::map<int, double> questions;
};

// The box (points) of the black ink of `page` between `top` and `bottom` (points): the
// equations', as the paper's words are red.
QRectF blackInk(const QImage& page, double top, double bottom) {
  const double scale = kDpi / 72.0;
  QRectF box;
  const int from = std::max(0, int(top * scale));
  const int to = std::min(page.height(), int(bottom * scale));
  for (int y = from; y < to; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      const QRgb c = line[x];
      if (std::max({qRed(c), qGreen(c), qBlue(c)}) >= 110) continue;
      box |= QRectF(x / scale, y / scale, 1 / scale, 1 / scale);
    }
  }
  return box;
}

// Each question's equation, as its black ink on the pages: from its question's marker to the
// next one's, or to the page's foot.
std::map<int, QRectF> equationBoxes(const std::vector<Page>& pages) {
  std::map<int, QRectF> out;
  for (const Page& page : pages) {
    for (auto it = page.questions.begin(); it != page.questions.end(); ++it) {
      const auto next = std::next(it);
      const double bottom =
          next == page.questions.end() ? page.image.height() * 72.0 / kDpi : next->second - kAbove;
      out[it->first] = blackInk(page.image, it->second - kAbove, bottom);
    }
  }
  return out;
}

// The letters and digits of `text`, which both draw as characters: brackets, bars and signs
// one of them may draw as lines.
QString lettersOf(const QString& text) {
  QString out;
  for (const QChar c : text) {
    if (c.isLetterOrNumber() && c.unicode() < 0x2E80) out += c;
  }
  return out;
}

class EquationPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
      GTEST_SKIP() << "soffice is not installed: the pages are compared with its";
    installFontSubstitutes();
    ASSERT_TRUE(dir_.isValid());
    // Where a developer wants to look at the pictures.
    const QString kept = qEnvironmentVariable("EQUATION_PICTURES_DIR");
    out_ = kept.isEmpty() ? dir_.path() : kept;
    QDir().mkpath(out_);
    path_ = out_ + u"/paper.docx"_s;
    equation_test::writePaper(path_, equation_test::paperBody());
  }

  // The paper's pages as this word processor paints them.
  std::vector<Page> ourPages() {
    doc_ = docx::openDocx(path_, ListGalleries());
    doc_->measurer = std::make_shared<QtMeasurer>();
    // Saved as it was read, for the other word processor to print.
    docx::saveDocx(*doc_, ListGalleries(), out_ + u"/saved.docx"_s);
    DocumentRenderer renderer(doc_);
    std::vector<Page> pages(renderer.pageCount());
    Layout& layout = doc_->layoutFor(doc_->mainStory());
    const Story& story = *doc_->mainStory();
    const QString text = story.text(0, story.length());
    for (int k = 0; k < int(equation_test::equations().size()); ++k) {
      const int at = int(text.indexOf(QString::fromUtf8(equation_test::marker(k) + ' ')));
      const Place place = layout.place(at);
      const std::vector<LineBox> lines = layout.linesOfPage(place.page);
      const auto line = std::find_if(lines.begin(), lines.end(),
                                     [&](const LineBox& l) { return l.start <= at && at < l.end; });
      if (line != lines.end()) pages[place.page - 1].questions[k] = line->top;
    }
    for (int p = 0; p < int(pages.size()); ++p) {
      pages[p].image =
          renderer.pagePicture(p + 1, kDpi / 72.0, false).convertToFormat(QImage::Format_RGB32);
      pages[p].image.save(out_ + u"/ours-%1.png"_s.arg(p + 1));
    }
    return pages;
  }

  // The paper as this word processor saved it, as the other one prints it, and its words.
  std::vector<Page> peerPages() {
    pdf_ = peer::convertToPdf(out_ + u"/saved.docx"_s, out_);
    words_ = peer::wordsOfPages(pdf_);
    peer::run(u"pdftoppm"_s, {u"-r"_s, QString::number(kDpi), u"-png"_s, pdf_, out_ + u"/peer"_s});
    std::vector<Page> pages(words_.size());
    for (int p = 0; p < int(pages.size()); ++p) {
      const QString digits = QString::number(p + 1);
      for (const QString& name : QDir(out_).entryList({u"peer-*.png"_s})) {
        if (QString::number(name.mid(5).chopped(4).toInt()) == digits)
          pages[p].image = QImage(out_ + u'/' + name).convertToFormat(QImage::Format_RGB32);
      }
      for (const peer::PdfWord& w : words_[p]) {
        static const QRegularExpression marker(u"^Q(\\d+)$"_s);
        const QRegularExpressionMatch m = marker.match(w.text);
        if (m.hasMatch()) pages[p].questions[m.captured(1).toInt() - 1] = w.box.top();
      }
    }
    return pages;
  }

  // What the other word processor printed of question `k`'s equation, in the order it printed
  // it: its text between the question's marker and the next one's, the question's words aside.
  QString peerCharacters(int k) const {
    const QString printed = peer::run(u"pdftotext"_s, {u"-raw"_s, pdf_, u"-"_s});
    const QRegularExpressionMatch start =
        QRegularExpression(u"(^|[\\n\\f])Q%1 "_s.arg(k + 1)).match(printed);
    if (!start.hasMatch()) return {};
    const QRegularExpressionMatch next =
        QRegularExpression(u"[\\n\\f]Q\\d+ "_s).match(printed, start.capturedEnd());
    QString text = printed.mid(start.capturedEnd(),
                               next.hasMatch() ? next.capturedStart() - start.capturedEnd() : -1);
    for (const QString& words : {u"已知"_s, u"，求解。"_s, u"由此得："_s}) text.remove(words);
    return text;
  }

  QTemporaryDir dir_;
  QString out_;
  QString path_;
  QString pdf_;
  std::shared_ptr<Document> doc_;
  std::vector<std::vector<peer::PdfWord>> words_;
};

// What the other word processor draws otherwise than Word, which is then not compared: the
// room (box) or the characters' order (text), and why.
struct PeerDiffers {
  bool box;
  bool text;
  const char* why;
};
const std::map<QString, PeerDiffers>& peerDiffers() {
  static const std::map<QString, PeerDiffers> kDiffers = {
      {u"a/b skewed"_s, {true, false, "it sets a skewed fraction stacked"}},
      {u"Kw=c(H+)c(OH-)"_s, {true, true, "it cannot read a lone sign as a script: an error mark"}},
      {u"14 6 C"_s, {false, true, "it prints the base before its scripts"}},
      {u"integral 0..1"_s, {true, false, "it sets an integral's limits under and over it"}},
      {u"product and contour integral"_s, {true, false, "it draws an empty limit as a box"}},
      {u"2KClO3 =MnO2,heat= 2KCl+3O2"_s,
       {true, true, "it cannot read a group character \"=\": an error mark"}},
      {u"box and border box"_s, {true, false, "it draws no frame round a border box"}},
      {u"phantom"_s, {true, true, "it leaves no room for a phantom, nor prints its text"}},
  };
  return kDiffers;
}

TEST_F(EquationPeerTest, EachEquationTakesTheRoomAndShowsTheCharactersThePeerGivesIt) {
  const std::map<int, QRectF> ours = equationBoxes(ourPages());
  const std::map<int, QRectF> peer = equationBoxes(peerPages());
  const std::vector<equation_test::Equation> all = equation_test::equations();
  const Story& story = *doc_->mainStory();
  const auto isEquationAt = [&](int pos) {
    if (story.charAt(pos) != kInlineObject) return false;
    const std::optional<KeptXml>& kept = doc_->inlineObjects.at(int(story.auxAt(pos))).kept;
    return kept && isEquation(*kept);
  };
  int at = 0;
  int compared = 0;
  for (int k = 0; k < int(all.size()); ++k, ++at) {
    SCOPED_TRACE(all[k].shows);
    ASSERT_TRUE(ours.contains(k) && peer.contains(k));
    while (at < story.length() && !isEquationAt(at)) ++at;
    const QRectF mine = ours.at(k);
    const QRectF theirs = peer.at(k);
    const QString text = lettersOf(doc_->text(story, at, at + 1));
    const QString printed = lettersOf(peerCharacters(k));
    const auto differs = peerDiffers().find(QString::fromUtf8(all[k].shows));
    const PeerDiffers d =
        differs == peerDiffers().end() ? PeerDiffers{false, false, ""} : differs->second;
    std::printf("%-30s ours %5.1f x %4.1f %-12s peer %5.1f x %4.1f %-12s %s\n", all[k].shows,
                mine.width(), mine.height(), qPrintable(text), theirs.width(), theirs.height(),
                qPrintable(printed), d.why);
    if (!d.box) {
      EXPECT_NEAR(mine.width(), theirs.width(), theirs.width() * 0.15);
      EXPECT_NEAR(mine.height(), theirs.height(), theirs.height() * 0.15);
      ++compared;
    }
    // Its characters as the text gives them, in the order the peer prints them.
    if (!d.text) {
      EXPECT_EQ(text, printed);
    }
  }
  EXPECT_GE(compared, 18);
}

}  // namespace
}  // namespace word::model
