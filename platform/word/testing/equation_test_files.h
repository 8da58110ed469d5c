/*
 * Builds OMML equations from small string helpers and writes them into a docx package. Leaf runs
 * are nested by the element helpers into structures, which equations() wraps as inline or
 * displayed math and lists in a fixed order. paperBody() walks that list and numbers a question
 * for each entry, choosing its paragraph layout from the markup itself. writePaper() then sets a
 * body between the document's start and end strings and adds the styles and relationships. The
 * helpers join text without escaping it, so callers pass text that is already valid XML.
 */
#pragma once

// A chemistry and mathematics paper holding Word's equations (OMML) as Word writes them: every
// structure a school paper uses, in line with the text and displayed on lines of their own.
// The text round the equations is red, so that a page's black ink is the equations', and
// questions stand 18 points apart, so that each one's ink keeps to its own band of the page.

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"

namespace word::equation_test {

// A run of an equation: italic letters unless `style` says ("p" upright), in the math face.
inline QByteArray r(const QByteArray& text, const QByteArray& style = {}) {
  // The style property is left out when no style is given, which leaves the run in OMML's default,
  // italic. With "p" the run carries m:sty, and the m:rPr holding it has to come before w:rPr.
  const QByteArray props =
      style.isEmpty() ? QByteArray() : "<m:rPr><m:sty m:val=\"" + style + "\"/></m:rPr>";
  // XML readers may drop blanks at the edges of m:t, so a text that starts or ends with a space
  // asks for them to be preserved. Inner spaces need no such mark.
  const QByteArray space = text.startsWith(' ') || text.endsWith(' ')
                               ? QByteArray(" xml:space=\"preserve\"")
                               : QByteArray();
  return "<m:r>" + props +
         R"(<w:rPr><w:rFonts w:ascii="Cambria Math" w:hAnsi="Cambria Math"/></w:rPr><m:t)" + space +
         ">" + text + "</m:t></m:r>";
}
// An upright run, as chemical symbols and function names are written.
inline QByteArray p(const QByteArray& text) { return r(text, "p"); }
// Wraps content in an element of the m: namespace. Empty content gives a self-closing element, so
// el("deg", "") still writes the degree that a radical's structure expects, merely with nothing in
// it.
inline QByteArray el(const QByteArray& name, const QByteArray& content) {
  if (content.isEmpty()) return "<m:" + name + "/>";
  return "<m:" + name + ">" + content + "</m:" + name + ">";
}
inline QByteArray e(const QByteArray& content) { return el("e", content); }
// Writes a property element, whose value sits in an m:val attribute instead of in content. An
// empty value still writes the attribute, which is different from leaving the property out and
// getting the format's default.
inline QByteArray val(const QByteArray& name, const QByteArray& value) {
  return "<m:" + name + " m:val=\"" + value + "\"/>";
}
// The base goes into m:e and must come before m:sub, since OMML fixes the order of children.
// sub(p("O"), r("2")) reads as O with a lowered 2.
inline QByteArray sub(const QByteArray& base, const QByteArray& s) {
  return el("sSub", e(base) + el("sub", s));
}
inline QByteArray sup(const QByteArray& base, const QByteArray& s) {
  return el("sSup", e(base) + el("sup", s));
}
inline QByteArray frac(const QByteArray& num, const QByteArray& den, const QByteArray& type = {}) {
  // Without a type no m:fPr is written and the fraction gets its usual horizontal bar. The list
  // below passes "skw", "lin" and "noBar"; the last, put inside m:d, gives the n over k of a
  // binomial coefficient.
  const QByteArray props = type.isEmpty() ? QByteArray() : el("fPr", val("type", type));
  return el("f", props + el("num", num) + el("den", den));
}

// Each equation of the paper, in the order it stands: what it shows and its markup (an
// m:oMath, or an m:oMathPara for a displayed one).
struct Equation {
  // Points at a string literal in equations(), so it stays valid after the vector is gone. It is a
  // plain description and is never written into the document.
  const char* shows;
  QByteArray xml;
  // The kind is read from the markup, so no separate flag can disagree with it. An inline equation
  // opens with m:oMath and a closing bracket, which does not match the longer m:oMathPara prefix.
  bool displayed() const { return xml.startsWith("<m:oMathPara"); }
};

inline QByteArray inlineMath(const QByteArray& content) { return el("oMath", content); }
inline QByteArray displayMath(const QByteArray& content, const QByteArray& jc = {}) {
  // Justification belongs to the math paragraph, so its properties stand before m:oMath inside
  // m:oMathPara. With no jc the element is omitted and Word's default placement applies; of the
  // equations below, the system alone asks for "left".
  const QByteArray props = jc.isEmpty() ? QByteArray() : el("oMathParaPr", val("jc", jc));
  return el("oMathPara", props + el("oMath", content));
}

inline std::vector<Equation> equations() {
  const QByteArray h2so4 = sub(p("H"), r("2")) + p("S") + sub(p("O"), r("4"));
  // limLoc "undOvr" sets i=1 under the sign and n over it, where "subSup" would set them beside
  // it.
  const QByteArray nary = el("nary", el("naryPr", val("chr", "∑") + val("limLoc", "undOvr")) +
                                         el("sub", r("i=1")) + el("sup", r("n")) + e(r("i")));
  // No m:chr is given because the integral sign is the default n-ary operator. The limits 0 and 1
  // stand beside it, and the integrand is x squared followed by dx.
  const QByteArray integral =
      el("nary", el("naryPr", val("limLoc", "subSup")) + el("sub", r("0")) + el("sup", r("1")) +
                     e(sup(r("x"), r("2")) + r("d") + r("x")));
  // A reaction sign with conditions on both sides: the group character "=" is drawn beneath MnO2,
  // and m:limLow then hangs the heating triangle below that whole group.
  const QByteArray condition =
      el("limLow", e(el("groupChr", el("groupChrPr", val("chr", "=") + val("vertJc", "bot")) +
                                        e(p("Mn") + sub(p("O"), r("2"))))) +
                       el("lim", p("△")));
  // m:eqArr stacks its m:e children as rows, so both equations are one argument of the brace.
  // Placed directly in m:d they would be two arguments side by side with a separator between them.
  const QByteArray system = el("d", el("dPr", val("begChr", "{") + val("endChr", "")) +
                                        e(el("eqArr", e(r("x+y=3")) + e(r("x-y=1")))));
  // Each m:mr is a row and each m:e in it a cell, giving the 2 by 2 identity matrix. The m:d has
  // no properties, so it draws round brackets.
  const QByteArray matrix =
      el("d", e(el("m", el("mr", e(r("1")) + e(r("0"))) + el("mr", e(r("0")) + e(r("1"))))));
  // The position in this list decides the question number, so an entry inserted in the middle
  // renumbers those after it, while one added at the end disturbs none. Some entries omit
  // properties to exercise the format's defaults: the accent over a has no character and so shows
  // a hat.
  return {
      {"n=m/M", displayMath(r("n=") + frac(r("m"), r("M")))},
      {"c(H2SO4)=n/V", inlineMath(r("c") + el("d", e(h2so4)) + r("=") + frac(r("n"), r("V")))},
      {"a/b skewed", inlineMath(frac(r("a"), r("b"), "skw"))},
      {"a/b linear", inlineMath(frac(r("a"), r("b"), "lin"))},
      {"(n k) without a bar", inlineMath(el("d", e(frac(r("n"), r("k"), "noBar"))))},
      {"Kw=c(H+)c(OH-)",
       inlineMath(sub(r("K"), r("w")) + r("=") + r("c") + el("d", e(sup(p("H"), r("+")))) + r("·") +
                  r("c") + el("d", e(sup(p("OH"), r("-")))))},
      {"x1^2", inlineMath(el("sSubSup", e(r("x")) + el("sub", r("1")) + el("sup", r("2"))))},
      {"14 6 C", inlineMath(el("sPre", el("sub", r("6")) + el("sup", r("14")) + e(p("C"))))},
      {"root of b2-4ac",
       displayMath(r("x=") +
                   frac(r("-b±") + el("rad", el("radPr", val("degHide", "1")) + el("deg", "") +
                                                 e(sup(r("b"), r("2")) + r("-4ac"))),
                        r("2a")))},
      {"cube root of 8", inlineMath(el("rad", el("deg", r("3")) + e(r("8"))))},
      {"[x], {a,b}, |x|",
       inlineMath(el("d", el("dPr", val("begChr", "[") + val("endChr", "]")) + e(r("x"))) + r(",") +
                  el("d", el("dPr", val("begChr", "{") + val("sepChr", ",") + val("endChr", "}")) +
                              e(r("a")) + e(r("b"))) +
                  r(",") +
                  el("d", el("dPr", val("begChr", "|") + val("endChr", "|")) + e(r("x"))))},
      {"sum i=1..n", displayMath(r("S=") + nary)},
      {"integral 0..1", displayMath(integral)},
      {"product and contour integral",
       inlineMath(
           el("nary", el("naryPr", val("chr", "∏") + val("limLoc", "subSup")) + el("sub", r("k")) +
                          el("sup", "") + e(r("a"))) +
           el("nary", el("naryPr", val("chr", "∮") + val("subHide", "1") + val("supHide", "1")) +
                          el("sub", "") + el("sup", "") + e(r("E"))))},
      {"vector AB, a hat, x bar",
       inlineMath(el("acc", el("accPr", val("chr", "\u20D7")) + e(r("AB"))) + r(",") +
                  el("acc", e(r("a"))) + r(",") +
                  el("acc", el("accPr", val("chr", "\u0305")) + e(r("x"))))},
      {"bar over AB", inlineMath(el("bar", el("barPr", val("pos", "top")) + e(r("AB"))))},
      {"2KClO3 =MnO2,heat= 2KCl+3O2",
       displayMath(r("2K") + p("Cl") + sub(p("O"), r("3")) + condition + r("2K") + p("Cl") +
                   r("+3") + sub(p("O"), r("2")) + p("↑"))},
      {"arrow with a condition",
       inlineMath(
           p("CaC") + sub(p("O"), r("3")) +
           el("groupChr", el("groupChrPr", val("chr", "→") + val("vertJc", "bot")) + e(p("高温"))) +
           p("CaO+C") + sub(p("O"), r("2")) + p("↑"))},
      {"lim x->0 sin x/x",
       displayMath(el("func", el("fName", el("limLow", e(p("lim")) + el("lim", r("x→0")))) +
                                  e(frac(el("func", el("fName", p("sin")) + e(r("x"))), r("x")))) +
                   r("=1"))},
      {"A over delta", inlineMath(el("limUpp", e(r("A")) + el("lim", p("Δ"))))},
      {"sin x, lg c", inlineMath(el("func", el("fName", p("sin")) + e(r("x"))) + r(",") +
                                 el("func", el("fName", p("lg")) + e(r("c"))))},
      {"system", displayMath(system, "left")},
      {"matrix", displayMath(r("I=") + matrix)},
      {"box and border box",
       inlineMath(el("box", e(r("a+b"))) + el("borderBox", e(r("E=m") + sup(r("c"), r("2")))))},
      {"phantom",
       inlineMath(r("a") + el("phant", el("phantPr", val("show", "0")) + e(r("bbb"))) + r("c"))},
      {"normal text",
       inlineMath(r("v=") + frac(R"(<m:r><m:rPr><m:nor/></m:rPr><m:t>路程</m:t></m:r>)",
                                 R"(<m:r><m:rPr><m:nor/></m:rPr><m:t>时间</m:t></m:r>)"))},
  };
}

// A red run of text.
inline QByteArray redText(const QByteArray& text) {
  // Spaces are preserved because the question texts have them at their edges, next to an inline
  // equation. Dropping them would close the gap between the words and the math.
  return R"(<w:r><w:rPr><w:color w:val="FF0000"/></w:rPr><w:t xml:space="preserve">)" + text +
         "</w:t></w:r>";
}

// The marker that begins equation `k`'s question: "Q1", "Q2", ...
inline QByteArray marker(int k) { return "Q" + QByteArray::number(k + 1); }

// The paper's body: each equation in its own question, an inline one inside the question's
// sentence, a displayed one on the line after it.
inline QByteArray paperBody() {
  QByteArray body;
  const std::vector<Equation> all = equations();
  // The index counts from 0 and the marker from 1, so entry 0, n=m/M, becomes Q1 and entry 1
  // becomes Q2.
  for (int k = 0; k < int(all.size()); ++k) {
    const Equation& eq = all[k];
    if (eq.displayed()) {
      body += "<w:p>" + redText(marker(k) + " 由此得：") + "</w:p>";
      // The math paragraph holds nothing but the equation. Word lays m:oMathPara out as display
      // math when it has the line to itself, which is why the red lead-in is a paragraph of its
      // own.
      body += "<w:p>" + eq.xml + "</w:p>";
    } else {
      body += "<w:p>" + redText(marker(k) + " 已知 ") + eq.xml + redText(" ，求解。") + "</w:p>";
    }
  }
  return body;
}

// Declares the w and m prefixes that the body's markup relies on and leaves w:body open. It is
// usable only together with kMathDocumentEnd, which closes both elements.
inline const QByteArray kMathDocumentStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math"><w:body>)";
// Section properties have to be the last child of w:body, so a body is always put in before them.
// The page is A4 in twentieths of a point, and 1440 makes each margin one inch.
inline const QByteArray kMathDocumentEnd =
    R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="851" w:footer="992" w:gutter="0"/></w:sectPr></w:body></w:document>)";
