#pragma once

#include <QByteArray>
#include <QString>

#include "platform/word/files/docx_formats.h"

namespace word::docx {

// The fonts of a theme part (its a:fontScheme) by the names w:rFonts gives
// them: the major and minor fonts of Latin (majorAscii, minorHAnsi...),
// East Asian and complex-script text. A theme that leaves its East Asian
// face empty gives the face of the script of `eastAsiaLanguage` (zh-CN
// when the document names none). A theme that is no well-formed XML gives
// what it gave up to the fault. Names are cut to the length Word keeps.
ThemeFonts readThemeFonts(const QByteArray& theme, const QString& eastAsiaLanguage);

}  // namespace word::docx
