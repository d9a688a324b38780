#pragma once

// The project commands over real models and a real session, in a temporary folder. File dialogs are
// replaced by queues of answers; message boxes are real and answered from the test by clicking their
// buttons.
#include "favorites/favorite_colors_model.h"
#include "favorites/favorite_templates_model.h"
#include "favorites/favorites_file.h"
#include "favorites/qt_printing.h"
#include "favorites/ui/project_commands.h"
#include "project/project_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

/// Answers the modal message boxes that appear, in order, each with the button named in Answer();
/// a box nobody expected is recorded and closed with Escape, so a test never hangs on one.
class BoxAnswerer : public QObject
{
public:
  struct Seen
  {
    QString ObjectName;
    QString Title;
    QString Text;
    QString Details;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    /// The buttons' texts without '&', sorted.
    QStringList Buttons;
    /// How the text and the informative text are shown: names and paths from files must stay plain.
    Qt::TextFormat TextFormat = Qt::AutoText;
    Qt::TextFormat DetailsFormat = Qt::AutoText;
  };

  BoxAnswerer()
  {
    Timer.setInterval(5);
    QObject::connect(&Timer, &QTimer::timeout, this, [this] { Poll(); });
    Timer.start();
  }

  /// The next box is answered with the button showing text (without its '&'); before runs first.
  void Answer(const QString& text, std::function<void()> before = {})
  {
    Pending.push_back({text, std::move(before)});
  }

  std::vector<Seen> Boxes;
  /// Boxes that came without an answer waiting, or whose button was missing.
  int Unexpected = 0;
  /// Answers still waiting for their box.
  std::size_t Waiting() const { return Pending.size(); }

private:
  struct Reply
  {
    QString Text;
    std::function<void()> Before;
  };

  static QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

