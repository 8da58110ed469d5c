/*
 * Presents a document's comments to automation, as a list or one at a time, through static tables
 * that map member names to lambdas. The list holds no comments itself: it works out its indexes
 * from the document whenever it is counted or asked for an item, and hands out a comment as such
 * an index. Through that index the comment reads its fields, and its replies are the same kind of
 * list, filtered by its own paragraph id. The text it comments on is found by a scan of the main
 * story for kept markup with its id.
 */
#include "platform/word/automation/comment_objects.h"

#include "platform/word/automation/range_object.h"

namespace word {

std::vector<std::size_t> CommentsObject::listed() const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < doc_->comments.size(); ++i) {
    const model::Document::Comment& c = doc_->comments[i];
    // Without a filter everything is listed. An empty filter, from a comment that has no paragraph
    // id, lists nothing; compared as it is, it would match the comments whose parent id is empty.
    if (!repliesTo_ || (!repliesTo_->isEmpty() && c.parentParaId == *repliesTo_)) out.push_back(i);
  }
  return out;
}

Variant CommentsObject::item(int index) const {
  const std::vector<std::size_t> comments = listed();
  // Positions count from 1, within the filtered list: position 1 of some replies may be index 4 of
  // the document's comments.
  if (index < 1 || index > int(comments.size())) raise(err::kNoSuchMember);
  return wrap<CommentObject>(doc_, comments[std::size_t(index - 1)]);
}

const MemberTable<CommentsObject>& CommentsObject::members() {
  using C = CommentsObject;
  static const MemberTable<C> table = [] {
    MemberTable<C> t;
    t.read(u"Count", [](C& c, const Args&) { return Variant(int(c.listed().size())); });
    t.read(u"Item", [](C& c, const Args& args) { return c.item(argAt(args, 0).toInt()); });
    t.read(u"", [](C& c, const Args& args) { return c.item(argAt(args, 0).toInt()); });
    return t;
  }();
  return table;
}

model::TextAnchor CommentObject::scope() const {
  const std::shared_ptr<model::Story>& story = doc_->mainStory();
  std::optional<int> start, end;
  for (int i = 0; i < story->length(); ++i) {
    if (story->charAt(i) != model::kInlineObject) continue;
    const auto o = doc_->inlineObjects.find(int(story->auxAt(i)));
    if (o == doc_->inlineObjects.end() || !o->second.kept ||
        o->second.kept->attribute(QStringLiteral("id")) != comment().id)
      continue;
    switch (o->second.kept->kind) {
      case model::KeptKind::CommentRangeStart:
        // The start mark takes up one character itself, so marks at 10 and 15 give [11, 15).
        start = i + 1;
        break;
      case model::KeptKind::CommentRangeEnd:
        end = i;
        break;
      case model::KeptKind::CommentReference:
        // The reference fills in whichever bound has not been met so far; alone at 20 it gives the
        // empty range [20, 20).
        if (!start) start = i;
        if (!end) end = i;
        break;
      default:
        break;
    }
  }
  if (!start || !end || *end < *start) raise(err::kNoSuchMember);
  return model::TextAnchor(story, *start, *end);
}

const MemberTable<CommentObject>& CommentObject::members() {
  using C = CommentObject;
  static const MemberTable<C> table = [] {
    MemberTable<C> t;
    // Its text, without the mark that stands for its reference and without its last paragraph
    // mark.
    t.read(u"Range", [](C& c, const Args&) {
      const model::Document::Comment& comment = c.comment();
      // The max keeps the end from falling before the start when the text is empty: with textStart
      // 1 and length 1, the end is 1 and not 0.
      const int end = std::max(comment.textStart, comment.text->length() - 1);
      return c.wrap<RangeObject>(c.doc_, model::TextAnchor(comment.text, comment.textStart, end));
    });
    t.read(u"Scope", [](C& c, const Args&) { return c.wrap<RangeObject>(c.doc_, c.scope()); });
    t.read(u"Author", [](C& c, const Args&) { return Variant(c.comment().author); });
    t.read(u"Initial", [](C& c, const Args&) { return Variant(c.comment().initials); });
    t.read(u"Date", [](C& c, const Args&) { return Variant(c.comment().date); });
    t.read(u"Done", [](C& c, const Args&) { return Variant(c.comment().done); });
    t.read(u"Replies", [](C& c, const Args&) {
      return c.wrap<CommentsObject>(c.doc_, std::optional<QString>(c.comment().paraId));
    });
    return t;
  }();
  return table;
}

}  // namespace word
