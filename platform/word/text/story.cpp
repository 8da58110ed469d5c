#include "platform/word/text/story.h"

#include <QHash>
#include <algorithm>
#include <atomic>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/edit_step.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/tracked_edits.h"

namespace word::model {

namespace {

std::uint64_t nextEditStamp() {
  static std::atomic<std::uint64_t> stamp{0};
  return ++stamp;
}

}  // namespace

Story::Story(std::shared_ptr<StoryContext> context)
    : context_(std::move(context)), edits_(nextEditStamp()) {
  const Cell mark{kParagraphMark, FormatTable::kDefault, 0};
  cells_.insert(0, &mark, 1);
  marks_.push_back(0);
}

QString Story::text(int start, int end) const {
  QString out;
  out.reserve(std::max(0, end - start));
  for (int i = start; i < end; ++i) out.append(QChar(cells_[i].ch));
  return out;
}

namespace {

bool isFieldCharacter(char16_t ch) {
  return ch == kFieldBegin || ch == kFieldSeparator || ch == kFieldEnd;
}

// Whether `pos` stands in the code of a field of `story`, its own or one round it.
bool inFieldCode(const Story& story, int pos) {
  for (auto f = fieldContaining(story, pos); f; f = fieldContaining(story, f->begin)) {
    if (pos <= f->separator) return true;
  }
  return false;
}

}  // namespace

bool Story::refusesEdit(int start, int end) const {
  const EditProtection& protection = context_->protection;
  return keptAsRead_ ||
         (protection.restricts() && protection.lifted == 0 && editLocked(*this, start, end));
}

void Story::refuseLocked(int start, int end) const {
  // Loading and laying out the text edit it outside any step; only what a user or a program
  // asks for is refused.
  if (EditStep::current() == 0 || !refusesEdit(start, end)) return;
  if (keptAsRead_)
    raise(err::kProtectedArea,
          QStringLiteral("脚注和尾注的文字只能阅读：在这里所做的修改不能保存。"));
  raise(err::kProtectedArea);
}

void Story::insert(int pos, QStringView text, FormatId format) {
  refuseLocked(pos, pos);
  const std::uint32_t paragraph = cells_[paragraphEnd(pos) - 1].aux;
  std::vector<Cell> cells;
  cells.reserve(text.size());
  // For each field begun in the text and not yet ended, whether the text is still in its
  // code; and whether it lands in a code of the story's. Only worth finding out when the
  // text holds a paragraph mark.
  std::vector<bool> codes;
  bool outerCode = false;
  if (text.contains(u'\r') || text.contains(u'\n')) outerCode = inFieldCode(*this, pos);
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t ch = text[i].unicode();
    if (ch == u'\n') ch = kParagraphMark;
    if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    if (ch == kFieldBegin) codes.push_back(true);
    if (ch == kFieldSeparator && !codes.empty()) codes.back() = false;
    if (ch == kFieldEnd && !codes.empty()) codes.pop_back();
    if (ch == kParagraphMark &&
        (outerCode || std::find(codes.begin(), codes.end(), true) != codes.end())) {
      ch = kLineBreak;
    }
    cells.push_back(Cell{ch, format, ch == kParagraphMark ? paragraph : 0});
  }
  insertCells(pos, cells);
}

void Story::findFieldCharacters(int start, int end) {
  std::vector<int> found;
  for (int i = start; i < end; ++i) {
    if (isFieldCharacter(cells_[i].ch)) found.push_back(i);
  }
  const auto from = std::lower_bound(fieldChars_.begin(), fieldChars_.end(), start);
  const auto to = std::lower_bound(from, fieldChars_.end(), end);
  fieldChars_.insert(fieldChars_.erase(from, to), found.begin(), found.end());
}

std::vector<Story::Cell> Story::cells(int start, int end) const {
  std::vector<Cell> out;
  out.reserve(std::max(0, end - start));
  for (int i = start; i < end; ++i) out.push_back(cells_[i]);
  return out;
}

void Story::insertCells(int pos, const std::vector<Cell>& cells) {
  if (cells.empty()) return;
  refuseLocked(pos, pos);
  std::vector<int> newMarks;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].ch == kParagraphMark) newMarks.push_back(pos + static_cast<int>(i));
  }
  const int n = static_cast<int>(cells.size());
  cells_.insert(pos, cells.data(), cells.size());
  const auto at = std::lower_bound(marks_.begin(), marks_.end(), pos);
  for (auto it = at; it != marks_.end(); ++it) *it += n;
  marks_.insert(at, newMarks.begin(), newMarks.end());
  const auto fieldsAt = std::lower_bound(fieldChars_.begin(), fieldChars_.end(), pos);
  for (auto it = fieldsAt; it != fieldChars_.end(); ++it) *it += n;
  findFieldCharacters(pos, pos + n);
  for (TextAnchor* a : anchors_) a->adjustForInsert(pos, n);
  if (const auto r = recorder()) r->inserted(*this, pos, n);
  notify({pos, 0, n, 0, static_cast<int>(newMarks.size())});
}

