/*
 * Gives typed C++ access to text, formatting, lists, fields and searching in a word processor
 * driven by member name. Methods pass the name and arguments to the get, put, run, call or object
 * helpers inherited from Object, then convert the answer or wrap it in another of these types. A
 * caller usually starts at a Selection or Range and steps down to its Font, Paragraphs, Find or
 * Fields. The classes add no data members, so setters are const: they change the document side,
 * not the wrapper. Names are plain strings, so a misspelt one compiles and shows up when the call
 * is made.
 */
#pragma once

#include <QPointF>
#include <QStringList>

#include "platform/word/api/object.h"
#include "platform/word/base/constants.h"

namespace word {

// Declared ahead because members below return these types by value, which a declaration may do
// while the type is incomplete. Range and Paragraph are completed further down. A caller that uses
// revisions(), shapeRange() or inlineShapes() also needs the header that completes the type
// returned.
class Range;
class Revisions;
class Paragraph;
class Shape;
class InlineShapes;

// One line of a Borders collection.
class Border : public Object {
 public:
  using Object::Object;
  int lineStyle() const { return get(QStringLiteral("LineStyle")).toInt(); }
  void setLineStyle(int v) const { put(QStringLiteral("LineStyle"), v); }
  int lineWidth() const { return get(QStringLiteral("LineWidth")).toInt(); }
  void setLineWidth(int v) const { put(QStringLiteral("LineWidth"), v); }
  // Packed as 0xBBGGRR, the reverse of the usual web order: pure red is 0x0000FF (255) and pure
  // blue is 0xFF0000 (16711680).
  int color() const { return get(QStringLiteral("Color")).toInt(); }
  void setColor(int v) const { put(QStringLiteral("Color"), v); }
};

// The borders of characters or paragraphs, each side by wdBorder....
class Borders : public Object {
 public:
  using Object::Object;
  // The side is a wdBorder... constant, not a position in a list. Word numbers these below zero,
  // so the top side is -1, and counting from 0 or 1 does not walk the sides.
  Border item(int side) const { return Border(object(QStringLiteral("Item"), {side})); }
  int enable() const { return get(QStringLiteral("Enable")).toInt(); }
  // Sends automation's True, which is -1, while enable() hands back the raw int. Compare that with
  // vbTrue or test it against zero; comparing it with 1 fails even when borders are on.
  void setEnable(bool v) const { put(QStringLiteral("Enable"), v ? vbTrue : vbFalse); }
  int outsideLineStyle() const { return get(QStringLiteral("OutsideLineStyle")).toInt(); }
  void setOutsideLineStyle(int v) const { put(QStringLiteral("OutsideLineStyle"), v); }
};

// The shading of characters or paragraphs.
class Shading : public Object {
 public:
  using Object::Object;
  int texture() const { return get(QStringLiteral("Texture")).toInt(); }
  void setTexture(int v) const { put(QStringLiteral("Texture"), v); }
  int backgroundPatternColor() const {
    return get(QStringLiteral("BackgroundPatternColor")).toInt();
  }
  void setBackgroundPatternColor(int v) const { put(QStringLiteral("BackgroundPatternColor"), v); }
};

// Font of a selection or range. On/off properties read True (-1), False (0)
// or wdUndefined when a range mixes both; they take True, False or wdToggle.
class Font : public Object {
 public:
  using Object::Object;
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  void setName(const QString& v) const { put(QStringLiteral("Name"), v); }
  // The fonts of the kinds of character: Latin, other Latin-like, East Asian, complex scripts.
  QString nameAscii() const { return get(QStringLiteral("NameAscii")).toString(); }
  void setNameAscii(const QString& v) const { put(QStringLiteral("NameAscii"), v); }
  QString nameOther() const { return get(QStringLiteral("NameOther")).toString(); }
  void setNameOther(const QString& v) const { put(QStringLiteral("NameOther"), v); }
  QString nameFarEast() const { return get(QStringLiteral("NameFarEast")).toString(); }
  void setNameFarEast(const QString& v) const { put(QStringLiteral("NameFarEast"), v); }
  QString nameBi() const { return get(QStringLiteral("NameBi")).toString(); }
  void setNameBi(const QString& v) const { put(QStringLiteral("NameBi"), v); }
  // In points and fractional, since half sizes such as 10.5 are ordinary. Over text of several
  // sizes Word answers wdUndefined (9999999), so check for that before doing arithmetic with the
  // result.
  double size() const { return get(QStringLiteral("Size")).toDouble(); }
  void setSize(double v) const { put(QStringLiteral("Size"), v); }
  int bold() const { return get(QStringLiteral("Bold")).toInt(); }
  // Passes the number through untouched, which is what lets wdToggle reach the document.
  void setBold(int v) const { put(QStringLiteral("Bold"), v); }
  // Without this overload a C++ true would be promoted to the int 1. With it, setBold(true)
  // becomes setBold(-1), the value automation uses for True. Italic, hidden, subscript and
  // superscript have the same pair.
  void setBold(bool v) const { setBold(v ? vbTrue : vbFalse); }
  int italic() const { return get(QStringLiteral("Italic")).toInt(); }
  void setItalic(int v) const { put(QStringLiteral("Italic"), v); }
  void setItalic(bool v) const { setItalic(v ? vbTrue : vbFalse); }
  int underline() const { return get(QStringLiteral("Underline")).toInt(); }
  // Takes a wdUnderline... style, not an on/off value, which is why there is no bool overload
  // here.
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
  // Points above the baseline, negative for below. This shifts the characters without making them
  // smaller, unlike superscript and subscript.
  double position() const { return get(QStringLiteral("Position")).toDouble(); }
  void setPosition(double v) const { put(QStringLiteral("Position"), v); }
  int strikeThrough() const { return get(QStringLiteral("StrikeThrough")).toInt(); }
  // From here to setSmallCaps the on/off setters take an int only. Pass vbTrue, vbFalse or
  // wdToggle, because a bool argument would arrive as 1 or 0.
  void setStrikeThrough(int v) const { put(QStringLiteral("StrikeThrough"), v); }
  int doubleStrikeThrough() const { return get(QStringLiteral("DoubleStrikeThrough")).toInt(); }
  void setDoubleStrikeThrough(int v) const { put(QStringLiteral("DoubleStrikeThrough"), v); }
  int allCaps() const { return get(QStringLiteral("AllCaps")).toInt(); }
  void setAllCaps(int v) const { put(QStringLiteral("AllCaps"), v); }
  int smallCaps() const { return get(QStringLiteral("SmallCaps")).toInt(); }
  void setSmallCaps(int v) const { put(QStringLiteral("SmallCaps"), v); }
  // wdEmphasisMark...
  int emphasisMark() const { return get(QStringLiteral("EmphasisMark")).toInt(); }
  void setEmphasisMark(int v) const { put(QStringLiteral("EmphasisMark"), v); }
  // The characters' widths, percent.
  int scaling() const { return get(QStringLiteral("Scaling")).toInt(); }
  void setScaling(int v) const { put(QStringLiteral("Scaling"), v); }
  Borders borders() const { return Borders(object(QStringLiteral("Borders"))); }
  Shading shading() const { return Shading(object(QStringLiteral("Shading"))); }
};

class TabStops : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  void clearAll() const { run(QStringLiteral("ClearAll")); }
  // The position is in points. The zero defaults are Word's left alignment and blank leader, so
  // add(72) puts a plain left tab one inch in. Adding leaves the other stops in place; call
  // clearAll() first to replace the whole set.
  void add(double position, int alignment = 0, int leader = 0) const {
    run(QStringLiteral("Add"), {position, alignment, leader});
  }
};

