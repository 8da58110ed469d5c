/*
 * Holds the working parts of drawings: picture loading, shape geometry, deep copying, and the set
 * that owns a story's top-level shapes. The set keeps a list in insertion order, a lookup of
 * top-level pointers and a name index of weak references; list and lookup must change together.
 * The name index may hold stale entries, so each lookup checks them again. Saved states share the
 * list and remember a length, which is why additions append in place while removals first call
 * own().
 */
#include "platform/word/text/shape_model.h"

#include <QBuffer>
#include <QFile>
#include <QStringList>
#include <algorithm>

#include "platform/pictures/picture.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/text/text_measurer.h"

namespace word::model {

// Through the picture library, so a metafile shows as well as a bitmap, decoded once per
// content; a format it does not know (a TIFF in a document) goes to Qt's readers.
QImage Picture::image() const {
  const pictures::Picture picture = pictures::Picture::fromBytes(bytes);
  return picture.isEmpty() ? QImage::fromData(bytes) : picture.image();
}

Picture Picture::fromImage(const QImage& image) {
  Picture p;
  p.format = QStringLiteral("png");
  QBuffer buffer(&p.bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return p;
}

Picture Picture::fromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    raise(err::kBadParameter, QStringLiteral("无法打开图片文件 %1。").arg(path));
  }
  Picture p;
  p.bytes = file.readAll();
  // The format the content is in, whatever the file's name says.
  p.format = pictures::suffixOf(pictures::Picture::fromBytes(p.bytes).kind());
  // Both tests are needed: the kind must be recognized from the content, and the content must also
  // decode.
  if (p.format.isEmpty() || p.image().isNull()) {
    raise(err::kBadParameter, QStringLiteral("%1 不是本程序能读取的图片。").arg(path));
  }
  return p;
}

void sizeTextEffect(Shape& s, const TextMeasurer& measurer) {
  CharFormat f;
  f.name = s.textEffect.fontName;
  f.size = s.textEffect.fontSize;
  f.bold = s.textEffect.bold;
  f.italic = s.textEffect.italic;
  // A carriage return with line feed counts as one break; a line feed by itself is not a break.
  const QStringList lines =
      QString(s.textEffect.text).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).split(u'\r');
  if (s.textEffect.vertical) {
    // Columns of upright characters, 1.2 times the size apart both ways.
    qsizetype longest = 0;
    // Counted in code points, so a character stored as a surrogate pair takes one place.
    for (const QString& line : lines) longest = std::max(longest, line.toUcs4().size());
    // Two lines, the longest of three characters, at 10 points give a width of 24 and a height of
    // 36 times the tracking.
    s.width = lines.size() * f.size * 1.2;
    s.height = longest * f.size * 1.2 * s.textEffect.tracking;
    return;
  }
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, measurer.width(line, f));
  s.width = widest * s.textEffect.tracking;
  s.height = lines.size() * f.size * 1.2;
}

// Nodes and group members are placed in the same coordinates as the shape itself, so all of them
// shift along with it.
void Shape::moveBy(double dx, double dy) {
  left += dx;
  top += dy;
  for (ShapeNode& n : nodes) {
    n.x += dx;
    n.y += dy;
  }
  for (auto& item : items) item->moveBy(dx, dy);
}

// The top left corner stays fixed. In a shape at left 100 scaled by 2 across, a node at 140 goes
// to 180.
void Shape::scale(double fx, double fy) {
  for (ShapeNode& n : nodes) {
    n.x = left + (n.x - left) * fx;
    n.y = top + (n.y - top) * fy;
  }
  for (auto& item : items) {
    // The member's corner is moved to its scaled place, then the member scales about that corner,
    // and so on down through nested groups.
    item->moveBy(left + (item->left - left) * fx - item->left,
                 top + (item->top - top) * fy - item->top);
    item->scale(fx, fy);
  }
  width *= fx;
  height *= fy;
}

void Shape::fitToContent() {
  // With nothing to enclose, the box stays as it was; the extreme starting values below would
  // otherwise end up in it.
  if (nodes.empty() && items.empty()) return;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const ShapeNode& n : nodes) {
    x0 = std::min(x0, n.x);
    y0 = std::min(y0, n.y);
    x1 = std::max(x1, n.x);
    y1 = std::max(y1, n.y);
  }
  // Members count by their boxes, so those must be up to date before their group is fitted.
  for (const auto& item : items) {
    x0 = std::min(x0, item->left);
    y0 = std::min(y0, item->top);
    x1 = std::max(x1, item->left + item->width);
    y1 = std::max(y1, item->top + item->height);
  }
  left = x0;
  top = y0;
  width = x1 - x0;
  height = y1 - y0;
}

