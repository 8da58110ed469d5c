/*
 * Formats the list template for question numbers and hands out the one for bullets.
 * SetQuestionNumbering gets its template through questionNumberTemplate, so both reach the same
 * gallery entry, and writes the first level's layout and font one property at a time. Nothing is
 * rolled back: a failure part way leaves the properties already written changed.
 */
#include "examtools/question_numbering.h"

#include "examtools/exam_host.h"
#include "platform/desktop/desktop.h"

namespace examtools {

word::ListTemplate questionNumberTemplate(const word::Application& app) {
  return app.listTemplate(2, 1);
}

word::ListTemplate bulletTemplate(const word::Application& app) { return app.listTemplate(1, 2); }

void SetQuestionNumbering(const word::Application& app, int colour, int startAt) {
  try {
    const word::Object level = questionNumberTemplate(app).listLevel(1);
    // %1 stands for the level's running number, so with `startAt` 3 the items read 3., 4., 5.
    level.put(QStringLiteral("NumberFormat"), QStringLiteral("%1."));
    level.put(QStringLiteral("TrailingCharacter"), 0);
    level.put(QStringLiteral("NumberStyle"), 0);
    level.put(QStringLiteral("NumberPosition"), 0);
    level.put(QStringLiteral("Alignment"), 0);
    level.put(QStringLiteral("TextPosition"), 18);
    level.put(QStringLiteral("TabPosition"), 18);
    level.put(QStringLiteral("ResetOnHigher"), 0);
    level.put(QStringLiteral("StartAt"), startAt);
    const word::Object font(level.object(QStringLiteral("Font")));
    font.put(QStringLiteral("Bold"), true);
    // wdUndefined neither sets nor clears these attributes, so the number does not force them
    // either way.
    for (const char* unset : {"Italic", "StrikeThrough", "Subscript", "Superscript", "Shadow",
                              "Outline", "Emboss", "Engrave", "AllCaps", "Hidden", "Underline"}) {
      font.put(QString::fromLatin1(unset), word::wdUndefined);
    }
    font.put(QStringLiteral("Color"), colour);
    font.put(QStringLiteral("Size"), 12);
    font.put(QStringLiteral("Animation"), word::wdUndefined);
    font.put(QStringLiteral("DoubleStrikeThrough"), word::wdUndefined);
    font.put(QStringLiteral("Name"), QString());
    level.put(QStringLiteral("LinkedStyle"), QString());
  } catch (const word::AutomationError&) {
    desktop::MsgBox(QStringLiteral("请先建立文档，再插入题号。"), desktop::vbOKOnly,
                    numberingTitle());
  }
}

}  // namespace examtools
