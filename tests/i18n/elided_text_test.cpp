// A text too long for its control shows shortened with the whole text in the tool tip, and whole again
// once there is room; a key mark is not counted as a letter.
#include "support/ui/elided_text.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr QChar Ellipsis(0x2026);

TEST(ElideToWidth, ShortensALabelOnlyWhileItIsTooNarrow)
{
  QWidget window;
  auto* label = new QLabel(QStringLiteral("Drag a color from the main window onto the template"), &window);
  label->setToolTip(QString());
  ElideToWidth(label);
  const int whole = label->fontMetrics().horizontalAdvance(label->text());
  label->setGeometry(0, 0, whole + 10, 20);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(label->text(), QStringLiteral("Drag a color from the main window onto the template"));
  EXPECT_TRUE(label->toolTip().isEmpty());

  label->resize(whole / 2, 20);
  EXPECT_TRUE(label->text().endsWith(Ellipsis)) << label->text().toStdString();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), whole / 2);
  EXPECT_EQ(label->toolTip(), QStringLiteral("Drag a color from the main window onto the template"));

  label->resize(whole + 10, 20);
  EXPECT_EQ(label->text(), QStringLiteral("Drag a color from the main window onto the template"));
  EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST(ElideToWidth, KeepsAButtonsOwnToolTipBelowTheWholeCaption)
{
  QWidget window;
  auto* button = new QToolButton(&window);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setText(QStringLiteral("&Import && Merge..."));
  button->setToolTip(QStringLiteral("Import a palette file as a new set"));
  ElideToWidth(button);
  button->setGeometry(0, 0, 40, 22);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(button->text().endsWith(Ellipsis)) << button->text().toStdString();
  EXPECT_EQ(button->toolTip(), QStringLiteral("Import & Merge...\nImport a palette file as a new set"));

  // Exactly as wide as the caption shows it (one & for the key, && for an ampersand): whole.
  button->resize(button->fontMetrics().horizontalAdvance(QStringLiteral("Import & Merge...")) + 10, 22);
  EXPECT_EQ(button->text(), QStringLiteral("&Import && Merge..."));
  EXPECT_EQ(button->toolTip(), QStringLiteral("Import a palette file as a new set"));
}

TEST(ElideToWidth, LeavesAHiddenControlWhole)
{
  auto label = std::make_unique<QLabel>(QStringLiteral("A text that a small label cannot hold"));
  label->resize(20, 20);
  ElideToWidth(label.get());
  EXPECT_EQ(label->text(), QStringLiteral("A text that a small label cannot hold"));
}

} // namespace
