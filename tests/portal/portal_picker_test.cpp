/*
 * Runs the portal picker and the screen color picker against a fake desktop portal on a private
 * session bus. PortalTest gives every test a fresh fake portal and a fresh picker on a connection
 * of its own, and records each Answered signal in a spy. A test sets the fake's answers, calls
 * Begin and reads the single answer through WaitForAnswer. ScreenPickerOnPortalTest moves that
 * picker into a screen picker whose grabber holds no photographs, and watches its ColorPicked and
 * Finished signals, the main window's visibility and any message box left on the window.
 */
#include "fake_portal.h"
#include "pickers/ui/picker_surface.h"
#include "pickers/ui/portal_picker.h"
#include "pickers/ui/screen_color_picker.h"
#include "private_bus.h"
#include "support/named_pipe.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Answer = FakePortal::Answer;
using Kind = DesktopPickAnswer::Kind;

// Generous: they only keep a broken build from hanging the run, they measure nothing.
constexpr int WaitMs = 15000;
// What a test gives a portal that never answers before it gives up.
constexpr int ShortTimeoutMs = 300;

/// One bus for the whole program: the daemon is started once.
PrivateSessionBus& Bus()
{
  // A function-local static is built on first use and destroyed at program exit, so the daemon
  // starts once, when the first test asks for it, and every test reads the same address.
  static PrivateSessionBus bus;
  return bus;
}

/// Every test gets a connection of its own to the private bus, so no request of one test can reach the
/// next, and the user's own session bus is never touched.
class PortalTest : public ::testing::Test
{
protected:
  // Each ASSERT here ends SetUp early with a fatal failure, leaving later members unset; the
  // derived fixture checks HasFatalFailure before it touches them.
  void SetUp() override
  {
    ASSERT_FALSE(Bus().Address().isEmpty()) << "dbus-daemon could not be started";
    ASSERT_TRUE(Pictures.isValid());
    Portal = std::make_unique<FakePortal>(Bus().Address());
    ASSERT_TRUE(Portal->Register());
    // The counter gives each test a new connection name, for example picker-1 and then picker-2.
    // Qt keeps a named connection until disconnectFromBus, and connectToBus with a name already in
    // use hands back that earlier connection.
    ConnectionName = QStringLiteral("picker-%1").arg(++Connections);
    Picker = std::make_unique<PortalPicker>(QDBusConnection::connectToBus(Bus().Address(), ConnectionName));
    // Both timeouts are cut to ShortTimeoutMs, so the tests with a silent portal reach their
    // TimedOut answer within a fraction of a second.
    Picker->SetTimeouts(ShortTimeoutMs, ShortTimeoutMs);
    // The spy is made after the picker it watches, so it records every answer of this test's
    // picker.
    Answers = std::make_unique<QSignalSpy>(Picker.get(), &DesktopPicker::Answered);
  }

  // Runs in the reverse order of SetUp: the spy goes before the picker it watches, and the picker
  // goes before its named connection is dropped from Qt's registry.
  void TearDown() override
  {
    Answers.reset();
    Picker.reset();
    Portal.reset();
    QDBusConnection::disconnectFromBus(ConnectionName);
  }

  /// A picture of the desktop written where the portal would put it; its URI is the portal's answer.
  void OfferPicture(const QImage& picture)
  {
    // The name is fixed, so each call overwrites the picture of the previous call. FullyEncoded
    // percent-encodes the spaces in the URI the portal hands back.
    const QString path = Pictures.filePath(QStringLiteral("Screenshot from the desktop.png"));
    ASSERT_TRUE(picture.save(path, "PNG"));
    Portal->PictureUri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
  }

  /// The one answer of the request.
  DesktopPickAnswer WaitForAnswer()
  {
    // qWaitFor keeps the event loop running, so D-Bus replies and the picker's timers are
    // processed. If the wait fails, a Failed answer saying "no answer" is returned, so the caller
    // fails on its own checks instead of reading an empty spy.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Answers->count() > 0; }, WaitMs));
    if (Answers->isEmpty())
      return {Kind::Failed, {}, 0, QStringLiteral("no answer")};
    // Nothing more follows.
    QTest::qWait(50);
    // After 50 ms more of event processing, a second Answered signal would show up here as a count
    // of 2.
    EXPECT_EQ(Answers->count(), 1);
    return Answers->at(0).at(0).value<DesktopPickAnswer>();
  }

