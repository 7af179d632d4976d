#include "form2.h"

#include <cmath>
#include <optional>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "canvas.h"
#include "circular_orbit.h"
#include "geometry.h"
#include "interval_text.h"
#include "list_box.h"
#include "mass_colour.h"
#include "picture_box.h"
#include "yes_no_question.h"

namespace {

constexpr int kRefreshIntervalMs = 1000;
constexpr Rgb kSelectedGreen{0, 200, 0};

// Sizes of the minimap control in twips, border included; the main window's
// outer size is scaled onto it.
constexpr int kMinimapWidth = 2295;
constexpr int kMinimapHeight = 2175;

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

// Plain decimal text: no leading space, no trailing zeros, and never "-0".
QString plainNumber(double value)
{
    return QString::number(value + 0.0, 'g', 15);
}

double floorToHundredths(double value)
{
    return std::floor(value * 100) / 100;
}

}  // namespace

Form2::Form2(QWidget* owner, MainWindowLink& main, TimerMode timerMode)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Timer1(kRefreshIntervalMs, Qt::CoarseTimer, timerMode, [this] { Timer1_Timer(); }),
      deleteQuestion([this](const QString& prompt) { return askYesNo(this, prompt); }),
      main_(main)
{
    setWindowTitle(QStringLiteral("Veltrisa設定"));
    setGeometry(twipsRect(60, 975, 4050, 4395));
    buildControls();
    connectHandlers();
    Form_Load();
    Timer1.setEnabled(true);
}

void Form2::buildControls()
{
    buildPictures();
    List1 = new ListBox(this);
    List1->setGeometry(twipsRect(3120, 120, 855, 1860));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setSortingEnabled(false);
    buildLabels();
    buildButtons();
    buildRecentringLine();
}

void Form2::buildPictures()
{
    Picture1 = new PictureBox(this, twipsRect(120, 120, kMinimapWidth, kMinimapHeight),
                              {.background = QColor(Qt::black), .border = true, .disc = {}});
    Picture2 = new PictureBox(this, twipsRect(120, 2400, 1695, 1695),
                              {.background = {}, .border = false, .disc = Shape1});
}

// Created before the list and the buttons so that these cover the labels'
// right parts, as the layout intends.
void Form2::buildLabels()
{
    Label3 = label(this, QStringLiteral("位置"), twipsRect(2520, 120, 975, 255));
    itix = label(this, QStringLiteral("x:"), twipsRect(2520, 480, 975, 255));
    itiy = label(this, QStringLiteral("y:"), twipsRect(2520, 840, 975, 255));
    Label6 = label(this, QStringLiteral("速度"), twipsRect(2520, 1320, 975, 255));
    sokx = label(this, QStringLiteral("x:"), twipsRect(2520, 1680, 975, 255));
    soky = label(this, QStringLiteral("y:"), twipsRect(2520, 2040, 975, 255));
    Label4 = label(this, QStringLiteral("RANGE"), twipsRect(1800, 4080, 855, 255));
    for (QLabel* l : {Label3, itix, itiy, Label6, sokx, soky})
        l->lower();
}

void Form2::buildButtons()
{
    Command6 = button(this, QStringLiteral("ソート"), twipsRect(3120, 2040, 855, 375));
    Command2 = button(this, QStringLiteral("重くする"), twipsRect(2280, 2400, 855, 375));
    Command3 = button(this, QStringLiteral("軽くする"), twipsRect(3120, 2400, 855, 375));
    Command5 = button(this, QStringLiteral("円軌道補正"), twipsRect(2280, 2760, 1695, 375));
    Command1 = button(this, QStringLiteral("閉じる"), twipsRect(2520, 3960, 1455, 375));
    Command4 = {button(this, QStringLiteral("1"), twipsRect(240, 4080, 495, 255)),
                button(this, QStringLiteral("10"), twipsRect(720, 4080, 495, 255)),
                button(this, QStringLiteral("100"), twipsRect(1200, 4080, 495, 255))};
}

void Form2::buildRecentringLine()
{
    Check1 = new QCheckBox(QStringLiteral("重心を画面中央に"), this);
    Check1->setGeometry(twipsRect(2040, 3240, 2415, 300));
    Label2 = label(this, QStringLiteral("重心更新"), twipsRect(1800, 3600, 855, 255));
    Text1 = new QLineEdit(QStringLiteral("1000"), this);
    Text1->setGeometry(twipsRect(2640, 3600, 615, 270));
    Text1->setAlignment(Qt::AlignRight);
    Text1->setEnabled(false);
    Label1 = label(this, QStringLiteral("msec毎"), twipsRect(3360, 3600, 615, 255));
}

void Form2::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    for (short index = 0; index < 3; ++index)
        connect(Command4[index], &QPushButton::clicked, this,
                [this, index] { Command4_Click(index); });
    List1->onClick = [this] { List1_Click(); };
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    Picture2->onMouseMove = [this](double x, double y) { Picture2_MouseMove(0, 0, x, y); };
    Picture2->onClick = [this] { Picture2_Click(); };
}

