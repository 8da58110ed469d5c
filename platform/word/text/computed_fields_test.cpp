#include "platform/word/text/computed_fields.h"

#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"
#include "platform/word/text/kept_lists.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using model::KeptKind;
using model::KeptXml;

KeptXml element(KeptKind kind, const QList<std::pair<QString, QString>>& attributes = {},
                model::KeptChildren children = {}) {
  KeptXml e = model::newKept(kind);
  e.children = std::move(children);
  for (const auto& [attribute, value] : attributes) e.attributes.append({e.ns, attribute, value});
  return e;
}

// Fields of `codes`, a paragraph a list, in a new document; what each shows, a line a paragraph.
// `data` gives the form data of the fields by their place among them.
QString shown(const std::vector<QStringList>& codes, const std::map<int, KeptXml>& data = {}) {
  WordFixture f;
  for (size_t p = 0; p < codes.size(); ++p) {
    if (p > 0) f.sel.typeParagraph();
    for (const QString& code : codes[p]) {
      f.sel.fields().add(f.sel.range(), code);
      f.sel.typeText(u" "_s);
    }
  }
  model::Story& story = *f.model->activeDocument()->mainStory();
  std::vector<int> begins;
  for (const int i : story.fieldCharacters()) {
    if (story.charAt(i) == model::kFieldBegin) begins.push_back(i);
  }
  for (const auto& [k, d] : data) story.setFieldData(begins.at(size_t(k)), model::keepElement(d));
  QString out;
  int paragraph = 0;
  for (const int begin : begins) {
    const int p = story.paragraphIndexAt(begin);
    out += p != paragraph ? u"\n"_s : out.isEmpty() ? QString() : u" "_s;
    paragraph = p;
    out += computedFieldText(story, model::fieldAt(story, begin)).value_or(u"-"_s);
  }
  return out;
}