// Paragraph-format members, answered by ParagraphFormat, Paragraph and Paragraphs.
class ParagraphFormatMembers : public Object {
 public:
  using Object::Object;
  int alignment() const { return get(QStringLiteral("Alignment")).toInt(); }
  void setAlignment(int v) const { put(QStringLiteral("Alignment"), v); }
  double leftIndent() const { return get(QStringLiteral("LeftIndent")).toDouble(); }
  void setLeftIndent(double v) const { put(QStringLiteral("LeftIndent"), v); }
  double rightIndent() const { return get(QStringLiteral("RightIndent")).toDouble(); }
  void setRightIndent(double v) const { put(QStringLiteral("RightIndent"), v); }
  double firstLineIndent() const { return get(QStringLiteral("FirstLineIndent")).toDouble(); }
  // Measured from the left indent, in points, and negative for a hanging indent: a left indent of
  // 36 with -18 here starts the first line at 18 and the following lines at 36.
  void setFirstLineIndent(double v) const { put(QStringLiteral("FirstLineIndent"), v); }
  // Counted in characters, not points. In Word a non-zero character indent takes precedence over
  // the matching point indent, so set this to 0 when the indent is meant to be governed by points.
  double characterUnitLeftIndent() const {
    return get(QStringLiteral("CharacterUnitLeftIndent")).toDouble();
  }
  void setCharacterUnitLeftIndent(double v) const {
    put(QStringLiteral("CharacterUnitLeftIndent"), v);
  }
  double characterUnitFirstLineIndent() const {
    return get(QStringLiteral("CharacterUnitFirstLineIndent")).toDouble();
  }
  void setCharacterUnitFirstLineIndent(double v) const {
    put(QStringLiteral("CharacterUnitFirstLineIndent"), v);
  }
  double spaceBefore() const { return get(QStringLiteral("SpaceBefore")).toDouble(); }
  void setSpaceBefore(double v) const { put(QStringLiteral("SpaceBefore"), v); }
  void setDisableLineHeightGrid(bool v) const { put(QStringLiteral("DisableLineHeightGrid"), v); }
  int baseLineAlignment() const { return get(QStringLiteral("BaseLineAlignment")).toInt(); }
  void setBaseLineAlignment(int v) const { put(QStringLiteral("BaseLineAlignment"), v); }
  TabStops tabStops() const { return TabStops(part(QStringLiteral("TabStops"))); }
  Borders borders() const { return Borders(object(QStringLiteral("Borders"))); }
  Shading shading() const { return Shading(object(QStringLiteral("Shading"))); }
};

