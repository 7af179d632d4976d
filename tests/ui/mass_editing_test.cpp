#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwin/form1.h"
#include "panel/form2.h"
#include "question_answerer.h"
#include "sim/mass_colour.h"

namespace {

const QString kDeletePrompt = QString::fromUtf8("この質量を消去します。よろしいですか？");

// The real main window with its timers stopped; the delete question is
// answered by the test and counted.
class MassEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.deleteQuestion = [this](const QString& prompt) {
            ++questions;
            EXPECT_EQ(prompt, kDeletePrompt);
            if (duringQuestion)
                duringQuestion();
            return answer;
        };
    }

    void launchAtRest(double x, double y)
    {
        main.Form_MouseDown(Qt::LeftButton, {}, x, y);
        main.Form_MouseUp(Qt::LeftButton, {}, x, y);
    }

    void select(int slot)
    {
        panel.controls().List1->item(slot - 1)->setSelected(true);
        panel.Timer1_Timer();
    }

    // A row text that no rewrite of the list would produce.
    void markList() { panel.controls().List1->item(40)->setText("marker"); }
    bool listRewritten() { return panel.controls().List1->item(40)->text() != "marker"; }

    QColor pixelAtTwips(double x, double y)
    {
        return main.drawing().pixelColor(static_cast<int>(x / 15), static_cast<int>(y / 15));
    }

    Form1 main{TimerMode::Manual};
    Form2& panel = main.panel();
    bool answer = true;
    int questions = 0;
    std::function<void()> duringQuestion;
};

TEST_F(MassEditing, HeavierAndLighterDoNothingWithoutASelectionOrOnAnEmptySlot)
{
    panel.Timer1_Timer();
    for (int slot : {0, 7}) {
        SCOPED_TRACE(slot);
        if (slot != 0)
            select(slot);
        markList();
        panel.Command2_Click();
        panel.Command3_Click();
        EXPECT_FALSE(listRewritten());
        EXPECT_EQ(main.getm(slot), 0);
    }
    EXPECT_EQ(questions, 0);
}

TEST_F(MassEditing, HeavierAddsOneAndAtHundredTheBodyIsDrawnWhite)
{
    launchAtRest(1500, 1500);
    select(3);
    for (int n = 0; n < 99; ++n)
        panel.Command2_Click();

    EXPECT_EQ(main.getm(3), 100);
    EXPECT_EQ(panel.controls().List1->item(2)->text(), "100");
    main.Timer1_Timer();
    EXPECT_EQ(pixelAtTwips(1500, 1500), QColor(Qt::white));
}

TEST_F(MassEditing, LighterAboveOneAsksNothing)
{
    launchAtRest(1500, 1500);
    select(3);
    panel.Command2_Click();
    panel.Command3_Click();

    EXPECT_EQ(main.getm(3), 1);
    EXPECT_EQ(questions, 0);
}

TEST_F(MassEditing, LighterAtOneAnsweredNoChangesNothing)
{
    launchAtRest(1500, 1500);
    select(3);
    markList();
    answer = false;
    panel.Command3_Click();

    EXPECT_EQ(questions, 1);
    EXPECT_EQ(main.getm(3), 1);
    EXPECT_FALSE(listRewritten());
}

TEST_F(MassEditing, LighterAtOneAnsweredYesErasesTheBodyWhereItIsNowAndEmptiesTheSlot)
{
    main.Form_MouseDown(Qt::LeftButton, {}, 1500, 1500);
    main.Form_MouseUp(Qt::LeftButton, {}, 1500 + 3000, 1500);  // 30 twips a tick
    select(3);
    for (int tick = 0; tick < 5; ++tick)
        main.Timer1_Timer();
    double x = main.getmx(3);
    ASSERT_NE(pixelAtTwips(x, 1500), QColor(Qt::black));

    panel.Command3_Click();

    EXPECT_EQ(main.getm(3), 0);
    EXPECT_EQ(panel.controls().List1->item(2)->text(), "0");
    EXPECT_EQ(pixelAtTwips(x, 1500), QColor(Qt::black));
}

TEST_F(MassEditing, ABodyThatLeftWhileTheQuestionWasOpenIsNotMadeNegative)
{
    main.Form_MouseDown(Qt::LeftButton, {}, 30, 1500);
    main.Form_MouseUp(Qt::LeftButton, {}, 30 - 10000, 1500);  // 100 twips a tick, leftwards
    select(3);
    duringQuestion = [this] {
        main.Timer1_Timer();   // the body leaves the window...
        panel.Timer1_Timer();  // ...and the refresh sees its slot empty
    };
    panel.Command3_Click();

    EXPECT_EQ(questions, 1);
    EXPECT_EQ(main.getm(3), 0);
    EXPECT_EQ(panel.getm(3), 0);
}

