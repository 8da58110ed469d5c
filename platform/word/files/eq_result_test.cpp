#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>

#include "platform/word/api/dump.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/text/fields.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using model::CharFormat;

struct ResultCase {
  QString code;
  // Formats the code's characters [from, to) apart from the field.
  std::function<void(model::Story&, int code)> edit;
  QString result;  // the runs after the separator, as resultRuns gives them
};

void format(model::Story& s, int from, int to, const std::function<void(CharFormat&)>& edit) {
  s.editFormat(from, to, edit);
}

const std::vector<ResultCase>& cases() {
  static const std::vector<ResultCase> all{
      {uR"~(EQ \F(1,2))~"_s, {}, uR"~("1/2")~"_s},
      // The field's own size goes with its result.
      {uR"~(EQ \F(a+b,c))~"_s,
       [](model::Story& s, int c) { format(s, c, c + 13, [](CharFormat& f) { f.size = 14; }); },
       uR"~({sz=28}"(a+b)/c")~"_s},
      {uR"~(EQ \R(,3))~"_s, {}, uR"~("√3")~"_s},
      {uR"~(EQ \R(3,x))~"_s, {}, uR"~({sup}"3" "√x")~"_s},
      {uR"~(EQ \s\up8(2－)\s\do4(4))~"_s, {}, uR"~({sup}"2－" {sub}"4")~"_s},
      // A stack without a shift: the top element raised, the bottom one
      // lowered, whatever scripts the code's characters had; bold stays.
      {uR"~(EQ \s(2－,4))~"_s,
       [](model::Story& s, int c) {
         format(s, c + 6, c + 9, [](CharFormat& f) { f.bold = f.subscript = true; });
         format(s, c + 9, c + 10, [](CharFormat& f) { f.bold = f.superscript = true; });
       },
       uR"~({b sup}"2－" {b sub}"4")~"_s},
      // A column of scripts drawn together stands as a stack: the top raised.
      {uR"~(EQ \a\ar\co1\vs0\hs0(14,6))~"_s,
       [](model::Story& s, int c) {
         format(s, c + 21, c + 23, [](CharFormat& f) { f.subscript = true; });
         format(s, c + 23, c + 25, [](CharFormat& f) { f.superscript = true; });
       },
       uR"~({sup}"14" {sub}"6")~"_s},
      // A matrix reads row by row, an equation system line by line.
      {uR"~(EQ \a\co2(a,b,c,d))~"_s, {}, uR"~("a b; c d")~"_s},
      {uR"~(EQ \b\lc\{(\a\al(x+y=1,x-y=2)))~"_s, {}, uR"~("{x+y=1; x-y=2")~"_s},
      {uR"~(EQ \r(3,A+M))~"_s, {}, uR"~({sup}"3" "√(A+M)")~"_s},
      {uR"~(EQ \f(a+b,c+d))~"_s, {}, uR"~("(a+b)/(c+d)")~"_s},
      {uR"~(EQ \o(A,→))~"_s, {}, uR"~("A→")~"_s},
      {uR"~(EQ \b\lc\[\rc\}(x))~"_s, {}, uR"~("[x}")~"_s},
      {uR"~(EQ \b\rc\}(\a\al(x+y=1,x-y=2)))~"_s, {}, uR"~("x+y=1; x-y=2}")~"_s},
      // Parentheses an argument opens and closes are its own.
      {uR"~(EQ \i(a,b,f(x)dx))~"_s, {}, uR"~("∫" {sub}"a" {sup}"b" "f(x)dx")~"_s},
      {uR"~(EQ \f(m(NaCl),2))~"_s, {}, uR"~("(m(NaCl))/2")~"_s},
      {uR"~(EQ \r(x(y,z)))~"_s, {}, uR"~("√(x(y,z))")~"_s},
      {uR"~(EQ \b\bc\{(\a\co1(a,b)))~"_s, {}, uR"~("{a; b}")~"_s},
      {uR"~(EQ \x\to(Z))~"_s, {}, uR"~("Z")~"_s},
      {uR"~(EQ \i\su(k=1,n,k²))~"_s, {}, uR"~("∑" {sub}"k=1" {sup}"n" "k²")~"_s},
      {uR"~(EQ \l(a,b\,c))~"_s, {}, uR"~("a,b,c")~"_s},
      {uR"~(EQ a\d\fo10()b)~"_s, {}, uR"~("ab")~"_s},
      {uR"~(EQ \o\ad(\s\up 10(qing),氢))~"_s, {}, uR"~({sup}"qing" "氢")~"_s},
      // A phonetic guide with its general switches is left to the reader.
      {uR"~(EQ \* jc0 \* "Font:宋体" \* hps16 \o\ad(\s\up 10(qing),氢))~"_s, {}, QString()},
  };
  return all;
}

