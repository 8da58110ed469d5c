#include "engine/alias_rules.h"

#include "engine/centre_flag.h"
#include "engine/rule_test_fixture.h"
#include "platform/word/base/dispatch.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// The hidden lists of the input window: name, alias, centre flag, condition alias.
struct FakeLists : ConditionResources {
  struct Row {
    QString name, alias, centre;
  };
  int listCount() const override { return int(rows.size()); }
  QString List1(int row) const override { return rows[row].name; }
  QString List2(int row) const override { return rows[row].alias; }
  QString List3(int row) const override { return rows[row].centre; }
  QString List4(int) const override { return QString(); }
  std::vector<Row> rows;
};

// Passes every call on to the word processor, except that setting one member
// of any object is passed on as setting a member it does not know: the word
// processor itself refuses it, as a document that rejects a format would.
class RefusingPut : public word::Dispatch {
 public:
  RefusingPut(word::DispatchPtr inner, QString member)
      : inner_(std::move(inner)), member_(std::move(member)) {}

  word::Variant invoke(const QString& member, word::CallKind kind,
                       const word::Args& args) override {
    const bool refused =
        kind == word::CallKind::Put && member.compare(member_, Qt::CaseInsensitive) == 0;
    word::Args passed;
    for (const word::Variant& arg : args) passed.push_back(unwrapped(arg));
    const word::Variant result =
        inner_->invoke(refused ? u"Refused"_s + member : member, kind, passed);
    if (result.type() != word::Variant::Type::Object) return result;
    return word::DispatchPtr(std::make_shared<RefusingPut>(result.toObject(), member_));
  }

 private:
  // The word processor knows only its own objects as arguments.
  static word::Variant unwrapped(const word::Variant& arg) {
    if (arg.type() != word::Variant::Type::Object) return arg;
    const auto wrapped = std::dynamic_pointer_cast<RefusingPut>(arg.toObject());
    return wrapped ? word::Variant(wrapped->inner_) : arg;
  }

  word::DispatchPtr inner_;
  QString member_;
};

class AliasTest : public ChemRuleTest {
 protected:
  explicit AliasTest(Provider provider = Provider::InProcess)
      : ChemRuleTest(Templates::Shipped, provider) {
    lists.rows = {{u"等号"_s, u"{dh}"_s, u"1"_s}, {u"等号"_s, u"{flat}"_s, u"0"_s}};
    wiring().conditionLists = &lists;
  }
  int baseline() const { return shared().WordApp.selection().paragraphs().baseLineAlignment(); }
  word::Template userTemplate() const {
    return shared().WordApp.templates().item(shared().UserTemplatePath);
  }

  FakeLists lists;
};

TEST_F(AliasTest, AliasInsertsItsResource) {
  EXPECT_EQ(writeLine(u"a{dh}b"_s), u"¶{base=1} \"a\" "_s + kUserEquals + u" \"b\""_s);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(AliasTest, ResourceNotCentredSitsOnTheFarEastBaseLine) {
  writeLine(u"{flat}"_s);
  EXPECT_EQ(baseline(), 3);
}

TEST_F(AliasTest, SameAliasTwice) {
  EXPECT_EQ(writeLine(u"{dh}{dh}"_s), u"¶{base=1} "_s + kUserEquals + u" "_s + kUserEquals);
}

// An unknown alias, or one that differs in case, is written as text, silently.
TEST_F(AliasTest, UnknownAliasIsText) {
  EXPECT_EQ(writeLine(u"a{DH}b{}"_s), u"\"a{DH}b{}\""_s);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(AliasTest, AliasWithoutClosingBraceTakesTheRestOfTheLine) {
  EXPECT_EQ(writeLine(u"a{dh"_s), u"¶{base=1} \"a\" "_s + kUserEquals);
}

// Without a resource of that alias, an entry named like the braced alias is
// inserted, and it is not centred even after a centred resource in the line.
TEST_F(AliasTest, EntryNamedLikeTheAlias) {
  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(u"Q"_s);
  sel.setStart(0);
  userTemplate().autoTextEntries().add(u"{q}"_s, sel.range());
  sel.setStart(1);
  writeLine(u"{dh}{q}"_s);
  EXPECT_EQ(dumped(), u"¶{base=3} \"Q\" "_s + kUserEquals + u" \"Q\""_s);
}

// The failures of an alias's steps, whether the engine reaches the word
// processor in this process or in another.
class AliasErrorTest : public BothWays<AliasTest> {};

INSTANTIATE_TEST_SUITE_P(Alias, AliasErrorTest, kBothProviders, ProviderName());

// The alias's own failure is quiet; a later failure in the line is reported
// and marked as in any line.
TEST_P(AliasErrorTest, LaterFailuresAreStillReported) {
  shared()
      .WordApp.templates()
      .item(shared().TemplatePath)
      .autoTextEntries()
      .item(u"焓变"_s)
      .remove();
  EXPECT_EQ(writeLine(u"{nope}{dh}(H)b"_s),
            u"¶{base=1} \"{nope}\" "_s + kUserEquals + u" \"  （┉）  b\""_s);
  EXPECT_EQ(prompts().size(), 1u);
}

// Whether the alias was written depends on the insertion alone: a refused
// alignment after it neither writes the alias as text nor is reported.
TEST_P(AliasErrorTest, RefusedAlignmentAfterTheInsertion) {
  const word::Application app = shared().WordApp;
  shared().WordApp =
      word::Application(std::make_shared<RefusingPut>(app.dispatch(), u"BaseLineAlignment"_s));
  tavo.type(u"a{dh}b"_s);
  WriteLineToWord(chain);
  shared().WordApp = app;
  EXPECT_EQ(dumped(), u"\"a\" "_s + kUserEquals + u" \"b\""_s);
  EXPECT_TRUE(prompts().empty());
}

// Without the user template nothing can be inserted: the alias is text.
TEST_F(AliasTest, UserTemplateNotLoaded) {
  shared().UserTemplatePath = inFolder(u"other.dot"_s);
  EXPECT_EQ(writeLine(u"a{dh}b"_s), u"\"a{dh}b\""_s);
  EXPECT_TRUE(prompts().empty());
}

TEST_F(AliasTest, TextModeHasNoAliases) { EXPECT_EQ(writeText(u"{dh}"_s), u"\"{dh}\""_s); }

TEST(CentreFlagTest, OnlyTheTextsOfTrueAreTrue) {
  for (const QString& on : {u"1"_s, u"-1"_s, u"true"_s, u"True"_s, u"TRUE"_s}) {
    EXPECT_TRUE(CentreFlagOn(on)) << on.toStdString();
  }
  for (const QString& off : {u""_s, u"0"_s, u"2"_s, u"False"_s, u"yes"_s, u" 1"_s, u"truth"_s}) {
    EXPECT_FALSE(CentreFlagOn(off)) << off.toStdString();
  }
}

}  // namespace
}  // namespace engine
