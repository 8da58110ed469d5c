#pragma once

#include <QPolygonF>
#include <QString>
#include <QStringView>
#include <QTransform>
#include <optional>
#include <utility>
#include <vector>

#include "platform/word/files/docx_xml.h"

// The values the older drawing markup (VML) gives in its attributes: its CSS-like style, lengths,
// fractions, colours and paths.
namespace word::docx {

// Where a floating drawing's place counts from, by the model's numbers
// (relativeHorizontalPosition, relativeVerticalPosition), as its style names them.
inline constexpr EnumName kVmlHorizontalFrames[] = {{0, u"margin"},
                                                    {1, u"page"},
                                                    {2, u"text"},
                                                    {3, u"char"},
                                                    {4, u"left-margin-area"},
                                                    {5, u"right-margin-area"},
                                                    {6, u"inner-margin-area"},
                                                    {7, u"outer-margin-area"}};
inline constexpr EnumName kVmlVerticalFrames[] = {{0, u"margin"},
                                                  {1, u"page"},
                                                  {2, u"text"},
                                                  {3, u"line"},
                                                  {4, u"top-margin-area"},
                                                  {5, u"bottom-margin-area"},
                                                  {6, u"inner-margin-area"},
                                                  {7, u"outer-margin-area"}};

// A drawing's style attribute ("position:absolute;margin-left:42pt;width:1in"): its properties
// in their order, to read and to change in place.
class VmlStyle {
 public:
  explicit VmlStyle(QStringView text);
  // The value of `name`, trimmed; "" when the style has none.
  QString value(QStringView name) const;
  bool has(QStringView name) const;
  // Gives `name` the value, where it stands or else at the end.
  void set(const QString& name, const QString& value);
  void remove(QStringView name);
  QString text() const;

 private:
  std::vector<std::pair<QString, QString>> items_;
};

// A length as the markup gives it ("42pt", ".5in", "3cm", "-12.5mm", "20px"), in points; a
// number without a unit counts `unit` points a unit. Nothing for what is no length.
std::optional<double> vmlLength(QStringView text, double unit);
// A length in points as the markup writes it.
QString vmlPoints(double points);
// A fraction: "0.5", "50%", or sixty-five thousand five hundred and thirty-sixths ("32768f").
std::optional<double> vmlFraction(QStringView text);
// An angle in degrees, given plainly or in sixty-five thousand five hundred and thirty-sixths
// ("2949120fd").
std::optional<double> vmlDegrees(QStringView text);
// A true-or-false attribute ("t", "true", "f", "false", "on", "off"); `fallback` for others.
bool vmlBool(QStringView text, bool fallback);
// A colour ("#RGB", "#RRGGBB", a named colour, "black [3213]") as a BGR number.
std::optional<int> vmlColour(QStringView text);
// Lengths separated by commas or blanks ("10pt,20pt 30,40"), in points, a number without a
// unit counting `unit` points; a missing one between two commas is 0.
std::vector<double> vmlLengths(QStringView text, double unit);
// Numbers so separated ("21600,21600").
inline std::vector<double> vmlNumbers(QStringView text) { return vmlLengths(text, 1); }

// One figure of a path: its points (curves and arcs made of short lines), whether it closes,
// and whether it is filled and outlined.
struct VmlFigure {
  QPolygonF points;
  bool closed = false;
  bool filled = true;
  bool stroked = true;
};
// The figures of a path attribute ("m0,0l100,50c..x e"), its coordinates taken to points by
// `toPoints`; nothing when it draws with values worked out by formulas ("@3"), which it does
// not know.
std::optional<std::vector<VmlFigure>> vmlPath(QStringView path, const QTransform& toPoints);

}  // namespace word::docx
