#include "fuzz_user.h"

#include <sstream>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "form2_probe.h"
#include "mainwin/form1.h"
#include "panel/form2.h"
#include "panel/interval_text.h"
#include "panel/velocity_dial.h"
#include "sim/body_sweep.h"
#include "sweep_audit.h"
#include "winsys/geometry.h"

namespace {
constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton,
                                        Qt::BackButton, Qt::ForwardButton};
constexpr double kFarOff = 1e9;  // twips; far beyond any screen
constexpr int kShortDrag = 300;  // twips
constexpr int kMostClicks = 150;
constexpr int kMostLaunches = 60;
constexpr int kMostKeys = 40;
constexpr int kDialKeys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                             Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                             Qt::Key_A,     Qt::Key_Escape};
// The main window's launch keys, and two that are none.
constexpr int kLaunchKeys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                               Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                               Qt::Key_Tab,   Qt::Key_A,      Qt::Key_S,     Qt::Key_Backtab};
constexpr int kLongestWait = 300;  // timer events while the question is open
// Rare: a sky filled by a burst takes thousands of ticks to thin out.
constexpr double kBurstChance = 0.02;
constexpr std::size_t kRecentKept = 12;

// What a user might type into the interval box, sensible or not.
QString intervalText(int which)
{
    switch (which) {
    case 0:
        return "";
    case 1:
        return "abc";
    case 2:
        return "-5";
    case 3:
        return "0";
    case 4:
        return "0.4";
    case 5:
        return "nan";
    case 6:
        return "inf";
    case 7:
        return QString(400, '9');
    case 8:
        return QString::fromUtf8("１２３");
    case 9:
        return "1e10";
    case 10:
        return QString(3000, 'x');
    case 11:
        return "1";
    case 12:
        return "12.5";
    case 13:
        return " 250 ";
    case 14:
        return "2147483647";
    case 15:
        return "2147483648";
    default:
        return "500";
    }
}
constexpr int kIntervalTexts = 17;

// This user's own account of the buttons, on purpose: the window's choice
// of the buttons it takes is part of what is checked.
bool startsLaunch(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::MiddleButton;
}

// A mouse's side buttons neither start nor end a launch.
bool endsLaunch(Qt::MouseButton button)
{
    return startsLaunch(button) || button == Qt::RightButton;
}

// Where the table differs from the one expected: the first slot that does,
// with both; nothing when they are the same.
std::optional<std::string> difference(const sim::BodyTable& expected, const sim::BodyTable& actual,
                                      const std::string& what)
{
    for (int k = 0; k <= sim::kLastSlot; ++k) {
        if (expected.m[k] == actual.m[k] && expected.mx[k] == actual.mx[k] &&
            expected.my[k] == actual.my[k] && expected.vx[k] == actual.vx[k] &&
            expected.vy[k] == actual.vy[k])
            continue;
        std::ostringstream out;
        out << what << ": slot " << k << " holds mass " << actual.m[k] << " at " << actual.mx[k]
            << ", " << actual.my[k] << " moving " << actual.vx[k] << ", " << actual.vy[k]
            << "; expected mass " << expected.m[k] << " at " << expected.mx[k] << ", "
            << expected.my[k] << " moving " << expected.vx[k] << ", " << expected.vy[k];
        return out.str();
    }
    return std::nullopt;
}

}  // namespace

FuzzUser::FuzzUser(Form1& main, std::uint64_t seed)
    : main_(main),
      panel_(main.panel()),
      seed_(seed),
      rng_(seed),
      keys_(gesture_, main.keyboardLaunch().client(), main.keyboardLaunch().centre())
{
    // The window has the focus from the start, the mouse off it.
    main_.Form_GotFocus();
    keys_.show(std::nullopt);
    listed_ = main_.table().m;
    expectedTotal_ = totalMass(main_.table());
    expectedInterval_ = main_.Timer2().interval();
    usualDeleteQuestion_ = std::exchange(panel_.deleteQuestion, [this](const QString& prompt) {
        return answerDeleteQuestion(prompt);
    });
    main_.sound().setPlayerMaker(players_.maker());
}

// The panel outlives the user; its question must not call back into it.
// Nor may the window's player or its maker reach back into it.
FuzzUser::~FuzzUser()
{
    panel_.deleteQuestion = std::move(usualDeleteQuestion_);
    if (main_.sound().isOn())
        main_.sound().toggle();
    main_.sound().setPlayerMaker([](audio::SkyMailbox&, audio::PlayerReport) { return nullptr; });
}

