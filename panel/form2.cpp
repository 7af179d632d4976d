#include "panel/form2.h"

#include <cmath>
#include <optional>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "a11y/outcome_notice.h"
#include "panel/interval_text.h"
#include "panel/mass_list.h"
#include "panel/velocity_dial.h"
#include "sim/canvas.h"
#include "sim/circular_orbit.h"
#include "sim/mass_colour.h"
#include "winpolicy/window_placement.h"
#include "winsys/caption_fit.h"
#include "winsys/enter_clicks.h"
#include "winsys/geometry.h"
#include "winsys/picture_box.h"
#include "winsys/yes_no_question.h"

namespace {

constexpr int kRefreshIntervalMs = 1000;
constexpr sim::Rgb kSelectedGreen{0, 200, 0};

// Sizes of the minimap control in twips, border included; the main window's
// outer size is scaled onto it.
constexpr int kMinimapWidth = 2295;
constexpr int kMinimapHeight = 2175;

// Long after the first bodies are drawn, which the first tick does about
// 10 ms after the main window is made.
constexpr int kCompleteControlsDelayMs = 250;

QLabel* label(QWidget* parent, const QString& text, QRect geometry)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, QRect geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(geometry);
    return b;
}

// Plain decimal text: no leading space, no trailing zeros, never "-0" and
// never an exponent; every digit that tells the value, however large.
QString plainNumber(double value)
{
    return QString::number(value + 0.0, 'f', QLocale::FloatingPointShortest);
}

// floor(value × 100) / 100 as plain decimal text, written from the whole
// hundredths themselves: divided by 100 first, a value too large for a
// double to hold its hundredths would be rounded again, and could show
// more than it is.
QString hundredthsText(double value)
{
    const double hundredths = std::floor(value * 100) + 0.0;
    if (!std::isfinite(hundredths))
        return plainNumber(hundredths);
    QString digits = QString::number(std::abs(hundredths), 'f', 0).rightJustified(3, u'0');
    QString text = digits.left(digits.size() - 2) + u'.' + digits.right(2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return hundredths < 0 ? u'-' + text : text;
}

QString massOutcome(sim::Mass m)
{
    return QStringLiteral("質量 %1").arg(m);
}

// A read-out heard as one: its caption with the x and y shown below it.
QString readoutText(const QLabel* caption, const QLabel* x, const QLabel* y)
{
    return QStringLiteral("%1 x %2 y %3").arg(caption->text(), x->text(), y->text());
}

// Renamed only when the words change: every new name is news to a screen
// reader, and the panel refreshes every second.
void rename(QLabel* label, const QString& name)
{
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
}

}  // namespace

Form2::Form2(QWidget* owner, MainWindowLink& main, TimerMode timerMode)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      deleteQuestion([this](const QString& prompt) { return askYesNo(this, prompt); }),
      Timer1(kRefreshIntervalMs, Qt::CoarseTimer, timerMode, [this] { Timer1_Timer(); }),
      main_(main)
{
    setWindowTitle(QStringLiteral("Veltrisa設定"));
    placeWindow(*this, twipsRect(60, 975, 4050, 4395));
    buildControls();
    nameForScreenReaders();
    connectHandlers();
    Form_Load();
    Timer1.setEnabled(true);
    QTimer::singleShot(kCompleteControlsDelayMs, this, [this] { completeControls(); });
}

// QWidget's destructor closes the panel, and the keyboard focus leaves the
// dial then, when this class's part is already gone; its handlers must not
// run at that point.
Form2::~Form2()
{
    ui_.Picture2->onLostFocus = nullptr;
}

// Controls are made in the order of the layout: the right column top to
// bottom with the dial after the other velocity control, the recentring line,
// the range buttons, "閉じる" last. That is the order in which Tab walks them
// and a screen reader reads them. Each also lies over those made before it:
// the list and the sort button cover the read-outs' right parts, and the
// interval line and range buttons the dial's edges, as the layout intends.
void Form2::buildControls()
{
    ui_.Picture1 = new PictureBox(this, twipsRect(120, 120, kMinimapWidth, kMinimapHeight),
                                  {.background = QColor(Qt::black), .border = true, .disc = {}});
    buildReadouts();
    ui_.List1 = new MassList(this);
    ui_.List1->setGeometry(twipsRect(3120, 120, 855, 1860));
    ui_.List1->setSelectionMode(QAbstractItemView::SingleSelection);
    ui_.List1->setSortingEnabled(false);
    buildEditingButtons();
    buildDial();
    buildRecentringLine();
    buildRangeButtons();
    ui_.Command1 = button(this, QStringLiteral("閉じる"), twipsRect(2520, 3960, 1455, 375));
    ui_.notice = new OutcomeNotice(this);
}

