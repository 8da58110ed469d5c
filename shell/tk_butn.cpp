/*
 * Fills a two-button hover panel whose entries name the windows Form1 and Form2, in that order.
 */
#include "shell/tk_butn.h"

namespace shell {

TkButn::TkButn() : HoverPanel(2) {
  offer(ucButtH1, 0, QStringLiteral("Lumo试题"), QStringLiteral("exam-paper"), QStringLiteral("Form1"));
  offer(ucButtH2, 1, QStringLiteral("Lumo公式"), QStringLiteral("formula-math"),
        QStringLiteral("Form2"));
}

}  // namespace shell
