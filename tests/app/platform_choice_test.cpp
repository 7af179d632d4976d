#include "app/platform_choice.h"

#include <gtest/gtest.h>

// Which platform the program starts on, for each kind of session it may be
// started in.
namespace {

struct ChoiceCase {
    const char* name;
    Session session;
    PlatformChoice choice;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlatformChoiceTable : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PlatformChoiceTable, ChoosesAsASessionNeeds)
{
    EXPECT_EQ(choosePlatform(GetParam().session), GetParam().choice);
}

Session session(const char* platform, bool xServer, bool compositor, bool plugin)
{
    return {.platform = QString::fromUtf8(platform),
            .xServer = xServer,
            .waylandCompositor = compositor,
            .waylandPlugin = plugin};
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoiceTable,
    testing::Values(
        // GNOME, Plasma, weston with XWayland: X, whether the plugin is there or not.
        ChoiceCase{"BothWithPlugin", session("", true, true, true), PlatformChoice::X},
        ChoiceCase{"BothWithoutPlugin", session("", true, true, false), PlatformChoice::X},
        ChoiceCase{"DisplayOnly", session("", true, false, false), PlatformChoice::X},
        ChoiceCase{"WaylandOnlyWithPlugin", session("", false, true, true),
                   PlatformChoice::Wayland},
        ChoiceCase{"WaylandOnlyWithoutPlugin", session("", false, true, false),
                   PlatformChoice::WaylandPluginMissing},
        // The display check then says that DISPLAY is not set.
        ChoiceCase{"Neither", session("", false, false, true), PlatformChoice::X},
        ChoiceCase{"WaylandAskedInXSession", session("wayland", true, true, true),
                   PlatformChoice::AsAsked},
        ChoiceCase{"WaylandAskedWithoutPlugin", session("wayland", false, true, false),
                   PlatformChoice::AsAsked},
        ChoiceCase{"XcbAskedInWaylandSession", session("xcb", false, true, true),
                   PlatformChoice::AsAsked},
        ChoiceCase{"OffscreenAsked", session("offscreen", false, false, false),
                   PlatformChoice::AsAsked}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformPlugins, TheInstalledOnesAreFoundAndNoOtherIs)
{
    // The tests run on the offscreen plugin, which Qt found where this looks.
    EXPECT_TRUE(platformPluginInstalled(QStringLiteral("offscreen")));
    EXPECT_TRUE(platformPluginInstalled(QStringLiteral("xcb")));
    EXPECT_FALSE(platformPluginInstalled(QStringLiteral("veltrisa-nowhere")));
}

}  // namespace