  void Poll()
  {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Boxes live on the stack and may reuse an address: a box already answered carries a mark.
    if (box == nullptr || !box->isVisible() || box->property("answered").toBool())
      return;
    box->setProperty("answered", true);
    Seen seen{box->objectName(), box->windowTitle(), box->text(), box->informativeText(), box->icon(), {}};
    for (QAbstractButton* button : box->buttons())
      seen.Buttons << Plain(button->text());
    seen.TextFormat = box->textFormat();
    if (const auto* details = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
      seen.DetailsFormat = details->textFormat();
    // The style decides the order on screen; the test checks which buttons there are.
    seen.Buttons.sort();
    Boxes.push_back(seen);
    QAbstractButton* chosen = nullptr;
    if (!Pending.empty()) {
      Reply reply = std::move(Pending.front());
      Pending.pop_front();
      for (QAbstractButton* button : box->buttons())
        if (Plain(button->text()) == reply.Text)
          chosen = button;
      if (chosen != nullptr && reply.Before)
        reply.Before();
    }
    if (chosen == nullptr) {
      ++Unexpected;
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    QTest::mouseClick(chosen, Qt::LeftButton);
  }

  QTimer Timer;
  std::deque<Reply> Pending;
};

class ProjectTest : public ::testing::Test
{
protected:
  static constexpr TemplateColors WindowStart{0x102030, 0x405060, 0x708090, 0xA0B0C0, 1, 2,
                                              3,        4,        5,        6,        7, 0x80000001};

  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    Project.Template().SetColors(WindowStart);
    QObject::connect(&Project.Template(), &TemplateModel::ColorsChanged, &Parent, [this] {
      if (Recording)
        Applied.push_back(Project.Template().Colors());
    });
    Commands = std::make_unique<ProjectCommands>(Project, FavoritesPath(), FavoritesPath(), &Parent);
    Commands->SetOpenPathChooser([this](const QString& folder) { return Take(OpenAnswers, folder); });
    Commands->SetSavePathChooser([this](const QString& folder) { return Take(SaveAnswers, folder); });
  }

  void TearDown() override
  {
    EXPECT_EQ(Boxes.Unexpected, 0) << "a message box came that the test did not expect";
    EXPECT_EQ(Boxes.Waiting(), 0u) << "a message box the test expected never came";
  }

  QString PathOf(const QString& name) const { return Folder.filePath(name); }
  QString FavoritesPath() const { return Folder.filePath(QStringLiteral("data/FavData.tvd")); }

  static QByteArray FileBytes(const QString& path)
  {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return file.readAll();
  }

  static void WriteBytes(const QString& path, const QByteArray& bytes)
  {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  /// Both trees and the web template's colors as a file would hold them now.
  QByteArray TreeBytes() const
  {
    return WriteFavoritesStream(Colors.Nodes(), Templates.Nodes(), Project.Template().Colors());
  }

  /// The web template's colors as the user set them, not recorded in Applied.
  void SetWindowColors(const TemplateColors& colors)
  {
    Recording = false;
    Project.Template().SetColors(colors);
    Recording = true;
  }

  const TemplateColors& Window() const { return Project.Template().Colors(); }

  /// Sets within sets, colors of every integer width, long and non-ASCII names, templates and
  /// template sets.
  static FavoriteColorTree SampleColors()
  {
    FavoriteColorTree tree;
    auto* blues = tree.Append(nullptr, TDRec{.Color = 0, .Name = QStringLiteral("Blues"), .Kind = 1});
    tree.Append(blues, TDRec{.Color = 0xD27D3C, .Name = QStringLiteral("#3C7DD2")});
    auto* deep = tree.Append(blues, TDRec{.Color = 0x7F, .Name = QStringLiteral("Deep"), .Kind = 1});
    tree.Append(deep, TDRec{.Color = 0x800000, .Name = QStringLiteral("Navy")});
    tree.Append(nullptr, TDRec{.Color = 0xFFFFFF, .Name = QStringLiteral("Wei\u00DF \u2713")});
    tree.Append(nullptr, TDRec{.Color = 0x80000001, .Name = QString(256, QLatin1Char('a'))});
    tree.Append(nullptr, TDRec{.Color = 0x1234, .Name = QString(), .Kind = 7});
    return tree;
  }

  static FavoriteTemplateTree SampleTemplates()
  {
    FavoriteTemplateTree tree;
    auto* sites = tree.Append(nullptr, TWRec{.Colors = {}, .Name = QStringLiteral("Sites"), .Layout = -1});
    TemplateColors shop{};
    for (std::size_t role = 0; role < shop.size(); ++role)
      shop[role] = ColorRef(0x010101 * (role + 1));
    tree.Append(sites, TWRec{.Colors = shop, .Name = QStringLiteral("Shop"), .Layout = 3});
    tree.Append(nullptr,
                TWRec{.Colors = WindowStart, .Name = QStringLiteral("Blog \u00E9t\u00E9"), .Layout = 6});
    return tree;
  }

  /// A project file holding the sample trees and colors; returns its path.
  QString WriteSampleProject(const QString& name, const TemplateColors& colors = WindowStart)
  {
    const QString path = PathOf(name);
    QString errorText;
    EXPECT_TRUE(WriteFavoritesFile(path, SampleColors(), SampleTemplates(), colors, &errorText))
        << errorText.toStdString();
    return path;
  }

  /// Opens path as the user would (no prompt expected) and checks it became the project.
  void OpenAsUser(const QString& path)
  {
    OpenAnswers.push_back(path);
    Commands->OpenProject();
    ASSERT_EQ(Project.Path(), path);
    ASSERT_FALSE(Project.Changed());
  }

  /// A change the user makes: a color dropped at the end of the colors tree.
  void AddColor(ColorRef color = 0x00FF00) { Colors.AddColor(color, QModelIndex()); }

  QString Take(std::deque<QString>& answers, const QString& folder)
  {
    StartFolders << folder;
    if (answers.empty())
      return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }

  QTemporaryDir Folder;
  ProjectModel Project;
  FavoriteColorsModel& Colors = Project.Colors();
  FavoriteTemplatesModel& Templates = Project.Templates();
  QWidget Parent;
  /// Every set of colors the commands gave the web template.
  std::vector<TemplateColors> Applied;
  bool Recording = true;
  /// What the open and the save dialog return, in order; "" or nothing left: cancelled.
  std::deque<QString> OpenAnswers;
  std::deque<QString> SaveAnswers;
  /// The folder each dialog was started in, in order: how many dialogs were shown.
  QStringList StartFolders;
  BoxAnswerer Boxes;
  std::unique_ptr<ProjectCommands> Commands;
};