// Sizes are in half-points, so 24 is 12 points; spacing is in twentieths, so 360 is the 18 points
// after a paragraph. Being a document default, it also separates a displayed equation from its
// lead-in.
inline const QByteArray kMathStyles =
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体" w:cs="Times New Roman"/><w:sz w:val="24"/><w:szCs w:val="24"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="360"/></w:pPr></w:pPrDefault></w:docDefaults>)";

// Writes a document whose body is `body`, in the paper's styles, to `path`.
inline void writePaper(const QString& path, const QByteArray& body) {
  ooxml::PackageBuilder b;
  const QString main = QStringLiteral("word/document.xml");
  b.add(
      QStringLiteral("word/styles.xml"), docx::kTypeStyles,
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)" +
          kMathStyles + "</w:styles>");
  b.relate(main, docx::kRelStyles, QStringLiteral("word/styles.xml"));
  // The body goes in unchanged, so it must be complete block content such as paperBody() returns,
  // without a w:body or section of its own.
  b.add(main, docx::kTypeMain, kMathDocumentStart + body + kMathDocumentEnd);
  // The empty source name stands for the package itself. This relationship is how a reader finds
  // the main document.
  b.relate(QString(), docx::kRelOfficeDocument, main);
  b.finish().write(path);
}

}  // namespace word::equation_test