  // Shared by every test in the program. It only grows, so connection names never repeat.
  static inline int Connections = 0;
  // Made anew for each test and removed with the fixture, so no picture outlives its test.
  QTemporaryDir Pictures;
  QString ConnectionName;
  std::unique_ptr<FakePortal> Portal;
  std::unique_ptr<PortalPicker> Picker;
  std::unique_ptr<QSignalSpy> Answers;
};

// An 80 by 60 picture cut at x 40 and y 30: red at top left, green at top right, blue at bottom
// left and (60, 125, 210) at bottom right.
QImage FourColors()
{
  // Quarters in four colors, so a wrong offset or scale shows.
  QImage picture(80, 60, QImage::Format_RGB32);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x)
      picture.setPixel(x, y,
                       y < 30 ? (x < 40 ? qRgb(200, 0, 0) : qRgb(0, 200, 0))
                              : (x < 40 ? qRgb(0, 0, 200) : qRgb(60, 125, 210)));
  return picture;
}

TEST_F(PortalTest, ScreenshotAnswersWithThePictureInTheFile)
{
  // The portal may answer before its call returns, or on a path of its own choosing; each must arrive.
  for (const Answer answer : {Answer::Succeed, Answer::SucceedEarly, Answer::SucceedOwnPath}) {
    // Failures are tagged with the enum's number, so the answer mode that failed can be told
    // apart.
    SCOPED_TRACE(int(answer));
    // The spy is cleared each round because WaitForAnswer expects exactly one emission.
    Answers->clear();
    Portal->ScreenshotAnswer = answer;
    OfferPicture(FourColors());
    Picker->Begin();
    const DesktopPickAnswer result = WaitForAnswer();
    ASSERT_EQ(result.What, Kind::Picture) << result.Message.toStdString();
    // The PNG may load in another format, so both pictures are brought to RGB32 before the
    // pixel-for-pixel comparison.
    EXPECT_EQ(result.Picture.convertToFormat(QImage::Format_RGB32), FourColors());
  }
  // Not interactive: the desktop is photographed as it is, without a dialog of its own.
  EXPECT_EQ(Portal->LastOptions.value(QStringLiteral("interactive")), QVariant(false));
  // LastOptions is read once, after the loop, so these option checks cover the last of the three
  // requests only.
  EXPECT_TRUE(Portal->LastOptions.value(QStringLiteral("handle_token"))
                  .toString()
                  .startsWith(QStringLiteral("pigmentra")));
  // Every screenshot call succeeded, so the color-picking call must not have been made even once.
  EXPECT_EQ(Portal->PickColorCalls, 0);
}

// A picture of the whole desktop is not left behind where the portal put it for this request; a picture
// anywhere else is the user's and stays.
TEST_F(PortalTest, TheScreenshotIsDeletedOnceReadOnlyFromThePortalsOwnFolder)
{
  QTemporaryDir portalFolder;
  ASSERT_TRUE(portalFolder.isValid());
  PortalScreenshotPlaces places;
  // The folder is listed in canonical form, with symbolic links resolved.
  places.Folders << QFileInfo(portalFolder.path()).canonicalFilePath();
  // Only folders listed in these places count as the portal's own.
  Picker->SetScreenshotPlaces(places);

  const QString own = portalFolder.filePath(QStringLiteral("Screenshot.png"));
  ASSERT_TRUE(FourColors().save(own, "PNG"));
  Portal->PictureUri = QUrl::fromLocalFile(own).toString(QUrl::FullyEncoded);
  Picker->Begin();
  DesktopPickAnswer result = WaitForAnswer();
  ASSERT_EQ(result.What, Kind::Picture) << result.Message.toStdString();
  EXPECT_EQ(result.Picture.convertToFormat(QImage::Format_RGB32), FourColors());
  // A picture that was read from the portal's listed folder must be gone afterwards.
  EXPECT_FALSE(QFileInfo::exists(own)) << "the desktop's picture was left behind";

  // The same answer from a folder that is not the portal's: read, and kept.
  Answers->clear();
  // OfferPicture writes into Pictures, which is not listed in places. Its local path is recovered
  // from the URI that OfferPicture set.
  OfferPicture(FourColors());
  const QString elsewhere = QUrl(Portal->PictureUri).toLocalFile();
  Picker->Begin();
  result = WaitForAnswer();
  ASSERT_EQ(result.What, Kind::Picture) << result.Message.toStdString();
  // A file outside the listed folders survives the read.
  EXPECT_TRUE(QFileInfo::exists(elsewhere));
}

