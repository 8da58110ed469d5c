/*
 * Keeps a document's lists and works out the number each listed paragraph shows. A paragraph's
 * format holds just a list id and a level; the lists are in lists_, and a paragraph whose id isn't
 * found there counts as being in no list. count() walks a whole story from its start, shown()
 * keeps the result, and numberText(), numberValue() and convertToText() draw on it. A change to
 * lists_ must therefore raise version_, or old numbers go on showing.
 */
#include "platform/word/text/list_model.h"

#include <algorithm>
#include <set>

#include "platform/word/text/number_formats.h"

namespace word::model {
namespace {

// Makes nine levels of one format and style, each 18 points further in than the last: at i = 2 the
// number stands at 36 and the text at 54.
std::shared_ptr<ListTemplate> numbered(const QString& format, int style) {
  auto t = std::make_shared<ListTemplate>();
  for (int i = 0; i < 9; ++i) {
    ListLevel& l = t->levels[i];
    l.numberFormat = format;
    l.numberStyle = style;
    l.textPosition = l.tabPosition = 18 * (i + 1);
    l.numberPosition = 18 * i;
    l.resetOnHigher = i;  // each level starts again after the one above it
  }
  return t;
}

std::shared_ptr<ListTemplate> bullets(QChar symbol) {
  auto t = numbered(QString(symbol), kNumberStyleBullet);
  for (ListLevel& l : t->levels) l.numberFormat = QString(symbol);
  return t;
}

}  // namespace

ListGalleries::ListGalleries() {
  for (const QChar c : {u'●', u'○', u'■', u'◆', u'□', u'◇', u'√'})
    galleries[0].push_back(bullets(c));
  galleries[1] = {numbered(QStringLiteral("%1."), 0), numbered(QStringLiteral("%1)"), 0),
                  numbered(QStringLiteral("%1."), 1), numbered(QStringLiteral("%1."), 3),
                  numbered(QStringLiteral("%1)"), 4), numbered(QStringLiteral("%1."), 4),
                  numbered(QStringLiteral("%1."), 2)};
  for (int i = 0; i < 7; ++i) {
    auto t = numbered(QStringLiteral("%1."), i % 2 == 0 ? 0 : 3);
    t->outline = true;
    galleries[2].push_back(t);
  }
}

void DocumentLists::apply(Story& story, int start, int end,
                          const std::shared_ptr<ListTemplate>& tmpl, bool continuePrevious) {
  int id = 0;
  if (continuePrevious) {
    // Looks backwards from the paragraph before `start` for the nearest list made from this very
    // template. Templates are compared by pointer, so an equal copy does not continue the list. If
    // none is found, id stays 0 and a new list is made.
    for (int i = story.paragraphIndexAt(start) - 1; i >= 0 && id == 0; --i) {
      const int listId = story.paragraphFormatAt(story.markPosition(i)).listId;
      const auto it = lists_.find(listId);
      if (it != lists_.end() && it->second.source == tmpl) id = listId;
    }
  }
  // A new list comes into the document only once its paragraphs have taken it: an edit the
  // paper's protection refuses leaves no list behind.
  const bool made = id == 0;
  if (made) id = nextId_;
  // A continued list goes by its own copy of the levels, since the template may have changed after
  // the list was made.
  const ListLevel level = made ? tmpl->levels[0] : lists_.at(id).levels.levels[0];
  story.editParagraphs(start, end, [&](ParagraphFormat& f) {
    f.listId = id;
    f.listLevel = 1;
    f.leftIndent = level.textPosition;
    // The first line is measured from the left indent: a number at 0 with text at 18 gives -18, a
    // hanging indent.
    f.firstLineIndent = level.numberPosition - level.textPosition;
    f.characterUnitLeftIndent = f.characterUnitFirstLineIndent = 0;
  });
  if (made) {
    // The pointer is kept for later searches for a list to continue, the copy for the numbering
    // itself.
    lists_[id] = DocumentList{tmpl, *tmpl};
    ++nextId_;
    ++version_;
  }
}

// Ids are ordered in the map, so everything from lower_bound() on is `first` or later. nextId_ is
// not lowered: a list made afterwards can't take an id that restore() may bring back.
std::vector<std::pair<int, DocumentList>> DocumentLists::takeFrom(int first) {
  std::vector<std::pair<int, DocumentList>> taken;
  for (auto it = lists_.lower_bound(first); it != lists_.end();) {
    taken.emplace_back(it->first, std::move(it->second));
    it = lists_.erase(it);
  }
  if (!taken.empty()) ++version_;
  return taken;
}

void DocumentLists::restore(int id, DocumentList list) {
  lists_[id] = std::move(list);
  // Keeps nextId_ above every id in use: restoring list 7 while nextId_ is 3 makes it 8, so that
  // the next new list doesn't overwrite a restored one.
  nextId_ = std::max(nextId_, id + 1);
  ++version_;
}

void DocumentLists::remove(Story& story, int start, int end) {
  // Only the membership ends. The indents the list gave remain, and so does the list in lists_,
  // which other paragraphs may still use.
  story.editParagraphs(start, end, [](ParagraphFormat& f) { f.listId = 0; });
}

const ListLevel* DocumentLists::levelOf(const Story& story, int index) const {
  const ParagraphFormat& f = story.paragraphFormatAt(story.markPosition(index));
  const auto it = lists_.find(f.listId);
  if (it == lists_.end()) return nullptr;
  // Paragraphs count levels from 1, the array from 0; a level outside 1 to 9 is taken as the
  // nearest one, so 12 reads the ninth. The pointer is good only while the list stays in lists_.
  return &it->second.levels.levels[std::clamp(f.listLevel, 1, 9) - 1];
}

void DocumentLists::indentAsLevel(ParagraphFormat& f, const ParagraphProperties& own) const {
  const auto list = lists_.find(f.listId);
  if (list == lists_.end()) return;
  const ListLevel& level = list->second.levels.levels[std::clamp(f.listLevel, 1, 9) - 1];
  // An indent stated in either unit counts as the paragraph's own. The left and first line indents
  // are decided separately, so one may come from the list and the other not.
  if (!own.has(ParagraphProperty::LeftIndent) &&
      !own.has(ParagraphProperty::CharacterUnitLeftIndent)) {
    f.leftIndent = level.textPosition;
    f.characterUnitLeftIndent = 0;
  }
  if (!own.has(ParagraphProperty::FirstLineIndent) &&
      !own.has(ParagraphProperty::CharacterUnitFirstLineIndent)) {
    f.firstLineIndent = level.numberPosition - level.textPosition;
    f.characterUnitFirstLineIndent = 0;
  }
}

std::optional<int> DocumentLists::levelOfStyle(int listId, const QString& style) const {
  const auto list = lists_.find(listId);
  // A level linked to no style has an empty linkedStyle, which an empty name would otherwise
  // match.
  if (list == lists_.end() || style.isEmpty()) return std::nullopt;
  const auto& levels = list->second.levels.levels;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].linkedStyle == style) return int(i) + 1;
  }
  return std::nullopt;
}