void Story::swapCells(int pos, std::vector<Cell>& cells) {
  const int n = static_cast<int>(cells.size());
  refuseLocked(pos, pos + n);
  if (const auto r = recorder()) r->overwriting(*this, pos, pos + n);
  for (int i = 0; i < n; ++i) std::swap(cells_[pos + i], cells[i]);
  findFieldCharacters(pos, pos + n);
  if (n > 0) notify({pos, n, n, 0, 0});
}

void Story::remove(int start, int end) {
  end = std::min(end, length() - 1);
  if (start >= end) return;
  // The whole span is asked about first: its pieces go one by one.
  refuseLocked(start, end);
  // The field characters to keep: those of fields that begin before the span
  // or end after it. `open` holds, for each field begun inside the span,
  // whether it ends inside it too.
  std::vector<int> kept;
  std::vector<bool> open;
  for (int i = start; i < end; ++i) {
    const char16_t ch = charAt(i);
    if (ch == kFieldBegin) {
      const bool whole = fieldAt(*this, i).end < end;
      open.push_back(whole);
      if (!whole) kept.push_back(i);
    } else if (ch == kFieldSeparator) {
      if (open.empty() || !open.back()) kept.push_back(i);
    } else if (ch == kFieldEnd) {
      if (open.empty()) {
        kept.push_back(i);
      } else {
        open.pop_back();
      }
    }
  }
  // Marks stay unless both bounds of their range go. An empty range at the span's start or end
  // (its bounds both among the marks before the span's first character, or both among those after
  // its last) marks a place beside the text, not in it: it stays where it stood, as Word keeps a
  // collapsed bookmark at the edge of what is deleted.
  if (!context_->marks.empty()) {
    int lead = start;
    while (lead < end && isMark(lead)) ++lead;
    int trail = end;
    while (trail > lead && isMark(trail - 1)) --trail;
    const auto rangeAt = [&](int i) -> const QString& { return context_->marks.at(cells_[i].aux); };
    QHash<QString, int> bounds;
    for (int i = start; i < end; ++i) {
      if (isMark(i)) ++bounds[rangeAt(i)];
    }
    if (lead < end) {
      for (const auto& [from, to] : {std::pair{start, lead}, std::pair{trail, end}}) {
        QHash<QString, int> here;
        for (int i = from; i < to; ++i) ++here[rangeAt(i)];
        for (auto it = here.cbegin(); it != here.cend(); ++it) {
          if (it.value() == 2) bounds[it.key()] = 0;
        }
      }
    }
    for (int i = start; i < end; ++i) {
      if (isMark(i) && bounds.value(rangeAt(i)) < 2) kept.push_back(i);
    }
    std::sort(kept.begin(), kept.end());
  }
  // Remove the pieces between the kept characters, the last one first.
  int pieceEnd = end;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    removeCells(*it + 1, pieceEnd);
    pieceEnd = *it;
  }
  removeCells(start, pieceEnd);
}

void Story::removeCells(int start, int end) {
  if (start >= end) return;
  refuseLocked(start, end);
  const int n = end - start;
  if (const auto r = recorder()) r->removing(*this, start, end);
  cells_.erase(start, n);
  const auto first = std::lower_bound(marks_.begin(), marks_.end(), start);
  const auto last = std::lower_bound(first, marks_.end(), end);
  const int marksRemoved = static_cast<int>(last - first);
  for (auto it = marks_.erase(first, last); it != marks_.end(); ++it) *it -= n;
  const auto fieldsFrom = std::lower_bound(fieldChars_.begin(), fieldChars_.end(), start);
  const auto fieldsTo = std::lower_bound(fieldsFrom, fieldChars_.end(), end);
  for (auto it = fieldChars_.erase(fieldsFrom, fieldsTo); it != fieldChars_.end(); ++it) *it -= n;
  for (TextAnchor* a : anchors_) a->adjustForRemove(start, end);
  notify({start, n, 0, marksRemoved, 0});
}

void Story::setChar(int pos, char16_t ch) {
  refuseLocked(pos, pos + 1);
  if (const auto r = recorder()) r->overwriting(*this, pos, pos + 1);
  cells_[pos].ch = ch;
  findFieldCharacters(pos, pos + 1);
  notify({pos, 1, 1, 0, 0});
}