// A pipe handed back as the screenshot is refused at once and the desktop's own picker is asked.
TEST_F(PortalTest, AScreenshotThatIsNoRegularFileIsNotWaitedFor)
{
  // A named pipe at the screenshot's place. Opening a FIFO for reading blocks until a writer opens
  // it.
  NamedPipe pipe(Pictures.filePath(QStringLiteral("Screenshot.png")));
  ASSERT_TRUE(pipe.IsMade());
  Portal->PictureUri = QUrl::fromLocalFile(pipe.Path()).toString(QUrl::FullyEncoded);
  // The color-picking call fails too, so the final answer is Failed. Its message must still carry
  // the reason about the file.
  Portal->PickColorAnswer = Answer::Fail;
  Picker->Begin();
  const DesktopPickAnswer result = WaitForAnswer();
  EXPECT_EQ(result.What, Kind::Failed);
  EXPECT_TRUE(result.Message.contains(QStringLiteral("not a regular file"))) << result.Message.toStdString();
  EXPECT_FALSE(pipe.Unblocked()) << "the picker waited for a writer";
  // The pipe itself is left in place.
  EXPECT_TRUE(QFileInfo::exists(pipe.Path()));
}

TEST_F(PortalTest, CancelledScreenshotIsCancelled)
{
  Portal->ScreenshotAnswer = Answer::Cancel;
  Picker->Begin();
  EXPECT_EQ(WaitForAnswer().What, Kind::Cancelled);
  // Cancelling is the user's answer: the desktop's picker is not tried after it.
  EXPECT_EQ(Portal->PickColorCalls, 0);
}

TEST_F(PortalTest, WithoutScreenshotsTheDesktopsOwnPickerIsUsed)
{
  // 0.2, 0.4 and 0.6 of 255 come to 51, 102 and 153, the color expected below.
  Portal->Red = 0.2;
  Portal->Green = 0.4;
  Portal->Blue = 0.6;
  Portal->PickColorAnswer = Answer::Succeed;
  for (const Answer screenshot : {Answer::Missing, Answer::Fail}) {
    SCOPED_TRACE(int(screenshot));
    Answers->clear();
    Portal->ScreenshotAnswer = screenshot;
    Picker->Begin();
    const DesktopPickAnswer result = WaitForAnswer();
    ASSERT_EQ(result.What, Kind::Color) << result.Message.toStdString();
    EXPECT_EQ(result.Color, MakeColorRef(51, 102, 153));
  }
  // One color-picking call per round: one after the missing screenshot call and one after the
  // failing one.
  EXPECT_EQ(Portal->PickColorCalls, 2);
}

TEST_F(PortalTest, ScreenshotOutsideALocalFileFallsBackToTheDesktopsPicker)
{
  // A URI with a non-file scheme has no local path, so the test expects the color-picking call to
  // give the answer instead.
  Portal->PictureUri = QStringLiteral("http://example.com/screen.png");
  Portal->PickColorAnswer = Answer::Succeed;
  // 1.0 of red becomes 255. Green and blue keep the fake's starting values, which the expected
  // color takes as 0.
  Portal->Red = 1.0;
  Picker->Begin();
  const DesktopPickAnswer result = WaitForAnswer();
  ASSERT_EQ(result.What, Kind::Color);
  EXPECT_EQ(result.Color, MakeColorRef(255, 0, 0));
}