std::optional<std::string> FuzzUser::run(long actions)
{
    check("start");
    while (step_ < actions && !report_)
        act();
    return report_;
}

void FuzzUser::act()
{
    switch (uniform(0, 10)) {
    case 0:
    case 1:
    case 2:
        mouseAction();
        break;
    case 3:
    case 4:
    case 5:
        panelAction();
        break;
    case 10:
        launchKeys();
        break;
    default:
        timerAction();
        break;
    }
}

void FuzzUser::mouseAction()
{
    switch (chance(kBurstChance) ? 6 : uniform(0, 5)) {
    case 0:
        press(uniform(0, 4));
        break;
    case 1:
        release(uniform(0, 4));
        break;
    case 2:
        move();
        break;
    case 3:
        chord();
        break;
    case 4:
        press(2);
        release(2);
        break;
    case 6:
        launchBurst();
        break;
    default:  // a drag
        press(uniform(0, 1));
        move();
        tick();
        release(uniform(0, 1));
        break;
    }
}

void FuzzUser::panelAction()
{
    switch (uniform(0, 14)) {
    case 0:
    case 1:
        selectRow();
        break;
    case 2:
        for (int n = chance(0.8) ? 1 : uniform(1, kMostClicks); n > 0 && !report_; --n)
            heavier();
        break;
    case 3:
        for (int n = chance(0.8) ? 1 : uniform(1, kMostClicks); n > 0 && !report_; --n)
            lighter();
        break;
    case 4:
        sort();
        break;
    case 5:
        orbit();
        break;
    case 6:
    case 7:
        dial();
        break;
    case 8: {
        short index = static_cast<short>(uniform(0, 2));
        panel_.Command4_Click(index);
        check("range button " + std::to_string(index));
        break;
    }
    case 9:
        panel_.controls().Check1->setChecked(!panel_.controls().Check1->isChecked());
        panel_.Check1_Click();
        check(panel_.controls().Check1->isChecked() ? "tick the check box"
                                                    : "untick the check box");
        break;
    case 10:
        typeInterval();
        break;
    case 11:
        closePanel();
        break;
    case 13:
        dialKeys();
        break;
    case 12:
        main_.setmenu();
        relistedFromTable();
        check("setmenu");
        break;
    default:
        refresh();
        break;
    }
}

void FuzzUser::timerAction()
{
    switch (uniform(0, 9)) {
    case 0:
        recentre();
        break;
    case 1:
        refresh();
        break;
    case 2:
        for (int n = uniform(1, 30); n > 0 && !report_; --n)
            tick();
        break;
    default:
        tick();
        break;
    }
}

void FuzzUser::press(int button)
{
    double x = coordinate(main_.outerSize().width);
    double y = coordinate(main_.outerSize().height);
    if (chance(0.2)) {  // the same place again, so that launched bodies pile up
        x = lastPressX_;
        y = lastPressY_;
    }
    press(button, x, y);
}

void FuzzUser::press(int button, double x, double y)
{
    lastPressX_ = x;
    lastPressY_ = y;
    main_.Form_MouseDown(kButtons[button], {}, x, y);
    if (startsLaunch(kButtons[button])) {
        NullCanvas canvas;
        gesture_.press(x, y, canvas);
    }
    if (kButtons[button] == Qt::RightButton)
        relistedFromTable();
    std::ostringstream out;
    out << "press button " << kButtons[button] << " at " << x << ", " << y;
    check(out.str());
}

// Half of the releases come near the drag start: slow bodies that stay a
// while; the others anywhere, mostly launching bodies that leave at once.
void FuzzUser::release(int button)
{
    double x = coordinate(main_.outerSize().width);
    double y = coordinate(main_.outerSize().height);
    if (chance(0.5)) {
        x = gesture_.setx + uniform(-kShortDrag, kShortDrag);
        y = gesture_.sety + uniform(-kShortDrag, kShortDrag);
    }
    release(button, x, y);
}