// Legal numbers count the AUTONUMLGL fields before them; list numbers count by level, one
// level deeper for each LISTNUM before them in their paragraph unless \l sets it, a number
// starting those below it again, \s starting its own level at a number, each named list on its
// own; other fields compute nothing.
TEST(ComputedFieldsTest, NumberFieldsCountAsWordCountsThem) {
  const struct {
    std::vector<QStringList> codes;
    const char16_t* expected;
  } cases[] = {
      {{{u"AUTONUMLGL"_s}, {u"AUTONUMLGL"_s}, {u"AUTONUMLGL \\e"_s}, {u"AUTONUMLGL \\s :"_s}},
       u"1.\n2.\n3\n4:"},
      {{{u"AUTONUM"_s, u"AUTONUMLGL"_s, u"PAGE"_s}}, u"- 1. -"},
      {{{u"LISTNUM"_s},
        {u"LISTNUM"_s, u"LISTNUM"_s},
        {u"LISTNUM \\l 2"_s},
        {u"LISTNUM"_s},
        {u"LISTNUM \\l 2"_s, u"LISTNUM \\l 3"_s, u"LISTNUM \\l 4"_s}},
       u"1)\n2) a)\nb)\n3)\na) i) (1)"},
      {{{u"LISTNUM \\s 5"_s}, {u"LISTNUM"_s}}, u"5)\n6)"},
      {{{u"LISTNUM OutlineDefault"_s, u"LISTNUM OutlineDefault"_s},
        {u"LISTNUM \"LegalDefault\" \\l 2"_s},
        {u"LISTNUM OutlineDefault"_s, u"LISTNUM"_s}},
       u"I. A.\n1.1.\nII. a)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codes.front().join(u' ').toStdString());
    EXPECT_EQ(shown(c.codes).toStdString(), QString::fromUtf16(c.expected).toStdString());
  }
}

// A check box shows its state, else its default, an element without a value saying "on"; a
// drop-down its result's entry, else its default's, else its first, and nothing for an entry
// it does not have.
TEST(ComputedFieldsTest, FormFieldsShowTheirStateAndChosenEntry) {
  const auto checkBox = [](model::KeptChildren states) {
    return element(KeptKind::FormFieldData, {},
                   {element(KeptKind::CheckBox, {}, std::move(states))});
  };
  const auto dropDown = [](model::KeptChildren chosen) {
    model::KeptChildren list = std::move(chosen);
    for (const QString& entry : {u"物理"_s, u"化学"_s, u"生物"_s})
      list.push_back(element(KeptKind::ListEntry, {{u"val"_s, entry}}));
    return element(KeptKind::FormFieldData, {},
                   {element(KeptKind::DropDownList, {}, std::move(list))});
  };
  const QString box = u"FORMCHECKBOX"_s;
  const QString list = u"FORMDROPDOWN"_s;
  EXPECT_EQ(shown({{box, box, box, box, box}},
                  {{0, checkBox({element(KeptKind::Default, {{u"val"_s, u"1"_s}})})},
                   {1, checkBox({element(KeptKind::Default, {{u"val"_s, u"0"_s}})})},
                   {2, checkBox({element(KeptKind::Default, {{u"val"_s, u"0"_s}}),
                                 element(KeptKind::Checked)})},
                   {3, checkBox({element(KeptKind::Default, {{u"val"_s, u"1"_s}}),
                                 element(KeptKind::Checked, {{u"val"_s, u"0"_s}})})}}),
            u"☒ ☐ ☒ ☐ ☐"_s);
  EXPECT_EQ(shown({{list, list, list, list, list}},
                  {{0, dropDown({element(KeptKind::Result, {{u"val"_s, u"2"_s}}),
                                 element(KeptKind::Default, {{u"val"_s, u"1"_s}})})},
                   {1, dropDown({element(KeptKind::Default, {{u"val"_s, u"1"_s}})})},
                   {2, dropDown({})},
                   {3, dropDown({element(KeptKind::Result, {{u"val"_s, u"7"_s}})})}}),
            u"生物 化学 物理  "_s);
}

// A macro button shows what its code holds after the macro's name, and nothing without it.
TEST(ComputedFieldsTest, MacroButtonShowsItsDisplayText) {
  EXPECT_EQ(shown({{u"MACROBUTTON NoMacro 【单击此处输入答案】"_s},
                   {u" MACROBUTTON  AcceptAllChangesShown  [ 单击此处 ] "_s},
                   {u"MACROBUTTON NoMacro"_s}}),
            u"【单击此处输入答案】\n[ 单击此处 ]\n"_s);
}

// A STYLEREF field finds the first paragraph of its style among those it is given (the last
// with \l), else the nearest before them, else after them; the style named by its name or id,
// by its Chinese name or by a heading's level.
TEST(ComputedFieldsTest, StyleReferencesFindTheNearestParagraphOfTheirStyle) {
  WordFixture f;
  const QStringList texts = {u"前言"_s,   u"第一章 物质的分类"_s, u"正文一"_s, u"第一节 溶液"_s,
                             u"正文二"_s, u"第二章 化学反应"_s,   u"正文三"_s};
  f.sel.typeText(texts.join(u'\r'));
  model::Story& story = *f.model->activeDocument()->mainStory();
  model::StyleSheet& sheet = story.context().styles;
  for (const int level : {1, 2}) {
    model::Style heading;
    heading.name = u"heading %1"_s.arg(level);
    sheet.styles[u"Heading%1"_s.arg(level)] = heading;
  }
  const std::map<int, QString> styled = {
      {1, u"Heading1"_s}, {3, u"Heading2"_s}, {5, u"Heading1"_s}};
  for (const auto& paragraph : styled) {
    const int mark = story.markPosition(paragraph.first);
    const QString id = paragraph.second;
    story.editParagraphs(mark, mark + 1, [&](model::ParagraphFormat& pf) { pf.style = id; });
  }
  const auto start = [&](int p) {
    return p < story.paragraphCount() ? story.paragraphStartByIndex(p) : story.length();
  };
  const struct {
    const char16_t* code;
    int from;  // paragraphs [from, to) are those given; none where they are equal
    int to;
    const char16_t* expected;  // null: none found
  } cases[] = {
      {u"STYLEREF \"heading 1\"", 2, 5, u"第一章 物质的分类"},
      {u"STYLEREF 1", 1, 7, u"第一章 物质的分类"},
      {u"STYLEREF 1 \\l \\* MERGEFORMAT", 1, 7, u"第二章 化学反应"},
      {u"STYLEREF \"标题 2\"", 4, 7, u"第一节 溶液"},
      {u"STYLEREF Heading1", 6, 6, u"第二章 化学反应"},
      {u"STYLEREF 2", 0, 0, u"第一节 溶液"},
      {u"STYLEREF \"无此样式\"", 0, 7, nullptr},
      {u"STYLEREF", 0, 7, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.code).toStdString());
    const std::optional<QString> found =
        model::styleRefText(story, QString::fromUtf16(c.code), start(c.from),
                            c.to == c.from ? start(c.from) : start(c.to));
    if (!c.expected) {
      EXPECT_FALSE(found) << found->toStdString();
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->toStdString(), QString::fromUtf16(c.expected).toStdString());
  }
}

}  // namespace
}  // namespace word