namespace {

// A level's count where paragraphs have reached: the number it last gave, or, before it gives
// one (again), the number it is to start at when that is not its level's own.
struct Counter {
  int value = 0;
  bool used = false;
  std::optional<int> restart;
};
using Counters = std::array<Counter, 9>;

// A level that has given no number yet shows the one it would start at, without using it up:
// `%1.%2` ahead of any first-level paragraph reads 1 for %1, and the first such paragraph still
// gets 1.
int shownValue(const Counter& c, const ListLevel& level) {
  return c.used ? c.value : c.restart.value_or(level.startAt);
}

// `level`'s number text: %1 to %9 replaced by the counts of those levels.
QString levelText(const ListLevel& level, const ListTemplate& levels, const Counters& counts) {
  QString out;
  const QString& format = level.numberFormat;
  for (qsizetype i = 0; i < format.size(); ++i) {
    // Only a % followed by a digit from 1 to 9 is replaced. A % at the end, or one before 0 or a
    // letter, is copied as it stands.
    const int k = i + 1 < format.size() && format[i] == u'%' ? format[i + 1].digitValue() : -1;
    if (k < 1 || k > 9) {
      out += format[i];
      continue;
    }
    const ListLevel& shown = levels.levels[std::size_t(k - 1)];
    out += numberInStyle(shownValue(counts[std::size_t(k - 1)], shown),
                         level.legal ? 0 : shown.numberStyle);
    ++i;
  }
  return out;
}

}  // namespace

