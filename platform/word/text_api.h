/*
 * Typed wrappers that turn C++ calls into reads, writes and calls by name on Word's automation
 * objects, through the get, put, call and object members of Object. Control runs from a selection
 * or range to its font, words, characters or paragraphs, and from a collection's item back to a
 * range. The wrappers declare no data of their own, so each getter asks again instead of returning
 * a remembered value. Setters are const because they change the object behind the wrapper, not the
 * wrapper.
 */
#pragma once

#include "platform/word/constants.h"
#include "platform/word/object.h"

namespace word {

// Declared early because the collections return these types before they are defined; the item
// bodies stand at the end, where both types are complete.
class Range;
class Paragraph;

// Font of a selection or range. On/off properties read True (-1), False (0)
// or wdUndefined when a range mixes both; they take True, False or wdToggle.
class Font : public Object {
 public:
  using Object::Object;
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  void setName(const QString& v) const { put(QStringLiteral("Name"), v); }
  double size() const { return get(QStringLiteral("Size")).toDouble(); }
  void setSize(double v) const { put(QStringLiteral("Size"), v); }
  // An int rather than a bool, since a mixed range has a third answer. Test against vbTrue or
  // vbFalse, as wdUndefined would also pass a plain truth test.
  int bold() const { return get(QStringLiteral("Bold")).toInt(); }
  void setBold(int v) const { put(QStringLiteral("Bold"), v); }
  // Without this overload a C++ true would reach the int setter as 1, not as the -1 that stands
  // for True. wdToggle still goes through the int setter.
  void setBold(bool v) const { setBold(v ? vbTrue : vbFalse); }
  int italic() const { return get(QStringLiteral("Italic")).toInt(); }
  void setItalic(int v) const { put(QStringLiteral("Italic"), v); }
  void setItalic(bool v) const { setItalic(v ? vbTrue : vbFalse); }
  int underline() const { return get(QStringLiteral("Underline")).toInt(); }
  // Takes one of Word's underline styles and so has no bool overload: a C++ true would arrive here
  // as 1.
  void setUnderline(int v) const { put(QStringLiteral("Underline"), v); }
  int color() const { return get(QStringLiteral("Color")).toInt(); }
  void setColor(int v) const { put(QStringLiteral("Color"), v); }
  int hidden() const { return get(QStringLiteral("Hidden")).toInt(); }
  void setHidden(int v) const { put(QStringLiteral("Hidden"), v); }
  void setHidden(bool v) const { setHidden(v ? vbTrue : vbFalse); }
  int subscript() const { return get(QStringLiteral("Subscript")).toInt(); }
  void setSubscript(int v) const { put(QStringLiteral("Subscript"), v); }
  void setSubscript(bool v) const { setSubscript(v ? vbTrue : vbFalse); }
  int superscript() const { return get(QStringLiteral("Superscript")).toInt(); }
  void setSuperscript(int v) const { put(QStringLiteral("Superscript"), v); }
  void setSuperscript(bool v) const { setSuperscript(v ? vbTrue : vbFalse); }
  double spacing() const { return get(QStringLiteral("Spacing")).toDouble(); }
  void setSpacing(double v) const { put(QStringLiteral("Spacing"), v); }
  double position() const { return get(QStringLiteral("Position")).toDouble(); }
  void setPosition(double v) const { put(QStringLiteral("Position"), v); }
};

// Characters or Words of a range: each item is a Range.
class RangeUnits : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  // The index is passed on unchanged and counts as Word's collections do, from 1 up to count().
  Range item(int index) const;
};

class Paragraphs : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  Paragraph item(int index) const;
};

