/*
 * Reads and writes the value formats of VML attributes: style lists, lengths, fractions, angles,
 * switches, colours and whole paths. The length, fraction and angle readers go through
 * finiteNumber, and what it refuses comes back as an empty optional. vmlPath cuts its string into
 * commands, takes their numbers through vmlNumbers, vmlLengths and vmlLength, and gathers Qt
 * painter paths in the path's own coordinates. Only at the end does it flatten them, through the
 * caller's transform, into figures.
 */
#include "platform/word/files/vml_values.h"

#include <QPainterPath>
#include <QRectF>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace word::docx {

VmlStyle::VmlStyle(QStringView text) {
  for (const QStringView item : text.split(u';')) {
    const qsizetype colon = item.indexOf(u':');
    // Pieces without a colon, such as the empty one after a closing semicolon, and pieces that
    // begin with the colon are dropped, so text() does not give them back. Only the first colon
    // splits: a value may hold more of them.
    if (colon <= 0) continue;
    items_.emplace_back(item.left(colon).trimmed().toString(),
                        item.mid(colon + 1).trimmed().toString());
  }
}

QString VmlStyle::value(QStringView name) const {
  // Repeated names are kept by the constructor, and the first one wins here, as it does in set().
  // A property with an empty value looks like a missing one; has() tells them apart.
  for (const auto& [key, value] : items_) {
    if (key == name) return value;
  }
  return {};
}

bool VmlStyle::has(QStringView name) const {
  for (const auto& item : items_) {
    if (item.first == name) return true;
  }
  return false;
}

void VmlStyle::set(const QString& name, const QString& value) {
  for (auto& item : items_) {
    if (item.first == name) {
      item.second = value;
      return;
    }
  }
  items_.emplace_back(name, value);
}

void VmlStyle::remove(QStringView name) {
  std::erase_if(items_, [&](const auto& item) { return item.first == name; });
}

QString VmlStyle::text() const {
  QStringList out;
  for (const auto& [key, value] : items_) out << key + u':' + value;
  return out.join(u';');
}

namespace {

// Lengths and numbers past these are damage, not drawing.
constexpr double kFarthest = 1e7;

std::optional<double> finiteNumber(QStringView text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v) || std::abs(v) > kFarthest) return std::nullopt;
  return v;
}

}  // namespace

std::optional<double> vmlLength(QStringView text, double unit) {
  text = text.trimmed();
  if (text.isEmpty()) return std::nullopt;
  // Points in one of each unit: "2.54cm" is 72, "20px" is 15 and "914400emu" is 72. No unit's name
  // ends in another's, so the order of the table does not matter.
  static const std::pair<QStringView, double> kUnits[] = {
      {u"pt", 1},    {u"in", 72}, {u"cm", 72 / 2.54},   {u"mm", 72 / 25.4},
      {u"px", 0.75}, {u"pc", 12}, {u"emu", 1 / 12700.0}};
  for (const auto& [name, factor] : kUnits) {
    if (!text.endsWith(name)) continue;
    const std::optional<double> v = finiteNumber(text.chopped(name.size()));
    return v ? std::optional(*v * factor) : std::nullopt;
  }
  const std::optional<double> v = finiteNumber(text);
  return v ? std::optional(*v * unit) : std::nullopt;
}

QString vmlPoints(double points) {
  if (std::abs(points) < 0.005) return QStringLiteral("0");
  // Twelve significant digits keep large values out of exponent form, which six would give from a
  // million on; 42.126 becomes "42.13pt".
  return QString::number(std::round(points * 100) / 100, 'g', 12) + QStringLiteral("pt");
}

std::optional<double> vmlFraction(QStringView text) {
  text = text.trimmed();
  if (text.endsWith(u'f')) {
    const auto v = finiteNumber(text.chopped(1));
    return v ? std::optional(*v / 65536) : std::nullopt;
  }
  if (text.endsWith(u'%')) {
    const auto v = finiteNumber(text.chopped(1));
    return v ? std::optional(*v / 100) : std::nullopt;
  }
  return finiteNumber(text);
}

