#pragma once

#include "platform/word/api/application.h"

// "2KClO3＝2KCl＋3O2↑" the way the line writer types it: runs and format
// switches, about 40 calls.
inline void chemistryLine(const word::Selection& sel) {
  const word::Font font = sel.font();
  font.setName(QStringLiteral("Times New Roman"));
  for (const auto& [text, sub] :
       {std::pair{"2KClO", false}, {"3", true}, {"＝2KCl＋3O", false}, {"2", true}, {"↑", false}}) {
    if (sub) {
      font.setName(QStringLiteral("Times new Roman"));
      font.setBold(true);
      font.setSubscript(true);
    }
    sel.typeText(QString::fromUtf8(text));
    if (sub) {
      font.setSubscript(false);
      font.setBold(false);
    }
  }
  for (int i = 0; i < 20; ++i) font.subscript();  // the rules' reads of the font
}

// "2H2+O2[点燃＝＝]2H2O" the way the condition writer builds it: the sign and
// the condition in a text box above it, grouped and set in line at the caret.
inline void conditionLine(const word::Document& doc, const word::Selection& sel) {
  const word::Font font = sel.font();
  sel.typeText(QStringLiteral("2H"));
  font.setSubscript(true);
  sel.typeText(QStringLiteral("2"));
  font.setSubscript(false);
  sel.typeText(QStringLiteral("＋O"));
  font.setSubscript(true);
  sel.typeText(QStringLiteral("2"));
  font.setSubscript(false);
  const word::Shapes shapes = doc.shapes();
  const word::Shape sign = shapes.addLine(0, 14, 40, 14);
  const word::Shape condition = shapes.addTextbox(1, 0, 0, 40, 12);
  condition.textFrame().textRange().setText(QStringLiteral("点燃"));
  shapes.range({sign.name(), condition.name()}).group().convertToInlineShape();
  sel.endKey(word::wdStory);
  sel.typeText(QStringLiteral("2H"));
  font.setSubscript(true);
  sel.typeText(QStringLiteral("2"));
  font.setSubscript(false);
  sel.typeText(QStringLiteral("O"));
}