// Sent as the window system sends it, so that the window's own choice of
// the releases it handles is tested too. What the release must do to the
// table is the core's launch on a copy of it, at the twips the window reads
// from the event.
void FuzzUser::release(int button, double x, double y)
{
    Qt::MouseButton b = kButtons[button];
    QPointF at(x / kTwipsPerPixel, y / kTwipsPerPixel);
    sim::BodyTable predicted = main_.table();
    NullCanvas canvas;
    if (endsLaunch(b)) {
        gesture_.release(predicted, pixelsToTwips(at.x()), pixelsToTwips(at.y()), canvas);
        expectedTotal_ += totalMass(predicted) - totalMass(main_.table());
    }
    QMouseEvent event(QEvent::MouseButtonRelease, at, at, b, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main_, &event);
    if (endsLaunch(b))
        relistedFromTable();
    std::ostringstream out;
    out << "release button " << kButtons[button] << " at " << x << ", " << y;
    check(out.str(), difference(predicted, main_.table(),
                                "the release did not change the table as the core's launch does"));
}

void FuzzUser::move()
{
    double x = coordinate(main_.outerSize().width);
    double y = coordinate(main_.outerSize().height);
    main_.Form_MouseMove(chance(0.5) ? Qt::LeftButton : Qt::NoButton, {}, x, y);
    gesture_.move(x, y);  // the band's end, where the keys release a launch
    std::ostringstream out;
    out << "move to " << x << ", " << y;
    check(out.str());
}

// Bodies launched at rest one after another without a tick between, often
// enough to fill all 50 slots, so that launches into a full table come too.
void FuzzUser::launchBurst()
{
    for (int n = uniform(1, kMostLaunches); n > 0 && !report_; --n) {
        double x = std::uniform_real_distribution<double>(0, main_.outerSize().width)(rng_);
        double y = std::uniform_real_distribution<double>(0, main_.outerSize().height)(rng_);
        press(0, x, y);
        release(0, x, y);
    }
}

// Two buttons held at once, released in either order.
void FuzzUser::chord()
{
    int first = uniform(0, 4);
    int second = uniform(0, 4);
    press(first);
    press(second);
    if (chance(0.5))
        std::swap(first, second);
    release(first);
    release(second);
}

// A click on a row, mostly one with a body, a click on the row already
// selected, or no row at all.
void FuzzUser::selectRow()
{
    int choice = uniform(0, 5);
    std::vector<int> bodies;
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        if (main_.table().m[k] > 0)
            bodies.push_back(k);
    }
    if (choice == 0) {
        panel_.controls().List1->clearSelection();
    } else if (choice == 1 && panel_.selectedSlot() != 0) {
        // the selected row clicked again
    } else if (choice == 2 || bodies.empty()) {
        panel_.controls().List1->item(uniform(0, sim::kLastSlot - 1))->setSelected(true);
    } else {
        int slot =
            bodies[static_cast<std::size_t>(uniform(0, static_cast<int>(bodies.size()) - 1))];
        panel_.controls().List1->item(slot - 1)->setSelected(true);
    }
    // A pick refreshes the panel, and so does a change of the selection on
    // the way; both copy the table as it is now.
    panel_.List1_Click();
    mirrorCopiesTable();
    check("select slot " + std::to_string(panel_.selectedSlot()));
}

// The button adds 1 to the panel's copy of the mass and writes that into
// the table, whatever the table holds by now.
void FuzzUser::heavier()
{
    int s = panel_.selectedSlot();
    sim::Mass table = main_.table().m[s];
    panel_.Command2_Click();
    if (mirror_[s] != 0) {
        mirror_[s] += 1;
        expectedTotal_ += mirror_[s] - table;
        listed_ = mirror_;
    }
    check("heavier on slot " + std::to_string(s));
}

// At mass 1 the question comes; while it is open, timers may fire. The
// change is worked out from the copy and the table as they are when the
// user answers.
void FuzzUser::lighter()
{
    int s = panel_.selectedSlot();
    sim::Mass before = mirror_[s];
    sim::Mass table = main_.table().m[s];
    asked_ = false;
    panel_.Command3_Click();
    if (asked_)
        table = tableMassAtAnswer_;
    bool goesAhead = before != 0 && mirror_[s] != 0 && (!asked_ || answeredYes_);
    if (goesAhead) {
        mirror_[s] -= 1;
        expectedTotal_ += mirror_[s] - table;
        listed_ = mirror_;
    }
    check("lighter on slot " + std::to_string(s) +
              (asked_ ? (answeredYes_ ? ", answered yes" : ", answered no") : ""),
          asked_ == (before == 1)
              ? std::nullopt
              : std::optional<std::string>("the delete question came or stayed away against "
                                           "the mass " +
                                           std::to_string(before) + " the panel last copied"));
}