void Story::editFormat(int start, int end, const std::function<void(CharFormat&)>& edit) {
  if (start >= end) return;
  refuseLocked(start, end);
  if (const auto r = recorder()) r->overwriting(*this, start, end);
  FormatId lastOld = 0;
  FormatId lastNew = 0;
  bool haveLast = false;
  for (int i = start; i < end; ++i) {
    Cell& c = cells_[i];
    if (!haveLast || c.format != lastOld) {
      CharFormat f = formats().at(c.format);
      edit(f);
      // While changes are tracked, the text keeps a record of what it looked like before.
      if (context_->reviewing.recording()) {
        if (ChangeId record = runChangeRecord(*this, i, formats().at(c.format), f))
          f.change = std::move(record);
      }
      lastOld = c.format;
      lastNew = formats().intern(f);
      haveLast = true;
    }
    c.format = lastNew;
  }
  notify({start, end - start, end - start, 0, 0});
}

void Story::editParagraphs(int start, int end, const std::function<void(ParagraphFormat&)>& edit) {
  const int first = paragraphIndexAt(start);
  const int last = paragraphIndexAt(std::max(start, end - 1));
  const int from = paragraphStartByIndex(first);
  const int to = marks_[last] + 1;
  refuseLocked(start, std::max(start, end));
  if (const auto r = recorder()) r->overwriting(*this, from, to);
  for (int i = first; i <= last; ++i) {
    Cell& mark = cells_[marks_[i]];
    ParagraphFormat f = paragraphFormats().at(mark.aux);
    edit(f);
    if (context_->reviewing.recording()) {
      if (ChangeId record =
              paragraphChangeRecord(*this, marks_[i], paragraphFormats().at(mark.aux), f))
        f.change = std::move(record);
    }
    mark.aux = paragraphFormats().intern(f);
  }
  notify({from, to - from, to - from, 0, 0});
}

bool Story::fieldShowsCode(int beginPos) const { return (cells_[beginPos].aux & kShowsCode) != 0; }

void Story::setFieldShowsCode(int beginPos, bool code) {
  setAux(beginPos, (cells_[beginPos].aux & ~kShowsCode) | (code ? kShowsCode : 0));
}

void Story::setFieldData(int beginPos, const KeptId& data) {
  if (data) KeptLists::retain(data.index());  // never released: see fieldData()
  const std::uint32_t flags = cells_[beginPos].aux & ((1u << kFieldDataShift) - 1);
  setAux(beginPos, flags | data.index() << kFieldDataShift);
}

void Story::setAux(int pos, std::uint32_t value) {
  if (const auto r = recorder()) r->overwriting(*this, pos, pos + 1);
  cells_[pos].aux = value;
  notify({pos, 1, 1, 0, 0});
}

FormatId carryFormat(const CharFormat& f, const WrapperTable& from, StoryContext& to) {
  if (&from == &to.wrappers) return to.chars.intern(f);
  // Revisions carried in bring their reviewers with them.
  const WrapperChain& chain = from.at(f.wrappers);
  to.reviewing.meetIn(chain, f.change);
  if (f.wrappers == WrapperTable::kNone) return to.chars.intern(f);
  CharFormat carried = f;
  carried.wrappers = to.wrappers.intern(chain);
  return to.chars.intern(carried);
}

FormatId Story::insertionFormat(int pos) const {
  // Marks have no format of their own: the text round them gives it.
  const int at = pos;
  while (pos > 0 && isMark(pos - 1)) --pos;
  if (pos == 0 || charAt(pos - 1) == kParagraphMark) {
    while (pos < length() - 1 && isMark(pos)) ++pos;
  }
  int next = std::max(pos, at);
  while (next < length() - 1 && isMark(next)) ++next;
  const bool after = pos > 0 && charAt(pos - 1) != kParagraphMark;
  const FormatId id = after ? formatIdAt(pos - 1) : formatIdAt(std::min(pos, length() - 1));
  const bool before = next < length() && charAt(next) != kParagraphMark;
  CharFormat f = formats().at(id);
  // Text typed beside a phonetic guide's base is not part of it; only between two of its
  // characters is it.
  const bool inGuide = f.ruby != 0 && after && before && formatAt(next).ruby == f.ruby;
  const WrapperId round = f.wrappers;
  if (round == WrapperTable::kNone && (f.ruby == 0 || inGuide)) return id;
  if (!inGuide) f.ruby = 0;
  if (round == WrapperTable::kNone) return formats().intern(f);
  // Markup stands round the text typed only where it stands on both sides of it.
  WrapperTable& table = context_->wrappers;
  const WrapperChain& chain = table.at(round);
  std::size_t depth = after && before ? sharedDepth(chain, table.at(formatAt(next).wrappers)) : 0;
  for (std::size_t i = 0; i < depth; ++i) {
    const KeptXml& w = chain[i];
    if (context_->typingJoins ? !context_->typingJoins(w) : isRevisionWrapper(w)) depth = i;
  }
  f.wrappers = table.prefix(round, depth);
  return formats().intern(f);
}

