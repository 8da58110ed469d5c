/*
 * Sets up a two-button hover panel, each button tied to its own input window's form name.
 */
#include "shell/yj_butn.h"

namespace shell {

YjButn::YjButn() : HoverPanel(2) {
  offer(ucButtH1, 0, QStringLiteral("「环状结构」输入窗"), QStringLiteral("ring"),
        QStringLiteral("frmYJjg1"));
  offer(ucButtH2, 1, QStringLiteral("「积木式」输入窗"), QStringLiteral("blocks"),
        QStringLiteral("frmYJjg2"));
}

}  // namespace shell
