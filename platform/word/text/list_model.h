#pragma once

#include <QSizeF>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/word/text/font_spec.h"
#include "platform/word/text/format_properties.h"
#include "platform/word/text/story.h"

namespace word::model {

struct Picture;

// One level of a list. Its number is `numberFormat` with %1 to %9 standing for the numbers of
// the levels down to it, each in its level's style (number_formats.h), or in Arabic digits
// where the level is `legal`. Its number starts at `startAt` and again whenever a level numbered
// `resetOnHigher` (from 1) or one above it is used; never for 0. A picture bullet stands in the
// number's place, `pictureSize` points large (empty: as large as the text is high).
struct ListLevel {
  QString numberFormat = QStringLiteral("%1.");
  int trailingCharacter = 0;  // 0 tab, 1 blank, 2 nothing
  int numberStyle = 0;        // wdListNumberStyle: 0 arabic, 1 upper roman, 23 bullet...
  double numberPosition = 0;
  int alignment = 0;
  double textPosition = 18;
  double tabPosition = 18;
  int resetOnHigher = 0;
  int startAt = 1;
  QString linkedStyle;
  FontSpec font;
  bool legal = false;
  std::shared_ptr<const Picture> picture{};
  QSizeF pictureSize{};
};

struct ListTemplate {
  std::array<ListLevel, 9> levels;
  bool outline = false;  // numbered on several levels
};

// The application's galleries: 1 bullets, 2 numbers, 3 outline numbers,
// seven templates each. Changes to a template apply to lists made later.
struct ListGalleries {
  ListGalleries();
  std::array<std::vector<std::shared_ptr<ListTemplate>>, 3> galleries;
};

// A list of a document: a copy of the template it was made from. Lists of one definition (a
// file's w:abstractNum) count on from each other's numbers, as one list; a list may start its
// levels again at numbers of its own from its first paragraph on.
struct DocumentList {
  std::shared_ptr<const ListTemplate> source;
  ListTemplate levels;
  std::optional<int> definition{};
  std::array<std::optional<int>, 9> startOverride{};
};

// The lists of one document and the numbering of their paragraphs.
class DocumentLists {
 public:
  // Puts the paragraphs that [start, end) touches into a list of `tmpl`:
  // continuing the nearest earlier list made from the same template when
  // asked, else a new one.
  void apply(Story& story, int start, int end, const std::shared_ptr<ListTemplate>& tmpl,
             bool continuePrevious);
  void remove(Story& story, int start, int end);
  // Writes the numbers of the listed paragraphs in [start, end) as text
  // (number and trailing character, in the level's font) and ends their lists.
  void convertToText(Story& story, int start, int end);

  // The list type of the paragraph at `pos`: 0 none, 2 bullets, 3 simple
  // numbers, 4 outline numbers.
  int listType(const Story& story, int pos) const;
  // The number text of the paragraph `index` ("" when it is in no list), and the number its
  // level counts there (0 when it is in no list).
  QString numberText(const Story& story, int index) const;
  int numberValue(const Story& story, int index) const;
  const ListLevel* levelOf(const Story& story, int index) const;
  // Puts a paragraph of format `f` where its list's level does, over what its style says,
  // unless its own formatting `own` states its indents.
  void indentAsLevel(ParagraphFormat& f, const ParagraphProperties& own) const;
  // The level (from 1) of list `listId` that paragraph style `style` takes, nullopt when none of
  // its levels names the style.
  std::optional<int> levelOfStyle(int listId, const QString& style) const;

  // Every list by id, as a saved document holds them; restore() puts one
  // back under its id when the document is read again.
  const std::map<int, DocumentList>& all() const { return lists_; }
  void restore(int id, DocumentList list);
  // The id the next list made takes; ids only grow.
  int nextId() const { return nextId_; }
  // Takes the lists of id `first` and later out of the document, as undoing the edit that made
  // them does; restore() puts them back.
  std::vector<std::pair<int, DocumentList>> takeFrom(int first);

 private:
  // What each paragraph of a story shows, worked out for all of them at once and kept while
  // neither the story nor the lists change.
  struct Shown {
    QString text;
    int value = 0;
  };
  struct Numbers {
    std::uint64_t edits = 0;
    int length = -1;
    int version = -1;
    std::vector<Shown> shown;
  };
  const Shown& shown(const Story& story, int index) const;
  std::vector<Shown> count(const Story& story) const;

  std::map<int, DocumentList> lists_;
  int nextId_ = 1;
  int version_ = 0;  // changes whenever a list is made, taken out or restored
  mutable std::map<const Story*, Numbers> numbers_;
};

}  // namespace word::model
