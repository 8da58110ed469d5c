#pragma once

#include <QStringList>

namespace quillet {

// The tooltips of the add-in's three bars, button k of a bar showing entry k-1.
QStringList formulaTips();  // 22, bar "Lumo公式"
QStringList examTips();     // 22, bar "Lumo试题"
QStringList specialTips();  // 6, bar "专用工具"; the sixth stays empty

}  // namespace quillet