// Adds nothing to its base. It is a type of its own so that the format of a span does not offer
// range(), count() or item(), which belong to Paragraph and Paragraphs.
class ParagraphFormat : public ParagraphFormatMembers {
 public:
  using ParagraphFormatMembers::ParagraphFormatMembers;
};

class ListTemplate : public Object {
 public:
  using Object::Object;
  // Level `index` (1-based) of the template.
  Object listLevel(int index) const {
    // Takes two steps, first the ListLevels collection and then its Item. The level comes back as
    // a plain Object, so its properties are reached by name and not through typed accessors.
    return Object(
        Object(object(QStringLiteral("ListLevels"))).object(QStringLiteral("Item"), {index}));
  }
};

class ListFormat : public Object {
 public:
  using Object::Object;
  int listType() const { return get(QStringLiteral("ListType")).toInt(); }
  // The template travels as its automation object, so `t` must wrap a live one. The last two
  // positional arguments are fixed at 0 and 2, which leaves continuePrevious as the one choice a
  // caller has about how the list is applied.
  void applyListTemplate(const ListTemplate& t, bool continuePrevious) const {
    run(QStringLiteral("ApplyListTemplate"), {Variant(t.dispatch()), continuePrevious, 0, 2});
  }
  void removeNumbers() const { run(QStringLiteral("RemoveNumbers")); }
  // Unlike removeNumbers(), this leaves the numbers behind as ordinary characters. The text
  // therefore grows, and start or end positions saved earlier may no longer point at the same
  // place.
  void convertNumbersToText() const { run(QStringLiteral("ConvertNumbersToText"), {3}); }
};

// Holds what a match is turned into but does nothing by itself. Fill it in through
// Find::replacement(), then call Find::execute() with 1 or 2; with 0 nothing is replaced.
class Replacement : public Object {
 public:
  using Object::Object;
  void setText(const QString& v) const { put(QStringLiteral("Text"), v); }
  Font font() const;
  void clearFormatting() const { run(QStringLiteral("ClearFormatting")); }
};

// The search settings live on the document side, not in this wrapper. That is why
// WordFixture::selectFirst can set the text through one find() and execute through a second.
// Settings can likewise carry over from an earlier search, so set or clear the ones that matter
// before executing.
class Find : public Object {
 public:
  using Object::Object;
  void setText(const QString& v) const { put(QStringLiteral("Text"), v); }
  void setForward(bool v) const { put(QStringLiteral("Forward"), v); }
  void setWrap(int v) const { put(QStringLiteral("Wrap"), v); }
  void setFormat(bool v) const { put(QStringLiteral("Format"), v); }
  void setMatchCase(bool v) const { put(QStringLiteral("MatchCase"), v); }
  Font font() const;
  Replacement replacement() const { return Replacement(object(QStringLiteral("Replacement"))); }
  void clearFormatting() const { run(QStringLiteral("ClearFormatting")); }
  // Execute with Replace (wdReplaceNone 0, wdReplaceOne 1, wdReplaceAll 2).
  bool execute(int replace = 0) const {
    // Execute takes its arguments by position and Replace is the eleventh, hence index 10. The ten
    // before it are marked missing, not empty, so the properties set beforehand decide the search:
    // execute(2) sends ten missing values and then 2.
    Args args(11, Variant::missing());
    args[10] = replace;
    // True when a match was found, and the span that owns this Find then covers the match.
    // WordFixture::typeBeside depends on this when it types next to the text it found.
    return call(QStringLiteral("Execute"), args).toBool();
  }
};

