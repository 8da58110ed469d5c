/*
 * Converts single characters to and from code page 936 by way of UTF-8 and iconv. ASCII is
 * answered directly in both directions; everything else goes through convert(), whose empty result
 * becomes '?' one way and an empty string the other.
 */
#include "platform/desktop/cp936.h"

#include <iconv.h>

#include <QByteArray>

namespace desktop {

namespace {

// Converts with glibc's converter; an empty result when the text does not convert.
QByteArray convert(const char* to, const char* from, QByteArray input) {
  iconv_t cd = iconv_open(to, from);
  if (cd == iconv_t(-1)) {
    return {};
  }
  // Sixteen bytes are ample for the one character each caller passes; longer output would not fit,
  // and iconv's failure would return an empty result.
  QByteArray output(16, '\0');
  char* in = input.data();
  size_t inLeft = size_t(input.size());
  char* out = output.data();
  size_t outLeft = size_t(output.size());
  const bool ok = iconv(cd, &in, &inLeft, &out, &outLeft) != size_t(-1) && inLeft == 0;
  iconv_close(cd);
  if (!ok) {
    return {};
  }
  output.truncate(output.size() - qsizetype(outLeft));
  return output;
}

}  // namespace

int cp936Code(char32_t ch) {
  if (ch < 0x80) {
    return int(ch);
  }
  const QByteArray bytes = convert("CP936", "UTF-8", QString::fromUcs4(&ch, 1).toUtf8());
  if (bytes.size() == 1) {
    return quint8(bytes[0]);
  }
  if (bytes.size() == 2) {
    // Without quint8 a signed char above 0x7F would turn negative; 0xA3 and 0xAB combine to
    // 0xA3AB.
    return quint8(bytes[0]) << 8 | quint8(bytes[1]);
  }
  return '?';
}

QString fromCp936Code(int code) {
  if (code < 0 || code > 0xFFFF) {
    return {};
  }
  if (code < 0x80) {
    return QString(QChar(code));
  }
  QByteArray bytes;
  if (code > 0xFF) {
    bytes.append(char(code >> 8));
  }
  bytes.append(char(code & 0xFF));
  return QString::fromUtf8(convert("UTF-8", "CP936", bytes));
}

}  // namespace desktop
