#include "platform/word/files/docx_kept_xml.h"

#include <gtest/gtest.h>

#include "platform/word/files/docx_schema.h"

using namespace Qt::StringLiterals;

namespace word::docx {
namespace {

model::KeptXml element(const QString& name, QList<model::KeptXml::Attribute> attributes = {}) {
  return {kW, name, std::move(attributes), {}, {}};
}

model::KeptXml::Attribute w(const QString& name, const QString& value) { return {kW, name, value}; }

// An element's children as names and attributes: "a{x=1 y=2} b{}".
QString shown(const model::KeptXml& parent) {
  QStringList out;
  for (const model::KeptXml& child : parent.children) {
    QStringList attributes;
    for (const auto& a : child.attributes) attributes << a.name + u'=' + a.value;
    out << child.name + u'{' + attributes.join(u' ') + u'}';
  }
  return out.join(u' ');
}

// Children as a file stated them come back as stated but where what the document holds of them
// changed: an attribute it changed or dropped, an element it no longer states, one it states
// anew in its place in the order, and one the file stated otherwise than the document did.
TEST(DocxKeptXml, RestatesOnlyWhatChanged) {
  constexpr QStringView kOrder[] = {u"type", u"pgSz", u"pgMar", u"cols", u"titlePg", u"docGrid"};
  const model::KeptXml file{
      kW,
      u"sectPr"_s,
      {w(u"rsidR"_s, u"00FC693F"_s)},
      {},
      {element(u"pgSz"_s,
               {w(u"w"_s, u"15840"_s), w(u"h"_s, u"12240"_s), w(u"orient"_s, u"landscape"_s)}),
       element(u"pgMar"_s, {w(u"top"_s, u"1440"_s), w(u"gutter"_s, u"567"_s)}),
       element(u"cols"_s, {w(u"space"_s, u"720"_s)}), element(u"titlePg"_s),
       element(u"docGrid"_s, {w(u"type"_s, u"default"_s)})}};
  const std::vector<model::KeptXml> then = {
      element(u"pgSz"_s, {w(u"w"_s, u"15840"_s), w(u"h"_s, u"12240"_s)}),
      element(u"pgMar"_s, {w(u"top"_s, u"1440"_s), w(u"gutter"_s, u"0"_s)}), element(u"titlePg"_s)};
  struct Case {
    const char* name;
    std::vector<model::KeptXml> now;
    QString expected;
  };
  const QString kept = u"cols{space=720} "_s;
  const Case cases[] = {
      {"nothing changed", then,
       u"pgSz{w=15840 h=12240 orient=landscape} pgMar{top=1440 gutter=567} "_s + kept +
           u"titlePg{} docGrid{type=default}"_s},
      {"a margin",
       {then[0], element(u"pgMar"_s, {w(u"top"_s, u"1080"_s), w(u"gutter"_s, u"0"_s)}), then[2]},
       u"pgSz{w=15840 h=12240 orient=landscape} pgMar{top=1080 gutter=567} "_s + kept +
           u"titlePg{} docGrid{type=default}"_s},
      {"an attribute dropped",
       {element(u"pgSz"_s, {w(u"w"_s, u"15840"_s)}), then[1], then[2]},
       u"pgSz{w=15840 orient=landscape} pgMar{top=1440 gutter=567} "_s + kept +
           u"titlePg{} docGrid{type=default}"_s},
      {"an element dropped and one added",
       {element(u"type"_s, {w(u"val"_s, u"continuous"_s)}), then[0], then[1]},
       u"type{val=continuous} pgSz{w=15840 h=12240 orient=landscape} pgMar{top=1440 gutter=567} "_s +
           kept + u"docGrid{type=default}"_s},
      {"one the file stated otherwise",
       {then[0], then[1], then[2], element(u"docGrid"_s, {w(u"linePitch"_s, u"312"_s)})},
       u"pgSz{w=15840 h=12240 orient=landscape} pgMar{top=1440 gutter=567} "_s + kept +
           u"titlePg{} docGrid{linePitch=312}"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::KeptXml sectPr = file;
    restateChildren(sectPr, then, c.now, kOrder);
    EXPECT_EQ(shown(sectPr).toStdString(), c.expected.toStdString());
    EXPECT_EQ(sectPr.attributes.size(), 1);
  }
}

}  // namespace
// A kept element nested a million deep, as a hostile file nests them, is freed without taking
// a call of the stack an element: freeing it recursively would overflow the stack.
TEST(DocxKeptXml, ADeepTreeIsFreedWithoutRecursion) {
  model::KeptXml tree{QString(), QStringLiteral("deepest"), {}, {}, {}};
  for (int depth = 0; depth < 1000000; ++depth) {
    model::KeptXml parent{QString(), QStringLiteral("e"), {}, {}, {}};
    parent.children.push_back(std::move(tree));
    tree = std::move(parent);
  }
  EXPECT_EQ(tree.children.size(), 1u);
  tree = model::KeptXml{};
  EXPECT_TRUE(tree.children.empty());
}

}  // namespace word::docx
