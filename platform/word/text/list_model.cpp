#include "platform/word/text/list_model.h"

#include <algorithm>

#include "platform/word/text/number_formats.h"

namespace word::model {
namespace {

QString letters(int n) {
  QString out;
  for (; n > 0; n = (n - 1) / 26) out.prepend(QChar(u'a' + (n - 1) % 26));
  return out;
}

}  // namespace

QString styledNumber(int n, int style) {
  switch (style) {
    case 1:
      return romanNumeral(n).toUpper();
    case 2:
      return romanNumeral(n);
    case 3:
      return letters(n).toUpper();
    case 4:
      return letters(n);
    default:
      return QString::number(n);
  }
}

namespace {

std::shared_ptr<ListTemplate> numbered(const QString& format, int style) {
  auto t = std::make_shared<ListTemplate>();
  for (int i = 0; i < 9; ++i) {
    ListLevel& l = t->levels[i];
    l.numberFormat = format;
    l.numberStyle = style;
    l.textPosition = l.tabPosition = 18 * (i + 1);
    l.numberPosition = 18 * i;
  }
  return t;
}

std::shared_ptr<ListTemplate> bullets(QChar symbol) {
  auto t = numbered(QString(symbol), kListNumberStyleBullet);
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
  const ListLevel level = made ? tmpl->levels[0] : lists_.at(id).levels.levels[0];
  story.editParagraphs(start, end, [&](ParagraphFormat& f) {
    f.listId = id;
    f.listLevel = 1;
    f.leftIndent = level.textPosition;
    f.firstLineIndent = level.numberPosition - level.textPosition;
    f.characterUnitLeftIndent = f.characterUnitFirstLineIndent = 0;
  });
  if (made) {
    lists_[id] = DocumentList{tmpl, *tmpl};
    ++nextId_;
  }
}

std::vector<std::pair<int, DocumentList>> DocumentLists::takeFrom(int first) {
  std::vector<std::pair<int, DocumentList>> taken;
  for (auto it = lists_.lower_bound(first); it != lists_.end();) {
    taken.emplace_back(it->first, std::move(it->second));
    it = lists_.erase(it);
  }
  return taken;
}

void DocumentLists::restore(int id, DocumentList list) {
  lists_[id] = std::move(list);
  nextId_ = std::max(nextId_, id + 1);
}

void DocumentLists::remove(Story& story, int start, int end) {
  story.editParagraphs(start, end, [](ParagraphFormat& f) { f.listId = 0; });
}

const ListLevel* DocumentLists::levelOf(const Story& story, int index) const {
  const ParagraphFormat& f = story.paragraphFormatAt(story.markPosition(index));
  const auto it = lists_.find(f.listId);
  if (it == lists_.end()) return nullptr;
  return &it->second.levels.levels[std::clamp(f.listLevel, 1, 9) - 1];
}

void DocumentLists::indentAsLevel(ParagraphFormat& f, const ParagraphProperties& own) const {
  const auto list = lists_.find(f.listId);
  if (list == lists_.end()) return;
  const ListLevel& level = list->second.levels.levels[std::clamp(f.listLevel, 1, 9) - 1];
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

QString DocumentLists::numberText(const Story& story, int index) const {
  const ListLevel* level = levelOf(story, index);
  if (!level) return {};
  const int listId = story.paragraphFormatAt(story.markPosition(index)).listId;
  int n = level->startAt;
  for (int i = 0; i < index; ++i) {
    if (story.paragraphFormatAt(story.markPosition(i)).listId == listId) ++n;
  }
  QString text = level->numberFormat;
  return text.replace(QStringLiteral("%1"), styledNumber(n, level->numberStyle));
}

int DocumentLists::listType(const Story& story, int pos) const {
  const int index = story.paragraphIndexAt(pos);
  const ListLevel* level = levelOf(story, index);
  if (!level) return 0;
  if (level->numberStyle == kListNumberStyleBullet) return 2;
  const int listId = story.paragraphFormatAt(story.markPosition(index)).listId;
  return lists_.at(listId).levels.outline ? 4 : 3;
}

void DocumentLists::convertToText(Story& story, int start, int end) {
  const int first = story.paragraphIndexAt(start);
  const int last = story.paragraphIndexAt(std::max(start, end - 1));
  struct Number {
    int index;
    QString text;
    FontSpec font;
  };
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
    it->font.applyTo(format);
    story.insert(pos, it->text, story.formats().intern(format));
    remove(story, pos, pos);
  }
}

}  // namespace word::model
