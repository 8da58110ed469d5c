#pragma once

// Small papers protected as Word protects them, for the tests of what a protected paper lets its
// user change: one with editable ranges (open to everyone, and to one teacher) between locked
// text, one of form fields after a section left open.

#include <QString>

#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/story_markup_files.h"

namespace word::protected_paper {

inline const QString kMain = QStringLiteral("word/document.xml");
inline const QString kSection =
    QStringLiteral(R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" )"
                   R"(w:right="1800" w:bottom="1440" w:left="1800" w:header="851" )"
                   R"(w:footer="992" w:gutter="0"/></w:sectPr>)");

// A question, then an answer line whose blank is open to everyone, then a remark open to 李老师.
inline const QString kRangesBody =
    QStringLiteral(R"(<w:p><w:r><w:t>1．氧气是一种无色无味的气体。</w:t></w:r></w:p>)"
                   R"(<w:p><w:r><w:t>答：</w:t></w:r><w:permStart w:id="7" w:edGrp="everyone"/>)"
                   R"(<w:r><w:t>填这里</w:t></w:r><w:permEnd w:id="7"/></w:p>)"
                   R"(<w:p><w:r><w:t>评语：</w:t></w:r><w:permStart w:id="8" w:ed="李老师"/>)"
                   R"(<w:r><w:t>李老师写</w:t></w:r><w:permEnd w:id="8"/></w:p>)");

// A note in a section left open, then a name to fill in and a box to tick in a protected one.
inline const QString kFormsBody = QStringLiteral(
    R"(<w:p><w:pPr><w:sectPr><w:formProt w:val="0"/><w:type w:val="continuous"/></w:sectPr></w:pPr>)"
    R"(<w:r><w:t>附注</w:t></w:r></w:p>)"
    R"(<w:p><w:r><w:t>姓名：</w:t></w:r>)"
    R"(<w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="姓名"/><w:enabled/>)"
    R"(<w:calcOnExit w:val="0"/><w:textInput/></w:ffData></w:fldChar></w:r>)"
    R"(<w:r><w:instrText xml:space="preserve"> FORMTEXT </w:instrText></w:r>)"
    R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>某某</w:t></w:r>)"
    R"(<w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)"
    R"(<w:p><w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="完成"/><w:enabled/>)"
    R"(<w:calcOnExit w:val="0"/><w:checkBox><w:sizeAuto/><w:default w:val="0"/></w:checkBox>)"
    R"(</w:ffData></w:fldChar></w:r><w:r><w:instrText xml:space="preserve"> FORMCHECKBOX )"
    R"(</w:instrText></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)"
    R"(<w:r><w:t>已完成</w:t></w:r></w:p>)");

// The documentProtection element Word writes for `edit` (readOnly, comments, forms,
// trackedChanges), enforced.
inline QString protection(const QString& edit) {
  return QStringLiteral(R"(<w:documentProtection w:edit="%1" w:enforcement="1"/>)").arg(edit);
}

// Writes at `path` a paper of `body` whose settings hold `settings`.
inline void write(const QString& path, const QString& settings, const QString& body) {
  ooxml::PackageBuilder b;
  const QString part = QStringLiteral("word/settings.xml");
  b.add(part, docx::kTypeSettings,
        story_markup::part(QStringLiteral("settings"),
                           QStringLiteral(R"(<w:zoom w:percent="100"/>)") + settings +
                               QStringLiteral(R"(<w:defaultTabStop w:val="420"/>)")));
  b.relate(kMain, docx::kRelSettings, part);
  b.add(kMain, docx::kTypeMain,
        story_markup::part(QStringLiteral("document"), QStringLiteral("<w:body>") + body +
                                                           kSection + QStringLiteral("</w:body>")));
  b.relate(QString(), docx::kRelOfficeDocument, kMain);
  b.finish().write(path);
}

}  // namespace word::protected_paper
