/*
 * Stores text as cells of a character and a format id, and keeps registered anchors in step with
 * each edit. Insertion and removal change the cells first, then adjust the anchors, then call
 * notifyChanged, so the change listener sees text and anchors that agree. Paragraph queries rest
 * on a list of mark positions that is rebuilt on the first query after a change. An anchor shares
 * ownership of its story, while the story holds plain pointers to its anchors, which is why each
 * anchor must enter and leave the list itself.
 */
#include "platform/word/story.h"

#include <algorithm>

namespace word::model {

Story::Story(std::shared_ptr<FormatTable> formats) : formats_(std::move(formats)) {
  // This first mark stays at the end for good, so a story has at least one character and one
  // paragraph.
  const Cell mark{kParagraphMark, FormatTable::kDefault};
  cells_.insert(0, &mark, 1);
}

QString Story::text(int start, int end) const {
  QString out;
  out.reserve(std::max(0, end - start));
  for (int i = start; i < end; ++i) out.append(QChar(cells_[i].ch));
  return out;
}

void Story::insert(int pos, QStringView text, FormatId format) {
  std::vector<Cell> cells;
  cells.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t ch = text[i].unicode();
    if (ch == u'\n') ch = kParagraphMark;
    // Skips the LF of a CR LF pair, so "a\r\nb" gives three cells; a lone CR already is the mark.
    if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    cells.push_back(Cell{ch, format});
  }
  if (cells.empty()) return;
  const int n = static_cast<int>(cells.size());
  cells_.insert(pos, cells.data(), cells.size());
  for (TextAnchor* a : anchors_) a->adjustForInsert(pos, n);
  notifyChanged();
}

void Story::remove(int start, int end) {
  // Spares the final mark: in "abc" plus its mark, removing 1 to 4 takes out only "bc".
  end = std::min(end, length() - 1);
  if (start >= end) return;
  cells_.erase(start, end - start);
  for (TextAnchor* a : anchors_) a->adjustForRemove(start, end);
  notifyChanged();
}

// Calls edit once for each run of equal format ids, not for each character, so edit should depend
// on nothing but the format it is given. It works on a copy, since other cells may share the
// stored format.
void Story::editFormat(int start, int end, const std::function<void(CharFormat&)>& edit) {
  FormatId lastOld = 0;
  FormatId lastNew = 0;
  bool haveLast = false;
  for (int i = start; i < end; ++i) {
    Cell& c = cells_[i];
    // haveLast is needed because lastOld starts at 0, which may also be a real id.
    if (!haveLast || c.format != lastOld) {
      CharFormat f = formats_->at(c.format);
      edit(f);
      lastOld = c.format;
      lastNew = formats_->intern(f);
      haveLast = true;
    }
    c.format = lastNew;
  }
  if (start < end) notifyChanged();
}

FormatId Story::insertionFormat(int pos) const {
  if (pos > 0 && charAt(pos - 1) != kParagraphMark) return formatIdAt(pos - 1);
  if (pos < length()) return formatIdAt(pos);
  return formatIdAt(length() - 1);
}

const std::vector<int>& Story::markPositions() const {
  if (!marksValid_) {
    marks_.clear();
    for (int i = 0; i < length(); ++i) {
      if (cells_[i].ch == kParagraphMark) marks_.push_back(i);
    }
    marksValid_ = true;
  }
  return marks_;
}

int Story::paragraphIndexAt(int pos) const {
  const auto& marks = markPositions();
  // Finds the first mark at or after pos, so a mark belongs to the paragraph it ends. With marks
  // at 2 and 5, position 2 gives paragraph 0 and position 3 gives 1; position 6, past the last
  // mark, is held at 1.
  const auto it = std::lower_bound(marks.begin(), marks.end(), pos);
  const int index = static_cast<int>(it - marks.begin());
  return std::min(index, static_cast<int>(marks.size()) - 1);
}

int Story::paragraphStartByIndex(int index) const {
  return index == 0 ? 0 : markPositions()[index - 1] + 1;
}

int Story::paragraphStart(int pos) const { return paragraphStartByIndex(paragraphIndexAt(pos)); }

int Story::paragraphEnd(int pos) const { return markPositions()[paragraphIndexAt(pos)] + 1; }

int Story::paragraphCount() const { return static_cast<int>(markPositions().size()); }

void Story::notifyChanged() {
  // Cleared before the listener runs, so paragraph queries made from it see the new text.
  marksValid_ = false;
  if (changed_) changed_();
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
    // Must come before story_ is replaced, as detach looks in the list of the current story.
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

void TextAnchor::attach() { story_->anchors_.push_back(this); }

void TextAnchor::detach() {
  auto& list = story_->anchors_;
  // Anchors die in roughly the reverse order of their birth: search from the back.
  const auto it = std::find(list.rbegin(), list.rend(), this);
  // A reverse iterator's base lies one element further on, so stepping once first makes it point
  // at the element found.
  if (it != list.rend()) list.erase(std::next(it).base());
}

void TextAnchor::adjustForInsert(int pos, int n) {
  if (start_ == end_) {
    if (start_ > pos) start_ = end_ = start_ + n;
    return;
  }
  // With 2 characters inserted, a span 3 to 5 becomes 5 to 7 for an insertion at 3, 3 to 7 at 4,
  // and stays as it is at 5.
  if (start_ >= pos) start_ += n;
  if (end_ > pos) end_ += n;
}

void TextAnchor::adjustForRemove(int start, int end) {
  // Removing 2 to 5 moves position 7 to 4, pulls 3 back to 2 and leaves 1 alone.
  const auto shift = [&](int p) { return p >= end ? p - (end - start) : std::min(p, start); };
  start_ = shift(start_);
  end_ = shift(end_);
}

}  // namespace word::model