TEST_F(PortalTest, APickedColorOfTheWrongTypeIsRefused)
{
  Portal->ScreenshotAnswer = Answer::Missing;
  // The fake answers the color-picking call with a color value of the wrong type. The test only
  // demands Failed with a non-empty message.
  Portal->PickColorAnswer = Answer::WrongColor;
  Picker->Begin();
  const DesktopPickAnswer result = WaitForAnswer();
  EXPECT_EQ(result.What, Kind::Failed);
  EXPECT_FALSE(result.Message.isEmpty());
}

TEST_F(PortalTest, APortalThatNeverAnswersTimesOutAndItsRequestIsClosed)
{
  // Two rounds: in the first the screenshot call stays silent; in the second the screenshot call
  // is missing and the color-picking call stays silent.
  for (const auto& [screenshot, pick] :
       {std::pair{Answer::Silent, Answer::Missing}, std::pair{Answer::Missing, Answer::Silent}}) {
    Answers->clear();
    Portal->ScreenshotAnswer = screenshot;
    Portal->PickColorAnswer = pick;
    // CloseCalls adds up across both rounds, so each round compares against its own starting count
    // and expects exactly one more Close.
    const int closed = Portal->CloseCalls;
    Picker->Begin();
    const DesktopPickAnswer result = WaitForAnswer();
    EXPECT_EQ(result.What, Kind::TimedOut);
    EXPECT_TRUE(result.Message.contains(QStringLiteral("did not answer"))) << result.Message.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Portal->CloseCalls == closed + 1; }, WaitMs));
  }
}

TEST_F(PortalTest, NoPortalAtAllIsNamedInTheMessage)
{
  // Unregister gives up the portal's name, so the picker's call goes to a name nobody owns on the
  // private bus.
  Portal->Unregister();
  Picker->Begin();
  const DesktopPickAnswer result = WaitForAnswer();
  EXPECT_EQ(result.What, Kind::Unavailable);
  EXPECT_TRUE(result.Message.contains(QStringLiteral("org.freedesktop.portal.Desktop")))
      << result.Message.toStdString();
}

TEST_F(PortalTest, APortalWithNeitherCallIsNamedInTheMessage)
{
  // With both calls missing, the message must name the screenshot interface.
  Portal->ScreenshotAnswer = Answer::Missing;
  Portal->PickColorAnswer = Answer::Missing;
  Picker->Begin();
  const DesktopPickAnswer result = WaitForAnswer();
  EXPECT_EQ(result.What, Kind::Unavailable);
  EXPECT_TRUE(result.Message.contains(QStringLiteral("org.freedesktop.portal.Screenshot")))
      << result.Message.toStdString();
}

TEST_F(PortalTest, AnAbandonedRequestAnswersNothing)
{
  Portal->ScreenshotAnswer = Answer::Silent;
  Picker->Begin();
  // Abandon is called only after the fake has seen the screenshot call, so a request is pending
  // for it to close.
  ASSERT_TRUE(QTest::qWaitFor([this] { return Portal->ScreenshotCalls == 1; }, WaitMs));
  Picker->Abandon();
  EXPECT_TRUE(QTest::qWaitFor([this] { return Portal->CloseCalls == 1; }, WaitMs));
  // Waiting twice the timeout shows that no late TimedOut answer follows the Abandon call.
  QTest::qWait(2 * ShortTimeoutMs);
  EXPECT_EQ(Answers->count(), 0);
}

// The screen picker itself, on a desktop that refuses to be copied.
class ScreenPickerOnPortalTest : public PortalTest
{
protected:
  void SetUp() override
  {
    // The portal picker made by the base SetUp is moved into the screen picker below, which leaves
    // Picker empty. The tests here reach it only through ScreenPicker.
    PortalTest::SetUp();
    if (HasFatalFailure())
      return;
    // The grabber is given an empty list of screen photographs.
    auto grabber = std::make_unique<FixedScreenGrabber>(std::vector<ScreenPhotograph>{});
    ScreenPicker = std::make_unique<TGColor>(std::move(grabber));
    ScreenPicker->SetDesktopPicker(std::move(Picker));
    Picked = std::make_unique<QSignalSpy>(ScreenPicker.get(), &TGColor::ColorPicked);
    Ended = std::make_unique<QSignalSpy>(ScreenPicker.get(), &TGColor::Finished);
    // The main window is shown so the tests can see the picker hide it and give it back.
    MainWindow.resize(200, 100);
    MainWindow.show();
  }