// The runs of each paragraph between a field's separator and its end, as
// {properties}"text"; a run not marked as computed shows as (stored).
// Also the field codes, one per paragraph.
struct ReadBack {
  QStringList results;
  QStringList codes;
};

ReadBack readResults(const QString& path) {
  const ooxml::Package package = ooxml::Package::read(path);
  QXmlStreamReader xml(*package.part(u"word/document.xml"_s));
  ReadBack out;
  QStringList runs;
  QString code;
  bool inResult = false;
  QStringList props;
  bool computed = false;
  while (!xml.atEnd()) {
    xml.readNext();
    const bool w = xml.namespaceUri() == docx::kW;
    if (xml.isEndElement() && w && xml.name() == u"p") {
      out.results << runs.join(u' ');
      out.codes << code;
      runs.clear();
      code.clear();
    }
    if (!xml.isStartElement() || !w) continue;
    const QStringView name = xml.name();
    const QXmlStreamAttributes attrs = xml.attributes();
    if (name == u"r") {
      props.clear();
      computed = attrs.value(docx::kCv, docx::kComputedResult) == u"1";
    } else if (name == u"fldChar") {
      inResult = attrs.value(docx::kW, u"fldCharType"_s) == u"separate";
    } else if (name == u"vertAlign") {
      props << attrs.value(docx::kW, u"val"_s).left(3).toString();
    } else if (name == u"b") {
      props << u"b"_s;
    } else if (name == u"sz") {
      props << u"sz="_s + attrs.value(docx::kW, u"val"_s).toString();
    } else if (name == u"instrText") {
      code += xml.readElementText();
    } else if (name == u"t" && inResult) {
      props.sort();
      runs << (props.isEmpty() ? QString() : u'{' + props.join(u' ') + u'}') + u'"' +
                  xml.readElementText() + u'"' + (computed ? QString() : u"(stored)"_s);
    }
  }
  return out;
}

// The main text with its field characters (a dump leaves results out).
QString allText(const model::Document& doc) {
  const model::Story& s = *doc.mainStory();
  return s.text(0, s.length());
}

class EqResultTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  model::ListGalleries galleries_;

 private:
  QTemporaryDir dir_;
};

// Each EQ field is saved with its code and, after its separator, runs that
// show what it shows; reading the file back gives the document unchanged.
TEST_F(EqResultTest, EachConstructIsSavedWithAComputedResultThatReadingDrops) {
  model::Document doc(u"eq"_s);
  model::Story& s = *doc.mainStory();
  QStringList codes;
  QStringList expected;
  for (const ResultCase& c : cases()) {
    const int at = s.length() - 1;
    const model::FieldSpan f = model::insertField(s, at, c.code, model::FormatTable::kDefault);
    if (c.edit) c.edit(s, f.begin + 1);
    s.insert(s.length() - 1, u"\r"_s, model::FormatTable::kDefault);
    codes << c.code;
    expected << c.result;
  }
  // A field with a result of its own keeps it, unmarked, and gets no other.
  model::FieldSpan own = model::insertField(s, s.length() - 1, uR"~(EQ \F(1,2))~"_s, 0);
  s.insert(own.separator + 1, u"½"_s, 0);
  s.insert(s.length() - 1, u"\r"_s, 0);
  codes << uR"~(EQ \F(1,2))~"_s;
  expected << uR"~("½"(stored))~"_s;
  // Nor does an EQ field whose code holds a field.
  own = model::insertField(s, s.length() - 1, uR"~(EQ \F(,2))~"_s, 0);
  model::insertField(s, own.begin + 7, u"PAGE"_s, 0);
  s.insert(s.length() - 1, u"\r"_s, 0);
  codes << uR"~(EQ \F(PAGE,2))~"_s;
  expected << QString();
  // Other fields get no computed result.
  model::insertField(s, s.length() - 1, u"AUTONUM"_s, 0);
  codes << u"AUTONUM"_s;
  expected << QString();

  docx::saveDocx(doc, galleries_, path(u"eq.docx"_s));
  const ReadBack read = readResults(path(u"eq.docx"_s));
  ASSERT_EQ(read.results.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(read.codes[i], codes[i]) << i;
    EXPECT_EQ(read.results[i], expected[i]) << codes[i].toStdString();
  }
  const auto reopened = docx::openDocx(path(u"eq.docx"_s), galleries_);
  EXPECT_EQ(dump(*reopened), dump(doc));
  EXPECT_EQ(allText(*reopened), allText(doc));
}

