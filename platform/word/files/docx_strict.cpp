/*
 * Translates a whole package between the Strict and transitional spellings by replacing text in
 * its parts, without parsing any XML. fromStrict and toStrict both run through respelled, which
 * builds a new package under the same part names and leaves the one it is given alone. Namespaces
 * are swapped in both directions from one table, while alignment and indent words are changed only
 * on the way to Strict. isStrict looks only at the package's root relationships, so it can be
 * asked before anything is translated.
 */
#include "platform/word/files/docx_strict.h"

#include <QRegularExpression>
#include <utility>

namespace word::docx {
namespace {

// Each Strict namespace beside the transitional one of the same vocabulary. A relationship's type
// is its vocabulary's relationships namespace and a name, and is spelled along with it.
constexpr std::pair<const char*, const char*> kNamespaces[] = {
    {"http://purl.oclc.org/ooxml/wordprocessingml/main",
     "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {"http://purl.oclc.org/ooxml/officeDocument/relationships",
     "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"http://purl.oclc.org/ooxml/officeDocument/math",
     "http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {"http://purl.oclc.org/ooxml/officeDocument/sharedTypes",
     "http://schemas.openxmlformats.org/officeDocument/2006/sharedTypes"},
    {"http://purl.oclc.org/ooxml/officeDocument/extendedProperties",
     "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"},
    {"http://purl.oclc.org/ooxml/officeDocument/customProperties",
     "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties"},
    {"http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes",
     "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"},
    {"http://purl.oclc.org/ooxml/officeDocument/customXml",
     "http://schemas.openxmlformats.org/officeDocument/2006/customXml"},
    {"http://purl.oclc.org/ooxml/officeDocument/bibliography",
     "http://schemas.openxmlformats.org/officeDocument/2006/bibliography"},
    {"http://purl.oclc.org/ooxml/drawingml/main",
     "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing",
     "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {"http://purl.oclc.org/ooxml/drawingml/picture",
     "http://schemas.openxmlformats.org/drawingml/2006/picture"},
    {"http://purl.oclc.org/ooxml/drawingml/chart",
     "http://schemas.openxmlformats.org/drawingml/2006/chart"},
    {"http://purl.oclc.org/ooxml/drawingml/chartDrawing",
     "http://schemas.openxmlformats.org/drawingml/2006/chartDrawing"},
    {"http://purl.oclc.org/ooxml/drawingml/diagram",
     "http://schemas.openxmlformats.org/drawingml/2006/diagram"},
    {"http://purl.oclc.org/ooxml/drawingml/lockedCanvas",
     "http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas"},
    {"http://purl.oclc.org/ooxml/spreadsheetml/main",
     "http://schemas.openxmlformats.org/spreadsheetml/2006/main"},
    {"http://purl.oclc.org/ooxml/presentationml/main",
     "http://schemas.openxmlformats.org/presentationml/2006/main"},
};

// The type by which a Strict package's root relationships point to its main part. isStrict
// searches for it as plain bytes.
const QByteArray kStrictDocument =
    QByteArrayLiteral("http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument");

// Judged by the part's name alone. Pictures and other binary parts fail this test and are copied
// byte for byte, since a replacement inside them could damage them.
bool isMarkup(const QString& name) {
  return name.endsWith(u".xml", Qt::CaseInsensitive) ||
         name.endsWith(u".rels", Qt::CaseInsensitive);
}

// Where Strict has no left or right but a start and an end: a paragraph's alignment and indents.
// The readers take either; the writers write left and right.
QByteArray startsAndEnds(QByteArray xml) {
  // The patterns count on the prefix w, double quotes, and w:val as the first attribute of w:jc
  // and w:tab. In w:ind the attribute may stand anywhere in the tag, as [^>]* cannot run past its
  // end: <w:ind w:left="720" w:right="360"/> becomes <w:ind w:start="720" w:end="360"/>. The = in
  // the pattern keeps w:leftChars from matching.
  static const std::pair<QRegularExpression, QString> kEdits[] = {
      {QRegularExpression(QStringLiteral(R"((<w:jc w:val=")left")")), QStringLiteral("\\1start\"")},
      {QRegularExpression(QStringLiteral(R"((<w:jc w:val=")right")")), QStringLiteral("\\1end\"")},
      {QRegularExpression(QStringLiteral(R"((<w:ind\b[^>]*\bw:)left=)")),
       QStringLiteral("\\1start=")},
      {QRegularExpression(QStringLiteral(R"((<w:ind\b[^>]*\bw:)right=)")),
       QStringLiteral("\\1end=")},
      {QRegularExpression(QStringLiteral(R"((<w:tab w:val=")left")")),
       QStringLiteral("\\1start\"")},
      {QRegularExpression(QStringLiteral(R"((<w:tab w:val=")right")")), QStringLiteral("\\1end\"")},
  };
  // The patterns work on a QString, so the part is decoded and encoded again as UTF-8 and has to
  // be in that encoding.
  QString text = QString::fromUtf8(xml);
  for (const auto& [pattern, replacement] : kEdits) text.replace(pattern, replacement);
  return text.toUtf8();
}

ooxml::Package respelled(const ooxml::Package& package, bool toStrict) {
  ooxml::Package out;
  for (const QString& name : package.names()) {
    // Each name the package lists must have a part, as the pointer is followed unchecked. The data
    // is a copy, so the edits below do not reach `package`.
    QByteArray data = *package.part(name);
    if (isMarkup(name)) {
      // One namespace may be the beginning of another, and the order still does not matter:
      // replacing the one ending in "chart" also turns "chartDrawing" into its right counterpart,
      // because the rest of the name is the same on both sides.
      for (const auto& [strict, transitional] : kNamespaces) {
        data.replace(QByteArray(toStrict ? transitional : strict),
                     QByteArray(toStrict ? strict : transitional));
      }
      if (toStrict && name.startsWith(u"word/")) data = startsAndEnds(std::move(data));
    }
    out.add(name, std::move(data));
  }
  return out;
}

}  // namespace

// A package without root relationships counts as not Strict.
bool isStrict(const ooxml::Package& package) {
  const QByteArray* rels = package.part(QStringLiteral("_rels/.rels"));
  return rels && rels->contains(kStrictDocument);
}

// Start and end values stay as they are in this direction.
ooxml::Package fromStrict(const ooxml::Package& package) { return respelled(package, false); }

ooxml::Package toStrict(const ooxml::Package& package) { return respelled(package, true); }

}  // namespace word::docx
