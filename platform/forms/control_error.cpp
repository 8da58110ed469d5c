/*
 * Gives each known control error number its fixed message, which ControlError uses as its text
 * when the caller supplies none. A number without a case still gets a message that includes it: 7
 * yields 控件出错（7）.
 */
#include "platform/forms/control_error.h"

namespace forms {

QString controlErrorText(int number) {
  switch (number) {
    case 5:
      return QStringLiteral("无效的过程调用或参数");
    case 380:
      return QStringLiteral("无效属性值");
    case 381:
      return QStringLiteral("无效属性数组索引");
    case 383:
      return QStringLiteral("“Text”属性为只读");
    case 30009:
      return QStringLiteral("无效的行值");
    case 30010:
      return QStringLiteral("无效的列值");
    case 30015:
      return QStringLiteral("不能删除最后一个非固定行");
    case 35600:
      return QStringLiteral("索引越界");
    case 35601:
      return QStringLiteral("元素没找到");
    case 35602:
      return QStringLiteral("关键字不唯一");
    default:
      return QStringLiteral("控件出错（%1）").arg(number);
  }
}

}  // namespace forms