// Members shared by Range and Selection.
class TextSpan : public Object {
 public:
  using Object::Object;
  // Character positions: the span runs from start up to but not including end, so start 3 and end
  // 5 cover two characters, and equal values cover none.
  int start() const { return get(QStringLiteral("Start")).toInt(); }
  void setStart(int v) const { put(QStringLiteral("Start"), v); }
  int end() const { return get(QStringLiteral("End")).toInt(); }
  void setEnd(int v) const { put(QStringLiteral("End"), v); }
  QString text() const { return get(QStringLiteral("Text")).toString(); }
  void setText(const QString& v) const { put(QStringLiteral("Text"), v); }
  Font font() const { return Font(object(QStringLiteral("Font"))); }
  void insertBefore(const QString& text) const { call(QStringLiteral("InsertBefore"), {text}); }
  void insertAfter(const QString& text) const { call(QStringLiteral("InsertAfter"), {text}); }
  // Calls Word's Delete, a name C++ reserves in lower case. The unit goes before the count, so
  // remove(5) means one of unit 5, not five characters.
  int remove(int unit = wdCharacter, int count = 1) const {
    return call(QStringLiteral("Delete"), {unit, count}).toInt();
  }
  // Leaves an empty span at one end of the old one: the start by default, the end with
  // wdCollapseEnd.
  void collapse(int direction = wdCollapseStart) const {
    call(QStringLiteral("Collapse"), {direction});
  }
  int move(int unit = wdCharacter, int count = 1) const {
    return call(QStringLiteral("Move"), {unit, count}).toInt();
  }
  RangeUnits characters() const { return RangeUnits(object(QStringLiteral("Characters"))); }
  RangeUnits words() const { return RangeUnits(object(QStringLiteral("Words"))); }
  // Shorthand for one word; the body follows below, once Range is complete.
  Range words(int index) const;
  Paragraphs paragraphs() const { return Paragraphs(object(QStringLiteral("Paragraphs"))); }
  Paragraph paragraphs(int index) const;
};

class Range : public TextSpan {
 public:
  using TextSpan::TextSpan;
  void select() const { call(QStringLiteral("Select")); }
};

class Paragraph : public Object {
 public:
  using Object::Object;
  Range range() const { return Range(object(QStringLiteral("Range"))); }
};

// The user's selection, which adds typing and cursor movement to what it shares with Range. Text
// typed here goes where the selection stands, so code that needs a certain place must move the
// selection there first.
class Selection : public TextSpan {
 public:
  using TextSpan::TextSpan;
  void typeText(const QString& text) const { call(QStringLiteral("TypeText"), {text}); }
  void typeParagraph() const { call(QStringLiteral("TypeParagraph")); }
  void typeBackspace() const { call(QStringLiteral("TypeBackspace")); }
  void insertSymbol(int characterNumber, const QString& font, bool unicode) const {
    call(QStringLiteral("InsertSymbol"), {characterNumber, font, unicode});
  }
  // With the default wdMove the selection moves; wdExtend keeps one end fixed and stretches it. To
  // extend by one character, unit and count must be written out too, as extend comes last.
  int moveLeft(int unit = wdCharacter, int count = 1, int extend = wdMove) const {
    return call(QStringLiteral("MoveLeft"), {unit, count, extend}).toInt();
  }
  int moveRight(int unit = wdCharacter, int count = 1, int extend = wdMove) const {
    return call(QStringLiteral("MoveRight"), {unit, count, extend}).toInt();
  }
  Range range() const { return Range(object(QStringLiteral("Range"))); }
};

// These bodies are inline because the header may be included in several sources, which would
// otherwise each define them.
inline Range RangeUnits::item(int index) const {
  return Range(object(QStringLiteral("Item"), {index}));
}
inline Paragraph Paragraphs::item(int index) const {
  return Paragraph(object(QStringLiteral("Item"), {index}));
}
// Fetches the Words collection and then its item at each call; a loop can keep the result of
// words() to save the first step.
inline Range TextSpan::words(int index) const { return words().item(index); }
inline Paragraph TextSpan::paragraphs(int index) const { return paragraphs().item(index); }

}  // namespace word
