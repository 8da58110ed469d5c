#include "platform/forms/rich_text_rtf.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/desktop/cp936.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

constexpr int kRtfGb2312Charset = 134;
// The largest font size and character offset the box holds, in half-points (1638 pt); RTF from
// elsewhere may state any number, and a size or offset beyond it is read as the limit.
constexpr int kRtfMaxHalfPoints = 3276;

int rtfHalfPoints(int value) { return std::clamp(value, -kRtfMaxHalfPoints, kRtfMaxHalfPoints); }

// Text as RTF: the three special characters escaped, tabs and line breaks as control words,
// other control characters dropped, everything beyond ASCII as a \uN escape with "?" for
// readers that do not know it.
QString rtfText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      out += u'\\';
      out += ch;
    } else if (u == u'\t') {
      out += u"\\tab "_s;
    } else if (u == QChar::LineSeparator) {
      out += u"\\line "_s;
    } else if (u >= 0x20 && u < 0x80) {
      out += ch;
    } else if (u >= 0x80) {
      out += u"\\u%1?"_s.arg(qint16(u));
    }
  }
  return out;
}

bool rtfAsciiOnly(const QString& text) {
  for (const QChar ch : text)
    if (ch.unicode() >= 0x80) return false;
  return true;
}

// The bytes of \'hh escapes as text: double-byte GB code for code page 936, Latin-1 otherwise.
QString rtfDecodedBytes(const QByteArray& bytes, int codePage) {
  if (codePage != 936) return QString::fromLatin1(bytes);
  QString out;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto lead = uchar(bytes[i]);
    if (lead < 0x80) {
      out += QChar(lead);
    } else if (i + 1 < bytes.size()) {
      const QString ch = desktop::fromCp936Code(lead << 8 | uchar(bytes[++i]));
      out += ch.isEmpty() ? u"?"_s : ch;
    } else {
      out += u'?';
    }
  }
  return out;
}

class RtfReader {
 public:
  explicit RtfReader(const QString& rtf) : src_(rtf) {}

  std::vector<RichParagraph> read() {
    while (pos_ < src_.size()) {
      const QChar c = src_[pos_++];
      if (c == u'{') {
        flushBytes();
        skip_ = 0;
        stack_.push_back(state_);
      } else if (c == u'}') {
        flushBytes();
        skip_ = 0;
        if (stack_.empty()) break;
        state_ = stack_.back();
        stack_.pop_back();
      } else if (c == u'\\') {
        escape();
      } else if (c != u'\r' && c != u'\n') {
        literal(c);
      }
    }
    flushBytes();
    return std::move(paragraphs_);
  }

 private:
  enum class Destination { Text, FontTable, Skip };
  struct State {
    Destination destination = Destination::Text;
    int font = -1;  // -1: the default font
    int halfPoints = 0;
    bool bold = false;
    int offsetHalfPoints = 0;
    int unicodeSkip = 1;
  };
  struct Font {
    QString name;
    int charset = -1;
  };

  void escape() {
    if (pos_ >= src_.size()) return;
    const QChar c = src_[pos_];
    if (c.isLetter() && c.unicode() < 0x80) {
      const qsizetype start = pos_;
      while (pos_ < src_.size() && src_[pos_].unicode() < 0x80 && src_[pos_].isLetter()) ++pos_;
      const QString word = src_.mid(start, pos_ - start);
      std::optional<int> param;
      const qsizetype digits = pos_;
      if (pos_ < src_.size() && src_[pos_] == u'-') ++pos_;
      while (pos_ < src_.size() && src_[pos_].isDigit() && src_[pos_].unicode() < 0x80) ++pos_;
      if (pos_ > digits) param = src_.mid(digits, pos_ - digits).toInt();
      if (pos_ < src_.size() && src_[pos_] == u' ') ++pos_;
      flushBytes();
      controlWord(word, param);
      return;
    }
    ++pos_;
    if (c == u'\'') {
      bool ok = false;
      const int byte = src_.mid(pos_, 2).toInt(&ok, 16);
      pos_ += 2;
      if (!ok) return;
      if (skip_ > 0)
        --skip_;
      else
        bytes_.append(char(byte));
      return;
    }
    flushBytes();
    switch (c.unicode()) {
      case u'\\':
      case u'{':
      case u'}':
        literal(c);
        break;
      case u'~':
        literal(QChar(0x00A0));
        break;
      case u'_':
        literal(QChar(0x2011));
        break;
      case u'*':
        ignorableNext_ = true;
        break;
      case u'\r':
      case u'\n':
        controlWord(u"par"_s, std::nullopt);
        break;
      default:
        break;
    }
  }