std::shared_ptr<Shape> ShapeCopier::shape(const Shape& s) const {
  // Copies member by member, which leaves the text and group members shared with the original
  // until they are replaced below.
  auto copy = std::make_shared<Shape>(s);
  copy->id = nextShapeId();
  copy->parent = nullptr;
  copy->anchor.reset();
  // Written back as read, the copy would repeat the original's ids in the older markup.
  copy->vml.reset();
  if (s.text) {
    copy->text = std::make_shared<Story>(context);
    Story& to = *copy->text;
    const Story& from = *s.text;
    // The new story already has its closing mark, so the original's last one is not copied and
    // insertions go just before it.
    for (int i = 0; i < from.length() - 1; ++i) {
      const char16_t ch = from.charAt(i);
      const int at = to.length() - 1;
      // The format is carried over because its wrappers are numbered in the source story's
      // context, not the new one's.
      to.insert(at, QStringView(&ch, 1),
                carryFormat(from.formatAt(i), from.context().wrappers, to.context()));
      if (ch == kInlineObject) {
        // An inline object needs a copy under an id of its own; for other characters but paragraph
        // marks the number is carried as it is.
        to.setAux(at, objectId(from.auxAt(i)));
      } else if (ch != kParagraphMark) {
        to.setAux(at, from.auxAt(i));
      }
    }
    // Marks keep their formats: a line is as tall as its mark, and a box
    // sized for small text would cut it under a mark of the default size.
    for (int p = 0; p < from.paragraphCount(); ++p) {
      // The text was copied one for one, so a mark has the same position in both stories.
      const int mark = from.markPosition(p);
      to.editFormat(mark, mark + 1, [&](CharFormat& f) { f = from.formatAt(mark); });
      to.editParagraphs(mark, mark + 1,
                        [&](ParagraphFormat& f) { f = from.paragraphFormatAt(mark); });
    }
  }
  // Drops only the copied pointers; the original keeps its members.
  copy->items.clear();
  for (const auto& item : s.items) {
    auto member = shape(*item);
    member->parent = copy.get();
    copy->items.push_back(member);
  }
  return copy;
}

std::vector<std::shared_ptr<Shape>> ShapeCopier::shapes(
    const std::vector<std::shared_ptr<Shape>>& list) const {
  std::vector<std::shared_ptr<Shape>> out;
  for (const auto& s : list) out.push_back(shape(*s));
  return out;
}

InlineObject ShapeCopier::object(const InlineObject& o) const {
  InlineObject copy = o;
  copy.drawing = shapes(o.drawing);
  // In line, a copy is written as a drawing of our own; a floating one is written as it was
  // read, which is all a story without floating shapes of its own can hold of it.
  if (o.floating) {
    copy.floating = shape(*o.floating);
  } else {
    copy.vml.reset();
  }
  return copy;
}

std::uint32_t ShapeCopier::objectId(std::uint32_t id) const {
  const auto it = objects->find(int(id));
  // An id that names no object gives 0, and nothing is added.
  if (it == objects->end()) return 0;
  return std::uint32_t(addObject(object(it->second)));
}

QString ShapeSet::defaultName(const Shape& s) {
  static const QHash<int, QString> kKinds = {
      {kAutoShape, QStringLiteral("自选图形")}, {kFreeform, QStringLiteral("任意多边形")},
      {kGroup, QStringLiteral("组合")},         {kEmbeddedObject, QStringLiteral("对象")},
      {kLine, QStringLiteral("直线")},          {kPicture, QStringLiteral("图片")},
      {kTextEffect, QStringLiteral("艺术字")},  {kTextBox, QStringLiteral("文本框")}};
  // The name ends in the shape's id, so the id must be assigned before this is called.
  return kKinds.value(s.type, QStringLiteral("形状")) + u' ' + QString::number(s.id);
}