// A result another program stored is part of the field, marked or not by us.
TEST_F(EqResultTest, AStoredResultWithoutOurMarkIsRead) {
  model::Document doc(u"eq"_s);
  model::Story& s = *doc.mainStory();
  model::insertField(s, 0, uR"~(EQ \F(1,2))~"_s, 0);
  docx::saveDocx(doc, galleries_, path(u"marked.docx"_s));
  ooxml::Package package = ooxml::Package::read(path(u"marked.docx"_s));
  QString xml = QString::fromUtf8(*package.part(u"word/document.xml"_s));
  static const QRegularExpression computed(uR"~( \w+:computed="1")~"_s);
  ASSERT_TRUE(xml.contains(computed));
  xml.remove(computed);
  package.add(u"word/document.xml"_s, xml.toUtf8());
  package.write(path(u"foreign.docx"_s));
  EXPECT_EQ(allText(*docx::openDocx(path(u"marked.docx"_s), galleries_)),
            u"\x13"
            "EQ \\F(1,2)\x14\x15\r"_s);
  EXPECT_EQ(allText(*docx::openDocx(path(u"foreign.docx"_s), galleries_)),
            u"\x13"
            "EQ \\F(1,2)\x14"
            "1/2\x15\r"_s);
}

// The Symbol font's minus (U+F02D) typed as text and shown in an EQ field's
// result goes as a symbol other readers draw, and reads back as it was.
TEST_F(EqResultTest, SymbolFontCharactersAreSavedAsSymbols) {
  model::Document doc(u"sym"_s);
  model::Story& s = *doc.mainStory();
  s.insert(0, u"SO\uF02D a"_s, 0);
  const model::FieldSpan f = model::insertField(s, s.length() - 1, u"EQ \\s(2\uF02D,4)"_s, 0);
  auto symbol = [](CharFormat& c) { model::writeFont(c, model::FontProperty::Name, u"Symbol"_s); };
  format(s, 2, 3, symbol);
  const int minus = int(model::fieldCode(s, f).indexOf(QChar(0xF02D)));
  format(s, f.begin + 1 + minus, f.begin + 2 + minus, symbol);
  docx::saveDocx(doc, galleries_, path(u"sym.docx"_s));

  const ooxml::Package package = ooxml::Package::read(path(u"sym.docx"_s));
  const QString xml = QString::fromUtf8(*package.part(u"word/document.xml"_s));
  static const QRegularExpression sym(uR"~(<w:sym w:font="Symbol" w:char="F02D"/>)~"_s);
  EXPECT_EQ(xml.count(sym), 2) << "the text and the field's result";
  static const QRegularExpression shownAsText(u"<w:t[^>]*>[^<]*\uF02D"_s);
  EXPECT_FALSE(xml.contains(shownAsText));
  EXPECT_TRUE(xml.contains(u"instrText>EQ \\s(2</w:instrText>"_s) ||
              xml.contains(u"\uF02D</w:instrText>"_s))
      << "the code keeps its characters";
  const auto reopened = docx::openDocx(path(u"sym.docx"_s), galleries_);
  EXPECT_EQ(dump(*reopened), dump(doc));
  EXPECT_EQ(allText(*reopened), allText(doc));
}

}  // namespace
}  // namespace word