void Form2::Form_Load()
{
    G = 100;
    range = 1;
    Command4[0]->setEnabled(false);
}

void Form2::Command1_Click()
{
    if (std::optional<int> interval = parseIntervalText(Text1->text()))
        main_.Timer2().setInterval(*interval);
    dismiss();
}

// The panel has no close box; a close asked for by other means (a window
// manager's key) is refused, so that only "閉じる" hides it.
void Form2::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void Form2::Check1_Click()
{
    Text1->setEnabled(Check1->isChecked());
}

void Form2::Command4_Click(short Index)
{
    range = static_cast<int>(std::pow(10, Index));
    for (QPushButton* b : Command4)
        b->setEnabled(true);
    Command4[Index]->setEnabled(false);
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

void Form2::relist_masses(const std::array<Mass, kSlotCount>& source)
{
    for (int k = kFirstSlot; k <= kLastSlot; ++k)
        List1->item(k - 1)->setText(QString::number(source[k]));
}

void Form2::open()
{
    setVisible(true);
    setEnabled(true);
}

void Form2::dismiss()
{
    setVisible(false);
    setEnabled(false);
}

int Form2::selectedSlot() const
{
    QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? 0 : selected.first().row() + 1;
}

void Form2::refresh()
{
    int s = selectedSlot();
    Picture1->clear();
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
        copyTableIntoMirror(k);
        if (mirror_.m[k] != 0)
            drawMinimapPoint(k, s);
    }
    showReadouts(s);
    drawNeedle(s);
}

void Form2::copyTableIntoMirror(int k)
{
    mirror_.m[k] = main_.getm(k);
    mirror_.mx[k] = main_.getmx(k);
    mirror_.my[k] = main_.getmy(k);
    mirror_.vx[k] = main_.getvx(k);
    mirror_.vy[k] = main_.getvy(k);
}

void Form2::drawMinimapPoint(int k, int selected)
{
    Extent outer = main_.outerSize();
    double sx = kMinimapWidth / outer.width;
    double sy = kMinimapHeight / outer.height;
    double x = mirror_.mx[k] * sx;
    double y = mirror_.my[k] * sy;
    Picture1->point(x, y, massColour(mirror_.m[k]));
    if (k == selected)
        Picture1->point(x, y, kSelectedGreen);
}

void Form2::showReadouts(int s)
{
    itix->setText(plainNumber(std::floor(mirror_.mx[s])));
    itiy->setText(plainNumber(std::floor(mirror_.my[s])));
    sokx->setText(plainNumber(floorToHundredths(mirror_.vx[s])));
    soky->setText(plainNumber(floorToHundredths(mirror_.vy[s])));
}

void Form2::drawNeedle(int s)
{
    Picture2->clear();
    double cx = Shape1.width / 2.0;
    double cy = Shape1.height / 2.0;
    double dx = mirror_.vx[s] * Shape1.width / 2 / range;
    double dy = mirror_.vy[s] * Shape1.height / 2 / range;
    Picture2->line(cx + dx, cy + dy, cx, cy, kWhite);
}

void Form2::Command2_Click()
{
    int s = selectedSlot();
    if (mirror_.m[s] == 0)
        return;
    mirror_.m[s] = mirror_.m[s] + 1;
    main_.letm(s);
    relist_masses(mirror_.m);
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
    mirror_.m[s] = mirror_.m[s] - 1;
    main_.letm(s);
    relist_masses(mirror_.m);
}

// Reads the body's place only now, after the answer: while the question was
// open the tick may have moved it.
void Form2::eraseFromMainWindow(int s)
{
    main_.canvas().point(main_.getmx(s), main_.getmy(s), kBlack);
}

void Form2::Command6_Click()
{
    main_.sort_mass();
    main_.setmenu();
}

void Form2::Picture2_Click()
{
    Picture2->clear();
    double cx = Shape1.width / 2.0;
    double cy = Shape1.height / 2.0;
    Picture2->line(msx, msy, cx, cy, kWhite);
    double w = Shape1.width;
    setVelocity(selectedSlot(), 2 * (range * (msx - cx) / w), 2 * (range * (msy - cy) / w));
}

void Form2::Command5_Click()
{
    refillMassesAndPositions();
    int s = selectedSlot();
    if (std::optional<Velocity> v = circularOrbitVelocity(mirror_, s, G))
        setVelocity(s, v->vx, v->vy);
}

void Form2::refillMassesAndPositions()
{
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
        mirror_.m[k] = main_.getm(k);
        mirror_.mx[k] = main_.getmx(k);
        mirror_.my[k] = main_.getmy(k);
    }
}

void Form2::setVelocity(int s, double vx, double vy)
{
    mirror_.vx[s] = vx;
    mirror_.vy[s] = vy;
    main_.letvx(s);
    main_.letvy(s);
}