// Mostly answered at once; sometimes left open for seconds of ticks, while
// bodies merge or leave and the refresh empties the panel's copy of the slot.
bool FuzzUser::answerDeleteQuestion(const QString&)
{
    asked_ = true;
    for (int n = chance(0.7) ? uniform(0, 3) : uniform(4, kLongestWait); n > 0 && !report_; --n) {
        switch (uniform(0, 3)) {
        case 0:
            refresh();
            break;
        case 1:
            recentre();
            break;
        default:
            tick();
            break;
        }
    }
    answeredYes_ = chance(0.5);
    tableMassAtAnswer_ = main_.table().m[panel_.selectedSlot()];
    return answeredYes_;
}

void FuzzUser::sort()
{
    panel_.Command6_Click();
    relistedFromTable();
    check("sort");
}

void FuzzUser::orbit()
{
    panel_.Command5_Click();
    mirrorCopiesTable();
    check("circular orbit for slot " + std::to_string(panel_.selectedSlot()));
}

void FuzzUser::dial()
{
    double x = coordinate(VelocityDial::kSize);
    double y = coordinate(VelocityDial::kSize);
    panel_.Picture2_MouseMove(0, 0, x, y);
    panel_.Picture2_Click();
    std::ostringstream out;
    out << "dial click at " << x << ", " << y << " with range " << Form2Probe::range(panel_);
    check(out.str());
}

// A few keys on the dial (its own and others, with and without Shift),
// then the dial losing the focus.
void FuzzUser::dialKeys()
{
    for (int n = uniform(1, kMostKeys); n > 0 && !report_; --n) {
        int key = kDialKeys[static_cast<std::size_t>(uniform(0, std::size(kDialKeys) - 1))];
        Qt::KeyboardModifiers shift = chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier;
        panel_.Picture2_KeyDown(key, shift);
        std::ostringstream out;
        out << "key " << key << (shift ? " with Shift" : "") << " on the dial";
        check(out.str());
    }
    panel_.Picture2_LostFocus();
    check("the dial loses the focus");
}

// A run of the main window's keys, now and then a press or release of a
// launch button between them or the focus going or coming.
void FuzzUser::launchKeys()
{
    for (int n = uniform(1, kMostKeys); n > 0 && !report_; --n) {
        switch (uniform(0, 19)) {
        case 0:
            press(uniform(0, 1));
            break;
        case 1:
            release(uniform(0, 2));
            break;
        case 2:
            focusChange();
            break;
        case 3:
            tick();
            break;
        case 4:
            soundServerAnswers();
            break;
        default:
            launchKey();
            break;
        }
    }
}

// What the key must do to the table is the window's own keyboard source
// driving this user's gesture over a copy of it.
void FuzzUser::launchKey()
{
    int key = kLaunchKeys[static_cast<std::size_t>(uniform(0, std::size(kLaunchKeys) - 1))];
    Qt::KeyboardModifiers shift = chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier;
    bool held = chance(0.1);
    sim::BodyTable predicted = main_.table();
    NullCanvas canvas;
    KeyboardLaunch::Step step = keys_.keyDown(key, shift, held, predicted, canvas);
    expectedTotal_ += totalMass(predicted) - totalMass(main_.table());
    main_.Form_KeyDown(key, shift, held);
    if (key == Qt::Key_S && !held)
        soundOn_ = !soundOn_;
    if (step == KeyboardLaunch::Step::Launched || step == KeyboardLaunch::Step::NoRoom)
        relistedFromTable();
    std::ostringstream out;
    out << "launch key " << key << (shift ? " with Shift" : "") << (held ? ", held" : "");
    check(out.str(), difference(predicted, main_.table(),
                                "the key did not change the table as the keyboard's launch does"));
}

// What the live player's thread would say, heard as the event loop runs:
// a player that cannot play, or whose server goes, leaves the sound off.
void FuzzUser::soundServerAnswers()
{
    auto news = static_cast<audio::PlayerNews>(uniform(0, 2));
    players_.report(news);
    QCoreApplication::processEvents();
    if (news != audio::PlayerNews::Playing)
        soundOn_ = false;
    check("the sound server answers " + std::to_string(static_cast<int>(news)));
}