void Form2::buildReadouts()
{
    ui_.Label3 = label(this, QStringLiteral("位置"), twipsRect(2520, 120, 975, 255));
    ui_.itix = label(this, QStringLiteral("x:"), twipsRect(2520, 480, 975, 255));
    ui_.itiy = label(this, QStringLiteral("y:"), twipsRect(2520, 840, 975, 255));
    ui_.Label6 = label(this, QStringLiteral("速度"), twipsRect(2520, 1320, 975, 255));
    ui_.sokx = label(this, QStringLiteral("x:"), twipsRect(2520, 1680, 975, 255));
    ui_.soky = label(this, QStringLiteral("y:"), twipsRect(2520, 2040, 975, 255));
}

void Form2::buildEditingButtons()
{
    ui_.Command6 = button(this, QStringLiteral("ソート"), twipsRect(3120, 2040, 855, 375));
    ui_.Command2 = button(this, QStringLiteral("重くする"), twipsRect(2280, 2400, 855, 375));
    ui_.Command3 = button(this, QStringLiteral("軽くする"), twipsRect(3120, 2400, 855, 375));
    ui_.Command5 = button(this, QStringLiteral("円軌道補正"), twipsRect(2280, 2760, 1695, 375));
}

// "msec毎" reaches to the panel's right edge: at its own width of 615 twips
// the default font cuts its last character off.
void Form2::buildRecentringLine()
{
    ui_.Check1 = new QCheckBox(QStringLiteral("重心を画面中央に"), this);
    ui_.Check1->setGeometry(twipsRect(2040, 3240, 2415, 300));
    ui_.Label2 = label(this, QStringLiteral("重心更新"), twipsRect(1800, 3600, 855, 255));
    ui_.Label1 = label(this, QStringLiteral("msec毎"), twipsRect(3360, 3600, 690, 255));
}

// The interval box lays its text out as it is made, which loads the fonts,
// and so does fitting the captions: some 15 ms that the first bodies need
// not wait for. Both come as the panel is first shown or its controls are
// first read, or a quarter of a second after the start, whichever is first.
void Form2::completeControls()
{
    if (ui_.Text1)
        return;
    buildIntervalBox();
    fitCaptions();
}

// Made after the others, the box takes the place it has in the layout's
// order: in the Tab order after the check box, and among the controls,
// which is also the order a screen reader reads them in, under "msec毎",
// the next made.
void Form2::buildIntervalBox()
{
    ui_.Text1 = new QLineEdit(QStringLiteral("1000"), this);
    ui_.Text1->setGeometry(twipsRect(2640, 3600, 615, 270));
    ui_.Text1->setAlignment(Qt::AlignRight);
    ui_.Text1->setEnabled(ui_.Check1->isChecked());
    ui_.Text1->stackUnder(ui_.Label1);
    QWidget::setTabOrder(ui_.Check1, ui_.Text1);
    // Named by the label before it, its unit told by the one after it.
    ui_.Label2->setBuddy(ui_.Text1);
    ui_.Text1->setAccessibleDescription(ui_.Label1->text());
    if (isVisible())
        ui_.Text1->show();
}

void Form2::fitCaptions()
{
    std::initializer_list<QLabel*> labels{ui_.Label3, ui_.itix,   ui_.itiy,   ui_.Label6, ui_.sokx,
                                          ui_.soky,   ui_.Label2, ui_.Label1, ui_.Label4};
    for (QLabel* l : labels)
        fitCaption(*l);
    std::initializer_list<QAbstractButton*> buttons{
        ui_.Command6,    ui_.Command2,    ui_.Command3,    ui_.Command5, ui_.Check1,
        ui_.Command4[0], ui_.Command4[1], ui_.Command4[2], ui_.Command1};
    for (QAbstractButton* b : buttons)
        fitCaption(*b);
}