std::optional<double> vmlDegrees(QStringView text) {
  text = text.trimmed();
  if (text.endsWith(u"fd")) {
    const auto v = finiteNumber(text.chopped(2));
    return v ? std::optional(*v / 65536) : std::nullopt;
  }
  return finiteNumber(text);
}

bool vmlBool(QStringView text, bool fallback) {
  text = text.trimmed();
  if (text == u"t" || text == u"true" || text == u"on" || text == u"1") return true;
  if (text == u"f" || text == u"false" || text == u"off" || text == u"0") return false;
  return fallback;
}

std::optional<int> vmlColour(QStringView text) {
  // "red [3213]": the number in brackets is the colour's place in a palette, said again.
  if (const qsizetype bracket = text.indexOf(u'['); bracket >= 0) text = text.left(bracket);
  text = text.trimmed();
  // Red goes in the lowest byte, the reverse of the markup's order: "#FF8000" is read as 0xFF8000
  // and returned as 0x0080FF, or 33023.
  const auto bgr = [](int r, int g, int b) { return r | (g << 8) | (b << 16); };
  if (text.startsWith(u'#')) {
    QString hex = text.mid(1).toString();
    // The short form doubles each digit, "#F80" becoming "FF8800". With any other length but six,
    // `ok` stays false below and the colour is refused.
    if (hex.size() == 3) hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    bool ok = false;
    const int rgb = hex.size() == 6 ? hex.toInt(&ok, 16) : 0;
    if (!ok) return std::nullopt;
    return bgr((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  struct Named {
    QStringView name;
    int r, g, b;
  };
  static const Named kNames[] = {
      {u"black", 0, 0, 0},      {u"white", 255, 255, 255},     {u"red", 255, 0, 0},
      {u"green", 0, 128, 0},    {u"lime", 0, 255, 0},          {u"blue", 0, 0, 255},
      {u"yellow", 255, 255, 0}, {u"silver", 192, 192, 192},    {u"gray", 128, 128, 128},
      {u"grey", 128, 128, 128}, {u"maroon", 128, 0, 0},        {u"navy", 0, 0, 128},
      {u"olive", 128, 128, 0},  {u"purple", 128, 0, 128},      {u"teal", 0, 128, 128},
      {u"aqua", 0, 255, 255},   {u"fuchsia", 255, 0, 255},     {u"window", 255, 255, 255},
      {u"windowText", 0, 0, 0}, {u"buttonFace", 240, 240, 240}};
  for (const Named& n : kNames) {
    if (text.compare(n.name, Qt::CaseInsensitive) == 0) return bgr(n.r, n.g, n.b);
  }
  return std::nullopt;
}

std::vector<double> vmlLengths(QStringView text, double unit) {
  std::vector<double> out;
  for (const QStringView piece : text.split(u',')) {
    const QList<QStringView> words = piece.trimmed().split(u' ', Qt::SkipEmptyParts);
    // A blank piece and a word that is no length both give 0 rather than nothing, so the values
    // after them keep their places: "1,,2" is 1, 0, 2.
    if (words.isEmpty()) out.push_back(0);
    for (const QStringView word : words) out.push_back(vmlLength(word, unit).value_or(0));
  }
  return out;
}

namespace {

// A quarter of an ellipse from `from` to `to`, leaving `from` along x (or along y).
void quadrant(QPainterPath& path, QPointF to, bool alongX) {
  const QPointF from = path.currentPosition();
  constexpr double k = 0.5523;  // the handle of a cubic quarter circle
  const QPointF d = to - from;
  // One handle lies level with the start and the other in line with the end, so the curve leaves
  // along one axis and arrives along the other. From (0,0) to (10,10) along x the handles are
  // (5.523,0) and (10,4.477).
  if (alongX) {
    path.cubicTo(QPointF(from.x() + d.x() * k, from.y()), QPointF(to.x(), to.y() - d.y() * k), to);
  } else {
    path.cubicTo(QPointF(from.x(), from.y() + d.y() * k), QPointF(to.x() - d.x() * k, to.y()), to);
  }
}

// The angle, in Qt's degrees, of `p` seen from the middle of the ellipse in `box`.
double angleIn(const QRectF& box, QPointF p) {
  const double rx = std::max(box.width() / 2, 1e-9);
  const double ry = std::max(box.height() / 2, 1e-9);
  // Dividing by the radii makes the ellipse a circle, and y is turned over because it grows down
  // the page while Qt's angles run anticlockwise: the middle of the top edge gives 90.
  return std::atan2(-(p.y() - box.center().y()) / ry, (p.x() - box.center().x()) / rx) * 180 /
         std::numbers::pi;
}

// The command at `at` of a path: one of its two-letter names, or a letter.
QString commandAt(QStringView path, qsizetype at) {
  static const QStringView kTwo[] = {u"nf", u"ns", u"ae", u"al", u"at", u"ar", u"wa",
                                     u"wr", u"qx", u"qy", u"qb", u"ha", u"hb", u"hc",
                                     u"hd", u"he", u"hf", u"hg", u"hh", u"hi"};
  // Two letters are tried first, or "nf" would be read as "n" and "f". "xe" is not in the table,
  // so it comes out as "x" and then "e".
  for (const QStringView two : kTwo) {
    if (path.mid(at, 2) == two) return two.toString();
  }
  return path.mid(at, 1).toString();
}

}  // namespace

std::optional<std::vector<VmlFigure>> vmlPath(QStringView path, const QTransform& toPoints) {
  if (path.contains(u'@')) return std::nullopt;
  struct Open {
    QPainterPath path;
    VmlFigure figure;
  };
  std::vector<Open> open(1);
  QPointF at;
  const auto start = [&](QPointF p) {
    // A path that holds nothing but a move counts as empty, so moves in a row shift one start
    // point instead of leaving empty figures behind.
    if (!open.back().path.isEmpty()) open.emplace_back();
    open.back().path.moveTo(p);
    at = p;
  };
  // Beyond this many segments a path is damage, not a drawing: the rest is left out.
  constexpr int kMostSegments = 20000;
  int segments = 0;
  qsizetype i = 0;
  while (i < path.size() && segments < kMostSegments) {
    if (!path[i].isLetter()) {
      ++i;
      continue;
    }
    const QString command = commandAt(path, i);
    i += command.size();
    // Numbers run to the next letter, so "l1,2e" is a line and then the command "e", not an
    // exponent.
    qsizetype end = i;
    while (end < path.size() && !path[end].isLetter()) ++end;
    const QStringView text = path.mid(i, end - i);
    const std::vector<double> v =
        text.trimmed().isEmpty() ? std::vector<double>{} : vmlNumbers(text);
    i = end;
    segments += int(v.size() / 2) + 1;
    // start() may grow `open` and leave this reference dangling, so the branches that call it ask
    // for open.back() again before drawing.
    QPainterPath& p = open.back().path;
    const auto point = [&](size_t k) { return QPointF(v[k], v[k + 1]); };
    if (command == u"m" || command == u"t") {
      for (size_t k = 0; k + 1 < v.size(); k += 2)
        start(command == u"m" ? point(k) : at + point(k));
    } else if (command == u"l" || command == u"r") {
      if (p.isEmpty()) p.moveTo(at);
      for (size_t k = 0; k + 1 < v.size(); k += 2) {
        at = command == u"l" ? point(k) : at + point(k);
        p.lineTo(at);
      }
    } else if (command == u"c" || command == u"v") {
      if (p.isEmpty()) p.moveTo(at);
      for (size_t k = 0; k + 5 < v.size(); k += 6) {
        // All three points count from where this curve began, so the base is taken before `at`
        // moves: from (10,10), "v1,0,2,1,3,3" ends at (13,13).
        const QPointF base = command == u"c" ? QPointF() : at;
        at = base + point(k + 4);
        p.cubicTo(base + point(k), base + point(k + 2), at);
      }
    } else if (command == u"qx" || command == u"qy") {
      if (p.isEmpty()) p.moveTo(at);
      bool alongX = command == u"qx";
      for (size_t k = 0; k + 1 < v.size(); k += 2, alongX = !alongX) {
        at = point(k);
        quadrant(p, at, alongX);
      }
    } else if (command == u"qb") {
      if (p.isEmpty()) p.moveTo(at);
      for (size_t k = 0; k + 3 < v.size(); k += 4) {
        at = point(k + 2);
        p.quadTo(point(k), at);
      }
    } else if (command == u"at" || command == u"ar" || command == u"wa" || command == u"wr") {
      for (size_t k = 0; k + 7 < v.size(); k += 8) {
        const QRectF box = QRectF(point(k), point(k + 2)).normalized();
        const double from = angleIn(box, point(k + 4));
        const double to = angleIn(box, point(k + 6));
        const bool clockwise = command == u"ar" || command == u"wr";
        // With rays at 90 and 0 degrees the clockwise sweep is 90 and the other one -90, raised to
        // 270. Equal rays give a full turn, since 0 is raised too.
        double sweep = clockwise ? from - to : to - from;
        while (sweep <= 0) sweep += 360;
        while (sweep > 360) sweep -= 360;
        // The arc runs from where the ray to the start point meets the ellipse.
        QPainterPath onEllipse;
        onEllipse.arcMoveTo(box, from);
        if (command == u"at" || command == u"ar") {
          start(onEllipse.currentPosition());
        } else {
          if (p.isEmpty()) p.moveTo(at);
          p.lineTo(onEllipse.currentPosition());
        }
        QPainterPath& arc = open.back().path;
        arc.arcTo(box, from, clockwise ? -sweep : sweep);
        at = arc.currentPosition();
      }
    } else if (command == u"ae" || command == u"al") {
      for (size_t k = 0; k + 5 < v.size(); k += 6) {
        const QPointF centre = point(k);
        const QRectF box(centre - point(k + 2), centre + point(k + 2));
        // Angles in sixty-five thousand five hundred and thirty-sixths of a degree, turning
        // clockwise on the page.
        const double from = -v[k + 4] / 65536;
        const double sweep = -v[k + 5] / 65536;
        QPainterPath arc;
        arc.arcMoveTo(box, from);
        if (command == u"al") {
          start(arc.currentPosition());
        } else {
          if (p.isEmpty()) p.moveTo(at);
          open.back().path.lineTo(arc.currentPosition());
        }
        open.back().path.arcTo(box, from, sweep);
        at = open.back().path.currentPosition();
      }
    } else if (command == u"x") {
      open.back().figure.closed = true;
      p.closeSubpath();
    } else if (command == u"nf") {
      open.back().figure.filled = false;
    } else if (command == u"ns") {
      open.back().figure.stroked = false;
    } else if (command == u"e") {
      // What follows gets a figure with fresh flags, though `at` stays, so a line without a move
      // goes on from the last point.
      open.emplace_back();
    }
  }
  std::vector<VmlFigure> out;
  for (Open& o : open) {
    if (o.path.elementCount() < 2) continue;
    for (const QPolygonF& piece : o.path.toSubpathPolygons(toPoints)) {
      // One gathered path can give several polygons; each takes its flags.
      VmlFigure f = o.figure;
      f.points = piece;
      // A closed figure's polygon ends where it starts; the figure says it closes instead.
      if (f.closed && f.points.size() > 2 && f.points.front() == f.points.back())
        f.points.removeLast();
      out.push_back(std::move(f));
    }
  }
  return out;
}

}  // namespace word::docx