TEST_F(MassEditing, YesErasesTheBodyWhereTheTickHasMovedItWhileTheQuestionWasOpen)
{
    main.Form_MouseDown(Qt::LeftButton, {}, 1500, 1500);
    main.Form_MouseUp(Qt::LeftButton, {}, 1500 + 3000, 1500);  // 30 twips a tick
    select(3);
    main.Timer1_Timer();
    duringQuestion = [this] {
        for (int tick = 0; tick < 5; ++tick)
            main.Timer1_Timer();
    };

    panel.Command3_Click();

    EXPECT_EQ(main.getm(3), 0);
    QRgb red = qRgb(sim::massColour(1).r, sim::massColour(1).g, sim::massColour(1).b);
    for (int x = 0; x < main.drawing().width(); ++x)
        ASSERT_NE(main.drawing().pixel(x, 100), red) << "a stale point at x = " << x;
}

TEST_F(MassEditing, ABodyMergedAwayWhileTheQuestionWasOpenIsNotErasedOverItsAbsorber)
{
    launchAtRest(1500, 1500);
    launchAtRest(1504, 1500);  // the same pixel
    select(4);
    duringQuestion = [this] {
        main.Timer1_Timer();   // slot 3 absorbs slot 4...
        panel.Timer1_Timer();  // ...and the refresh sees slot 4 empty
    };

    panel.Command3_Click();

    ASSERT_EQ(main.getm(3), 2);
    EXPECT_EQ(main.getm(4), 0);
    EXPECT_EQ(pixelAtTwips(main.getmx(3), main.getmy(3)),
              QColor(sim::massColour(2).r, sim::massColour(2).g, sim::massColour(2).b));
}

TEST_F(MassEditing, YesAtMirrorMassOneEmptiesABodyTheTableHasSinceMergedToTwo)
{
    launchAtRest(1500, 1500);
    select(3);
    launchAtRest(1505, 1500);
    main.Timer1_Timer();
    ASSERT_EQ(main.getm(3), 2);

    panel.Command3_Click();

    EXPECT_EQ(questions, 1) << "the mirror's mass 1 asks";
    EXPECT_EQ(main.getm(3), 0);
    EXPECT_EQ(panel.controls().List1->item(2)->text(), "0");
}

TEST_F(MassEditing, AnEditStartsFromTheMirrorNotFromAMergeSinceTheLastRefresh)
{
    launchAtRest(1500, 1500);
    select(3);
    launchAtRest(1505, 1500);
    main.Timer1_Timer();
    ASSERT_EQ(main.getm(3), 2);
    launchAtRest(3000, 3000);  // into slot 4, freed by the merge
    ASSERT_EQ(main.getm(4), 1);

    panel.Command2_Click();

    EXPECT_EQ(main.getm(3), 2) << "the mirror's mass 1, plus 1";
    EXPECT_EQ(panel.controls().List1->item(3)->text(), "0") << "the list shows the mirror";
}

TEST_F(MassEditing, SortOrdersTheSlotsKeepsTheSelectedRowAndResetsTheIntervalBox)
{
    launchAtRest(1500, 1500);
    launchAtRest(3000, 1500);
    select(4);
    for (int n = 0; n < 4; ++n)
        panel.Command2_Click();  // slot 4 now mass 5
    main.setmenu();
    panel.controls().Text1->setText("1234");

    QTest::mouseClick(panel.controls().Command6, Qt::LeftButton);

    QStringList firstRows;
    for (int r = 0; r < 4; ++r)
        firstRows << panel.controls().List1->item(r)->text();
    EXPECT_EQ(firstRows, (QStringList{"100", "5", "1", "1"}));
    EXPECT_EQ(main.getmx(2), 3000);
    EXPECT_EQ(panel.selectedSlot(), 4);
    EXPECT_EQ(panel.controls().Text1->text(), "1000");
}

TEST(RealDeleteQuestion, AsksWithYesAsTheDefaultAndEnterDeletes)
{
    Form1 main{TimerMode::Manual};
    Form2& panel = main.panel();
    main.setmenu();
    panel.controls().List1->item(1)->setSelected(true);
    panel.Timer1_Timer();

    QString seenText, seenTitle;
    QStringList buttonTexts;
    bool yesIsDefault = false;
    bool noOnEscape = false;
    bool noIcon = false;
    QuestionAnswerer answerer([&](QMessageBox& box) {
        seenText = box.text();
        seenTitle = box.windowTitle();
        buttonTexts =
            QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text()};
        yesIsDefault = box.defaultButton() == box.button(QMessageBox::Yes);
        noOnEscape = box.escapeButton() == box.button(QMessageBox::No);
        noIcon = box.icon() == QMessageBox::NoIcon;
        QTest::keyClick(&box, Qt::Key_Return);
    });

    QTest::mouseClick(panel.controls().Command3, Qt::LeftButton);

    EXPECT_EQ(seenText, kDeletePrompt);
    EXPECT_EQ(seenTitle, QApplication::applicationName());
    EXPECT_EQ(buttonTexts, (QStringList{"はい", "いいえ"}));
    EXPECT_TRUE(yesIsDefault);
    EXPECT_TRUE(noOnEscape);
    EXPECT_TRUE(noIcon);
    EXPECT_EQ(main.getm(2), 0);
}

}  // namespace
