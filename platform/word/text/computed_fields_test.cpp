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

}  // namespace
}  // namespace word
