#include "platform/word/document_model.h"

#include <algorithm>

#include "platform/word/constants.h"
#include "platform/word/span_ops.h"
#include "platform/word/text_units.h"

namespace word::model {

Selection::Selection(std::shared_ptr<Story> story) : span_(std::move(story), 0, 0) {
  pending_ = span_.story().insertionFormat(0);
}

void Selection::setRange(int start, int end) {
  span_.set(start, end);
  if (collapsed()) placeCaret(span_.start());
}

void Selection::placeCaret(int pos) {
  pos = std::clamp(pos, 0, story().length() - 1);
  span_.set(pos, pos);
  startActive_ = false;
  pending_ = story().insertionFormat(pos);
}

void Selection::collapse(int direction) {
  placeCaret(direction == wdCollapseEnd ? end() : start());
}

QString Selection::text() const { return story().text(start(), end()); }

FormatId Selection::typingFormat() const {
  return collapsed() ? pending_ : story().formatIdAt(start());
}

void Selection::setText(QStringView text) {
  replaceText(span_, text, typingFormat());
  startActive_ = false;
}

void Selection::typeText(QStringView text) {
  if (text.isEmpty()) return;
  const FormatId format = typingFormat();
  replaceText(span_, text, format);
  span_.set(end(), end());
  startActive_ = false;
  pending_ = format;
}

void Selection::typeBackspace() { remove(wdCharacter, collapsed() ? -1 : 1); }

int Selection::remove(int unit, int count) {
  const int deleted = deleteUnits(span_, unit, count);
  placeCaret(start());
  return deleted;
}

void Selection::insertBefore(QStringView text) {
  model::insertBefore(span_, text, collapsed() ? pending_ : leadingFormat(span_));
}

void Selection::insertAfter(QStringView text) {
  model::insertAfter(span_, text, collapsed() ? pending_ : trailingFormat(span_));
}

void Selection::insertSymbol(int characterNumber, const QString& font, bool unicode) {
  char16_t ch = static_cast<char16_t>(characterNumber & 0xFFFF);
  // Without Unicode a symbol font's codes 32-255 live in its private-use page.
  if (!unicode && ch < 0x100 && font.compare(u"Symbol", Qt::CaseInsensitive) == 0) ch += 0xF000;
  CharFormat format = story().formats().at(typingFormat());
  format.name = font;
  replaceText(span_, QStringView(&ch, 1), story().formats().intern(format));
  span_.set(end(), end());  // the insertion point keeps its own font
  startActive_ = false;
}

int Selection::moveSide(int unit, int count, bool extend) {
  if (count == 0) return 0;
  if (!extend) return move(unit, count);
  const int anchor = startActive_ ? end() : start();
  const int active = startActive_ ? start() : end();
  const auto [to, stepped] = stepUnits(story(), active, unit, count, story().length());
  span_.set(std::min(anchor, to), std::max(anchor, to));
  startActive_ = to < anchor;
  if (collapsed()) placeCaret(to);
  return std::abs(stepped);
}

int Selection::move(int unit, int count) {
  const int moved = moveSpan(span_, unit, count);
  placeCaret(start());
  return moved;
}

Variant Selection::font(FontProperty p) const {
  if (collapsed()) return readFont(story().formats().at(pending_), p);
  return readFontSpan(story(), start(), end(), p);
}

void Selection::setFont(FontProperty p, const Variant& value) {
  if (collapsed()) {
    CharFormat f = story().formats().at(pending_);
    writeFont(f, p, value);
    pending_ = story().formats().intern(f);
    return;
  }
  story().editFormat(start(), end(), [&](CharFormat& f) { writeFont(f, p, value); });
}

Document::Document(QString name)
    : name_(std::move(name)),
      main_(std::make_shared<Story>(std::make_shared<FormatTable>())),
      selection_(main_) {
  main_->setChangeListener([this] { saved_ = false; });
}

}  // namespace word::model
