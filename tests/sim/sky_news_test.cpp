#include "sim/sky_news.h"

#include <gtest/gtest.h>

namespace {

TEST(SkyNews, OneOfEachKindIsOneSentenceEachInTheOrderLaunchMergeExit)
{
    sim::SkyNews news;
    EXPECT_TRUE(news.empty());
    news.left();
    news.merged(101);
    news.launched({-9.9, 0});
    EXPECT_FALSE(news.empty());
    EXPECT_EQ(
        news.take(2),
        "天体を投げました、速度 x -9.9 y 0。合体して質量 101。天体が画面の外へ出ました、残り 2 個");
}

TEST(SkyNews, ABurstIsSummedUp)
{
    sim::SkyNews news;
    for (sim::Mass m = 2; m <= 50; ++m)
        news.merged(m);
    news.merged(7);  // another survivor, lighter
    EXPECT_EQ(news.take(2), "50 回合体、最も重いのは質量 50");

    news.launched({1, 0});
    news.launched({0, 0.5});
    news.left();
    news.left();
    news.left();
    EXPECT_EQ(
        news.take(0),
        "天体を 2 個投げました、最後は速度 x 0 y 0.5。天体 3 個が画面の外へ出ました、残り 0 個");
}

TEST(SkyNews, WhatWasTakenIsNeverToldAgain)
{
    sim::SkyNews news;
    news.merged(3);
    EXPECT_EQ(news.take(1), "合体して質量 3");
    EXPECT_TRUE(news.empty());
    EXPECT_EQ(news.take(1), "");
    news.left();
    EXPECT_EQ(news.take(0), "天体が画面の外へ出ました、残り 0 個");
}

}  // namespace