class Field;

class Fields : public Object {
 public:
  using Object::Object;
  // Items in Word's collections are numbered from 1, so a loop runs from 1 up to and including
  // count().
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  Field item(int index) const;
  // A field over `where`: with a code it shows its result, without (an
  // empty QString) it shows its code, one placeholder blank.
  Field add(const Range& where, const QString& code = {}) const;
  // Flips the current state, so the outcome depends on what was showing before. Use
  // Field::setShowCodes() where a definite state is needed.
  void toggleShowCodes() const { run(QStringLiteral("ToggleShowCodes")); }
  // Works their results out again: 0, or the place of the first field that failed.
  int update() const { return call(QStringLiteral("Update")).toInt(); }
};

// A Word equation in the text: the range of its character.
class OMath : public Object {
 public:
  using Object::Object;
  Range range() const;
};

class OMaths : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  OMath item(int index) const { return OMath(object(QStringLiteral("Item"), {index})); }
};

// Characters or Words of a range: each item is a Range.
class RangeUnits : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  Range item(int index) const;
};

// Both a collection and a set of format members: setAlignment() here reaches all the paragraphs of
// the span in one call, with no loop over item(). Where paragraphs differ, Word reads a numeric
// member as wdUndefined.
class Paragraphs : public ParagraphFormatMembers {
 public:
  using ParagraphFormatMembers::ParagraphFormatMembers;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  Paragraph item(int index) const;
};

// Members shared by Range and Selection.
class TextSpan : public Object {
 public:
  using Object::Object;
  // Positions count from 0 and the end is exclusive: start 3 and end 5 cover two characters, and
  // equal values are an insertion point. They are plain numbers read at one moment, so edits
  // earlier in the text make saved copies stale.
  int start() const { return get(QStringLiteral("Start")).toInt(); }
  void setStart(int v) const { put(QStringLiteral("Start"), v); }
  int end() const { return get(QStringLiteral("End")).toInt(); }
  void setEnd(int v) const { put(QStringLiteral("End"), v); }
  QString text() const { return get(QStringLiteral("Text")).toString(); }
  void setText(const QString& v) const { put(QStringLiteral("Text"), v); }
  Font font() const { return Font(part(QStringLiteral("Font"))); }
  // In Word the span widens to take in what was inserted, here and with insertAfter(): putting
  // "ab" before a span of 3 to 5 leaves it at 3 to 7. Collapse it first if the next step should
  // act on an insertion point.
  void insertBefore(const QString& text) const { run(QStringLiteral("InsertBefore"), {text}); }
  void insertAfter(const QString& text) const { run(QStringLiteral("InsertAfter"), {text}); }
  // Named remove because delete is a reserved word in C++. The result is the number of units
  // deleted.
  int remove(int unit = wdCharacter, int count = 1) const {
    return call(QStringLiteral("Delete"), {unit, count}).toInt();
  }
  // Reduces the span to one of its ends and leaves the text alone. Do this before typing beside a
  // found word, or the typing can replace it; WordFixture::typeBeside picks the end or the start
  // this way.
  void collapse(int direction = wdCollapseStart) const {
    run(QStringLiteral("Collapse"), {direction});
  }
  // A negative count moves backwards. The result says how far it really went, so 0 means it was
  // stopped at the edge of the text, which is the usual way to end a loop.
  int move(int unit = wdCharacter, int count = 1) const {
    return call(QStringLiteral("Move"), {unit, count}).toInt();
  }
  RangeUnits characters() const { return RangeUnits(object(QStringLiteral("Characters"))); }
  RangeUnits words() const { return RangeUnits(object(QStringLiteral("Words"))); }
  Range words(int index) const;
  Paragraphs paragraphs() const { return Paragraphs(object(QStringLiteral("Paragraphs"))); }
  Paragraph paragraphs(int index) const;
  Fields fields() const { return Fields(object(QStringLiteral("Fields"))); }
  Revisions revisions() const;  // revision_api.h
  ParagraphFormat paragraphFormat() const {
    return ParagraphFormat(part(QStringLiteral("ParagraphFormat")));
  }
  Find find() const { return Find(object(QStringLiteral("Find"))); }
};

