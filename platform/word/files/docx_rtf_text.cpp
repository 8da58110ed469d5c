#include "platform/word/files/docx_rtf_text.h"

#include <QColor>
#include <QStringDecoder>
#include <vector>

#include "platform/word/text/char_format.h"

namespace word::docx {
namespace {

// Groups whose content is no text of the document.
bool skipsGroup(const QByteArray& word) {
  static const char* const kSkipped[] = {
      "fonttbl",      "colortbl",   "stylesheet", "info",
      "pict",         "object",     "header",     "footer",
      "headerl",      "headerr",    "headerf",    "footerl",
      "footerr",      "footerf",    "listtable",  "listoverridetable",
      "rsidtbl",      "generator",  "themedata",  "datastore",
      "latentstyles", "xmlnstbl",   "mmathPr",    "fldinst",
      "footnote",     "annotation", "shp"};
  for (const char* name : kSkipped) {
    if (word == name) return true;
  }
  return false;
}

struct Group {
  model::RunProperties run;
  bool skipped = false;
  int unicodeSkip = 1;  // characters standing for each \u character in readers without it
};

class RtfReader {
 public:
  explicit RtfReader(const QByteArray& data) : data_(data) {}

  ChunkText read() {
    groups_.push_back({});
    out_.paragraphs.emplace_back();
    while (at_ < data_.size()) {
      const char c = data_[at_++];
      if (c == '{') {
        flushBytes();
        groups_.push_back(groups_.back());
      } else if (c == '}') {
        flushBytes();
        if (groups_.size() > 1) groups_.pop_back();
      } else if (c == '\\') {
        control();
      } else if (c != '\r' && c != '\n') {
        byte(c);
      }
    }
    flushBytes();
    if (out_.paragraphs.back().empty() && out_.paragraphs.size() > 1) out_.paragraphs.pop_back();
    return std::move(out_);
  }

 private:
  Group& group() { return groups_.back(); }

  void control() {
    if (at_ >= data_.size()) return;
    const char c = data_[at_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++at_;
      switch (c) {
        case '\'':
          if (at_ + 2 <= data_.size()) {
            bool ok = false;
            const int v = data_.mid(at_, 2).toInt(&ok, 16);
            at_ += 2;
            if (ok) byte(char(v));
          }
          return;
        case '*':
          group().skipped = true;
          return;
        case '~':
          return text(QString(QChar(0xA0)));
        case '-':
          return text(QString(QChar(0x1F)));
        case '_':
          return text(QString(QChar(0x1E)));
        case '\\':
        case '{':
        case '}':
          return byte(c);
        case '\r':
        case '\n':
          return paragraph();
        default:
          return;
      }
    }
    qsizetype end = at_;
    while (end < data_.size() && std::isalpha(static_cast<unsigned char>(data_[end]))) ++end;
    const QByteArray word = data_.mid(at_, end - at_);
    qsizetype numberEnd = end;
    if (numberEnd < data_.size() && data_[numberEnd] == '-') ++numberEnd;
    while (numberEnd < data_.size() && std::isdigit(static_cast<unsigned char>(data_[numberEnd])))
      ++numberEnd;
    bool hasNumber = false;
    const int number = data_.mid(end, numberEnd - end).toInt(&hasNumber);
    at_ = numberEnd;
    if (at_ < data_.size() && data_[at_] == ' ') ++at_;  // the delimiter is the word's
    word == "u" ? unicode(number) : apply(word, hasNumber, number);
  }

