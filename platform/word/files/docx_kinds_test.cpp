#include "platform/word/files/docx_kinds.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/text/kept_lists.h"

using namespace Qt::StringLiterals;

namespace word::docx {
namespace {

using model::KeptKind;

// Every kind a layer asks for is told from its name, in the transitional and the strict spelling
// of its vocabulary alike, and an element made of a kind is read back as that kind.
TEST(DocxKinds, EveryKindIsToldFromItsNameInEitherSpelling) {
  for (int k = 1; k < int(KeptKind::Count); ++k) {
    const auto kind = KeptKind(k);
    const model::KeptSpelling& spelling = model::spellingOf(kind);
    if (spelling.name.isEmpty()) continue;  // told otherwise than by its name
    const auto [transitional, strict] =
        spelling.vocabulary == model::KeptVocabulary::Math       ? std::pair(kM, kStrictM)
        : spelling.vocabulary == model::KeptVocabulary::Word2010 ? std::pair(kW14, kW14)
                                                                 : std::pair(kW, kStrictW);
    EXPECT_EQ(keptKindOf(transitional, spelling.name), kind) << spelling.name.toStdString();
    EXPECT_EQ(keptKindOf(strict, spelling.name), kind) << spelling.name.toStdString();
    const model::KeptXml made = model::newKept(kind);
    EXPECT_EQ(keptKindOf(made.ns, made.name), kind) << spelling.name.toStdString();
  }
}

TEST(DocxKinds, NamesOfOtherVocabulariesAreOther) {
  const struct {
    QString ns, name;
    KeptKind kind;
  } kCases[] = {
      {kW, u"bookmarkStart"_s, KeptKind::BookmarkStart},
      {kStrictW, u"permEnd"_s, KeptKind::PermissionEnd},
      {kM, u"oMathPara"_s, KeptKind::EquationParagraph},
      // A name of one vocabulary in another, or one no layer asks after.
      {kM, u"bookmarkStart"_s, KeptKind::Other},
      {kW, u"oMath"_s, KeptKind::Other},
      {kA, u"ins"_s, KeptKind::Other},
      {kW, u"pgSz"_s, KeptKind::Other},
      {kW, u"textFill"_s, KeptKind::Other},
      {QString(), u"t"_s, KeptKind::Other},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(keptKindOf(c.ns, c.name), c.kind)
        << c.ns.toStdString() << ' ' << c.name.toStdString();
}

// What the reader keeps carries its kind at every depth, so that a property inside a property
// (a check box's state in a form field's data) is found by kind.
TEST(DocxKinds, KeptElementsCarryTheirKindsAllTheWayDown) {
  QXmlStreamReader xml(
      uR"(<w:ffData xmlns:w="http://purl.oclc.org/ooxml/wordprocessingml/main">)"
      uR"(<w:name w:val="Check1"/><w:checkBox><w:default w:val="0"/><w:checked/></w:checkBox>)"
      uR"(</w:ffData>)"_s);
  xml.readNextStartElement();
  ReadBudget budget;
  const model::KeptXml data = readKept(xml, budget);
  EXPECT_EQ(data.kind, KeptKind::FormFieldData);
  const model::KeptXml* box = data.child(KeptKind::CheckBox);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->child(KeptKind::Checked), nullptr);
  EXPECT_NE(box->child(KeptKind::Default), nullptr);
  EXPECT_EQ(data.children.front().kind, KeptKind::Other);  // w:name
}

}  // namespace
}  // namespace word::docx