// A stretch of text independent of the cursor, so reading or editing through it need not disturb
// what the user has selected. select() makes it the selection.
class Range : public TextSpan {
 public:
  using TextSpan::TextSpan;
  void select() const { run(QStringLiteral("Select")); }
  // Whether the paper's protection lets the range be edited.
  bool canEdit() const { return get(QStringLiteral("CanEdit")).toBool(); }
  ListFormat listFormat() const { return ListFormat(object(QStringLiteral("ListFormat"))); }
  int twoLinesInOne() const { return get(QStringLiteral("TwoLinesInOne")).toInt(); }
  void setTwoLinesInOne(int v) const { put(QStringLiteral("TwoLinesInOne"), v); }
  void setCharacterWidth(int v) const { put(QStringLiteral("CharacterWidth"), v); }
  // wdColorIndex, wdNoHighlight for none.
  int highlightColorIndex() const { return get(QStringLiteral("HighlightColorIndex")).toInt(); }
  void setHighlightColorIndex(int v) const { put(QStringLiteral("HighlightColorIndex"), v); }
  void phoneticGuide(const QString& text, int alignment, int raise, int fontSize,
                     const QString& fontName) const {
    run(QStringLiteral("PhoneticGuide"), {text, alignment, raise, fontSize, fontName});
  }
};

// Not a TextSpan, so text, font and positions are reached through range(). In Word that range
// includes the closing paragraph mark, so replacing its whole text also replaces the mark.
class Paragraph : public ParagraphFormatMembers {
 public:
  using ParagraphFormatMembers::ParagraphFormatMembers;
  Range range() const { return Range(object(QStringLiteral("Range"))); }
};

// Code and result are separate ranges of the same field. Text edited in the result lasts until the
// field is next updated, so a lasting change belongs in the code.
class Field : public Object {
 public:
  using Object::Object;
  Range code() const { return Range(object(QStringLiteral("Code"))); }
  Range result() const { return Range(object(QStringLiteral("Result"))); }
  int type() const { return get(QStringLiteral("Type")).toInt(); }
  bool showCodes() const { return get(QStringLiteral("ShowCodes")).toBool(); }
  void setShowCodes(bool v) const { put(QStringLiteral("ShowCodes"), v); }
  void select() const { run(QStringLiteral("Select")); }
  void remove() const { run(QStringLiteral("Delete")); }
};

