#include "platform/forms/rich_text_rtf.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/rtf/rtf_tokenizer.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

constexpr int kRtfGb2312Charset = 134;  // the character set the writer gives Chinese names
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

// The box's paragraphs, from what the tokenizer hears of the text: the format of each run by
// \fs \b \up \dn and \plain, kept by group; the font is the one the tokenizer keeps.
class RichTextReader : public rtf::Reader {
 public:
  std::vector<RichParagraph> read(const QString& rtf) {
    tokenizer_.read(rtf, *this);
    return std::move(paragraphs_);
  }

 private:
  struct State {
    int halfPoints = 0;
    bool bold = false;
    int offsetHalfPoints = 0;
  };

  void groupOpened() override { stack_.push_back(state_); }
  void groupClosed() override {
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
  }

  void controlWord(QLatin1StringView word, std::optional<int> param) override {
    State& s = state_;
    if (word == "par"_L1) {
      paragraphs_.emplace_back();
    } else if (word == "line"_L1) {
      text(QString(QChar::LineSeparator));
    } else if (word == "tab"_L1) {
      text(u"\t"_s);
    } else if (word == "_"_L1) {
      text(QString(QChar(0x2011)));
    } else if (word == "plain"_L1) {
      s = {};
    } else if (word == "fs"_L1) {
      s.halfPoints = std::max(0, rtfHalfPoints(param.value_or(24)));
    } else if (word == "b"_L1) {
      s.bold = param.value_or(1) != 0;
    } else if (word == "up"_L1) {
      s.offsetHalfPoints = rtfHalfPoints(param.value_or(6));
    } else if (word == "dn"_L1) {
      s.offsetHalfPoints = -rtfHalfPoints(param.value_or(6));
    }
  }

  void text(QStringView text) override {
    const RichFormat format = currentFormat();
    RichParagraph& paragraph = paragraphs_.back();
    if (!paragraph.empty() && paragraph.back().format == format)
      paragraph.back().text += text;
    else
      paragraph.push_back({text.toString(), format});
  }

  RichFormat currentFormat() const {
    const int number = tokenizer_.currentFont();
    const rtf::Font* font = tokenizer_.font(number < 0 ? tokenizer_.defaultFont() : number);
    return {font ? font->name.trimmed() : QString(), state_.halfPoints / 2.0, state_.bold,
            state_.offsetHalfPoints * 10};
  }

  rtf::Tokenizer tokenizer_;
  State state_;
  std::vector<State> stack_;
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

std::vector<RichParagraph> richTextFromRtf(const QString& rtf) {
  return RichTextReader().read(rtf);
}

}  // namespace forms
