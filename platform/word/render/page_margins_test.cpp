#include "platform/word/render/page_margins.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// A document of sections, each of paragraphs written as `texts` (a form feed breaks the page),
// ended by the set-up given; the last takes the document's.
struct Sections {
  std::shared_ptr<Document> doc = std::make_shared<Document>(u"试卷"_s);
  std::vector<int> ids;  // of the sections, first to last

  void append(const QString& text) {
    Story& s = *doc->mainStory();
    s.insert(s.length() - 1, text, FormatTable::kDefault);
  }
  // Ends a section of `text` that has `setup`.
  void section(const QString& text, const SectionSetup& setup) {
    append(text);
    Story& s = *doc->mainStory();
    InlineObject end;
    end.type = kInlineKept;
    end.kept = KeptXml{{}, u"sectPr"_s, {}, {}, {}};
    end.keptPlace = KeptPlace::Section;
    end.section = setup;
    ids.push_back(doc->insertInlineObject(s, s.length() - 1, end, FormatTable::kDefault));
    append(u"\r"_s);
  }
  void last(const QString& text) {
    append(text);
    ids.push_back(0);
  }
  void margin(int section, bool footer, int kind, const QString& text) {
    doc->ownMargin(ids.at(size_t(section)), footer, kind)
        ->story->insert(0, text, FormatTable::kDefault);
  }
};

QString textOf(const std::shared_ptr<Story>& story) {
  return story ? story->text(0, story->length() - 1) : u"-"_s;
}

// Which section each page belongs to, the header and footer it shows and its number: a first
// page, even pages, a section without headers of its own showing those before it, a section
// starting its numbers again and one going on from it.
TEST(PageMarginsTest, EachPageShowsItsSectionsHeadersOrTheNearestBefore) {
  const QString page = QString(QChar(kPageBreak));
  Sections s;
  s.doc->pageSetup.oddAndEvenPagesHeaderFooter = true;
  SectionSetup titled;
  titled.differentFirstPageHeaderFooter = true;
  s.section(u"a"_s + page + u"b"_s, titled);
  SectionSetup restarted = titled;
  restarted.pageNumberStart = 7;
  s.section(u"c"_s + page + u"d"_s, restarted);
  s.last(u"e"_s + page + u"f"_s + page + u"g"_s);
  s.margin(0, false, kPrimaryMargin, u"A1"_s);
  s.margin(0, false, kFirstPageMargin, u"A2"_s);
  s.margin(0, false, kEvenPagesMargin, u"A3"_s);
  s.margin(0, true, kPrimaryMargin, u"FA"_s);
  s.margin(2, false, kPrimaryMargin, u"C1"_s);
  s.margin(2, true, kFirstPageMargin, u"FC"_s);  // the last section has no first page of its own

  const struct {
    int section;
    int kind;
    const char16_t* header;
    const char16_t* footer;
    int number;
  } pages[] = {
      {0, kFirstPageMargin, u"A2", u"-", 1}, {0, kEvenPagesMargin, u"A3", u"-", 2},
      {1, kFirstPageMargin, u"A2", u"-", 7}, {1, kEvenPagesMargin, u"A3", u"-", 8},
      {2, kPrimaryMargin, u"C1", u"FA", 9},  {2, kEvenPagesMargin, u"A3", u"-", 10},
      {2, kPrimaryMargin, u"C1", u"FA", 11},
  };
  ASSERT_EQ(s.doc->layoutFor(s.doc->mainStory()).pageCount(), 7);
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const auto& expected = pages[n - 1];
    const PageMargins m = pageMargins(*s.doc, n);
    EXPECT_EQ(m.section, s.ids[size_t(expected.section)]);
    EXPECT_EQ(m.kind, expected.kind);
    EXPECT_EQ(textOf(m.header), QString::fromUtf16(expected.header));
    EXPECT_EQ(textOf(m.footer), QString::fromUtf16(expected.footer));
    EXPECT_EQ(m.numbers.page, expected.number);
  }
}

// The counts of pages, worked out for a footer that shows them: the document's pages and the
// section's. A section that begins and ends on a page another section began has no page of its
// own: the page stays the one before's.
TEST(PageMarginsTest, PageCountsAreTheDocumentsAndTheSections) {
  const QString page = QString(QChar(kPageBreak));
  Sections s;
  s.section(u"a"_s + page + u"b"_s, {});
  SectionSetup continuous;
  continuous.start = SectionStart::Continuous;
  s.section(u"c"_s, continuous);
  s.last(u"d"_s + page + u"e"_s + page + u"f"_s);
  Story& footer = *s.doc->ownMargin(s.ids[0], true, kPrimaryMargin)->story;
  insertField(footer, 0, u"SECTIONPAGES"_s, FormatTable::kDefault);
  insertField(footer, 0, u"NUMPAGES"_s, FormatTable::kDefault);

  ASSERT_EQ(s.doc->layoutFor(s.doc->mainStory()).pageCount(), 5);
  const struct {
    int section;
    PageNumbers numbers;
  } pages[] = {{0, {1, 5, 2}}, {0, {2, 5, 2}}, {2, {3, 5, 3}}, {2, {4, 5, 3}}, {2, {5, 5, 3}}};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const PageMargins m = pageMargins(*s.doc, n);
    EXPECT_EQ(m.section, s.ids[size_t(pages[n - 1].section)]);
    EXPECT_EQ(m.numbers, pages[n - 1].numbers);
  }
}

}  // namespace
}  // namespace word::model
