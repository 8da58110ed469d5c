#include "platform/desktop/text_file.h"

#include <iconv.h>

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <cerrno>

namespace desktop {

namespace {

// The text of bytes in code page 936; a byte that starts no character of the code page becomes
// U+FFFD and decoding goes on with the next byte.
QString decodeCp936(QByteArray bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP936");
  if (cd == iconv_t(-1)) return QString::fromLatin1(bytes);
  QByteArray utf8;
  char buffer[4096];
  char* in = bytes.data();
  size_t inLeft = size_t(bytes.size());
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
    utf8.append(buffer, qsizetype(out - buffer));
    if (done != size_t(-1) || errno == E2BIG) continue;
    utf8.append("\xEF\xBF\xBD");  // EILSEQ, or EINVAL: a lead byte at the very end
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return QString::fromUtf8(utf8);
}

QString decode(const QByteArray& bytes) {
  // The decoder drops a leading byte-order mark.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError() || bytes.startsWith("\xEF\xBB\xBF")) return text;
  return decodeCp936(bytes);
}

QStringList splitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines << text.mid(start, i - start);
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines << text.mid(start);
  return lines;
}

}  // namespace

TextLines readTextLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString()};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {{}, file.errorString()};
  return {splitLines(decode(bytes)), {}};
}

}  // namespace desktop
