/*
 * Checks that InsertAutoText takes an entry from exactly the template its path names. The fixture
 * puts a different entry into each of two loaded templates, a drawing and a text, so that a lookup
 * in the wrong template would show.
 */
#include "engine/autotext_insertion.h"

#include "engine/engine_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

namespace model = word::model;

class AutoTextInsertionTest : public EngineTest {
 protected:
  AutoTextInsertionTest() {
    shared().WordApp = registry.getRunning();
    shared().TemplatePath = inFolder(u"tavo.dot"_s);
    shared().UserTemplatePath = inFolder(u"user.dot"_s);
    // The shared template holds a drawing, the user template a text.
    writeTemplateFile(u"tavo.dot"_s);
    writeTemplateFile(u"user.dot"_s);
    auto drawing = std::make_shared<model::Document>(QString());
    auto sign = std::make_shared<model::Shape>();
    sign->name = u"==="_s;
    drawing->addShape(sign, model::TextAnchor(drawing->mainStory(), 0, 0));
    auto text = std::make_shared<model::Document>(QString());
    text->selection().typeText(u"资源"_s);
    // The add-in list is filled directly instead of through AttachWord, giving each template
    // exactly one entry.
    registry.current()->addIns = {
        std::make_shared<model::Template>(
            model::Template{shared().TemplatePath, {model::AutoTextEntry{u"==="_s, drawing}}}),
        std::make_shared<model::Template>(
            model::Template{shared().UserTemplatePath, {model::AutoTextEntry{u"文字"_s, text}}})};
  }

  // Gives 0 when nothing is raised, so a call that unexpectedly succeeds fails the comparison with
  // kNoSuchMember.
  static int errorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const word::AutomationError& e) {
      return e.number();
    }
    return 0;
  }
};

TEST_F(AutoTextInsertionTest, EntriesComeFromTheTemplateNamedByItsPath) {
  const word::Selection sel = shared().WordApp.selection();
  InsertAutoText(sel, shared().UserTemplatePath, u"文字"_s);
  InsertAutoText(sel, shared().TemplatePath, u"==="_s);
  // The drawing is found under the entry's name right after the insertion.
  const word::Shape inserted = shared().WordApp.activeDocument().shapes().item(u"==="_s);
  // Renaming it lets the dump below prove that the lookup reached the inserted drawing.
  inserted.setName(u"kept"_s);
  EXPECT_TRUE(dumped().startsWith(u"\"资源\"\n◇"_s));
  EXPECT_TRUE(dumped().contains(u"\"kept\""_s));

  // The entry exists, but only in the user template, which is not searched here.
  EXPECT_EQ(errorOf([&] { InsertAutoText(sel, shared().TemplatePath, u"文字"_s); }),
            word::err::kNoSuchMember);
  // No loaded template has this path.
  EXPECT_EQ(errorOf([&] { InsertAutoText(sel, inFolder(u"other.dot"_s), u"==="_s); }),
            word::err::kNoSuchMember);
}

}  // namespace
}  // namespace engine
