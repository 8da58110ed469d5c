/*
 * Walks RTF once from front to back and reports groups, control words, runs of text and skipped
 * destinations to a Reader. run() hands backslashes to escape() and other characters to literal(),
 * and both act on a state that braces save and restore. Text waits in two buffers: pendingBytes_
 * for bytes that still need a code page, pendingText_ for decoded characters. character() decodes
 * the waiting bytes before it adds its own character, and flush() empties both buffers before an
 * event is reported, which keeps everything in source order. The font and colour tables stay
 * filled after a run.
 */
#include "platform/rtf/rtf_tokenizer.h"

#include <QStringDecoder>
#include <algorithm>
#include <climits>
#include <utility>

namespace rtf {
namespace {

constexpr qsizetype kMaxWord = 32;  // RTF's own limit on a control word's letters

// Only ASCII letters make a control word, so QChar::isLetter(), which accepts accented ones, would
// read too far.
bool isAsciiLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Destinations whose content is no text of the document: tables a reader does not use,
// information, pictures and objects, headers, footers and notes, fields' instructions, index
// and contents entries, drawing objects (their text as their result holds it).
bool skipsDestination(QLatin1StringView word) {
  static const QLatin1StringView kSkipped[] = {QLatin1StringView("stylesheet"),
                                               QLatin1StringView("info"),
                                               QLatin1StringView("pict"),
                                               QLatin1StringView("object"),
                                               QLatin1StringView("header"),
                                               QLatin1StringView("headerl"),
                                               QLatin1StringView("headerr"),
                                               QLatin1StringView("headerf"),
                                               QLatin1StringView("footer"),
                                               QLatin1StringView("footerl"),
                                               QLatin1StringView("footerr"),
                                               QLatin1StringView("footerf"),
                                               QLatin1StringView("footnote"),
                                               QLatin1StringView("annotation"),
                                               QLatin1StringView("fldinst"),
                                               QLatin1StringView("listtable"),
                                               QLatin1StringView("listoverridetable"),
                                               QLatin1StringView("revtbl"),
                                               QLatin1StringView("rsidtbl"),
                                               QLatin1StringView("generator"),
                                               QLatin1StringView("themedata"),
                                               QLatin1StringView("datastore"),
                                               QLatin1StringView("latentstyles"),
                                               QLatin1StringView("xmlnstbl"),
                                               QLatin1StringView("mmathPr"),
                                               QLatin1StringView("shp"),
                                               QLatin1StringView("nonshppict"),
                                               QLatin1StringView("xe"),
                                               QLatin1StringView("tc")};
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// The code page a font's character set stands for; 0 for bytes read as Latin-1 (the symbol set).
int codePageOfCharset(int charset) {
  switch (charset) {
    case 2:
      return 0;
    case 77:
      return 10000;
    case 128:
      return 932;
    case 129:
      return 949;
    case 134:
      return 936;
    case 136:
      return 950;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 204:
      return 1251;
    case 222:
      return 874;
    case 238:
      return 1250;
    case 255:
      return 437;
    default:
      return 1252;
  }
}

QString decoded(const QByteArray& bytes, int codePage) {
  if (codePage == 0) return QString::fromLatin1(bytes);
  if (codePage == 65001) return QString::fromUtf8(bytes);
  // These code pages have names of their own; any other becomes "windows-" and its number, such as
  // windows-1251. If Qt has no decoder of that name, the bytes are read as Latin-1, one character
  // each, and none are lost.
  const QByteArray name = codePage == 936     ? QByteArray("GBK")
                          : codePage == 932   ? QByteArray("Shift_JIS")
                          : codePage == 950   ? QByteArray("Big5")
                          : codePage == 10000 ? QByteArray("macintosh")
                          : codePage == 437   ? QByteArray("IBM437")
                                              : "windows-" + QByteArray::number(codePage);
  QStringDecoder decoder(name.constData());
  return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

}  // namespace

void Tokenizer::read(const QByteArray& rtf, Reader& reader) {
  // Latin-1 gives each byte the character of the same number, so run() can work on characters and
  // literal() can turn those from 0x80 up back into bytes. The string must live until run()
  // returns, as src_ is only a view of it.
  const QString characters = QString::fromLatin1(rtf);
  run(characters, true, reader);
}

// The characters are Unicode already and are kept as they are, but a \'hh escape still stands for
// a byte and goes through a code page.
void Tokenizer::read(QStringView rtf, Reader& reader) { run(rtf, false, reader); }

// The pointer leads into fonts_, so it must not be kept across another read, which clears the
// table.
const Font* Tokenizer::font(int number) const {
  const auto it = fonts_.constFind(number);
  return it == fonts_.constEnd() ? nullptr : &*it;
}

void Tokenizer::run(QStringView rtf, bool bytes, Reader& reader) {
  src_ = rtf;
  pos_ = 0;
  bytes_ = bytes;
  state_ = {};
  stack_.clear();
  skippedDepth_ = 0;
  fonts_.clear();
  fontEntry_ = -1;
  defaultFont_ = 0;
  documentCodePage_ = 1252;
  colors_.clear();
  color_.reset();
  pendingBytes_.clear();
  pendingText_.clear();
  skip_ = 0;
  ignorableNext_ = false;
  while (pos_ < src_.size()) {
    const QChar c = src_[pos_++];
    // Groups nested beyond kMaxDepth are counted and not stacked. Nothing in them is read but
    // braces and backslashes, until the first of them closes.
    if (skippedDepth_ > 0) {
      if (c == u'\\') {
        ++pos_;  // an escaped brace opens or closes nothing
      } else if (c == u'{') {
        ++skippedDepth_;
      } else if (c == u'}') {
        --skippedDepth_;
      }
      continue;
    }
    if (c == u'{') {
      flush(reader);
      skip_ = 0;
      if (stack_.size() >= std::size_t(kMaxDepth)) {
        skippedDepth_ = 1;
        continue;
      }
      // The new group starts with a copy of the outer state, destination included, so a group
      // inside a skipped one is skipped as well.
      stack_.push_back(state_);
      if (state_.destination == Destination::Text) reader.groupOpened();
    } else if (c == u'}') {
      // Must come before the state is restored, because waiting bytes are decoded with the font of
      // the group that is closing.
      flush(reader);
      skip_ = 0;
      // A closing brace with no open group ends the reading, and what follows it is ignored.
      if (stack_.empty()) break;
      // The saved outer state decides, as it did for groupOpened(), so the two calls pair up even
      // if this group has since become a skipped destination or a table.
      const bool inText = stack_.back().destination == Destination::Text;
      // A last colour with no ';' after it is still added when the group closes.
      if (state_.destination == Destination::ColorTable && color_) colors_.push_back(color_);
      state_ = stack_.back();
      stack_.pop_back();
      if (inText) reader.groupClosed();
    } else if (c == u'\\') {
      escape(reader);
    } else if (c != u'\r' && c != u'\n') {
      literal(c);
    }
  }
  // Hands over the text after the last event. Groups still open at the end of the input get no
  // groupClosed().
  flush(reader);
  src_ = {};
}

void Tokenizer::escape(Reader& reader) {
  if (pos_ >= src_.size()) return;
  const QChar c = src_[pos_];
  if (isAsciiLetter(c)) {
    const qsizetype start = pos_;
    while (pos_ < src_.size() && isAsciiLetter(src_[pos_]) && pos_ - start < kMaxWord) ++pos_;
    const QByteArray word = src_.sliced(start, pos_ - start).toLatin1();
    std::optional<int> parameter;
    // A minus sign belongs to the word only if a digit follows: \li-720 has the parameter -720,
    // while in \b-x the sign is text.
    const bool negative =
        pos_ + 1 < src_.size() && src_[pos_] == u'-' && isAsciiDigit(src_[pos_ + 1]);
    if (negative) ++pos_;
    if (pos_ < src_.size() && isAsciiDigit(src_[pos_])) {
      // The value is capped at each digit, so a long row of digits cannot overflow 64 bits, and is
      // then clamped to int: 99999999999 becomes INT_MAX.
      qint64 value = 0;
      for (; pos_ < src_.size() && isAsciiDigit(src_[pos_]); ++pos_)
        value = std::min<qint64>(value * 10 + (src_[pos_].unicode() - u'0'), qint64(1) << 32);
      value = negative ? -value : value;
      parameter = int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
    }
    if (pos_ < src_.size() && src_[pos_] == u' ') ++pos_;  // the delimiter is the word's
    if (word == "bin") {
      // Binary data: none of it is text, and none of it is RTF.
      flush(reader);
      // The parameter is the length of the data, so in \bin3 }}} the three braces close nothing. A
      // missing or negative length counts as 0, and one beyond the input stops at its end.
      pos_ = std::min(src_.size(), pos_ + std::max<qsizetype>(0, parameter.value_or(0)));
      return;
    }
    controlWord(QLatin1StringView(word), parameter, reader);
    return;
  }
  ++pos_;
  switch (c.unicode()) {
    case u'\'': {
      bool ok = false;
      const int byte =
          src_.sliced(pos_, std::min<qsizetype>(2, src_.size() - pos_)).toString().toInt(&ok, 16);
      // Both places are used up even when they hold no hexadecimal number, in which case the
      // escape adds nothing.
      pos_ = std::min(src_.size(), pos_ + 2);
      if (!ok || byte < 0 || byte > 0xFF) return;
      if (skip_ > 0) {
        --skip_;
      } else if (state_.destination != Destination::Skip) {
        // The byte is not decoded yet, because one character may take two: in code page 932,
        // \'82\'a0 is a single kana.
        pendingBytes_.append(char(byte));
      }
      return;
    }
    case u'\\':
    case u'{':
    case u'}':
      literal(c);
      return;
    case u'~':
      literal(QChar(0x00A0));
      return;
    case u'-':
      controlWord(QLatin1StringView("-"), std::nullopt, reader);
      return;
    case u'_':
      controlWord(QLatin1StringView("_"), std::nullopt, reader);
      return;
    case u'*':
      // Only sets a mark, which the next control word takes.
      ignorableNext_ = true;
      return;
    case u'\r':
    case u'\n':
      // A backslash before a line break means \par. After \r\n the remaining \n is dropped by
      // run().
      controlWord(QLatin1StringView("par"), std::nullopt, reader);
      return;
    default:
      return;
  }
}

void Tokenizer::controlWord(QLatin1StringView word, std::optional<int> parameter, Reader& reader) {
  // Read and cleared at once, so the mark holds for one control word whichever way this method
  // returns.
  const bool ignorable = std::exchange(ignorableNext_, false);
  if (state_.destination == Destination::Skip) return;
  if (word == QLatin1StringView("u")) {
    const int code = parameter.value_or(0);  // above 32767 written negative
    character(QChar(char16_t(code < 0 ? code + 65536 : code)));
    skip_ = state_.unicodeSkip;
    return;
  }
  skip_ = 0;  // a control word ends the fallback of a \uN
  if (word == QLatin1StringView("uc")) {
    // Kept in the state, so the number of fallback characters returns to the outer group's when
    // this group closes.
    state_.unicodeSkip = std::max(0, parameter.value_or(1));
    return;
  }
  // Earlier text must be decoded and reported before this word changes the font or the
  // destination.
  flush(reader);
  if (ignorable || skipsDestination(word)) {
    // The reader hears of a skipped destination once, and only when it interrupts text; words
    // further inside return at the top of this method.
    const bool fromText = state_.destination == Destination::Text;
    state_.destination = Destination::Skip;
    if (fromText) reader.skipped(word);
    return;
  }
  if (word == QLatin1StringView("fonttbl")) {
    state_.destination = Destination::FontTable;
    fontEntry_ = -1;
    return;
  }
  if (word == QLatin1StringView("colortbl")) {
    state_.destination = Destination::ColorTable;
    colors_.clear();
    color_.reset();
    return;
  }
  if (word == QLatin1StringView("ansicpg")) {
    documentCodePage_ = parameter.value_or(1252);
    return;
  }
  if (word == QLatin1StringView("deff")) {
    defaultFont_ = parameter.value_or(0);
    return;
  }
  switch (state_.destination) {
    case Destination::FontTable:
      if (word == QLatin1StringView("f")) {
        fontEntry_ = parameter.value_or(0);
        // The lookup creates the entry, so a font listed without a name or character set is still
        // found by font().
        fonts_[fontEntry_];
      } else if (fontEntry_ >= 0 && word == QLatin1StringView("fcharset")) {
        fonts_[fontEntry_].charset = parameter.value_or(0);
      } else if (fontEntry_ >= 0 && word == QLatin1StringView("cpg")) {
        fonts_[fontEntry_].codePage = std::max(0, parameter.value_or(0));
      }
      return;
    case Destination::ColorTable: {
      const int value = std::clamp(parameter.value_or(0), 0, 255);
      // A colour starts black at its first component. With none before the ';', color_ stays empty
      // and an empty entry is stored, so the colours after it keep their places in the table.
      QRgb rgb = color_.value_or(qRgb(0, 0, 0));
      if (word == QLatin1StringView("red")) {
        rgb = qRgb(value, qGreen(rgb), qBlue(rgb));
      } else if (word == QLatin1StringView("green")) {
        rgb = qRgb(qRed(rgb), value, qBlue(rgb));
      } else if (word == QLatin1StringView("blue")) {
        rgb = qRgb(qRed(rgb), qGreen(rgb), value);
      } else {
        return;
      }
      color_ = rgb;
      return;
    }
    case Destination::Skip:
      return;
    case Destination::Text:
      break;
  }
  // The font is remembered here for decoding bytes, with -1 meaning the default font, and the word
  // still goes on to the reader.
  if (word == QLatin1StringView("f")) {
    state_.font = parameter.value_or(0);
  } else if (word == QLatin1StringView("plain")) {
    state_.font = -1;
  }
  reader.controlWord(word, parameter);
}

void Tokenizer::literal(QChar c) {
  if (skip_ > 0) {
    --skip_;
    return;
  }
  if (state_.destination == Destination::Skip) return;
  if (bytes_ && c.unicode() >= 0x80) {
    pendingBytes_.append(char(c.unicode()));
    return;
  }
  character(c);
}

void Tokenizer::character(QChar c) {
  decodeBytes();
  switch (state_.destination) {
    case Destination::Text:
      pendingText_ += c;
      return;
    case Destination::FontTable:
      tableText(c);
      return;
    case Destination::ColorTable:
      if (c == u';') {
        colors_.push_back(std::exchange(color_, std::nullopt));
      }
      return;
    case Destination::Skip:
      return;
  }
}

void Tokenizer::tableText(QChar c) {
  // Text before the first \f, or between a ';' and the next \f, belongs to no font.
  if (fontEntry_ < 0) return;
  // A font's name holds no control characters, which a writer could not write back.
  if (c == u';') {
    fontEntry_ = -1;
  } else if (c >= u' ') {
    fonts_[fontEntry_].name += c;
  }
}

void Tokenizer::decodeBytes() {
  if (pendingBytes_.isEmpty()) return;
  // The waiting bytes are decoded together so that a character of two bytes is not split. The
  // buffer is emptied in the same step.
  const QString text = decoded(std::exchange(pendingBytes_, {}), codePage());
  for (const QChar c : text) {
    if (state_.destination == Destination::Text) {
      pendingText_ += c;
    } else if (state_.destination == Destination::FontTable) {
      tableText(c);
    }
  }
}

void Tokenizer::flush(Reader& reader) {
  decodeBytes();
  if (pendingText_.isEmpty()) return;
  reader.text(pendingText_);
  pendingText_.clear();
}

int Tokenizer::codePage() const {
  // A font's name is decoded with that font's own code page. Outside an entry the number is -1,
  // which stands for no font here.
  const int number = state_.destination == Destination::FontTable ? fontEntry_
                     : state_.font < 0                            ? defaultFont_
                                                                  : state_.font;
  if (const Font* f = font(number)) {
    // A code page given by \cpg wins over the character set: a font with only \fcharset204 gives
    // 1251. A font with neither, or one not in the table, leaves the document's code page.
    if (f->codePage > 0) return f->codePage;
    if (f->charset >= 0) return codePageOfCharset(f->charset);
  }
  return documentCodePage_;
}

}  // namespace rtf