void ShapeSet::index(const std::shared_ptr<Shape>& s) {
  lastId_ = std::max(lastId_, s->id);  // ids a shape came with (from a file) stay unique
  remember(s->name, s);
  for (const auto& item : s->items) index(item);
}

// Adds a name without removing earlier ones, and stamps the shape so that restore can rebuild the
// same order. The shape must already be held by the set, directly or through its group: a sweep
// run here would otherwise drop the name just added.
void ShapeSet::remember(const QString& name, const std::shared_ptr<Shape>& s) {
  s->namedAt = ++lastNamed_;
  byName_[name.toLower()].push_back(s);
  if (++named_ < forgetAt_) return;
  // Shapes the set no longer holds are skipped, and one that comes back is
  // indexed again: their names are forgotten, so the index grows with the
  // shapes the set holds, not with all it held (those set in line, cut or
  // kept for undoing live on).
  named_ = 0;
  for (auto it = byName_.begin(); it != byName_.end();) {
    std::erase_if(it.value(), [this](const std::weak_ptr<Shape>& w) {
      const auto s = w.lock();
      return !s || !holds(*s);
    });
    named_ += qsizetype(it.value().size());
    it = it.value().empty() ? byName_.erase(it) : std::next(it);
  }
  // Waiting for the index to double keeps the sweeps rare: if 500 entries remain, the next comes
  // at 1000, or at kFirstForgetting if that is larger.
  forgetAt_ = std::max(kFirstForgetting, 2 * named_);
}

void ShapeSet::add(const std::shared_ptr<Shape>& s) {
  // Zero and empty mean not yet given. The id comes first because the default name uses it.
  if (s->id == 0) s->id = nextId();
  if (s->name.isEmpty()) s->name = defaultName(*s);
  if (s->zOrder == 0) s->zOrder = nextZ();
  lastZ_ = std::max(lastZ_, s->zOrder);
  firstZ_ = std::min(firstZ_, s->zOrder);
  // Appending to a shared list is harmless to saved states, as they read only up to the length
  // they noted.
  shapes_.list->push_back(s);
  top_.insert(s.get());
  s->deleted = false;
  index(s);
}

void ShapeSet::rollBack(const Mark& m) {
  std::vector<std::shared_ptr<Shape>>& shapes = shapes_.own();
  for (std::size_t i = m.size; i < shapes.size(); ++i) top_.remove(shapes[i].get());
  // The min keeps a mark longer than the list from padding it with null shapes.
  shapes.resize(std::min(m.size, shapes.size()));
  // Ids and stacking places given since the mark become free for use again. Names stay indexed,
  // and lookups skip them.
  lastId_ = m.lastId;
  lastZ_ = m.lastZ;
  firstZ_ = m.firstZ;
}

ShapeSet::Saved ShapeSet::saved() const {
  return {shapes_.list, all().size(), lastId_, lastZ_, firstZ_};
}

ShapeSet::Saved ShapeSet::saved(const Mark& m) const {
  return {shapes_.list, std::min(m.size, all().size()), m.lastId, m.lastZ, m.firstZ};
}

void ShapeSet::restore(const Saved& saved) {
  const auto kept = saved.shapes();
  // A fresh list, so that later changes do not reach the saved one.
  shapes_.list = std::make_shared<std::vector<std::shared_ptr<Shape>>>(kept.begin(), kept.end());
  lastId_ = saved.lastId;
  lastZ_ = saved.lastZ;
  firstZ_ = saved.firstZ;
  top_.clear();
  for (const auto& s : all()) top_.insert(s.get());
  std::vector<std::shared_ptr<Shape>> named;
  const std::function<void(const std::vector<std::shared_ptr<Shape>>&)> collect =
      [&](const std::vector<std::shared_ptr<Shape>>& list) {
        for (const auto& s : list) {
          named.push_back(s);
          collect(s->items);
        }
      };
  collect(all());
  // Oldest name first, the order that lookups from the back depend on.
  std::stable_sort(named.begin(), named.end(),
                   [](const auto& a, const auto& b) { return a->namedAt < b->namedAt; });
  byName_.clear();
  for (const auto& s : named) byName_[s->name.toLower()].push_back(s);
  named_ = qsizetype(named.size());
  forgetAt_ = std::max(kFirstForgetting, 2 * named_);
}

