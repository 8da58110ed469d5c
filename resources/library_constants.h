#pragma once

#include <QString>

#include "platform/db/db_error.h"
#include "platform/desktop/desktop.h"

namespace resources {

// The mouse buttons of a press, and the wrap type of a resource that goes in line.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kInlineWrap = 7;
// The back colour of the tile under the mouse.
constexpr unsigned kHoverRed = 255;

// A message box of the library, titled with the program's name.
inline void tell(const QString& message, int buttons = desktop::vbOKOnly) {
  desktop::MsgBox(message, buttons, QStringLiteral("Corvane"));
}

// The tree's last node, which opens the category panel; never a category's name.
inline const QString kNewCategory = QStringLiteral("新增分类...");

// What every action says when the library's database would not open.
inline const QString kNoDatabase =
    QStringLiteral("资源库的数据库没有打开，请关闭资源库窗口后重新打开！");

// The help panel's text, four lines.
inline const QString kHelpText = QStringLiteral(
    "该模块的功能：\r"
    "     "
    "是将Word文档中选定的非文字内容添加为可重复使用的资源，文字内容请置于文本框或图文框中进行处理，"
    "程序自动识别“文字环绕”类型。\r"
    "    "
    "“嵌入式”文字环绕方式的资源点击后会自动插入到Word文档输入光标所在的位置，其余类型的文字环绕方式"
    "则可通过选取后移动鼠标插入到指定位置。\r"
    "     "
    "通过“资源列表”的“新增分类..."
    "”项可以进行增加自定义的分类；右键选中相应的资源分类后按下Del键可以删除该分类。");

// The message for a database that would not open, by its error.
inline QString openFailure(const db::DbError& error) {
  switch (error.number()) {
    case 429:
    case 3706:
      return QStringLiteral(
          "没有找到数据库驱动程序，请到本软件网站下载数据库驱动程序的安装文件并安装！");
    case db::err::kFileNotFound:
      return QStringLiteral("题库文件不存,请与作者联系取得此文件!");
    default:
      return QStringLiteral("未知的错误！") + error.description() + QStringLiteral("(") +
             QString::number(error.number()) + QStringLiteral(")");
  }
}

}  // namespace resources
