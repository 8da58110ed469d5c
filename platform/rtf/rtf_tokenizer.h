#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QMap>
#include <QRgb>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// RTF read once for every reader of it: groups, control words and symbols, \uN with \ucN,
// \'hh bytes and literal bytes decoded in the code page of the run's font (else of the document),
// \bin data, the font and colour tables, and the destinations that hold no text of the document
// skipped whole. A reader hears the rest in order and keeps what it wants of it.
namespace rtf {

// What a reader of RTF hears, in the document's order.
class Reader {
 public:
  virtual ~Reader() = default;
  // A group of the text opened or closed: a reader keeping formats restores them at the close.
  virtual void groupOpened() {}
  virtual void groupClosed() {}
  // A control word of the text and its parameter (\b0: "b", 0; \par: "par", none). The control
  // symbols for an optional and a non-breaking hyphen come as the words "-" and "_"; a paragraph
  // mark written as a backslash before a line end comes as "par".
  virtual void controlWord(QLatin1StringView word, std::optional<int> parameter) {
    Q_UNUSED(word);
    Q_UNUSED(parameter);
  }
  // Text of the document, decoded; \~ is U+00A0.
  virtual void text(QStringView text) = 0;
  // A destination skipped whole (\pict, \header, a \* group), named by its control word, each
  // time one is met.
  virtual void skipped(QLatin1StringView destination) { Q_UNUSED(destination); }
};

struct Font {
  QString name;
  int charset = -1;  // \fcharset; -1 when the table gives none
  int codePage = 0;  // \cpg; 0 when the table gives none
};

class Tokenizer {
 public:
  // Groups nested deeper than this are skipped with what they hold: nothing a writer makes
  // goes near it, and a reader's stack of formats stays small.
  static constexpr int kMaxDepth = 1000;

  // Reads RTF given as bytes: characters beyond ASCII written as themselves are bytes of the
  // code page, as RTF files hold them.
  void read(const QByteArray& rtf, Reader& reader);
  // Reads RTF given as text (from the clipboard): characters beyond ASCII are themselves.
  void read(QStringView rtf, Reader& reader);

  // The font table's entry `number`, or nullptr.
  const Font* font(int number) const;
  // The font of the text now read (\f, reset to the default by \plain), -1 before any.
  int currentFont() const { return state_.font; }
  int defaultFont() const { return defaultFont_; }
  // The colour table, its entries in order; nullopt for an entry that states no colour
  // (the first, automatic).
  const std::vector<std::optional<QRgb>>& colors() const { return colors_; }

 private:
  enum class Destination { Text, FontTable, ColorTable, Skip };
  struct State {
    Destination destination = Destination::Text;
    int font = -1;
    int unicodeSkip = 1;  // characters standing for each \uN in readers without Unicode
  };

  void run(QStringView rtf, bool bytes, Reader& reader);
  void escape(Reader& reader);
  void controlWord(QLatin1StringView word, std::optional<int> parameter, Reader& reader);
  void literal(QChar c);
  void character(QChar c);
  void tableText(QChar c);
  void flush(Reader& reader);
  void decodeBytes();
  int codePage() const;

  QStringView src_;
  qsizetype pos_ = 0;
  bool bytes_ = false;  // literal characters beyond ASCII are bytes
  State state_;
  std::vector<State> stack_;
  int skippedDepth_ = 0;  // groups open beyond kMaxDepth
  QMap<int, Font> fonts_;
  int fontEntry_ = -1;  // the entry of the font table being read
  int defaultFont_ = 0;
  int documentCodePage_ = 1252;
  std::vector<std::optional<QRgb>> colors_;
  std::optional<QRgb> color_;  // the colour table's entry being read
  QByteArray pendingBytes_;
  QString pendingText_;
  int skip_ = 0;  // fallback characters of a \uN still to skip
  bool ignorableNext_ = false;
};

}  // namespace rtf
