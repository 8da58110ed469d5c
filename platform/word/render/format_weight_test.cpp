// Every format is drawn alike at every scale: the window's painting and the pictures of pages
// and ranges made at print resolution keep each format's weight against regular text.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// A heading of a teacher's paper in each format, a line each: Chinese and its digits in 黑体
// (a face without a bold of its own, as another word processor sets a heading's Latin
// characters in it too), and Latin in Times New Roman, which has one.
struct FormatsPage : HostFixture {
  struct Format {
    const char* name;
    std::function<void(CharFormat&)> set;
  };
  static const std::vector<Format>& formats() {
    static const std::vector<Format> all = {
        {"regular", [](CharFormat&) {}},
        {"bold", [](CharFormat& f) { f.bold = true; }},
        {"italic", [](CharFormat& f) { f.italic = true; }},
        {"bold italic",
         [](CharFormat& f) {
           f.bold = true;
           f.italic = true;
         }},
        {"underlined", [](CharFormat& f) { f.underline = 1; }},
        {"coloured", [](CharFormat& f) { f.color = 0xC00000; }},
    };
    return all;
  }
  static constexpr int kScripts = 2;

  FormatsPage() {
    Selection& sel = document().selection();
    for (size_t k = 0; k < formats().size() * kScripts; ++k) {
      sel.typeText(k % kScripts == 0 ? u"一、选择题（每题3分，共12分）"_s
                                     : u"Question 12 (3 marks)"_s);
      sel.typeText(u"\r");
    }
    Story& story = *document().mainStory();
    for (int p = 0; p < int(formats().size()) * kScripts; ++p) {
      story.editFormat(story.paragraphStartByIndex(p), story.markPosition(p), [&](CharFormat& f) {
        f.name = f.nameOther = p % kScripts == 0 ? u"黑体"_s : u"Times New Roman"_s;
        f.nameFarEast = u"黑体"_s;
        f.size = 16;
        formats()[p / kScripts].set(f);
      });
    }
  }
};

// Bold, italic, underline and colour, in Chinese and Latin, weigh against regular text in the
// pictures of the page at 150, 300 and 600 dots an inch, and in a range's picture, within a
// tenth of what they weigh in the window at 100 %; bold is bolder than regular in each.
TEST(FormatWeightTest, EachFormatWeighsAlikeInTheWindowAndInPictures) {
  FormatsPage page;
  DocumentRenderer renderer(page.model->activeDocument());
  Layout& layout = page.document().layoutFor(page.document().mainStory());
  std::vector<LineBox> lines = layout.linesOfPage(1);
  // The empty paragraph after them aside.
  ASSERT_EQ(lines.size(), FormatsPage::formats().size() * FormatsPage::kScripts + 1);
  lines.pop_back();
  // Each line's ink against its script's regular line's, in a picture `scale` pixels a point
  // whose top-left corner stands at `corner` of the page.
  const auto weights = [&](const QImage& image, double scale, QPointF corner = {}) {
    std::vector<double> out;
    for (size_t k = 0; k < lines.size(); ++k) {
      const auto box = [&](size_t line) {
        return QRectF(lines[line].units.front().x, lines[line].top, 300, lines[line].height)
            .translated(-corner);
      };
      out.push_back(inkWeight(image, box(k), scale) /
                    inkWeight(image, box(k % FormatsPage::kScripts), scale));
    }
    return out;
  };
  const std::vector<double> window = weights(renderer.renderPage(1, 100), kPixelsPerPoint);
  struct Picture {
    std::string what;
    QImage image;
    double scale;
    QPointF corner;
  };
  std::vector<Picture> pictures;
  for (const double dpi : {150.0, 300.0, 600.0})
    pictures.push_back({std::to_string(int(dpi)) + " dpi",
                        renderer.pagePicture(1, dpi / 72, false),
                        dpi / 72,
                        {}});
  const Story& story = *page.document().mainStory();
  const DocumentRenderer::RangePicture range = renderer.renderRange(0, story.length() - 1);
  pictures.push_back({"the range's picture", range.image, range.image.dotsPerMeterX() * 0.0254 / 72,
                      range.corner});

  for (size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(std::string(FormatsPage::formats()[k / FormatsPage::kScripts].name) +
                 (k % FormatsPage::kScripts == 0 ? ", Chinese" : ", Latin"));
    if (k / FormatsPage::kScripts == 1) {
      EXPECT_GT(window[k], 1.3);
    }
    for (const Picture& picture : pictures) {
      SCOPED_TRACE(picture.what);
      EXPECT_NEAR(weights(picture.image, picture.scale, picture.corner)[k], window[k],
                  window[k] * 0.1);
    }
  }
}

}  // namespace
}  // namespace word::model
