#include "platform/word/document/sequence_numbers.h"

#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// Updated, each SEQ field shows its place in its own sequence, in the format its switch names:
// \r starts the sequence again, \c repeats the number before, \h shows nothing, and a sequence
// is named regardless of case.
TEST(SequenceNumbersTest, UpdatedSeqFieldsCountTheirSequence) {
  WordFixture f;
  const struct {
    const char16_t* code;
    const char16_t* shown;
  } fields[] = {
      {u"SEQ 题 \\* CHINESENUM3", u"一"},
      {u"SEQ 图", u"1"},
      {u"SEQ 题 \\* CHINESENUM1", u"二"},
      {u"SEQ 题 \\c \\* ROMAN", u"II"},
      {u"SEQ Fig \\* alphabetic", u"a"},
      {u"SEQ fig \\* ALPHABETIC", u"B"},
      {u"SEQ 题 \\r 10 \\* CHINESENUM2", u"壹拾"},
      {u"SEQ 题 \\* Ordinal", u"11th"},
      {u"SEQ 题 \\* CardText", u"twelve"},
      {u"SEQ 题 \\h", u""},
      {u"SEQ 题 \\* roman", u"xiv"},
      {u"SEQ 图 \\* Arabic", u"2"},
  };
  for (const auto& field : fields) {
    f.sel.fields().add(f.sel.range(), QString::fromUtf16(field.code));
    f.sel.endKey(wdStory);
    f.sel.typeText(u" "_s);
  }
  const Object all(f.doc.fields());
  all.run(u"Update"_s);
  for (int i = 1; i <= int(std::size(fields)); ++i) {
    SCOPED_TRACE(i);
    const Object field(all.object(u"Item"_s, {i}));
    EXPECT_EQ(Range(field.object(u"Result"_s)).text(), QString::fromUtf16(fields[i - 1].shown));
  }
}

}  // namespace
}  // namespace word
