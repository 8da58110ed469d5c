#include "platform/word/files/docx_rtf_text.h"

#include <tuple>
#include <utility>
#include <vector>

#include "platform/rtf/rtf_tokenizer.h"
#include "platform/word/text/char_format.h"

namespace word::docx {
namespace {

using namespace Qt::StringLiterals;

// The paragraphs and their runs' formats, from what the tokenizer hears of the text: \b \i \ul
// \fs \cf and \plain, kept by group; paragraphs end at \par, sections, pages and rows, a table's
// cells are apart by tabs. Text marked as double-byte (\dbch, as Chinese is) takes the associated
// bold, italic and size (\ab \ai \afs), which writers give it in place of the plain ones.
class RtfTextReader : public rtf::Reader {
 public:
  ChunkText read(const QByteArray& data) {
    out_.paragraphs.emplace_back();
    tokenizer_.read(data, *this);
    if (out_.paragraphs.back().empty() && out_.paragraphs.size() > 1) out_.paragraphs.pop_back();
    return std::move(out_);
  }

 private:
  void groupOpened() override { states_.push_back({run_, doubleByte_}); }
  void groupClosed() override {
    if (states_.empty()) return;
    std::tie(run_, doubleByte_) = states_.back();
    states_.pop_back();
  }

  void controlWord(QLatin1StringView word, std::optional<int> number) override {
    const bool on = number.value_or(1) != 0;
    using model::RunProperty;
    if (word == "dbch"_L1 || word == "loch"_L1 || word == "hich"_L1) {
      doubleByte_ = word == "dbch"_L1;
      return;
    }
    // What the associated words set is the double-byte text's in a double-byte run.
    if (doubleByte_ && (word == "ab"_L1 || word == "ai"_L1 || word == "afs"_L1))
      word = word.sliced(1);
    if (word == "par"_L1 || word == "sect"_L1 || word == "page"_L1 || word == "row"_L1) {
      out_.paragraphs.emplace_back();
    } else if (word == "line"_L1) {
      text(QString(QChar(0x0B)));
    } else if (word == "tab"_L1 || word == "cell"_L1) {
      text(u"\t"_s);
    } else if (word == "-"_L1) {
      text(QString(QChar(0x1F)));  // an optional hyphen, as Word keeps it
    } else if (word == "_"_L1) {
      text(QString(QChar(0x1E)));  // a non-breaking hyphen
    } else if (word == "plain"_L1) {
      run_ = {};
      doubleByte_ = false;
    } else if (word == "b"_L1) {
      run_.values.bold = on;
      run_.stated.set(size_t(RunProperty::Bold));
    } else if (word == "i"_L1) {
      run_.values.italic = on;
      run_.stated.set(size_t(RunProperty::Italic));
    } else if (word == "ul"_L1 || word == "ulnone"_L1) {
      run_.values.underline = word == "ul"_L1 && on ? 1 : 0;
      run_.stated.set(size_t(RunProperty::Underline));
    } else if (word == "fs"_L1 && number.value_or(0) > 0) {
      run_.values.size = *number / 2.0;
      run_.stated.set(size_t(RunProperty::Size));
    } else if (word == "cf"_L1) {
      // Colour 0, or one past the table, is automatic.
      const int n = number.value_or(0);
      const auto& colors = tokenizer_.colors();
      const bool listed = n > 0 && n < int(colors.size()) && colors[size_t(n)];
      if (listed) {
        const QRgb c = *colors[size_t(n)];
        run_.values.color = qRed(c) | qGreen(c) << 8 | qBlue(c) << 16;
      } else {
        run_.values.color = model::kColorAutomatic;
      }
      run_.stated.set(size_t(RunProperty::Color), listed);
    }
  }

  void skipped(QLatin1StringView destination) override {
    if (destination == "pict"_L1 || destination == "shppict"_L1) out_.leftPictures = true;
  }

  void text(QStringView s) override {
    ChunkParagraph& p = out_.paragraphs.back();
    if (!p.empty() && p.back().format.stated == run_.stated &&
        p.back().format.values == run_.values) {
      p.back().text += s;
    } else {
      p.push_back({s.toString(), run_});
    }
  }

  rtf::Tokenizer tokenizer_;
  model::RunProperties run_;
  bool doubleByte_ = false;
  std::vector<std::pair<model::RunProperties, bool>> states_;
  ChunkText out_;
};

}  // namespace

ChunkText rtfText(const QByteArray& data) { return RtfTextReader().read(data); }

}  // namespace word::docx
