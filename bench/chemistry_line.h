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
