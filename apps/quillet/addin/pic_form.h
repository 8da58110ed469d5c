#pragma once

#include <QImage>
#include <vector>

namespace quillet {

// The faces of the add-in's bar buttons: 16 x 16 pictures, 24 bits a pixel, the palettes'
// drawings for the formula and exam bars and four of the add-in's own for the special tools.
class PicForm {
 public:
  static constexpr int kFaceSide = 16;

  static const std::vector<QImage>& btPic();  // "Lumo公式", 22
  static const std::vector<QImage>& tTPic();  // "Lumo试题", 22
  static const std::vector<QImage>& zTPic();  // "专用工具", 5
};

}  // namespace quillet