  // The spies and the screen picker go before the base TearDown drops the connection. Picker is
  // already empty by then, so resetting it does nothing.
  void TearDown() override
  {
    Picked.reset();
    Ended.reset();
    ScreenPicker.reset();
    PortalTest::TearDown();
  }

  // Returns the message box with the object name ScreenUnavailable among the main window's
  // children, or null when no such box was made.
  QMessageBox* Message() { return MainWindow.findChild<QMessageBox*>(QStringLiteral("ScreenUnavailable")); }

  QWidget MainWindow;
  std::unique_ptr<TGColor> ScreenPicker;
  std::unique_ptr<QSignalSpy> Picked;
  std::unique_ptr<QSignalSpy> Ended;
};

TEST_F(ScreenPickerOnPortalTest, TheDesktopsScreenshotIsShownAndAClickPicksFromIt)
{
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The picture is scaled to the primary screen's size, so a click at three quarters of the width
  // and height lands in the bottom-right quarter, (60, 125, 210).
  QImage desktop = FourColors().scaled(screen.size());
  OfferPicture(desktop);
  ScreenPicker->Start(&MainWindow, MakeColorRef(1, 2, 3));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !ScreenPicker->Surfaces().empty(); }, WaitMs));
  // While the surface is shown, the main window is expected to be hidden.
  EXPECT_FALSE(MainWindow.isVisible());
  PickerSurface* surface = ScreenPicker->Surfaces().front();
  EXPECT_TRUE(surface->isVisible());
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier,
                    QPoint(screen.width() * 3 / 4, screen.height() * 3 / 4));
  // A single click must pick exactly once and end the picker.
  ASSERT_EQ(Picked->count(), 1);
  EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), MakeColorRef(60, 125, 210));
  EXPECT_EQ(Ended->count(), 1);
  EXPECT_TRUE(MainWindow.isVisible());
}

TEST_F(ScreenPickerOnPortalTest, TheDesktopsOwnPickerGivesTheColor)
{
  Portal->ScreenshotAnswer = Answer::Missing;
  Portal->PickColorAnswer = Answer::Succeed;
  // 60, 125 and 210 as fractions of 255, which the picker has to turn back into the same bytes.
  Portal->Red = 60 / 255.0;
  Portal->Green = 125 / 255.0;
  Portal->Blue = 210 / 255.0;
  ScreenPicker->Start(&MainWindow, MakeColorRef(1, 2, 3));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Ended->count() == 1; }, WaitMs));
  ASSERT_EQ(Picked->count(), 1);
  EXPECT_EQ(Picked->at(0).at(0).value<ColorRef>(), MakeColorRef(60, 125, 210));
  EXPECT_TRUE(ScreenPicker->Surfaces().empty());
  EXPECT_TRUE(MainWindow.isVisible());
  EXPECT_EQ(Message(), nullptr);
}

TEST_F(ScreenPickerOnPortalTest, CancelledLeavesTheColorAloneWithoutAMessage)
{
  // Two rounds: Cancel on the screenshot call, then a missing screenshot call with Cancel on the
  // color-picking call. Picked is never cleared, so 0 must hold across both rounds.
  for (const auto& [screenshot, pick] :
       {std::pair{Answer::Cancel, Answer::Succeed}, std::pair{Answer::Missing, Answer::Cancel}}) {
    // Only Ended is cleared, so each round waits for exactly one Finished signal.
    Ended->clear();
    Portal->ScreenshotAnswer = screenshot;
    Portal->PickColorAnswer = pick;
    ScreenPicker->Start(&MainWindow, MakeColorRef(1, 2, 3));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Ended->count() == 1; }, WaitMs));
    EXPECT_EQ(Picked->count(), 0);
    EXPECT_FALSE(ScreenPicker->IsRunning());
    EXPECT_TRUE(MainWindow.isVisible());
    EXPECT_EQ(Message(), nullptr);
  }
}

