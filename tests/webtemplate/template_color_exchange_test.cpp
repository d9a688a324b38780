// Colors dropped on the template's roles from other programs: the standard color type as Qt hands it
// over, its raw bytes, and color text.
#include "color/color_mime.h"
#include "template_window_fixture.h"
#include "webtemplate/template_roles.h"

#include <QColor>

namespace {

using TemplateColorExchangeTest = TemplateWindowTest;

TEST_F(TemplateColorExchangeTest, EveryRoleTakesStandardColorDataFromAnotherProgram)
{
  const auto window = MakeWindow();
  int step = 0;
  for (const TemplateRoleInfo& info : TemplateRoleTable()) {
    TemplateRoleControl* control = Control(*window, info.ControlName);
    ASSERT_NE(control, nullptr) << info.ControlName;
    // A point of the page where this control is the one on top.
    QPoint point;
    bool found = false;
    for (int y = control->y(); y < control->y() + control->height() && !found; ++y) {
      for (int x = control->x(); x < control->x() + control->width() && !found; ++x) {
        if (Page(*window)->childAt(QPoint(x, y)) == control) {
          point = QPoint(x, y);
          found = true;
        }
      }
    }
    ASSERT_TRUE(found) << info.ControlName;

    ++step;
    QMimeData asColor;
    asColor.setColorData(QColor(step, 0x7D, 0xD2));
    ASSERT_TRUE(Drop(*window, point, asColor)) << info.ControlName;
    EXPECT_EQ(window->RoleColor(info.Role), MakeColorRef(step, 0x7D, 0xD2)) << info.ControlName;

    QMimeData asBytes;
    asBytes.setData(QStringLiteral("application/x-color"), ColorMimeBytes(MakeColorRef(0xD2, step, 0x3C)));
    ASSERT_TRUE(Drop(*window, point, asBytes)) << info.ControlName;
    EXPECT_EQ(window->RoleColor(info.Role), MakeColorRef(0xD2, step, 0x3C)) << info.ControlName;

    QMimeData asText;
    asText.setText(QStringLiteral("rgb(%1, 20, 30)").arg(step));
    ASSERT_TRUE(Drop(*window, point, asText)) << info.ControlName;
    EXPECT_EQ(window->RoleColor(info.Role), MakeColorRef(step, 20, 30)) << info.ControlName;

    QMimeData words;
    words.setText(QStringLiteral("header"));
    EXPECT_FALSE(Drop(*window, point, words)) << info.ControlName;
  }
}

} // namespace
