#include "platform/word/files/eq_result.h"

#include <algorithm>

#include "platform/word/text/eq_code.h"

namespace word::model {
namespace {

using namespace Qt::StringLiterals;

// Where a construct puts its text: as it is, raised or lowered.
enum class Script { Same, Up, Down };

class ResultBuilder {
 public:
  ResultBuilder(QStringView code, const std::vector<CharFormat>& codeFormats)
      : s_(code), formats_(codeFormats) {}

  std::vector<EqRun> build() {
    const EqCode eq = parseEq(s_);
    // A phonetic guide (the general switches give it away) is shown as
    // one by readers that otherwise show a field's stored result: a
    // result would show its text twice there.
    if (eq.rubySize > 0 || eq.rubyAlign >= 0 || !eq.rubyFont.isEmpty()) return {};
    sequence(eq.body, Script::Same);
    return std::move(runs_);
  }

 private:
  CharFormat formatAt(qsizetype at) const {
    return at < qsizetype(formats_.size()) ? formats_[at] : CharFormat();
  }

  void sequence(const EqSequence& seq, Script script) {
    for (const EqNode& node : seq) {
      if (node.kind == EqNode::Construct) {
        construct(node, script);
        continue;
      }
      for (const qsizetype at : node.chars) put(QString(s_[at]), formatAt(at), script);
    }
  }

  void argument(const EqNode& node, size_t i, Script script) {
    if (i < node.args.size()) sequence(node.args[i], script);
  }

  // An argument that a slash or a root sign would split, in parentheses: (a+b)/(c+d).
  void grouped(const EqNode& node, size_t i, Script script) {
    if (i >= node.args.size()) return;
    const EqSequence& arg = node.args[i];
    qsizetype length = 0;
    for (const EqNode& part : arg) length += part.kind == EqNode::Construct ? 2 : part.chars.size();
    const bool wrap = length > 1;
    if (wrap) sign(node, u"("_s, script);
    sequence(arg, script);
    if (wrap) sign(node, u")"_s, script);
  }

  // Text the construct adds (a slash, a root sign, brackets).
  void sign(const EqNode& node, const QString& text, Script script) {
    put(text, formatAt(node.at), script);
  }

  void construct(const EqNode& node, Script script) {
    const QString& name = node.name;
    const size_t n = node.args.size();
    if (name == u"f") {
      grouped(node, 0, script);
      sign(node, u"/"_s, script);
      grouped(node, 1, script);
    } else if (name == u"r") {
      if (n >= 2) argument(node, 0, Script::Up);
      sign(node, u"√"_s, script);
      grouped(node, n >= 2 ? 1 : 0, script);
    } else if (name == u"s") {
      stack(node, script);
    } else if (name == u"a") {
      // A row of elements reads apart; a column reads as one, unless its
      // elements are sub- or superscripts drawn nearer together (a nuclide's
      // mass and atomic numbers): those stand as a stack, top raised.
      // Rows of a matrix, and the lines of an equation system, read apart by a semicolon.
      const int columns = std::max(1, int(node.options.value(u"co"_s, 1)));
      if (columns == 1 && n >= 2 && scripted(node)) {
        stack(node, script);
        return;
      }
      for (size_t i = 0; i < n; ++i) {
        if (i > 0) sign(node, i % size_t(columns) == 0 ? u"; "_s : u" "_s, script);
        argument(node, i, script);
      }
    } else if (name == u"b") {
      brackets(node, script);
    } else if (name == u"i") {
      const QString symbol = node.options.contains(u"su"_s)   ? u"∑"_s
                             : node.options.contains(u"pr"_s) ? u"∏"_s
                                                              : u"∫"_s;
      sign(node, symbol, script);
      argument(node, 0, Script::Down);
      argument(node, 1, Script::Up);
      argument(node, 2, script);
    } else if (name == u"l") {
      for (size_t i = 0; i < n; ++i) {
        if (i > 0) sign(node, u","_s, script);
        argument(node, i, script);
      }
    } else if (name != u"d") {  // a displacement has no content
      for (size_t i = 0; i < n; ++i) argument(node, i, script);
    }
  }

  bool scripted(const EqNode& node) const {
    for (const EqSequence& arg : node.args)
      for (const EqNode& part : arg)
        for (const qsizetype at : part.chars)
          if (formatAt(at).subscript || formatAt(at).superscript) return true;
    return false;
  }

  // Raised or lowered by \up/\do; without either, the elements stand one
  // above the other, so the top one is raised and the bottom one lowered.
  void stack(const EqNode& node, Script script) {
    const bool shifted = node.options.contains(u"up"_s) || node.options.contains(u"do"_s);
    const double shift = node.options.value(u"up"_s) - node.options.value(u"do"_s);
    const size_t n = node.args.size();
    for (size_t i = 0; i < n; ++i) {
      Script s = script;
      if (shifted && shift != 0) {
        s = shift > 0 ? Script::Up : Script::Down;
      } else if (!shifted && n >= 2 && i == 0) {
        s = Script::Up;
      } else if (!shifted && n >= 2 && i == n - 1) {
        s = Script::Down;
      }
      argument(node, i, s);
    }
  }

  void brackets(const EqNode& node, Script script) {
    const auto [left, right] = eqBrackets(node.options);
    if (!left.isSpace()) sign(node, QString(left), script);
    argument(node, 0, script);
    if (!right.isSpace()) sign(node, QString(right), script);
  }

  // Appends text, joining the last run when the format is the same.
  void put(const QString& text, CharFormat f, Script script) {
    if (script != Script::Same) {
      f.superscript = script == Script::Up;
      f.subscript = script == Script::Down;
      f.position = 0;
    }
    if (!runs_.empty() && runs_.back().format == f) {
      runs_.back().text += text;
    } else {
      runs_.push_back({text, f});
    }
  }

  QStringView s_;
  const std::vector<CharFormat>& formats_;
  std::vector<EqRun> runs_;
};

// Drops what XML cannot carry as text: control characters and halves of
// surrogate pairs that lost their other half.
QString xmlText(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) continue;
    if (c.isHighSurrogate() && !(i + 1 < text.size() && text[i + 1].isLowSurrogate())) continue;
    if (c.isLowSurrogate() && !(i > 0 && text[i - 1].isHighSurrogate())) continue;
    out += c;
  }
  return out;
}

}  // namespace

std::vector<EqRun> eqResultRuns(QStringView code, const std::vector<CharFormat>& codeFormats) {
  std::vector<EqRun> runs = ResultBuilder(code, codeFormats).build();
  for (EqRun& r : runs) r.text = xmlText(r.text);
  std::erase_if(runs, [](const EqRun& r) { return r.text.isEmpty(); });
  return runs;
}

}  // namespace word::model
