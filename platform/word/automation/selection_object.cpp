/*
 * Exposes the document's selection to automation callers through one static table that maps member
 * names to lambdas. A lambda converts its arguments, fills in defaults and forwards to the model's
 * Selection; calls that deal in pages or lines also use the layout of the story the selection
 * stands in. Ranges, fields, revisions and text units receive the selection's span as it is at the
 * time of the call, whereas the font goes through a target that looks the selection up again on
 * each use. Copying builds content from the document and then puts it on the clipboard; pasting
 * runs the other way.
 */
#include "platform/word/automation/selection_object.h"

#include "platform/word/automation/field_objects.h"
#include "platform/word/automation/find_object.h"
#include "platform/word/automation/font_object.h"
#include "platform/word/automation/inline_shape_objects.h"
#include "platform/word/automation/paragraph_objects.h"
#include "platform/word/automation/range_object.h"
#include "platform/word/automation/revision_objects.h"
#include "platform/word/automation/section_objects.h"
#include "platform/word/automation/shape_objects.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/edit_step.h"
#include "platform/word/editing/clipboard.h"
#include "platform/word/editing/system_clipboard.h"

namespace word {
namespace {

// Asks the document for its selection on each call instead of holding a span, so a Font object
// that a caller keeps follows the selection when it moves.
class SelectionFont : public FontTarget {
 public:
  explicit SelectionFont(std::shared_ptr<model::Document> doc) : doc_(std::move(doc)) {}
  Variant get(model::FontProperty p) const override { return doc_->selection().font(p); }
  void set(model::FontProperty p, const Variant& value) override {
    doc_->selection().setFont(p, value);
  }

