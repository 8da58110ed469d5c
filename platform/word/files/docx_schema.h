#pragma once

#include <QString>

#include "platform/word/text/math_text.h"
#include "platform/word/text/wrappers.h"

// Namespaces, relationship types and part names of a .docx package.
namespace word::docx {

inline const QString kW = model::kWordMarkup;
inline const QString kR =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
inline const QString kMc =
    QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
// Word's equations.
inline const QString& kM = model::kMathNamespace;
// The same vocabularies as Strict Open XML spells them.
inline const QString kStrictW = QStringLiteral("http://purl.oclc.org/ooxml/wordprocessingml/main");
inline const QString kStrictM = QStringLiteral("http://purl.oclc.org/ooxml/officeDocument/math");
// What Word 2010 added to the text's markup (a run's text effects among it).
inline const QString& kW14 = model::kWord2010Markup;
// Our own namespace, declared ignorable (mc:Ignorable) in every part that
// uses it: other programs skip it, we read back what the standard
// vocabulary cannot say (a field's code view, lengths finer than a twip,
// characters XML cannot hold).
inline const QString kCv = model::kOwnMarkup;
// The namespace of xml:space and xml:lang, whose prefix is fixed.
inline const QString kXml = QStringLiteral("http://www.w3.org/XML/1998/namespace");
// Marks a run of a field result we computed for other programs (an EQ
// field's text); our own reader drops such runs, as the model keeps none.
inline const QString kComputedResult = QStringLiteral("computed");

// DrawingML: shapes, groups and pictures placed in the text.
inline const QString kWp =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
inline const QString kA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
inline const QString kPic =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
inline const QString kWps =
    QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingShape");
inline const QString kWpg =
    QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingGroup");

// Drawing canvases, and the later markup of Word's own versions, which it declares in every part
// under these prefixes and marks ignorable for the versions before them.
inline const QString kWpc =
    QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas");
inline const QString kWpi =
    QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingInk");
inline const QString kWne = QStringLiteral("http://schemas.microsoft.com/office/word/2006/wordml");
// Charts and SmartArt, whose markup a paper keeps as read.
inline const QString kChart =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/chart");
inline const QString kDiagram =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/diagram");
struct WordNamespace {
  const char16_t* prefix;
  const char16_t* uri;
};
inline constexpr WordNamespace kIgnorableWordNamespaces[] = {
    {u"w14", u"http://schemas.microsoft.com/office/word/2010/wordml"},
    {u"w15", u"http://schemas.microsoft.com/office/word/2012/wordml"},
    {u"w16se", u"http://schemas.microsoft.com/office/word/2015/wordml/symex"},
    {u"w16cid", u"http://schemas.microsoft.com/office/word/2016/wordml/cid"},
    {u"w16", u"http://schemas.microsoft.com/office/word/2018/wordml"},
    {u"w16cex", u"http://schemas.microsoft.com/office/word/2018/wordml/cex"},
    {u"w16sdtdh", u"http://schemas.microsoft.com/office/word/2020/wordml/sdtdatahash"},
    {u"w16du", u"http://schemas.microsoft.com/office/word/2023/wordml/word16du"},
    {u"wp14", u"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
};

// The older drawing markup an embedded object's picture is given in.
inline const QString kV = QStringLiteral("urn:schemas-microsoft-com:vml");
inline const QString kO = QStringLiteral("urn:schemas-microsoft-com:office:office");
// How text wraps round a drawing of the older markup (w10:wrap).
inline const QString kW10 = QStringLiteral("urn:schemas-microsoft-com:office:word");

inline const QString kRelOfficeDocument = QStringLiteral(
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
inline const QString kRelStyles =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles");
inline const QString kRelSettings =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings");
inline const QString kRelNumbering =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering");
inline const QString kRelHeader =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/header");
inline const QString kRelFooter =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer");
inline const QString kRelTheme =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme");
inline const QString kRelFootnotes =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes");
inline const QString kRelEndnotes =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes");
inline const QString kRelImage =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
inline const QString kRelHyperlink =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink");
inline const QString kRelAttachedTemplate = QStringLiteral(
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/attachedTemplate");
inline const QString kRelGlossary = QStringLiteral(
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/glossaryDocument");

inline const QString kTypeMain = QStringLiteral(
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
inline const QString kTypeTemplateMain = QStringLiteral(
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
// The main part of a document or template that carries macros (vbaProject.bin and its data).
inline const QString kTypeMacroMain =
    QStringLiteral("application/vnd.ms-word.document.macroEnabled.main+xml");
inline const QString kTypeMacroTemplateMain =
    QStringLiteral("application/vnd.ms-word.template.macroEnabledTemplate.main+xml");
inline const QString kTypeGlossary = QStringLiteral(
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml");
inline const QString kTypeStyles =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
inline const QString kTypeSettings =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
inline const QString kTypeNumbering =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml");
inline const QString kTypeTheme =
    QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml");
inline const QString kTypeHeader =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
inline const QString kTypeFooter =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");

}  // namespace word::docx