std::vector<DocumentLists::Shown> DocumentLists::count(const Story& story) const {
  std::vector<Shown> out(std::size_t(story.paragraphCount()));
  // Lists of one definition share their counters; any other list has its own.
  std::map<std::pair<bool, int>, Counters> counters;
  std::set<int> begun;
  for (int p = 0; p < story.paragraphCount(); ++p) {
    const ParagraphFormat& f = story.paragraphFormatAt(story.markPosition(p));
    const auto it = lists_.find(f.listId);
    if (it == lists_.end()) continue;
    const DocumentList& list = it->second;
    Counters& counts =
        counters[list.definition ? std::pair(true, *list.definition) : std::pair(false, f.listId)];
    // Starts of a list's own apply once, where its first paragraph is met, even if its definition
    // has counted before. If the shared count is at 2 and this list starts at 5, its paragraph
    // shows 5, and the next list of that definition goes on with 6.
    if (begun.insert(f.listId).second) {
      for (std::size_t l = 0; l < counts.size(); ++l) {
        if (!list.startOverride[l]) continue;
        counts[l].used = false;
        counts[l].restart = list.startOverride[l];
      }
    }
    const std::size_t at = std::size_t(std::clamp(f.listLevel, 1, 9) - 1);
    const ListLevel& level = list.levels.levels[at];
    Counter& c = counts[at];
    c.value = c.used ? c.value + 1 : c.restart.value_or(level.startAt);
    c.used = true;
    // The special start serves for one number; when a higher level resets this one later, it
    // begins at startAt.
    c.restart.reset();
    for (std::size_t below = at + 1; below < counts.size(); ++below) {
      const int after = list.levels.levels[below].resetOnHigher;
      // A level it names below its own stands for the one right above it.
      if (after > 0 && int(at) < std::min(after, int(below))) counts[below].used = false;
    }
    out[std::size_t(p)] = {levelText(level, list.levels, counts), c.value};
  }
  return out;
}

const DocumentLists::Shown& DocumentLists::shown(const Story& story, int index) const {
  // Kept for a few stories at a time, the ones being laid out and drawn together.
  constexpr std::size_t kStoriesKept = 16;
  auto it = numbers_.find(&story);
  if (it == numbers_.end()) {
    if (numbers_.size() >= kStoriesKept) numbers_.clear();
    it = numbers_.try_emplace(&story).first;
  }
  Numbers& n = it->second;
  // One edit can renumber everything after it, so a difference in any of these recounts the whole
  // story. A new entry's version of -1 never equals version_, which starts at 0 and grows.
  if (n.edits != story.edits() || n.length != story.length() || n.version != version_ ||
      n.shown.size() != std::size_t(story.paragraphCount())) {
    n = {story.edits(), story.length(), version_, count(story)};
  }
  return n.shown[std::size_t(index)];
}

QString DocumentLists::numberText(const Story& story, int index) const {
  // Asking levelOf() first spares a paragraph in no list the count of its whole story.
  return levelOf(story, index) ? shown(story, index).text : QString();
}

int DocumentLists::numberValue(const Story& story, int index) const {
  return levelOf(story, index) ? shown(story, index).value : 0;
}

int DocumentLists::listType(const Story& story, int pos) const {
  const int index = story.paragraphIndexAt(pos);
  const ListLevel* level = levelOf(story, index);
  if (!level) return 0;
  // Bullets are tested before `outline`, so a bulleted level of an outline list reports 2, not 4.
  if (level->numberStyle == kNumberStyleBullet) return 2;
  if (level->numberStyle == kNumberStylePictureBullet) return 6;
  const int listId = story.paragraphFormatAt(story.markPosition(index)).listId;
  return lists_.at(listId).levels.outline ? 4 : 3;
}

void DocumentLists::convertToText(Story& story, int start, int end) {
  const int first = story.paragraphIndexAt(start);
  // `end` is exclusive, and an empty range still takes the paragraph at `start`.
  const int last = story.paragraphIndexAt(std::max(start, end - 1));
  struct Number {
    int index;
    QString text;
    FontSpec font;
  };
  // Writing a number takes its paragraph out of the list, which would renumber the paragraphs
  // after it.
  std::vector<Number> numbers;  // all computed before any is written
  for (int i = first; i <= last; ++i) {
    if (const ListLevel* level = levelOf(story, i)) {
      const QString trailing = level->trailingCharacter == 0   ? QStringLiteral("\t")
                               : level->trailingCharacter == 1 ? QStringLiteral(" ")
                                                               : QString();
      numbers.push_back({i, numberText(story, i) + trailing, level->font});
    }
  }
  for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) {
    const int pos = story.paragraphStartByIndex(it->index);
    CharFormat format = story.formats().at(story.formatIdAt(pos));
    // The number takes the format found at the paragraph's start, with the level's font applied
    // over it.
    it->font.applyTo(format);
    story.insert(pos, it->text, story.formats().intern(format));
    remove(story, pos, pos);
  }
}

}  // namespace word::model