// With the mouse off the window, the point comes back at the centre unless
// a launch from the keys holds it.
void FuzzUser::focusChange()
{
    bool had = keys_.shown();
    if (had) {
        main_.Form_LostFocus();
        keys_.hide();
    } else {
        main_.Form_GotFocus();
        keys_.show(std::nullopt);
    }
    check(had ? "the main window loses the focus" : "the main window takes the focus");
}

// The interval typed last takes effect as the panel closes, when the panel
// reads it as a number; text that is none keeps the interval in force.
void FuzzUser::closePanel()
{
    if (std::optional<int> typed = parseIntervalText(panel_.controls().Text1->text()))
        expectedInterval_ = *typed;
    panel_.Command1_Click();
    check("close the panel");
}

void FuzzUser::typeInterval()
{
    int which = uniform(0, kIntervalTexts - 1);
    panel_.controls().Text1->setText(intervalText(which));
    check("type interval text " + std::to_string(which));
}

// The prediction runs the core's sweep over a copy of the table; the real
// tick must come out the same, and every mass event of the prediction must
// be one merge or one removal.
void FuzzUser::tick()
{
    sim::BodyTable predicted = main_.table();
    SweepAudit audit(predicted, main_.outerSize());
    NullCanvas canvas;
    sim::sweepBodies(predicted, {.G = static_cast<double>(main_.G),
                                 .window = main_.outerSize(),
                                 .canvas = canvas,
                                 .massesChanged = [&] { audit.massesChanged(); }});
    main_.Timer1_Timer();
    expectedTotal_ -= audit.carriedOut();
    if (audit.events() > 0)
        listed_ = predicted.m;
    std::optional<std::string> fault = audit.fault();
    if (!fault)
        fault = difference(predicted, main_.table(),
                           "the tick did not change the table as one sweep of the core does");
    if (!fault)
        fault = outsideFault(main_.table(), main_.outerSize());
    if (!fault)
        fault = heardFault();
    check("tick", fault);
}

void FuzzUser::recentre()
{
    main_.Timer2_Timer();
    check("recentre");
}

void FuzzUser::refresh()
{
    panel_.Timer1_Timer();
    mirrorCopiesTable();
    check("panel refresh");
}

void FuzzUser::relistedFromTable()
{
    listed_ = main_.table().m;
}

// Slot 0 is never copied: it stays empty.
void FuzzUser::mirrorCopiesTable()
{
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
        mirror_[k] = main_.table().m[k];
}

// Only the first broken rule is reported; the steps of an open delete
// question are checked on their own and come first.
void FuzzUser::check(const std::string& action, std::optional<std::string> fault)
{
    ++step_;
    recent_.push_back(std::to_string(step_) + ": " + action);
    if (recent_.size() > kRecentKept)
        recent_.pop_front();
    if (report_)
        return;
    if (!fault)
        fault = firstBrokenRule();
    if (!fault)
        return;
    std::ostringstream out;
    out << "seed " << seed_ << ", step " << step_ << ": " << *fault << "\nlast actions:";
    for (const std::string& a : recent_)
        out << "\n  " << a;
    report_ = out.str();
}