// Stands for the application's current selection and keeps no position of its own. After a search
// or a move, later calls act on wherever the selection is by then.
class Selection : public TextSpan {
 public:
  using TextSpan::TextSpan;
  void typeText(const QString& text) const { run(QStringLiteral("TypeText"), {text}); }
  void typeParagraph() const { run(QStringLiteral("TypeParagraph")); }
  void typeBackspace() const { run(QStringLiteral("TypeBackspace")); }
  void insertPageBreak() const { run(QStringLiteral("InsertBreak"), {wdPageBreak}); }
  void insertColumnBreak() const { run(QStringLiteral("InsertBreak"), {wdColumnBreak}); }
  void insertSymbol(int characterNumber, const QString& font, bool unicode) const {
    run(QStringLiteral("InsertSymbol"), {characterNumber, font, unicode});
  }
  // Moves the cursor with wdMove or stretches the selection with wdExtend, and returns the number
  // of units moved. Needing that answer means waiting for the call; moveRightAhead() is for when
  // it is not needed.
  int moveLeft(int unit = wdCharacter, int count = 1, int extend = wdMove) const {
    return call(QStringLiteral("MoveLeft"), {unit, count, extend}).toInt();
  }
  int moveRight(int unit = wdCharacter, int count = 1, int extend = wdMove) const {
    return call(QStringLiteral("MoveRight"), {unit, count, extend}).toInt();
  }
  // The same move when nobody reads how far it went: it may go ahead (calls_ahead.h).
  void moveRightAhead(int unit, int count) const {
    // Goes through run() where moveRight() uses call(), which drops the result. wdMove is fixed,
    // so this form cannot extend the selection.
    run(QStringLiteral("MoveRight"), {unit, count, wdMove});
  }
  Range range() const { return Range(object(QStringLiteral("Range"))); }
  void selectCurrentColor() const { run(QStringLiteral("SelectCurrentColor")); }
  // Cut, copy and paste share the system clipboard with other programs. WordFixture clears it
  // first so that content left by an earlier test cannot be pasted by a later one.
  void cut() const { run(QStringLiteral("Cut")); }
  void copy() const { run(QStringLiteral("Copy")); }
  void paste() const { run(QStringLiteral("Paste")); }
  void copyAsPicture() const { run(QStringLiteral("CopyAsPicture")); }
  // PasteSpecial with DataType (wdPasteText, wdPasteMetafilePicture, ...) and Placement.
  void pasteSpecial(int dataType, int placement = 0) const {
    // The order differs from this method's own: DataType is the fifth automation argument and
    // Placement the third. The skipped ones are sent as missing to hold their places; dropping one
    // would shift the data type into the wrong slot.
    run(QStringLiteral("PasteSpecial"),
        {Variant::missing(), Variant::missing(), placement, Variant::missing(), dataType});
  }
  // The selected shapes, or the text box being typed in (see shape_api.h).
  Shape shapeRange() const;
  InlineShapes inlineShapes() const;
  // Returned unconverted because the kind of answer depends on what is asked: a page number is a
  // number, while whether the selection is in a table is a truth value.
  Variant information(int type) const { return call(QStringLiteral("Information"), {type}); }
  int moveUp(int unit = wdLine, int count = 1, int extend = wdMove) const {
    return call(QStringLiteral("MoveUp"), {unit, count, extend}).toInt();
  }
  int moveDown(int unit = wdLine, int count = 1, int extend = wdMove) const {
    return call(QStringLiteral("MoveDown"), {unit, count, extend}).toInt();
  }
  // Goes to the start of the line unless told otherwise. Pass wdStory to reach the top of the
  // text, as WordFixture::selectFirst does so that its search cannot begin beyond the first match.
  int homeKey(int unit = wdLine, int extend = wdMove) const {
    return call(QStringLiteral("HomeKey"), {unit, extend}).toInt();
  }
  int endKey(int unit = wdLine, int extend = wdMove) const {
    return call(QStringLiteral("EndKey"), {unit, extend}).toInt();
  }
  // An empty name is sent as missing, so `which` and `count` pick the target; an empty string
  // would be an actual argument. The returned range marks the destination.
  Range goTo(int what, int which, int count = 1, const QString& name = {}) const {
    return Range(object(QStringLiteral("GoTo"),
                        {what, which, count, name.isEmpty() ? Variant::missing() : Variant(name)}));
  }
};

inline Font Find::font() const { return Font(object(QStringLiteral("Font"))); }
inline Font Replacement::font() const { return Font(object(QStringLiteral("Font"))); }
// The bodies from here on build Field, Range or Paragraph objects, so they have to follow those
// complete classes. They are inline because the header can be included by several source files,
// which would otherwise each define them.
inline Field Fields::item(int index) const {
  return Field(object(QStringLiteral("Item"), {index}));
}
inline Field Fields::add(const Range& where, const QString& code) const {
  // Arguments go by position: the range, the type, the code text, then whether to preserve
  // formatting. The type stays at -1, so the kind of field has to come from the text: a code of
  // "PAGE" sends the range, -1, "PAGE" and false. An empty code is sent as missing.
  return Field(object(
      QStringLiteral("Add"),
      {Variant(where.dispatch()), -1, code.isEmpty() ? Variant::missing() : Variant(code), false}));
}

inline Range OMath::range() const { return Range(object(QStringLiteral("Range"))); }

inline Range RangeUnits::item(int index) const {
  return Range(object(QStringLiteral("Item"), {index}));
}
inline Paragraph Paragraphs::item(int index) const {
  return Paragraph(object(QStringLiteral("Item"), {index}));
}
// Fetches the Words collection and then one item on each call. In a loop, keep the result of
// words() and call item() on it to save the repeated first step; paragraphs(index) works the same
// way.
inline Range TextSpan::words(int index) const { return words().item(index); }
inline Paragraph TextSpan::paragraphs(int index) const { return paragraphs().item(index); }

}  // namespace word
