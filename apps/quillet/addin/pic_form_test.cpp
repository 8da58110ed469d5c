#include "apps/quillet/addin/pic_form.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Every face is a 16 x 16 picture of 24 bits with a drawing on it, not the bare background a
// misnamed icon would leave.
TEST(PicFormTest, EveryFaceIsADrawing) {
  const struct {
    const char* array;
    const std::vector<QImage>& faces;
    std::size_t count;
  } arrays[] = {{"btPic", PicForm::btPic(), 22},
                {"tTPic", PicForm::tTPic(), 22},
                {"zTPic", PicForm::zTPic(), 5}};
  for (const auto& a : arrays) {
    ASSERT_EQ(a.faces.size(), a.count) << a.array;
    for (std::size_t i = 0; i < a.faces.size(); ++i) {
      const QImage& face = a.faces[i];
      EXPECT_EQ(face.size(), QSize(16, 16)) << a.array << i;
      EXPECT_EQ(face.depth(), 24) << a.array << i;
      int drawn = 0;
      for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) drawn += face.pixel(x, y) != face.pixel(0, 0);
      }
      EXPECT_GE(drawn, 16 * 16 / 10) << a.array << i;
    }
  }
}

}  // namespace
}  // namespace quillet