// Relies on additions going to the end of the list. Members of groups are not searched.
bool ShapeSet::addedSince(const Mark& m, const Shape& s) const {
  for (std::size_t i = m.size; i < all().size(); ++i) {
    if (all()[i].get() == &s) return true;
  }
  return false;
}

std::shared_ptr<Shape> ShapeSet::find(const QString& name) const {
  const auto it = byName_.constFind(name.toLower());
  if (it == byName_.constEnd()) return nullptr;
  // From the back, so that of several shapes with one name the latest named wins. Only top-level
  // shapes are returned, and the name is compared again because a renamed shape stays listed under
  // its old one.
  for (auto w = it->rbegin(); w != it->rend(); ++w) {
    auto s = w->lock();
    if (s && top_.contains(s.get()) && s->name.compare(name, Qt::CaseInsensitive) == 0) return s;
  }
  return nullptr;
}

bool ShapeSet::holds(const Shape& s) const {
  // A group member is held if its outermost group is.
  const Shape* top = &s;
  while (top->parent) top = top->parent;
  return top_.contains(top);
}

bool ShapeSet::nameInUse(const QString& name, const Shape* except) const {
  const auto it = byName_.constFind(name.toLower());
  if (it == byName_.constEnd()) return false;
  for (const auto& w : *it) {
    const auto s = w.lock();
    // Unlike find, this counts members of groups too. `except` lets a shape keep its own name.
    if (s && s.get() != except && holds(*s) && s->name.compare(name, Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

void ShapeSet::rename(const std::shared_ptr<Shape>& s, const QString& name) {
  // Set before indexing, since lookups compare it; the entry under the old name stays and no
  // longer matches.
  s->name = name;
  remember(name, s);
}

// The caller must hold a reference of its own, as `s` is still written after the list or group
// lets it go.
void ShapeSet::remove(Shape& s) {
  const auto same = [&](const auto& p) { return p.get() == &s; };
  if (Shape* group = s.parent) {
    auto& items = group->items;
    items.erase(std::remove_if(items.begin(), items.end(), same), items.end());
    s.parent = nullptr;
    // A group left with neither members nor nodes keeps its last box.
    group->fitToContent();
  } else {
    std::vector<std::shared_ptr<Shape>>& shapes = shapes_.own();
    shapes.erase(std::remove_if(shapes.begin(), shapes.end(), same), shapes.end());
    top_.remove(&s);
  }
  s.deleted = true;
}

// `members` must not be empty. Given stacking places 5, 2 and 9, the members are stored as 2, 5, 9
// and the group takes 9.
std::shared_ptr<Shape> ShapeSet::group(const std::vector<std::shared_ptr<Shape>>& members) {
  auto g = std::make_shared<Shape>();
  g->type = kGroup;
  g->id = nextId();
  g->name = defaultName(*g);
  // Members keep their stacking whatever order they were named in, and the
  // group stands where its top member stood.
  std::vector<std::shared_ptr<Shape>> stacked = members;
  std::stable_sort(stacked.begin(), stacked.end(),
                   [](const auto& a, const auto& b) { return a->zOrder < b->zOrder; });
  g->zOrder = stacked.back()->zOrder;
  for (const auto& m : stacked) {
    remove(*m);
    // Undoes the flag that remove has just set: the shape only changes owner.
    m->deleted = false;
    m->parent = g.get();
    g->items.push_back(m);
  }
  // The anchor comes from the first member as named by the caller, not the lowest in the stack.
  g->anchor = members.front()->anchor;
  g->fitToContent();
  shapes_.list->push_back(g);
  // Must come before the name is remembered, so that a sweep finds the group and its members held.
  top_.insert(g.get());
  remember(g->name, g);
  return g;
}

std::vector<std::shared_ptr<Shape>> ShapeSet::ungroup(const std::shared_ptr<Shape>& g) {
  // A copy, because the group's own list is emptied at the end and the members are returned.
  auto members = g->items;
  remove(*g);
  for (const auto& m : members) {
    m->parent = nullptr;
    m->deleted = false;
    // A member that has an anchor keeps it; the others take the group's.
    if (!m->anchor) m->anchor = g->anchor;
    // Members are not indexed again here: names already in the index become findable once the
    // shapes are top-level.
    shapes_.list->push_back(m);
    top_.insert(m.get());
  }
  g->items.clear();
  return members;
}

}  // namespace word::model