  void apply(const QByteArray& word, bool hasNumber, int number) {
    if (word == "bin") {
      at_ += std::max(0, number);  // binary data: none of it is text
      return;
    }
    if (skipsGroup(word)) {
      if (word == "colortbl") readColors();
      group().skipped = true;
      return;
    }
    if (word == "ansicpg" && hasNumber) {
      codepage_ = number;
      return;
    }
    if (word == "uc") {
      group().unicodeSkip = std::max(0, number);
      return;
    }
    flushBytes();
    const bool on = !hasNumber || number != 0;
    model::RunProperties& run = group().run;
    using model::RunProperty;
    if (word == "par" || word == "sect" || word == "page" || word == "row") {
      paragraph();
    } else if (word == "line") {
      text(QString(QChar(0x0B)));
    } else if (word == "tab" || word == "cell") {
      text(QStringLiteral("\t"));
    } else if (word == "plain") {
      run = {};
    } else if (word == "b") {
      run.values.bold = on;
      run.stated.set(size_t(RunProperty::Bold));
    } else if (word == "i") {
      run.values.italic = on;
      run.stated.set(size_t(RunProperty::Italic));
    } else if (word == "ul" || word == "ulnone") {
      run.values.underline = word == "ul" && on ? 1 : 0;
      run.stated.set(size_t(RunProperty::Underline));
    } else if (word == "fs" && number > 0) {
      run.values.size = number / 2.0;
      run.stated.set(size_t(RunProperty::Size));
    } else if (word == "cf") {
      // Colour 0, or one past the table, is automatic.
      const bool listed = number > 0 && number < int(colors_.size());
      run.values.color = listed ? colors_[number] : model::kColorAutomatic;
      run.stated.set(size_t(RunProperty::Color), listed);
    } else if (word == "pict" || word == "shppict") {
      out_.leftPictures = true;
    }
  }

  // The colour table: its first entry is automatic.
  void readColors() {
    int red = 0, green = 0, blue = 0;
    bool stated = false;
    while (at_ < data_.size() && data_[at_] != '}') {
      const char c = data_[at_++];
      if (c == ';') {
        colors_.push_back(stated ? (red | green << 8 | blue << 16) : model::kColorAutomatic);
        red = green = blue = 0;
        stated = false;
      } else if (c == '\\') {
        qsizetype end = at_;
        while (end < data_.size() && std::isalpha(static_cast<unsigned char>(data_[end]))) ++end;
        const QByteArray word = data_.mid(at_, end - at_);
        qsizetype numberEnd = end;
        while (numberEnd < data_.size() &&
               std::isdigit(static_cast<unsigned char>(data_[numberEnd])))
          ++numberEnd;
        const int v = data_.mid(end, numberEnd - end).toInt();
        at_ = numberEnd;
        if (word == "red") red = v, stated = true;
        if (word == "green") green = v, stated = true;
        if (word == "blue") blue = v, stated = true;
      }
    }
  }

  void unicode(int number) {
    flushBytes();
    text(QString(QChar(char16_t(number < 0 ? number + 65536 : number))));
    // The characters that stand for it in readers without Unicode follow: skipped.
    for (int n = group().unicodeSkip; n > 0 && at_ < data_.size(); --n) {
      if (data_[at_] == '\\' && at_ + 1 < data_.size() && data_[at_ + 1] == '\'') {
        at_ += 4;
      } else if (data_[at_] == '{' || data_[at_] == '}' || data_[at_] == '\\') {
        break;
      } else {
        ++at_;
      }
    }
  }

  void byte(char c) {
    if (!group().skipped) bytes_.append(c);
  }
  void flushBytes() {
    if (bytes_.isEmpty()) return;
    const QByteArray name =
        codepage_ == 65001 ? QByteArray("UTF-8") : "windows-" + QByteArray::number(codepage_);
    QStringDecoder decoder(codepage_ == 936 ? "GBK" : name.constData());
    const QString decoded =
        decoder.isValid() ? decoder.decode(bytes_) : QString::fromLatin1(bytes_);
    bytes_.clear();
    text(decoded);
  }
  void text(const QString& s) {
    if (group().skipped || s.isEmpty()) return;
    ChunkParagraph& p = out_.paragraphs.back();
    if (!p.empty() && p.back().format.stated == group().run.stated &&
        p.back().format.values == group().run.values) {
      p.back().text += s;
    } else {
      p.push_back({s, group().run});
    }
  }
  void paragraph() {
    flushBytes();
    if (!group().skipped) out_.paragraphs.emplace_back();
  }

  const QByteArray& data_;
  qsizetype at_ = 0;
  std::vector<Group> groups_;
  QByteArray bytes_;  // text in the document's code page, not yet decoded
  int codepage_ = 1252;
  std::vector<int> colors_;
  ChunkText out_;
};

}  // namespace

ChunkText rtfText(const QByteArray& data) { return RtfReader(data).read(); }

}  // namespace word::docx