  void controlWord(const QString& word, std::optional<int> param) {
    const bool ignorable = std::exchange(ignorableNext_, false);
    State& s = state_;
    if (s.destination == Destination::Skip) return;
    if (word == u"u") {
      character(QChar(char16_t(param.value_or(0))));  // above 32767 written negative
      skip_ = s.unicodeSkip;
      return;
    }
    skip_ = 0;  // a control word ends the fallback of a \uN escape
    static const QSet<QString> skipped = {u"colortbl"_s, u"stylesheet"_s, u"info"_s,
                                          u"pict"_s,     u"object"_s,     u"header"_s,
                                          u"headerl"_s,  u"headerr"_s,    u"headerf"_s,
                                          u"footer"_s,   u"footerl"_s,    u"footerr"_s,
                                          u"footerf"_s,  u"footnote"_s,   u"annotation"_s,
                                          u"fldinst"_s,  u"listtable"_s,  u"listoverridetable"_s,
                                          u"revtbl"_s};
    if (ignorable || skipped.contains(word)) {
      s.destination = Destination::Skip;
    } else if (word == u"fonttbl") {
      s.destination = Destination::FontTable;
    } else if (s.destination == Destination::FontTable) {
      if (word == u"f") {
        fontEntry_ = param.value_or(0);
      } else if (word == u"fcharset" && fontEntry_ >= 0) {
        fonts_[fontEntry_].charset = param.value_or(0);
      }
    } else if (word == u"par") {
      paragraphs_.emplace_back();
    } else if (word == u"line") {
      character(QChar::LineSeparator);
    } else if (word == u"tab") {
      character(u'\t');
    } else if (word == u"plain") {
      s.font = -1;
      s.halfPoints = 0;
      s.bold = false;
      s.offsetHalfPoints = 0;
    } else if (word == u"f") {
      s.font = param.value_or(0);
    } else if (word == u"fs") {
      s.halfPoints = std::max(0, rtfHalfPoints(param.value_or(24)));
    } else if (word == u"b") {
      s.bold = param.value_or(1) != 0;
    } else if (word == u"up") {
      s.offsetHalfPoints = rtfHalfPoints(param.value_or(6));
    } else if (word == u"dn") {
      s.offsetHalfPoints = -rtfHalfPoints(param.value_or(6));
    } else if (word == u"uc") {
      s.unicodeSkip = std::max(0, param.value_or(1));
    } else if (word == u"deff") {
      defaultFont_ = param.value_or(0);
    } else if (word == u"ansicpg") {
      codePage_ = param.value_or(1252);
    }
  }

  // A character written as itself in the RTF, which may be a fallback of a \uN escape.
  void literal(QChar c) {
    if (skip_ > 0) {
      --skip_;
      return;
    }
    flushBytes();
    character(c);
  }

  void character(QChar c) {
    switch (state_.destination) {
      case Destination::Skip:
        return;
      case Destination::FontTable:
        if (fontEntry_ < 0) return;
        // A font's name holds no control characters, which the writer could not write back.
        if (c == u';')
          fontEntry_ = -1;
        else if (c >= u' ')
          fonts_[fontEntry_].name += c;
        return;
      case Destination::Text:
        break;
    }
    const RichFormat format = currentFormat();
    RichParagraph& paragraph = paragraphs_.back();
    if (!paragraph.empty() && paragraph.back().format == format)
      paragraph.back().text += c;
    else
      paragraph.push_back({QString(c), format});
  }

  RichFormat currentFormat() const {
    return {fonts_.value(state_.font < 0 ? defaultFont_ : state_.font).name.trimmed(),
            state_.halfPoints / 2.0, state_.bold, state_.offsetHalfPoints * 10};
  }

  // The code page of the font the pending bytes belong to.
  int bytesCodePage() const {
    const int font = state_.destination == Destination::FontTable ? fontEntry_
                     : state_.font < 0                            ? defaultFont_
                                                                  : state_.font;
    const int charset = fonts_.value(font).charset;
    if (charset == kRtfGb2312Charset) return 936;
    if (charset >= 0) return 1252;
    return codePage_;
  }

  void flushBytes() {
    if (bytes_.isEmpty()) return;
    const QString text = rtfDecodedBytes(std::exchange(bytes_, {}), bytesCodePage());
    for (const QChar c : text) character(c);
  }

  const QString& src_;
  qsizetype pos_ = 0;
  State state_;
  std::vector<State> stack_;
  QMap<int, Font> fonts_;
  int fontEntry_ = -1;  // the entry of the font table being read
  int defaultFont_ = 0;
  int codePage_ = 1252;
  QByteArray bytes_;  // \'hh bytes not yet decoded
  int skip_ = 0;      // fallback characters of a \uN escape still to skip
  bool ignorableNext_ = false;
  std::vector<RichParagraph> paragraphs_{1};
};

}  // namespace

QString richTextToRtf(const std::vector<RichParagraph>& paragraphs, const QString& defaultFont) {
  QStringList fonts{defaultFont};
  for (const RichParagraph& paragraph : paragraphs)
    for (const RichRun& run : paragraph)
      if (const QString& name = run.format.fontName; !name.isEmpty() && !fonts.contains(name))
        fonts << name;

  QString rtf = u"{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1{\\fonttbl"_s;
  for (qsizetype i = 0; i < fonts.size(); ++i)
    rtf += u"{\\f%1\\fnil\\fcharset%2 %3;}"_s.arg(i)
               .arg(rtfAsciiOnly(fonts[i]) ? 0 : kRtfGb2312Charset)
               .arg(rtfText(fonts[i]));
  rtf += u"}\r\n\\pard"_s;
  for (size_t p = 0; p < paragraphs.size(); ++p) {
    if (p > 0) rtf += u"\\par\r\n"_s;
    for (const RichRun& run : paragraphs[p]) {
      if (run.text.isEmpty()) continue;
      const RichFormat& f = run.format;
      rtf += u"\\plain\\f%1"_s.arg(f.fontName.isEmpty() ? 0 : fonts.indexOf(f.fontName));
      if (f.fontSize > 0)
        rtf += u"\\fs%1"_s.arg(qRound(std::min(f.fontSize * 2, double(kRtfMaxHalfPoints))));
      if (f.bold) rtf += u"\\b"_s;
      const double offset = std::min(std::abs(double(f.charOffset)), kRtfMaxHalfPoints * 10.0);
      if (const int halfPoints = qRound(offset / 10.0); halfPoints > 0)
        rtf += (f.charOffset > 0 ? u"\\up%1"_s : u"\\dn%1"_s).arg(halfPoints);
      rtf += u' ' + rtfText(run.text);
    }
  }
  rtf += u"}"_s;
  return rtf;
}

std::vector<RichParagraph> richTextFromRtf(const QString& rtf) { return RtfReader(rtf).read(); }

}  // namespace forms
