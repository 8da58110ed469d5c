/*
 * Turns text into the code forms the viewer shows. convertText hands the characters of a text,
 * less the line feeds, to the form it is given and joins the answers; the two forms share the code
 * page lookup and keep its low 16 bits. No state is held between calls.
 */
#include "apps/quillet/gbk/gbk_codes.h"

#include "platform/desktop/cp936.h"
#include "platform/desktop/desktop.h"

namespace quillet {
namespace {

constexpr char16_t kCarriageReturn = 13;
constexpr char16_t kLineFeed = 10;
constexpr char16_t kSpace = 32;
constexpr int kRowCellOffset = 160;

bool standsForItself(QChar ch) { return ch == kCarriageReturn || ch == kSpace; }

QString twoDigits(int n) {
  return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

}  // namespace

QString gbkHex(QChar ch) {
  return QString::number(desktop::cp936Code(ch.unicode()) & 0xFFFF, 16).toUpper();
}

QString FormatGbk(QChar ch) {
  if (standsForItself(ch)) return QString(ch);
  return QString(ch) + u' ' + gbkHex(ch) + u' ';
}

QString FormatRowCell(QChar ch) {
  if (standsForItself(ch)) return QString(ch);
  const int code = desktop::cp936Code(ch.unicode()) & 0xFFFF;
  if (code < 0x100) return QString(ch);
  // For 啊, code B0A1, the high byte 176 less 160 gives row 16 and the low byte 161 gives cell 1,
  // shown as 1601.
  const int row = (code >> 8) - kRowCellOffset;
  const int cell = (code & 0xFF) - kRowCellOffset;
  if (row < 0 || cell < 0) {
    desktop::MsgBox(QStringLiteral("（") + ch + QStringLiteral("）") +
                        QStringLiteral("字暂无对应的区位码，请注意查看！"),
                    desktop::vbOKOnly, QStringLiteral("区位码查看程序"));
  }
  return QString(ch) + u' ' + twoDigits(row) + twoDigits(cell) + u' ';
}

QString convertText(const QString& text, QString (*form)(QChar)) {
  QString result;
  for (const QChar ch : text) {
    if (ch != kLineFeed) result += form(ch);
  }
  return result;
}

}  // namespace quillet