std::optional<std::string> FuzzUser::firstBrokenRule() const
{
    const sim::BodyTable& t = main_.table();
    if (std::optional<std::string> fault = tableFault(t))
        return fault;
    for (int k = 0; k <= sim::kLastSlot; ++k) {
        if (panel_.getm(k) < 0)
            return "negative mass in the panel's copy of slot " + std::to_string(k);
    }
    if (totalMass(t) != expectedTotal_)
        return "total mass " + std::to_string(totalMass(t)) + ", expected " +
               std::to_string(expectedTotal_);
    if (panel_.selectedSlot() < 0 || panel_.selectedSlot() > sim::kLastSlot)
        return "selected slot " + std::to_string(panel_.selectedSlot());
    if (main_.Timer2().interval() != expectedInterval_)
        return "recentring interval " + std::to_string(main_.Timer2().interval()) +
               ", the texts closed with so far leave it at " + std::to_string(expectedInterval_);
    if (main_.gesture().setting != launching())
        return std::string("launch mode is ") + (main_.gesture().setting ? "on" : "off") +
               ", the presses and releases so far leave it " + (launching() ? "on" : "off");
    if (launching() &&
        (main_.gesture().setx != gesture_.setx || main_.gesture().sety != gesture_.sety))
        return "the drag starts at " + std::to_string(main_.gesture().setx) + ", " +
               std::to_string(main_.gesture().sety) + ", the last launch press was at " +
               std::to_string(gesture_.setx) + ", " + std::to_string(gesture_.sety);
    if (main_.keyboardLaunch().shown() != keys_.shown() ||
        (keys_.shown() && main_.keyboardLaunch().point() != keys_.point()))
        return "the launch point is at " + std::to_string(main_.keyboardLaunch().point().x()) +
               ", " + std::to_string(main_.keyboardLaunch().point().y()) +
               (main_.keyboardLaunch().shown() ? ", shown" : ", hidden") +
               "; the keys so far leave it at " + std::to_string(keys_.point().x()) + ", " +
               std::to_string(keys_.point().y()) + (keys_.shown() ? ", shown" : ", hidden");
    if (std::optional<std::string> fault = mirrorFault())
        return fault;
    if (std::optional<std::string> fault = soundFault())
        return fault;
    return listFault();
}

std::optional<std::string> FuzzUser::soundFault() const
{
    if (main_.sound().isOn() != soundOn_)
        return std::string("the sound is ") + (main_.sound().isOn() ? "on" : "off") +
               ", S and the player's reports so far leave it " + (soundOn_ ? "on" : "off");
    if (players_.alive() != (soundOn_ ? 1 : 0))
        return std::to_string(players_.alive()) + " players alive with the sound " +
               (soundOn_ ? "on" : "off");
    int followed = main_.following().slot();
    if (followed < 0 || followed > sim::kLastSlot)
        return "following slot " + std::to_string(followed);
    return std::nullopt;
}

// The sky the sound was handed by the tick just run.
std::optional<std::string> FuzzUser::heardFault()
{
    int followed = main_.following().slot();
    if (followed != 0 && main_.table().m[followed] == 0)
        return "after the tick the empty slot " + std::to_string(followed) + " is followed";
    if (!soundOn_)
        return std::nullopt;
    players_.mailbox()->take();
    const sound::SkySnapshot& sky = players_.mailbox()->current();
    if (sky.table.m != main_.table().m || sky.table.mx != main_.table().mx)
        return std::string("the sound was handed a table other than the one after the tick");
    if (sky.followed != followed)
        return "the sound was handed slot " + std::to_string(sky.followed) +
               " as the followed one, the window follows " + std::to_string(followed);
    return std::nullopt;
}

std::optional<std::string> FuzzUser::mirrorFault() const
{
    for (int k = 0; k <= sim::kLastSlot; ++k) {
        if (panel_.getm(k) != mirror_[k])
            return "the panel holds mass " + std::to_string(panel_.getm(k)) + " for slot " +
                   std::to_string(k) + ", it last copied " + std::to_string(mirror_[k]);
    }
    return std::nullopt;
}

std::optional<std::string> FuzzUser::listFault() const
{
    if (panel_.controls().List1->count() != sim::kLastSlot)
        return "the mass list has " + std::to_string(panel_.controls().List1->count()) + " rows";
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        QString shown = panel_.controls().List1->item(k - 1)->text();
        if (shown != QString::number(listed_[k]))
            return "row " + std::to_string(k - 1) + " shows " + shown.toStdString() +
                   ", the last relist gave " + std::to_string(listed_[k]);
    }
    return std::nullopt;
}

// Mostly on the window, sometimes exactly on an edge, just outside or far
// off it in either direction.
double FuzzUser::coordinate(double extent)
{
    std::uniform_real_distribution<double> inside(0, extent);
    switch (uniform(0, 9)) {
    case 0:
        return chance(0.5) ? 0 : extent;
    case 1:
        return chance(0.5) ? -0.5 : extent + 0.5;
    case 2:
        return std::uniform_real_distribution<double>(-kFarOff, 0)(rng_);
    case 3:
        return std::uniform_real_distribution<double>(extent, kFarOff)(rng_);
    default:
        return inside(rng_);
    }
}

int FuzzUser::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(rng_);
}

bool FuzzUser::chance(double p)
{
    return std::bernoulli_distribution(p)(rng_);
}