QLineEdit& Form2::intervalBox()
{
    completeControls();
    return *ui_.Text1;
}

void Form2::setVisible(bool visible)
{
    if (visible)
        completeControls();
    QWidget::setVisible(visible);
}

void Form2::buildDial()
{
    ui_.Picture2 = new VelocityDial(this, {120, 2400}, Shape1);
    ui_.Picture2->inForce = [this] {
        int s = selectedSlot();
        return VelocityDial::InForce{{mirror_.vx[s], mirror_.vy[s]}, range};
    };
}

void Form2::buildRangeButtons()
{
    ui_.Command4 = {button(this, QStringLiteral("1"), twipsRect(240, 4080, 495, 255)),
                    button(this, QStringLiteral("10"), twipsRect(720, 4080, 495, 255)),
                    button(this, QStringLiteral("100"), twipsRect(1200, 4080, 495, 255))};
    ui_.Label4 = label(this, QStringLiteral("RANGE"), twipsRect(1800, 4080, 855, 255));
}

// Labels and buttons are named by their captions and the window by its
// title; the rest is named here, the interval box as it is made.
void Form2::nameForScreenReaders()
{
    ui_.Picture1->setAccessibleName(QStringLiteral("ミニマップ"));
    ui_.List1->setAccessibleName(QStringLiteral("質量一覧"));
    ui_.Picture2->setAccessibleName(QStringLiteral("速度ダイヤル"));
    ui_.Picture2->setAccessibleDescription(
        QStringLiteral("矢印キーで狙いを動かし、スペースかEnterでその速度にする"));
    // Each read-out's caption labels its numbers, so that a screen reader
    // takes it for no loose text of the panel to read out as it opens: the
    // selected row tells the read-outs instead.
    ui_.Label3->setBuddy(ui_.itix);
    ui_.Label6->setBuddy(ui_.sokx);
    ui_.itix->setAccessibleDescription(QStringLiteral("位置 x"));
    ui_.itiy->setAccessibleDescription(QStringLiteral("位置 y"));
    ui_.sokx->setAccessibleDescription(QStringLiteral("速度 x"));
    ui_.soky->setAccessibleDescription(QStringLiteral("速度 y"));
    describeRange();
}

// The button of the range in force is disabled, so Tab passes it by; each
// range button's description says which range is in force.
void Form2::describeRange()
{
    for (QPushButton* b : ui_.Command4)
        b->setAccessibleDescription(QStringLiteral("速度ダイヤルの範囲、今は %1").arg(range));
}

