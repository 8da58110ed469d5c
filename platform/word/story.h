#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <vector>

#include "platform/word/char_format.h"
#include "platform/word/gap_buffer.h"

namespace word::model {

constexpr char16_t kParagraphMark = u'\r';

class TextAnchor;

// One flow of text (the main text; later a text box or a header): characters,
// each with its format id. A story always ends with a paragraph mark, which
// no edit removes. Anchors (ranges, the selection) follow the edits.
class Story {
 public:
  explicit Story(std::shared_ptr<FormatTable> formats);
  Story(const Story&) = delete;
  Story& operator=(const Story&) = delete;

  int length() const { return static_cast<int>(cells_.size()); }
  char16_t charAt(int pos) const { return cells_[pos].ch; }
  FormatId formatIdAt(int pos) const { return cells_[pos].format; }
  const CharFormat& formatAt(int pos) const { return formats_->at(formatIdAt(pos)); }
  QString text(int start, int end) const;

  FormatTable& formats() { return *formats_; }
  const FormatTable& formats() const { return *formats_; }

  // Inserts `text` at `pos` in format `format`. CR LF and a lone LF become
  // one paragraph mark, as typed text does.
  void insert(int pos, QStringView text, FormatId format);
  // Removes [start, end), never the final paragraph mark.
  void remove(int start, int end);
  // Applies `edit` to the format of every character of [start, end).
  void editFormat(int start, int end, const std::function<void(CharFormat&)>& edit);

  // The format the insertion point takes at `pos`: that of the character
  // before it in the same paragraph, else that of the character at it.
  FormatId insertionFormat(int pos) const;

  // Paragraphs: [start, end) where end is just past the paragraph mark.
  int paragraphStart(int pos) const;
  int paragraphEnd(int pos) const;
  int paragraphCount() const;
  int paragraphIndexAt(int pos) const;  // 0-based
  int paragraphStartByIndex(int index) const;

  // Called after every edit of text or format.
  void setChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

 private:
  friend class TextAnchor;
  struct Cell {
    char16_t ch = 0;
    FormatId format = 0;
  };

  const std::vector<int>& markPositions() const;
  void notifyChanged();

  std::shared_ptr<FormatTable> formats_;
  GapBuffer<Cell> cells_;
  std::vector<TextAnchor*> anchors_;
  mutable std::vector<int> marks_;  // positions of the paragraph marks, rebuilt after edits
  mutable bool marksValid_ = false;
  std::function<void()> changed_;
};

// A span of a story that follows its edits: text inserted before it moves it,
// text inserted inside it widens it, deleted text shrinks it. Text inserted at
// a collapsed span's position goes after it, and at a span's end stays out.
class TextAnchor {
 public:
  TextAnchor(std::shared_ptr<Story> story, int start, int end);
  TextAnchor(const TextAnchor& other);
  TextAnchor& operator=(const TextAnchor& other);
  ~TextAnchor();

  Story& story() const { return *story_; }
  const std::shared_ptr<Story>& storyPtr() const { return story_; }
  int start() const { return start_; }
  int end() const { return end_; }
  bool collapsed() const { return start_ == end_; }
  // Sets both ends, clamped to the story and ordered.
  void set(int start, int end);

 private:
  friend class Story;
  void attach();
  void detach();
  void adjustForInsert(int pos, int n);
  void adjustForRemove(int start, int end);

  std::shared_ptr<Story> story_;
  int start_ = 0;
  int end_ = 0;
};

}  // namespace word::model
