#include "platform/word/render/margin_painter.h"

#include <gtest/gtest.h>

#include "platform/word/render/document_renderer.h"
#include "platform/word/render/page_margins.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/fields.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// Dark pixels of `image` (at 100%) in a rectangle given in points.
int ink(const QImage& image, QRectF points) {
  const QRect r =
      QRect(QPoint(int(points.left() * kPixelsPerPoint), int(points.top() * kPixelsPerPoint)),
            QPoint(int(points.right() * kPixelsPerPoint), int(points.bottom() * kPixelsPerPoint)))
          .intersected(image.rect());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 140;
  }
  return n;
}

// Three pages, a first page of their own and different odd and even pages: each header and
// footer is told apart by how far along its line it reaches.
TEST(MarginPainterTest, HeadersStandBelowThePagesTopAndFootersAboveItsBottom) {
  auto doc = std::make_shared<Document>(u"试卷"_s);
  PageSetup& page = doc->pageSetup;
  page.differentFirstPageHeaderFooter = true;
  page.oddAndEvenPagesHeaderFooter = true;
  const char16_t breaks[] = {kPageBreak, kPageBreak};
  doc->mainStory()->insert(0, QStringView(breaks, 2), FormatTable::kDefault);
  // The n-th kind's texts are n characters long.
  for (int kind = 1; kind <= 3; ++kind) {
    doc->header(kind)->insert(0, QString(kind, u'页'), FormatTable::kDefault);
    doc->footer(kind)->insert(0, QString(kind, u'脚'), FormatTable::kDefault);
  }
  const double em = 10.5;  // the body text's size
  const auto reach = [&](const QImage& image, double top, double bottom) {
    int chars = 0;
    for (int k = 0; k < 4; ++k) {
      const double left = page.leftMargin + k * em;
      if (ink(image, QRectF(left + 1, top, em - 2, bottom - top)) > 5) chars = k + 1;
    }
    return chars;
  };
  DocumentRenderer renderer(doc);
  ASSERT_EQ(renderer.pageCount(), 3);
  const int expected[] = {2, 3, 1};  // first page, even page, odd page
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const QImage image = renderer.renderPage(n, 100);
    EXPECT_EQ(reach(image, page.headerDistance, page.topMargin), expected[n - 1]);
    EXPECT_EQ(
        reach(image, page.pageHeight - page.bottomMargin, page.pageHeight - page.footerDistance),
        expected[n - 1]);
    // Nothing above the header's distance, nothing below the footer's.
    EXPECT_EQ(ink(image, QRectF(0, 0, page.pageWidth, page.headerDistance - 1)), 0);
    EXPECT_EQ(ink(image, QRectF(0, page.pageHeight - page.footerDistance + 1, page.pageWidth,
                                page.footerDistance - 1)),
              0);
  }
}

// Page fields in a header and footer show each page's numbers: every page looks as it would
// with its numbers typed in, the number taking no more room than its digits.
TEST(MarginPainterTest, PageFieldsShowTheNumbersOfThePageTheyAreOn) {
  const char16_t breaks[] = {kPageBreak, kPageBreak};
  const auto threePages = [&] {
    auto doc = std::make_shared<Document>(u"试卷"_s);
    doc->mainStory()->insert(0, QStringView(breaks, 2), FormatTable::kDefault);
    return doc;
  };
  // The fields keep the results another program saved, as a file gives them.
  const auto field = [](Story& s, const QString& code, const QString& stored) {
    const FieldSpan f = insertField(s, s.length() - 1, code, FormatTable::kDefault);
    s.insert(f.separator + 1, stored, FormatTable::kDefault);
  };
  const auto text = [](Story& s, const QString& t) {
    s.insert(s.length() - 1, t, FormatTable::kDefault);
  };
  auto fields = threePages();
  text(*fields->footer(1), u"第"_s);
  field(*fields->footer(1), u" PAGE  \\* MERGEFORMAT "_s, u"1"_s);
  text(*fields->footer(1), u"页 共"_s);
  field(*fields->footer(1), u"NUMPAGES"_s, u"1"_s);
  text(*fields->footer(1), u"页"_s);
  field(*fields->header(1), u"SECTIONPAGES"_s, u"9"_s);
  // The same pages with the numbers typed: a first page, even and odd pages of their own.
  auto typed = threePages();
  typed->pageSetup.differentFirstPageHeaderFooter = true;
  typed->pageSetup.oddAndEvenPagesHeaderFooter = true;
  const int kindOfPage[] = {2, 3, 1};
  for (int n = 1; n <= 3; ++n) {
    text(*typed->footer(kindOfPage[n - 1]), u"第%1页 共3页"_s.arg(n));
    text(*typed->header(kindOfPage[n - 1]), u"3"_s);
  }

  DocumentRenderer withFields(fields);
  DocumentRenderer withNumbers(typed);
  ASSERT_EQ(withFields.pageCount(), 3);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const QImage page = withFields.renderPage(n, 100);
    EXPECT_GT(ink(page, QRectF(QPointF(0, 0), withFields.pageSize(1))), 0);
    EXPECT_EQ(page, withNumbers.renderPage(n, 100));
  }
}

// A page field's \* switch writes its number in the format it names, on every page of a paper
// of three.
TEST(MarginPainterTest, PageFieldsShowTheirNumbersInTheFormatOfTheirSwitch) {
  const struct {
    const char16_t* code;
    const char16_t* shown[3];
  } cases[] = {
      {u" PAGE \\* CHINESENUM1 ", {u"一", u"二", u"三"}},
      {u" PAGE \\* CHINESENUM2 ", {u"壹", u"贰", u"叁"}},
      {u" PAGE \\* CHINESENUM3 ", {u"一", u"二", u"三"}},
      {u" PAGE \\* Arabic ", {u"1", u"2", u"3"}},
      {u" PAGE \\* roman ", {u"i", u"ii", u"iii"}},
      {u" PAGE \\* ROMAN \\* MERGEFORMAT ", {u"I", u"II", u"III"}},
      {u" PAGE \\* alphabetic ", {u"a", u"b", u"c"}},
      {u" PAGE \\* ALPHABETIC ", {u"A", u"B", u"C"}},
      {u" PAGE \\* CardText ", {u"one", u"two", u"three"}},
      {u" PAGE \\* Ordinal ", {u"1st", u"2nd", u"3rd"}},
      {u" NUMPAGES \\* CHINESENUM3 ", {u"三", u"三", u"三"}},
      {u" SECTIONPAGES \\* ROMAN ", {u"III", u"III", u"III"}},
  };
  const char16_t breaks[] = {kPageBreak, kPageBreak};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.code).toStdString());
    auto doc = std::make_shared<Document>(u"试卷"_s);
    doc->mainStory()->insert(0, QStringView(breaks, 2), FormatTable::kDefault);
    Story& footer = *doc->footer(1);
    footer.insert(0, u"第页"_s, FormatTable::kDefault);
    const FieldSpan f = insertField(footer, 1, QString::fromUtf16(c.code), FormatTable::kDefault);
    footer.insert(f.separator + 1, u"1"_s, FormatTable::kDefault);  // as another program saved it
    ASSERT_EQ(DocumentRenderer(doc).pageCount(), 3);
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(n);
      const auto shown = pageFieldText(footer, fieldAt(footer, 1), pageMargins(*doc, n).numbers);
      ASSERT_TRUE(shown);
      EXPECT_EQ(*shown, QString::fromUtf16(c.shown[n - 1]));
    }
  }
}

}  // namespace
}  // namespace word::model