void Form2::connectHandlers()
{
    connect(ui_.Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(ui_.Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    for (short index = 0; index < 3; ++index)
        connect(ui_.Command4[index], &QPushButton::clicked, this,
                [this, index] { Command4_Click(index); });
    ui_.List1->onClick = [this] { List1_Click(); };
    connect(ui_.Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(ui_.Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(ui_.Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(ui_.Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    ui_.Picture2->onMouseMove = [this](double x, double y) { Picture2_MouseMove(0, 0, x, y); };
    ui_.Picture2->onClick = [this] { Picture2_Click(); };
    ui_.Picture2->onKeyPress = [this](int key, Qt::KeyboardModifiers modifiers) {
        return Picture2_KeyDown(key, modifiers);
    };
    ui_.Picture2->onLostFocus = [this] { Picture2_LostFocus(); };
    std::initializer_list<QAbstractButton*> buttons{
        ui_.Command6,    ui_.Command2,    ui_.Command3,    ui_.Command5, ui_.Check1,
        ui_.Command4[0], ui_.Command4[1], ui_.Command4[2], ui_.Command1};
    for (QAbstractButton* b : buttons)
        clickOnEnter(*b);
}

void Form2::Form_Load()
{
    G = 100;
    range = 1;
    describeRange();
    ui_.Command4[0]->setEnabled(false);
}

void Form2::Command1_Click()
{
    if (std::optional<int> interval = parseIntervalText(intervalBox().text()))
        applyRecentringInterval(*interval);
    dismiss();
}

// Told only when it changes: the panel closes at once, and nothing else
// says that the interval typed has been taken.
void Form2::applyRecentringInterval(int milliseconds)
{
    bool changed = milliseconds != main_.recentringInterval();
    main_.setRecentringInterval(milliseconds);
    if (changed)
        ui_.notice->tell(
            QStringLiteral("%1 %2 %3")
                .arg(ui_.Label2->text(), QString::number(milliseconds), ui_.Label1->text()));
}

// The panel has no close box; a close asked for by other means (a window
// manager's key) is refused, so that only "閉じる" and Escape hide it.
void Form2::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// Escape closes the panel as a dialog's Escape does, and as "閉じる" does,
// the interval typed included.
void Form2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        Command1_Click();
    else
        QWidget::keyPressEvent(event);
}

void Form2::Check1_Click()
{
    intervalBox().setEnabled(ui_.Check1->isChecked());
}

void Form2::Command4_Click(short Index)
{
    range = static_cast<int>(std::pow(10, Index));
    // Told before the button goes: disabling it moves the focus on to the
    // next, whose description the screen reader then reads out.
    describeRange();
    ui_.notice->tell(QStringLiteral("範囲 %1").arg(range));
    for (QPushButton* b : ui_.Command4)
        b->setEnabled(true);
    ui_.Command4[Index]->setEnabled(false);
    ui_.Picture2->readingChanged();
}

void Form2::Picture2_MouseMove(int, int, double X, double Y)
{
    msx = X;
    msy = Y;
}

void Form2::Timer1_Timer()
{
    refresh();
}

void Form2::List1_Click()
{
    refresh();
}

void Form2::relist_masses(const std::array<sim::Mass, sim::kSlotCount>& source)
{
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
        ui_.List1->item(k - 1)->setText(QString::number(source[k]));
}

void Form2::addMassRow(sim::Mass m)
{
    ui_.List1->addItem(QString::number(m));
}

bool Form2::recentringTicked() const
{
    return ui_.Check1->isChecked();
}

void Form2::showRecentringInterval(int milliseconds)
{
    intervalBox().setText(QString::number(milliseconds));
}

void Form2::stopRefresh()
{
    Timer1.halt();
}

// Shown, the panel comes to the front with the focus, also when it was
// already open behind the main window.
void Form2::open()
{
    setVisible(true);
    setEnabled(true);
    raise();
    activateWindow();
}

void Form2::dismiss()
{
    setVisible(false);
    setEnabled(false);
}

const Form2::Controls& Form2::controls()
{
    completeControls();
    return ui_;
}

int Form2::selectedSlot() const
{
    return ui_.List1->selectedRow() + 1;
}

void Form2::refresh()
{
    int s = selectedSlot();
    ui_.Picture1->clear();
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k) {
        copyTableIntoMirror(k);
        if (mirror_.m[k] != 0)
            drawMinimapPoint(k, s);
    }
    showReadouts(s);
    ui_.Picture2->showNeedle();
}

void Form2::copyTableIntoMirror(int k)
{
    copyMassAndPlace(k);
    mirror_.vx[k] = main_.getvx(k);
    mirror_.vy[k] = main_.getvy(k);
}

void Form2::copyMassAndPlace(int k)
{
    mirror_.m[k] = main_.getm(k);
    mirror_.mx[k] = main_.getmx(k);
    mirror_.my[k] = main_.getmy(k);
}

void Form2::drawMinimapPoint(int k, int selected)
{
    sim::Extent outer = main_.outerSize();
    double sx = kMinimapWidth / outer.width;
    double sy = kMinimapHeight / outer.height;
    double x = mirror_.mx[k] * sx;
    double y = mirror_.my[k] * sy;
    ui_.Picture1->point(x, y, sim::massColour(mirror_.m[k]));
    if (k == selected)
        ui_.Picture1->point(x, y, kSelectedGreen);
}

void Form2::showReadouts(int s)
{
    ui_.itix->setText(plainNumber(std::floor(mirror_.mx[s])));
    ui_.itiy->setText(plainNumber(std::floor(mirror_.my[s])));
    ui_.sokx->setText(hundredthsText(mirror_.vx[s]));
    ui_.soky->setText(hundredthsText(mirror_.vy[s]));
    nameReadouts();
}

// The numbers alone say nothing, so each caption is named with the numbers
// under it, and the selected row tells both: the list covers the numbers'
// right parts, and neither they nor their captions take the focus.
void Form2::nameReadouts()
{
    QString position = readoutText(ui_.Label3, ui_.itix, ui_.itiy);
    QString velocity = readoutText(ui_.Label6, ui_.sokx, ui_.soky);
    rename(ui_.Label3, position);
    rename(ui_.Label6, velocity);
    ui_.List1->describeSelectedRow(position + QStringLiteral("、") + velocity);
}

void Form2::Command2_Click()
{
    int s = selectedSlot();
    if (mirror_.m[s] == 0)
        return;
    changeMass(s, mirror_.m[s] + 1);
}

void Form2::Command3_Click()
{
    int s = selectedSlot();
    if (mirror_.m[s] == 0)
        return;
    if (mirror_.m[s] == 1) {
        if (!deleteQuestion(QStringLiteral("この質量を消去します。よろしいですか？")))
            return;
        // A refresh while the question was open may have found the body
        // gone. Then nothing is erased, since another body may be drawn
        // there now, and the mass stays 0: a later merge divides by a sum of
        // masses.
        if (mirror_.m[s] == 0)
            return;
        eraseFromMainWindow(s);
    }
    changeMass(s, mirror_.m[s] - 1);
}

// The mirror's mass goes to the main window, the list shows it and a
// screen reader hears it.
void Form2::changeMass(int s, sim::Mass m)
{
    mirror_.m[s] = m;
    main_.letm(s);
    relist_masses(mirror_.m);
    ui_.notice->tell(massOutcome(m));
}

// Reads the body's place only now, after the answer: while the question was
// open the tick may have moved it.
void Form2::eraseFromMainWindow(int s)
{
    main_.canvas().point(main_.getmx(s), main_.getmy(s), sim::kBlack);
}

void Form2::Command6_Click()
{
    main_.sort_mass();
    main_.setmenu();
    ui_.notice->tell(sortOutcome());
}

// The selected row keeps its place and may now hold another body.
QString Form2::sortOutcome() const
{
    QString sorted = QStringLiteral("質量の重い順に並べ替えました");
    int row = ui_.List1->selectedRow();
    if (row >= 0)
        sorted += QStringLiteral("。選択中は") + ui_.List1->rowName(row);
    return sorted;
}

void Form2::Picture2_Click()
{
    ui_.Picture2->stopAiming();
    ui_.Picture2->showNeedleTo(QPointF(msx, msy));
    setVelocity(selectedSlot(), ui_.Picture2->velocityAt(QPointF(msx, msy)));
}

// The keyboard's click on the dial: Space or Enter clicks at the aim, the
// same click that the mouse makes there. The mouse's last place over the
// dial is kept for its own next click, which may come without a move.
bool Form2::Picture2_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift)
{
    switch (ui_.Picture2->keyDown(KeyCode, Shift)) {
    case VelocityDial::Key::NotMine:
        return false;
    case VelocityDial::Key::Aimed:
        return true;
    case VelocityDial::Key::Applied:
        break;
    }
    const double mouseX = std::exchange(msx, ui_.Picture2->aim().x());
    const double mouseY = std::exchange(msy, ui_.Picture2->aim().y());
    Picture2_Click();
    msx = mouseX;
    msy = mouseY;
    return true;
}

void Form2::Picture2_LostFocus()
{
    ui_.Picture2->stopAiming();
    ui_.Picture2->showNeedle();
}

void Form2::Command5_Click()
{
    refillMassesAndPositions();
    int s = selectedSlot();
    if (std::optional<sim::Velocity> v = sim::circularOrbitVelocity(mirror_, s, G))
        setVelocity(s, *v);
}

void Form2::refillMassesAndPositions()
{
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
        copyMassAndPlace(k);
}

// The mirror's velocity goes to the main window, and a screen reader hears
// the dial's new reading.
void Form2::setVelocity(int s, sim::Velocity v)
{
    mirror_.vx[s] = v.vx;
    mirror_.vy[s] = v.vy;
    main_.letvx(s);
    main_.letvy(s);
    ui_.Picture2->readingChanged();
    ui_.notice->tell(ui_.Picture2->reading());
}