FormatId Story::objectFormat(int pos) const {
  CharFormat f = formats().at(insertionFormat(pos));
  f.subscript = false;
  f.superscript = false;
  f.position = 0;
  f.twoLinesInOne = 0;
  f.acrossInVertical = 0;
  return formats().intern(f);
}

int Story::paragraphIndexAt(int pos) const {
  const auto it = std::lower_bound(marks_.begin(), marks_.end(), pos);
  const int index = static_cast<int>(it - marks_.begin());
  return std::min(index, static_cast<int>(marks_.size()) - 1);
}

int Story::paragraphIndexAt(int pos, int from) const {
  const int last = static_cast<int>(marks_.size()) - 1;
  from = std::clamp(from, 0, last);
  if (from > 0 && marks_[from - 1] >= pos) return paragraphIndexAt(pos);
  // Galloping: the answer is at or after `from`, most often close to it.
  int low = from;
  for (int step = 1; low < last && marks_[low] < pos; step *= 2) {
    const int high = std::min(low + step, last);
    if (marks_[high] >= pos) {
      const auto it = std::lower_bound(marks_.begin() + low + 1, marks_.begin() + high, pos);
      return static_cast<int>(it - marks_.begin());
    }
    low = high;
  }
  return low;
}

int Story::paragraphStartByIndex(int index) const { return index == 0 ? 0 : marks_[index - 1] + 1; }

int Story::paragraphStart(int pos) const { return paragraphStartByIndex(paragraphIndexAt(pos)); }

int Story::paragraphEnd(int pos) const { return marks_[paragraphIndexAt(pos)] + 1; }

void Story::addListener(std::function<void(const StoryEdit&)> listener,
                        std::weak_ptr<const void> owner) {
  if (notifying_ == 0) dropListenersOfGoneOwners();
  const bool owned = !owner.expired();
  listeners_.push_back({std::move(listener), std::move(owner), owned});
}

void Story::dropListenersOfGoneOwners() {
  std::erase_if(listeners_, [](const Listener& l) { return l.owned && l.owner.expired(); });
}

void Story::notify(const StoryEdit& edit) {
  edits_ = nextEditStamp();
  if (notifying_ == 0) dropListenersOfGoneOwners();
  // Listeners added meanwhile hear from the next edit on, and none is dropped
  // until every one has been told.
  ++notifying_;
  for (std::size_t i = 0, n = listeners_.size(); i < n; ++i) listeners_[i].call(edit);
  --notifying_;
}

TextAnchor::TextAnchor(std::shared_ptr<Story> story, int start, int end)
    : story_(std::move(story)) {
  attach();
  set(start, end);
}

TextAnchor::TextAnchor(const TextAnchor& other)
    : story_(other.story_), start_(other.start_), end_(other.end_) {
  attach();
}

TextAnchor& TextAnchor::operator=(const TextAnchor& other) {
  if (this != &other) {
    detach();
    story_ = other.story_;
    start_ = other.start_;
    end_ = other.end_;
    attach();
  }
  return *this;
}

TextAnchor::~TextAnchor() { detach(); }

void TextAnchor::set(int start, int end) {
  const int len = story_->length();
  start_ = std::clamp(start, 0, len);
  end_ = std::clamp(end, 0, len);
  if (end_ < start_) std::swap(start_, end_);
}

void TextAnchor::attach() {
  slot_ = story_->anchors_.size();
  story_->anchors_.push_back(this);
}

// Anchors come and go in any order (shapes, ranges, selections): the last
// one takes the leaving one's slot, so leaving costs the same for all.
void TextAnchor::detach() {
  auto& list = story_->anchors_;
  TextAnchor* last = list.back();
  list[slot_] = last;
  last->slot_ = slot_;
  list.pop_back();
}

void TextAnchor::adjustForInsert(int pos, int n) {
  if (start_ == end_) {
    if (start_ > pos) start_ = end_ = start_ + n;
    return;
  }
  if (start_ >= pos) start_ += n;
  if (end_ > pos) end_ += n;
}

void TextAnchor::adjustForRemove(int start, int end) {
  const auto shift = [&](int p) { return p >= end ? p - (end - start) : std::min(p, start); };
  start_ = shift(start_);
  end_ = shift(end_);
}

}  // namespace word::model