TEST_F(ScreenPickerOnPortalTest, SilenceGivesTheWindowBackWithAMessage)
{
  Portal->ScreenshotAnswer = Answer::Silent;
  ScreenPicker->Start(&MainWindow, MakeColorRef(1, 2, 3));
  // Visibility is checked once the picker reports it is asking the desktop. The main window must
  // be hidden while the portal is asked.
  ASSERT_TRUE(QTest::qWaitFor([this] { return ScreenPicker->IsAskingDesktop(); }, WaitMs));
  EXPECT_FALSE(MainWindow.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([this] { return Ended->count() == 1; }, WaitMs));
  EXPECT_EQ(Picked->count(), 0);
  EXPECT_TRUE(MainWindow.isVisible());
  QMessageBox* message = Message();
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().contains(QStringLiteral("did not answer")));
  message->close();
  // And the picker can be used again.
  Portal->ScreenshotAnswer = Answer::Missing;
  Portal->PickColorAnswer = Answer::Succeed;
  ScreenPicker->Start(&MainWindow, MakeColorRef(1, 2, 3));
  // Ended counts across both starts, so the second run is done when it reaches 2. Picked goes from
  // 0 to 1.
  ASSERT_TRUE(QTest::qWaitFor([this] { return Ended->count() == 2; }, WaitMs));
  EXPECT_EQ(Picked->count(), 1);
}

TEST_F(ScreenPickerOnPortalTest, NoPortalGivesTheWindowBackWithAMessageNamingIt)
{
  Portal->Unregister();
  ScreenPicker->Start(&MainWindow, MakeColorRef(1, 2, 3));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Ended->count() == 1; }, WaitMs));
  EXPECT_EQ(Picked->count(), 0);
  EXPECT_TRUE(MainWindow.isVisible());
  QMessageBox* message = Message();
  ASSERT_NE(message, nullptr);
  // Only the words "desktop portal" are looked for in the text, not the bus name.
  EXPECT_TRUE(message->text().contains(QStringLiteral("desktop portal")));
  message->close();
}

TEST_F(ScreenPickerOnPortalTest, ABlackCopyOnWaylandIsTakenForARefusal)
{
  // Wayland desktops hand out black to an X11 program instead of refusing.
  ScreenPhotograph black;
  // A single all-black photograph covering the primary screen, given to a separate screen picker
  // built just for this test.
  black.Geometry = QGuiApplication::primaryScreen()->geometry();
  black.Picture = QImage(black.Geometry.size(), QImage::Format_RGB32);
  black.Picture.fill(Qt::black);
  auto picker = std::make_unique<TGColor>(std::make_unique<FixedScreenGrabber>(std::vector{black}));
  // Constructing a QDBusConnection from the name picks up the connection SetUp opened under
  // ConnectionName, so this second portal picker talks to the same fake.
  auto portalPicker = std::make_unique<PortalPicker>(QDBusConnection(ConnectionName));
  picker->SetDesktopPicker(std::move(portalPicker));
  // In a session marked as Wayland, the black copy must not be picked from; the color comes from
  // the portal's color picker instead. Green 1.0 gives (0, 255, 0).
  picker->SetWaylandSession(true);
  QSignalSpy picked(picker.get(), &TGColor::ColorPicked);
  Portal->ScreenshotAnswer = Answer::Missing;
  Portal->PickColorAnswer = Answer::Succeed;
  Portal->Green = 1.0;
  picker->Start(&MainWindow, MakeColorRef(1, 2, 3));
  ASSERT_TRUE(QTest::qWaitFor([&picked] { return picked.count() == 1; }, WaitMs));
  EXPECT_EQ(picked.at(0).at(0).value<ColorRef>(), MakeColorRef(0, 255, 0));
}

TEST_F(ScreenPickerOnPortalTest, LeavingWhileTheDesktopIsAskedClosesTheRequest)
{
  Portal->ScreenshotAnswer = Answer::Silent;
  ScreenPicker->Start(&MainWindow, MakeColorRef(1, 2, 3));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Portal->ScreenshotCalls == 1; }, WaitMs));
  // Destroying the screen picker while the screenshot request is still pending must close that
  // request on the portal.
  ScreenPicker.reset();
  EXPECT_TRUE(QTest::qWaitFor([this] { return Portal->CloseCalls == 1; }, WaitMs));
}

} // namespace
