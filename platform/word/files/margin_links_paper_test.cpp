#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/document/margin_links.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/testing/section_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// The drawings anchored in `story` that are not deleted.
int drawingsAnchoredIn(const Document& doc, const Story& story) {
  int n = 0;
  for (const auto& s : doc.shapes.all())
    n += !s->deleted && s->anchor && &s->anchor->story() == &story;
  return n;
}

// A section given its own footer gets a copy of the one it showed, fields and drawings included,
// which edits leave apart from the original; linked again, it drops the copy and its drawings
// and shows the original, whose drawings stay. The first section cannot be linked.
TEST(MarginLinksTest, AnUnlinkedFooterIsACopyAndALinkedOneShowsTheOriginalAgain) {
  QTemporaryDir dir;
  const QString paper = dir.filePath(u"paper.docx"_s);
  section_paper::writeWordPaper(paper);
  const auto doc = docx::openDocx(paper, ListGalleries());
  ASSERT_TRUE(doc);
  const std::vector<Document::TextSection> sections = doc->sections();
  ASSERT_EQ(sections.size(), 3u);
  const std::shared_ptr<Margin> first = doc->ownMargins(sections[0].id).of(true, kPrimaryMargin);
  ASSERT_TRUE(first);
  auto drawing = std::make_shared<Shape>();
  drawing->width = drawing->height = 20;
  doc->addShape(drawing, TextAnchor(first->story, 3, 3));

  EXPECT_TRUE(linksToPrevious(*doc, sections, 1, true, kPrimaryMargin));
  setLinkToPrevious(*doc, sections, 1, true, kPrimaryMargin, false);
  EXPECT_FALSE(linksToPrevious(*doc, sections, 1, true, kPrimaryMargin));
  const std::shared_ptr<Margin> own = doc->ownMargins(sections[1].id).of(true, kPrimaryMargin);
  ASSERT_TRUE(own);
  ASSERT_NE(own, first);
  EXPECT_EQ(own->story->text(0, own->story->length()),
            first->story->text(0, first->story->length()));
  EXPECT_EQ(own->story->fieldCharacters(), first->story->fieldCharacters());
  EXPECT_EQ(drawingsAnchoredIn(*doc, *own->story), 1);
  EXPECT_EQ(doc->marginShown(sections, 2, true, kFirstPageMargin),
            doc->ownMargins(sections[0].id).of(true, kFirstPageMargin));
  own->story->insert(0, u"第二节 "_s, FormatTable::kDefault);
  EXPECT_FALSE(first->story->text(0, first->story->length()).contains(u"第二节"_s));

  setLinkToPrevious(*doc, sections, 1, true, kPrimaryMargin, true);
  EXPECT_TRUE(linksToPrevious(*doc, sections, 1, true, kPrimaryMargin));
  EXPECT_EQ(doc->marginShown(sections, 1, true, kPrimaryMargin), first);
  EXPECT_EQ(drawingsAnchoredIn(*doc, *own->story), 0);
  EXPECT_EQ(drawingsAnchoredIn(*doc, *first->story), 1);

  setLinkToPrevious(*doc, sections, 0, true, kPrimaryMargin, true);
  EXPECT_FALSE(linksToPrevious(*doc, sections, 0, true, kPrimaryMargin));
  EXPECT_EQ(doc->ownMargins(sections[0].id).of(true, kPrimaryMargin), first);
}

}  // namespace
}  // namespace word::model
