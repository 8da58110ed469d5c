// Bookmarks and hyperlinks as a caller in another process reaches them.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/remote/served_model.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A question marked by a bookmark, a hyperlink to it, one to a URL, and a REF field to it.
const QByteArray kRemoteBody =
    "<w:body>"
    R"(<w:p><w:bookmarkStart w:id="0" w:name="q1"/><w:r><w:t>Which gas is made?</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"
    R"(<w:p><w:hyperlink w:anchor="q1" w:history="1"><w:r><w:t>back</w:t></w:r></w:hyperlink><w:r><w:t xml:space="preserve"> or </w:t></w:r><w:hyperlink r:id="rIdWeb"><w:r><w:t>the web</w:t></w:r></w:hyperlink></w:p>)"
    R"(<w:p><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> REF q1 </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>old</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)"
    "<w:sectPr/></w:body>";

// The steps build on one another in a single document: links and bookmarks added early are still
// there when the field is updated at the end.
TEST(RemoteLinksTest, BookmarksAndHyperlinksAnswerCallsFromAnotherProcess) {
  QTemporaryDir dir;
  const QString paper = dir.filePath(u"linked.docx"_s);
  // The relationship id must match the r:id in the body, since that hyperlink carries no address
  // of its own.
  word_paper_test::writePaper(paper, kRemoteBody, {{u"rIdWeb"_s, u"https://example.org/"_s}});
  ServedModel served;
  const Application remote = served.connect();
  const Document doc = remote.documents().open(paper);

  const Object bookmarks(doc.object(u"Bookmarks"_s));
  EXPECT_EQ(bookmarks.get(u"Count"_s).toInt(), 1);
  EXPECT_TRUE(bookmarks.call(u"Exists"_s, {u"q1"_s}).toBool());
  const Object q1(bookmarks.object(u"Item"_s, {u"q1"_s}));
  // The bookmark ends inside the paragraph, so its text comes without the paragraph mark.
  EXPECT_EQ(Range(q1.object(u"Range"_s)).text(), u"Which gas is made?"_s);
  // The range is an object argument: it crosses as a handle, which the server turns back into its
  // own object.
  bookmarks.run(u"Add"_s, {u"web"_s, Variant(doc.paragraphs().item(2).range().dispatch())});
  EXPECT_EQ(bookmarks.get(u"Count"_s).toInt(), 2);
  EXPECT_EQ(Object(bookmarks.object(u"Item"_s, {2})).get(u"Name"_s).toString(), u"web"_s);
  // The server answers a failure with its number, so the caller can tell this error from others.
  EXPECT_EQ(errorOf([&] { bookmarks.object(u"Item"_s, {u"none"_s}); }), err::kNoSuchMember);

  const Object links(doc.object(u"Hyperlinks"_s));
  // Asserted, because items 1 and 2 are fetched next.
  ASSERT_EQ(links.get(u"Count"_s).toInt(), 2);
  const Object back(links.object(u"Item"_s, {1}));
  // A w:anchor target shows up as SubAddress, a relationship target as Address.
  EXPECT_EQ(back.get(u"SubAddress"_s).toString(), u"q1"_s);
  EXPECT_EQ(back.get(u"TextToDisplay"_s).toString(), u"back"_s);
  const Object web(links.object(u"Item"_s, {2}));
  EXPECT_EQ(web.get(u"Address"_s).toString(), u"https://example.org/"_s);
  EXPECT_EQ(Range(web.object(u"Range"_s)).text(), u"the web"_s);
  links.run(u"Add"_s,
            {Variant(doc.paragraphs().item(1).range().dispatch()), u"https://example.org/gas"_s});
  EXPECT_EQ(links.get(u"Count"_s).toInt(), 3);
  // Deleted through the object fetched before the Add, not by looking up a position again.
  web.run(u"Delete"_s);
  EXPECT_EQ(links.get(u"Count"_s).toInt(), 2);

  // Update returns 0 when no field failed.
  EXPECT_EQ(Object(doc.object(u"Fields"_s)).call(u"Update"_s).toInt(), 0);
  // The REF result "old" has become q1's text; \x15 is the field's end mark and \r the
  // paragraph's.
  EXPECT_EQ(doc.paragraphs().item(3).range().text(), u"Which gas is made?\x15\r"_s);
}

}  // namespace
}  // namespace word