 private:
  std::shared_ptr<model::Document> doc_;
};

model::TextAnchor spanOf(const model::Selection& sel) { return sel.span(); }

// The end that moves when the selection is extended. With a selection from 3 to 8 this is 3 if the
// start is the active end and 8 otherwise.
int activeEnd(const model::Selection& sel) { return sel.startIsActive() ? sel.start() : sel.end(); }

// The number of the section the active end stands in: in the main text, the first section that
// ends at or after the end's paragraph; in a header or footer, the section it belongs to. Other
// stories (notes, text boxes) are counted in the first.
int activeEndSection(const model::Document& doc, const model::Selection& sel) {
  const std::vector<model::Document::TextSection> sections = doc.sections();
  const model::Story& story = sel.story();
  if (&story == doc.mainStory().get()) {
    const int paragraph = story.paragraphIndexAt(activeEnd(sel));
    // The first match wins. With sections ending at paragraphs 3 and 7 and the active end in
    // paragraph 4, the first section fails the test and the second gives 2.
    for (size_t i = 0; i < sections.size(); ++i)
      if (sections[i].paragraph >= paragraph) return int(i) + 1;
    return int(sections.size());
  }
  if (const auto place = doc.marginPlaceOf(story)) {
    // A margin place names its section by id, not by position, so the list is searched and the
    // index turned into a number counted from 1.
    for (size_t i = 0; i < sections.size(); ++i)
      if (sections[i].id == place->section) return int(i) + 1;
  }
  return 1;
}

// Information(type): where the selection stands in the layout.
Variant information(SelectionObject& s, int type) {
  model::Selection& sel = s.selection();
  model::Layout& layout = s.layout();
  switch (type) {
    // Page and section are taken at the active end, while positions, line and column are taken at
    // the start, so for a selection that crosses pages the answers can refer to different pages.
    case wdActiveEndAdjustedPageNumber:
    case wdActiveEndPageNumber:
      return layout.place(activeEnd(sel)).page;
    case wdActiveEndSectionNumber:
      return activeEndSection(*s.document(), sel);
    case wdNumberOfPagesInDocument:
      return layout.pageCount();
    case wdHorizontalPositionRelativeToPage:
      return layout.place(sel.start()).x;
    case wdVerticalPositionRelativeToPage:
      return layout.place(sel.start()).y;
    case wdHorizontalPositionRelativeToTextBoundary: {
      const model::Place at = layout.place(sel.start());
      // The frame is that of the page the start stands on. An x of 100 with a frame left of 90
      // gives 10, the distance from the text's edge.
      return at.x - layout.pageFrame(at.page).left;
    }
    case wdVerticalPositionRelativeToTextBoundary: {
      const model::Place at = layout.place(sel.start());
      return at.y - layout.pageFrame(at.page).top;
    }
    case wdFirstCharacterColumnNumber:
      return layout.place(sel.start()).column;
    case wdFirstCharacterLineNumber:
      return layout.place(sel.start()).line;
    case wdWithInTable:
      // A cell value of 0 marks a paragraph outside tables.
      return sel.story().paragraphFormatAt(sel.start()).tableCell != 0;
    case wdInHeaderFooter:
      return s.document()->marginPlaceOf(sel.story()).has_value();
  }
  raise(err::kBadParameter);
}

// GoTo a page, a line or a field. A page may also be named by its number.
void goTo(SelectionObject& s, int what, int which, int count, const QString& name) {
  model::Selection& sel = s.selection();
  // Handled before the layout is fetched, since a field search does not need it. A `which` other
  // than wdGoToPrevious searches forwards.
  if (what == wdGoToField) {
    sel.goToField(which != wdGoToPrevious, name);
    return;
  }
  model::Layout& layout = s.layout();
  if (what == wdGoToPage) {
    const int current = layout.place(sel.start()).page;
    // toInt leaves `named` false for an empty or non-numeric name, and then the page worked out
    // from `which` and `count` stands.
    bool named = false;
    const int byName = name.toInt(&named);
    // From page 5 with a count of 2, previous gives 3, absolute gives 2, and a value not listed,
    // which includes next, gives 7.
    int page = which == wdGoToAbsolute   ? count
               : which == wdGoToPrevious ? current - count
               : which == wdGoToLast     ? layout.pageCount()
                                         : current + count;
    if (named) page = byName;
    // Going back past the beginning stops at page 1. No upper bound is applied here.
    sel.goToPosition(layout.pageStart(std::max(1, page)));
    return;
  }
  if (what == wdGoToLine) {
    const int pos = which == wdGoToAbsolute   ? layout.lineStartFrom(0, count - 1)
                    : which == wdGoToPrevious ? layout.lineStartFrom(sel.start(), -count)
                    : which == wdGoToLast     ? layout.lineStartFrom(sel.story().length() - 1, 0)
                                              : layout.lineStartFrom(sel.start(), count);
    sel.goToPosition(pos);
    return;
  }
  raise(err::kBadParameter);
}

}  // namespace

const MemberTable<SelectionObject>& SelectionObject::members() {
  using S = SelectionObject;
  // Built once, on first use, and shared by all selection objects. The lambdas therefore get the
  // object as a parameter and must not capture one.
  static const MemberTable<S> table = [] {
    MemberTable<S> t;
    t.get(u"Start", [](S& s, const Args&) {
       return Variant(s.selection().start());
     }).put(u"Start", [](S& s, const Args&, const Variant& v) {
      const int start = v.toInt();
      // Keeps the start at or before the end by dragging the end along: on a selection from 1 to
      // 4, setting Start to 2 gives 2 to 4 and setting it to 6 gives 6 to 6.
      s.selection().setRange(start, std::max(start, s.selection().end()));
    });
    t.get(u"End", [](S& s, const Args&) {
       return Variant(s.selection().end());
     }).put(u"End", [](S& s, const Args&, const Variant& v) {
      const int end = v.toInt();
      // The mirror of Start: an end set before the start pulls the start back with it, so 1 to 5
      // with End set to 0 becomes 0 to 0.
      s.selection().setRange(std::min(end, s.selection().start()), end);
    });
    t.get(u"Text", [](S& s, const Args&) {
       return Variant(s.selection().text());
     }).put(u"Text", [](S& s, const Args&, const Variant& v) {
      s.selection().setText(v.toString());
    });
    // A call of its own types as a key in the window does; one among a command's calls is
    // part of the command's step.
    t.get(u"TypeText", [](S& s, const Args& args) {
      if (EditStep::standsAlone()) {
        s.selection().typeKeystrokes(stringArg(args, 0));
      } else {
        s.selection().typeText(stringArg(args, 0));
      }
      return Variant();
    });
    t.get(u"TypeParagraph", [](S& s, const Args&) {
      s.selection().typeParagraph();
      return Variant();
    });
    t.get(u"InsertBreak", [](S& s, const Args& args) {
      const int type = intArg(args, 0, wdPageBreak);
      // Checked before anything is typed, so a refused break type leaves the document as it was.
      if (type != wdPageBreak && type != wdColumnBreak) raise(err::kBadParameter);
      // A break is a single character in the text, so it is typed like other text.
      s.selection().typeText(
          QString(QChar(type == wdPageBreak ? model::kPageBreak : model::kColumnBreak)));
      return Variant();
    });
    t.get(u"TypeBackspace", [](S& s, const Args&) {
      s.selection().typeBackspace();
      return Variant();
    });
    t.get(u"Delete", [](S& s, const Args& args) {
      // Without arguments one character is deleted. The result is whatever remove reports, not the
      // count that was asked for.
      return Variant(s.selection().remove(intArg(args, 0, wdCharacter), countArg(args, 1, 1)));
    });
    t.get(u"InsertBefore", [](S& s, const Args& args) {
      s.selection().insertBefore(stringArg(args, 0));
      return Variant();
    });
    t.get(u"InsertAfter", [](S& s, const Args& args) {
      s.selection().insertAfter(stringArg(args, 0));
      return Variant();
    });
    t.get(u"InsertSymbol", [](S& s, const Args& args) {
      // The character number may be negative, as a signed 16-bit value: -4051 + 65536 is 61485,
      // the character U+F02D.
      s.selection().insertSymbol(argAt(args, 0).toInt(),
                                 stringArg(args, 1, QStringLiteral("Symbol")),
                                 boolArg(args, 2, false));
      return Variant();
    });
    t.get(u"MoveLeft", [](S& s, const Args& args) {
      // Any third argument other than wdExtend moves without extending. The result is the number
      // of units really moved, which is smaller than the count at the edge of the text.
      return Variant(s.selection().moveLeft(intArg(args, 0, wdCharacter), countArg(args, 1, 1),
                                            intArg(args, 2, wdMove) == wdExtend));
    });
    t.get(u"MoveRight", [](S& s, const Args& args) {
      return Variant(s.selection().moveRight(intArg(args, 0, wdCharacter), countArg(args, 1, 1),
                                             intArg(args, 2, wdMove) == wdExtend));
    });
    t.get(u"Move", [](S& s, const Args& args) {
      return Variant(s.selection().move(intArg(args, 0, wdCharacter), countArg(args, 1, 1)));
    });
    t.get(u"Collapse", [](S& s, const Args& args) {
      s.selection().collapse(intArg(args, 0, wdCollapseStart));
      return Variant();
    });
    t.get(u"Font", [](S& s, const Args&) {
      // The font gets a target instead of a span so that, at a caret, it can read and set the
      // format that the next typed text will take.
      return Variant(DispatchPtr(
          std::make_shared<FontObject>(s.app(), std::make_shared<SelectionFont>(s.document()))));
    });
    t.get(u"Fields", [](S& s, const Args&) {
      return s.wrap<FieldsObject>(s.document(), spanOf(s.selection()), true);
    });
    t.get(u"Revisions", [](S& s, const Args&) {
      return revisionsObject(s.app(), s.document(), spanOf(s.selection()));
    });
    t.get(u"ParagraphFormat",
          [](S& s, const Args&) { return paragraphFormatOf(s.app(), spanOf(s.selection())); });
    t.get(u"GoTo", [](S& s, const Args& args) {
      // The move comes first because the returned range is built from where the selection lands.
      goTo(s, intArg(args, 0, wdGoToPage), intArg(args, 1, wdGoToNext), countArg(args, 2, 1),
           stringArg(args, 3));
      return s.wrap<RangeObject>(s.document(), spanOf(s.selection()));
    });
    t.get(u"Information",
          [](S& s, const Args& args) { return information(s, argAt(args, 0).toInt()); });
    t.get(u"MoveUp", [](S& s, const Args& args) {
      // One model call serves both vertical directions by the sign of the count: MoveUp with 3
      // passes -3, MoveDown with 3 passes 3.
      return Variant(s.selection().moveVertical(s.layout(), intArg(args, 0, wdLine),
                                                -countArg(args, 1, 1),
                                                intArg(args, 2, wdMove) == wdExtend));
    });
    t.get(u"MoveDown", [](S& s, const Args& args) {
      return Variant(s.selection().moveVertical(s.layout(), intArg(args, 0, wdLine),
                                                countArg(args, 1, 1),
                                                intArg(args, 2, wdMove) == wdExtend));
    });
    t.get(u"HomeKey", [](S& s, const Args& args) {
      // There is no count here, so the extend flag is argument 1, where the Move calls have it as
      // argument 2.
      return Variant(s.selection().homeKey(s.layout(), intArg(args, 0, wdLine),
                                           intArg(args, 1, wdMove) == wdExtend));
    });
    t.get(u"EndKey", [](S& s, const Args& args) {
      return Variant(s.selection().endKey(s.layout(), intArg(args, 0, wdLine),
                                          intArg(args, 1, wdMove) == wdExtend));
    });
    t.get(u"Copy", [](S& s, const Args&) {
      model::putOnClipboard(*s.app(), model::copySelection(*s.document()));
      return Variant();
    });
    t.get(u"Cut", [](S& s, const Args&) {
      model::putOnClipboard(*s.app(), model::cutSelection(*s.document()));
      return Variant();
    });
    t.get(u"CopyAsPicture", [](S& s, const Args&) {
      model::putOnClipboard(*s.app(), model::copySelectionAsPicture(*s.document()));
      return Variant();
    });
    // Registered under two names below, so Paste and PasteAndFormat behave alike.
    const auto paste = [](S& s, const Args&) {
      model::paste(*s.document(), model::clipboardToPaste(*s.app()));
      return Variant();
    };
    t.get(u"Paste", paste);
    t.get(u"PasteAndFormat", paste);
    t.get(u"PasteSpecial", [](S& s, const Args& args) {
      // The value -1 stands for an omitted type and leads to an ordinary paste. The clipboard is
      // read once before the branches, so whichever is taken works on the same content.
      const int type = intArg(args, 4, -1);
      const model::ClipboardContent content = model::clipboardToPaste(*s.app());
      if (type == wdPasteText) {
        model::pastePlainText(*s.document(), content);
      } else if (type == -1) {
        model::paste(*s.document(), content);
      } else {
        model::pastePicture(*s.document(), content, intArg(args, 2, 0) == 1);
      }
      return Variant();
    });
    t.get(u"InlineShapes", [](S& s, const Args&) {
      return s.wrap<InlineShapesObject>(s.document(), spanOf(s.selection()));
    });
    t.get(u"ShapeRange", [](S& s, const Args&) {
      return shapeObject(s.app(), s.document(), s.selection().shapeRange());
    });
    t.get(u"SelectCurrentColor", [](S& s, const Args&) {
      s.selection().selectCurrentColor();
      return Variant();
    });
    t.get(u"Find", [](S& s, const Args&) {
      return s.wrap<FindObject>(s.document(), s.document()->selectionFind, nullptr);
    });
    t.get(u"Range", [](S& s, const Args&) {
      return s.wrap<RangeObject>(s.document(), spanOf(s.selection()));
    });
    // The header or footer the selection stands in, as its section has it; 4198 elsewhere.
    t.get(u"HeaderFooter", [](S& s, const Args&) {
      const auto place = s.document()->marginPlaceOf(s.selection().story());
      const std::vector<model::Document::TextSection> sections = s.document()->sections();
      // Outside a header or footer `place` is empty, the loop does not run and control falls to
      // the raise. The index is passed on as it is, because headerFooterObject counts sections
      // from 0.
      for (size_t i = 0; place && i < sections.size(); ++i) {
        if (sections[i].id == place->section)
          return headerFooterObject(s.app(), s.document(), i, place->footer, place->kind);
      }
      raise(err::kCommandFailed);
    });
    t.get(u"Characters", [](S& s, const Args&) {
      // Characters, Words and Paragraphs share one collection type over the selection's span and
      // differ in the unit they pass.
      return s.wrap<UnitsObject>(s.document(), spanOf(s.selection()), wdCharacter);
    });
    t.get(u"Words", [](S& s, const Args&) {
      return s.wrap<UnitsObject>(s.document(), spanOf(s.selection()), wdWord);
    });
    t.get(u"Paragraphs", [](S& s, const Args&) {
      return s.wrap<UnitsObject>(s.document(), spanOf(s.selection()), wdParagraph);
    });
    return t;
  }();
  return table;
}

}  // namespace word
